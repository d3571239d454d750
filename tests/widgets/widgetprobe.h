#ifndef WIDGETPROBE_H
#define WIDGETPROBE_H

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A drag step with the left button held, delivered straight to the widget
// (QTest's own move only warps the cursor).
inline void dragTo(QWidget *widget, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

#endif // WIDGETPROBE_H
