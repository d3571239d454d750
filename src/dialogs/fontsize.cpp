/*
 * Reads the primary screen's logical resolution, falling back to 96.
 */
#include "fontsize.h"

#include <QGuiApplication>
#include <QScreen>

qreal screenDotsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}
