#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// Draws a chart text at its place in a rectangle. The chart's texts have a
// fixed point size, so on a screen of more dots per inch they outgrow the
// small rectangles that place them (a dB label, a band number); they are
// then drawn whole around the same place instead of being cut at the
// rectangle's edge.
inline void drawChartText(QPainter &painter, const QRectF &rect, int alignment, const QString &text)
{
    painter.drawText(rect, alignment | Qt::TextDontClip, text);
}
