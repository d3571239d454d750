#include "paneldebug.h"

Q_LOGGING_CATEGORY(panelDebug, "panel")

QString sourceMark(const char *file, int line)
{
    return QStringLiteral("【%1:%2】").arg(QString::fromUtf8(file)).arg(line);
}

QDebug markedDebug(const char *file, int line)
{
    // A line of a category that is switched off goes nowhere.
    QDebug stream = QMessageLogger(file, line, nullptr, panelDebug().categoryName()).debug(panelDebug());
    return stream.noquote() << sourceMark(file, line);
}
