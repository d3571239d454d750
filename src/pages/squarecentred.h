#pragma once

#include <QRect>
#include <QtGlobal>

// The connect button is drawn by an image that must not be stretched: the
// button keeps the smaller of its two sides and stays centred in the
// rectangle it had, moved by half the difference (truncated) along the
// longer side.
inline QRect squareCentred(const QRect &rect)
{
    const int w = rect.width();
    const int h = rect.height();
    const int side = qMin(w, h);
    if (w >= h)
        return QRect(rect.x() + (w - h) / 2, rect.y(), side, side);
    return QRect(rect.x(), rect.y() + (h - w) / 2, side, side);
}
