#include "resourcebundle.h"

#include <QtGlobal>

void initResourceBundle()
{
    // Q_INIT_RESOURCE must be used outside any namespace.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(language);
}
