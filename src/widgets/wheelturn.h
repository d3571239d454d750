#ifndef WHEELTURN_H
#define WHEELTURN_H

#include <QWheelEvent>
#include <QtGlobal>

// The turn of the wheel's dominant direction in eighths of a degree (vertical
// when both are equal): positive away from the user, 0 or less towards.
inline int wheelTurn(const QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    return qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
}

#endif // WHEELTURN_H
