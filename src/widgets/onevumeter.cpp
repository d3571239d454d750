/*
 * Paints one level bar with LevelMeter's helpers: painter setup, the case, the caption from text
 * in the strip at y 505, then a bar 60 wide at x 20 filled to the left value.
 */
#include "onevumeter.h"

#include <QPainter>

OneVumeter::OneVumeter(QWidget *parent)
    : LevelMeter(15, parent)
{
}

// Stores the caption and schedules a repaint; the new text shows from the next paint event.
void OneVumeter::setText(QString newText)
{
    text = newText;
    update();
}

void OneVumeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    setUpPainter(&painter);
    drawCase(&painter);
    drawCaption(&painter, QRectF(20, 505, 60, 20), text);
    drawBar(&painter, 20, 60, getLeftValue());
}

void OneVumeter::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(60, 60, 60));
    const QRectF box(20, 15, 60, 25);
    painter->drawRect(box);
    painter->setPen(QPen(Qt::gray, 1));
    painter->drawLine(box.bottomLeft(), box.bottomRight());
    painter->restore();
    drawValueText(painter, box, getLeftValue());

    emit valueLChanged(getLeftValue());
    emit valueRChanged(getRightValue());
}
