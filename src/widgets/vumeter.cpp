#include "vumeter.h"

#include "meterscale.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// Left edge of each bar in the logical 100x540 space, and their width.
constexpr int BarX[2] = {20, 55};
constexpr int BarWidth = 25;
}

Vumeter::Vumeter(QWidget *parent)
    : QWidget(parent)
{
}

void Vumeter::setColorBg(QColor color)
{
    colorBg = color;
    update();
}

void Vumeter::setColorValue(QColor color)
{
    colorValue = color;
    update();
}

void Vumeter::setColorHigh(QColor color)
{
    colorHigh = color;
    update();
}

void Vumeter::setColorLow(QColor color)
{
    colorLow = color;
    update();
}

void Vumeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void Vumeter::setLeftValue(double value)
{
    leftValue = MeterScale::clampToRange(value, minValue, maxValue);
    update();
}

void Vumeter::setRightValue(double value)
{
    rightValue = MeterScale::clampToRange(value, minValue, maxValue);
    update();
}

void Vumeter::setMinValue(double value)
{
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
    update();
}

void Vumeter::setMaxValue(double value)
{
    if (minValue > value) {
        maxValue = minValue;
        minValue = value;
    } else {
        maxValue = value;
    }
    update();
}

QSize Vumeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize Vumeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void Vumeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 100, 540);
    drawFrame(&painter);
    drawBars(&painter);
}

void Vumeter::drawFrame(QPainter *painter)
{
    painter->save();
    QPen pen(colorBg, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);

    QLinearGradient shade(QPointF(85, 250), QPointF(95, 250));
    shade.setColorAt(0, colorBg);
    shade.setColorAt(1, colorBg.darker(140));
    painter->setBrush(shade);
    painter->drawRoundedRect(QRectF(25, 5, 65, 530), 3, 3, Qt::RelativeSize);

    QLinearGradient face(QPointF(85, 250), QPointF(95, 250));
    face.setColorAt(0, colorBg.darker(60));
    face.setColorAt(1, colorBg);
    painter->setBrush(face);
    painter->drawRoundedRect(QRectF(10, 5, 80, 530), 3, 3, Qt::RelativeSize);

    painter->setPen(QPen(colorText, 2));
    QFont font(QStringLiteral("Microsoft Yahei"), 16);
    font.setBold(true);
    painter->setFont(font);
    painter->drawText(QRectF(20, 505, 25, 20), Qt::AlignCenter, QStringLiteral("L"));
    painter->drawText(QRectF(55, 505, 25, 20), Qt::AlignCenter, QStringLiteral("R"));
    painter->restore();
}

void Vumeter::drawBars(QPainter *painter)
{
    painter->save();
    const double values[2] = {leftValue, rightValue};

    QLinearGradient lit(QPointF(50, 0), QPointF(50, 500));
    lit.setColorAt(0, colorHigh);
    lit.setColorAt(1, colorLow);
    for (int bar = 0; bar < 2; ++bar) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(lit);
        painter->drawRect(QRectF(BarX[bar], MeterScale::BarTop, BarWidth, MeterScale::BarHeight));

        painter->setBrush(QColor(50, 50, 50));
        painter->drawRect(QRectF(BarX[bar], MeterScale::BarTop, BarWidth,
                                 MeterScale::unlitHeight(values[bar], minValue, maxValue)));
    }

    painter->setPen(QPen(QColor(70, 70, 70), 2));
    for (int k = 0; k <= 50; ++k) {
        const int y = MeterScale::separatorY(k);
        painter->drawLine(21, y, 44, y);
        painter->drawLine(56, y, 79, y);
    }
    painter->restore();
}

void Vumeter::drawValue(QPainter *painter)
{
    painter->save();
    QFont font(QStringLiteral("Microsoft Yahei"), valueDim);
    font.setBold(true);
    painter->setFont(font);
    const double values[2] = {leftValue, rightValue};
    for (int bar = 0; bar < 2; ++bar) {
        const QRectF box(BarX[bar], 15, BarWidth, 25);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(60, 60, 60));
        painter->drawRect(box);
        painter->setPen(QPen(Qt::gray, 1));
        painter->drawLine(box.bottomLeft(), box.bottomRight());
        painter->drawLine(box.topRight(), box.bottomRight());
        painter->setPen(colorText);
        painter->drawText(box, Qt::AlignCenter, QString("%1").arg(values[bar], 0, 'f', 0));
    }
    painter->restore();

    emit valueLChanged(leftValue);
    emit valueRChanged(rightValue);
}
