#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A mouse event delivered straight to w, with the buttons held during a
// move: what a drag on a widget is made of.
inline void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
