/*
 * Holds the shared state and drawing steps of the bar meters. The setters store a value, colour or
 * range and schedule a repaint, and the protected draw helpers paint the case, bars, captions and
 * value text inside the 100x540 logical window that setUpPainter maps onto the widget. Bar
 * geometry and value clamping come from MeterScale.
 */
#include "levelmeter.h"

#include "meterscale.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

// valueDim is the point size of the value text drawn by drawValueText.
LevelMeter::LevelMeter(int valueDim, QWidget *parent)
    : QWidget(parent)
    , valueDim(valueDim)
{
}

void LevelMeter::setColorBg(QColor color)
{
    colorBg = color;
    update();
}

void LevelMeter::setColorValue(QColor color)
{
    colorValue = color;
    update();
}

void LevelMeter::setColorHigh(QColor color)
{
    colorHigh = color;
    update();
}

void LevelMeter::setColorLow(QColor color)
{
    colorLow = color;
    update();
}

void LevelMeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void LevelMeter::setLeftValue(double value)
{
    // Clamped against the range at the time of the call; later range changes do not re-clamp
    // values already stored.
    leftValue = MeterScale::clampToRange(value, minValue, maxValue);
    update();
}

void LevelMeter::setRightValue(double value)
{
    rightValue = MeterScale::clampToRange(value, minValue, maxValue);
    update();
}

// An end moved past the other one takes the other's place: the range is
// never upside down.
void LevelMeter::setMinValue(double value)
{
    minValue = value;
    if (minValue > maxValue)
        std::swap(minValue, maxValue);
    update();
}

void LevelMeter::setMaxValue(double value)
{
    maxValue = value;
    // Example: with range 0..100, setMaxValue(-10) sets the maximum to -10, and the swap then
    // makes the range -10..0.
    if (minValue > maxValue)
        std::swap(minValue, maxValue);
    update();
}

QSize LevelMeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize LevelMeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void LevelMeter::setUpPainter(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Maps onto the whole widget without keeping the aspect ratio, so a widget of other
    // proportions than 100x540 stretches the drawing.
    painter->setWindow(0, 0, 100, 540);
}

void LevelMeter::drawCase(QPainter *painter) const
{
    painter->save();
    painter->setPen(QPen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The gradient runs horizontally from x 85 to 95, so everything left of 85 takes the start
    // colour and the darkening shows only at the right edge.
    QLinearGradient shade(QPointF(85, 250), QPointF(95, 250));
    shade.setColorAt(0, colorBg);
    shade.setColorAt(1, colorBg.darker(140));
    painter->setBrush(shade);
    painter->drawRoundedRect(QRectF(25, 5, 65, 530), 3, 3, Qt::RelativeSize);

    QLinearGradient face(QPointF(85, 250), QPointF(95, 250));
    face.setColorAt(0, colorBg.darker(60));
    face.setColorAt(1, colorBg);
    painter->setBrush(face);
    // Radii of 3 with RelativeSize are percentages of half the rectangle's width and height.
    painter->drawRoundedRect(QRectF(10, 5, 80, 530), 3, 3, Qt::RelativeSize);
    painter->restore();
}

void LevelMeter::drawCaption(QPainter *painter, const QRectF &box, const QString &caption) const
{
    painter->save();
    painter->setPen(QPen(colorText, 2));
    QFont font(QStringLiteral("Microsoft Yahei"), 16);
    font.setBold(true);
    painter->setFont(font);
    painter->drawText(box, Qt::AlignCenter, caption);
    painter->restore();
}

void LevelMeter::drawBar(QPainter *painter, int x, int width, double value) const
{
    painter->save();
    painter->setPen(Qt::NoPen);

    QLinearGradient lit(QPointF(50, 0), QPointF(50, 500));
    lit.setColorAt(0, colorHigh);
    lit.setColorAt(1, colorLow);
    painter->setBrush(lit);
    // The full bar is painted lit first; the dark rectangle from the top then covers the part
    // above the value, with a height of MeterScale::unlitHeight.
    painter->drawRect(QRectF(x, MeterScale::BarTop, width, MeterScale::BarHeight));

    painter->setBrush(QColor(50, 50, 50));
    painter->drawRect(QRectF(x, MeterScale::BarTop, width,
                             MeterScale::unlitHeight(value, minValue, maxValue)));

    painter->setPen(QPen(QColor(70, 70, 70), 2));
    // Draws 51 separator lines, k from 0 to 50, each inset 1 unit on both sides.
    for (int k = 0; k <= 50; ++k) {
        const int y = MeterScale::separatorY(k);
        painter->drawLine(x + 1, y, x + width - 1, y);
    }
    painter->restore();
}

void LevelMeter::drawValueText(QPainter *painter, const QRectF &box, double value) const
{
    painter->save();
    QFont font(QStringLiteral("Microsoft Yahei"), valueDim);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(colorText);
    // No decimals are shown: 42.6 displays as 43.
    painter->drawText(box, Qt::AlignCenter, QStringLiteral("%1").arg(value, 0, 'f', 0));
    painter->restore();
}
