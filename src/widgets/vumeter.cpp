/*
 * Paints two level bars side by side with LevelMeter's helpers: the left value at x 20 and the
 * right at x 55, each 25 wide, captioned "L" and "R" in the strip at y 505.
 */
#include "vumeter.h"

#include <QPainter>

namespace {
// Left edge of each bar in the logical 100x540 space, and their width.
constexpr int BarX[2] = {20, 55};
constexpr int BarWidth = 25;
}

Vumeter::Vumeter(QWidget *parent)
    : LevelMeter(12, parent)
{
}

void Vumeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    setUpPainter(&painter);
    drawCase(&painter);
    drawCaption(&painter, QRectF(BarX[0], 505, BarWidth, 20), QStringLiteral("L"));
    drawCaption(&painter, QRectF(BarX[1], 505, BarWidth, 20), QStringLiteral("R"));
    drawBar(&painter, BarX[0], BarWidth, getLeftValue());
    drawBar(&painter, BarX[1], BarWidth, getRightValue());
}

void Vumeter::drawValue(QPainter *painter)
{
    // Each box gets a grey bottom and right edge, and its value text is drawn after restore(),
    // over the fill.
    const double values[2] = {getLeftValue(), getRightValue()};
    for (int bar = 0; bar < 2; ++bar) {
        const QRectF box(BarX[bar], 15, BarWidth, 25);
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(60, 60, 60));
        painter->drawRect(box);
        painter->setPen(QPen(Qt::gray, 1));
        painter->drawLine(box.bottomLeft(), box.bottomRight());
        painter->drawLine(box.topRight(), box.bottomRight());
        painter->restore();
        drawValueText(painter, box, values[bar]);
    }

    emit valueLChanged(getLeftValue());
    emit valueRChanged(getRightValue());
}
