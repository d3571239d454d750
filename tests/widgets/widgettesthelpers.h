#ifndef WIDGETTESTHELPERS_H
#define WIDGETTESTHELPERS_H

#include <QApplication>
#include <QImage>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

// Delivers a wheel event the way the window system does: marked spontaneous,
// so that an event the widget leaves ignored travels on to its parents.
inline void sendWheel(QWidget *widget, QPoint angleDelta, QPoint pos = QPoint())
{
    if (pos.isNull())
        pos = widget->rect().center();
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

// What the widget paints itself, over a transparent background.
inline QImage renderOwn(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Bounding box of the pixels that match the predicate.
template<typename Pred>
QRect boundingBox(const QImage &image, Pred pred)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pred(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

#endif // WIDGETTESTHELPERS_H
