#include "firstpaintquit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

FirstPaintQuit::FirstPaintQuit(QObject *parent)
    : QObject(parent)
{
}

bool FirstPaintQuit::eventFilter(QObject *watched, QEvent *event)
{
    if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
        seen = true;
        // Queued: the rest of the window is painted and flushed first.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
}
