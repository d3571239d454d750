#include "onevumeter.h"

#include "meterscale.h"

#include <QLinearGradient>
#include <QPainter>

OneVumeter::OneVumeter(QWidget *parent)
    : QWidget(parent)
{
}

void OneVumeter::setColorBg(QColor color)
{
    colorBg = color;
    update();
}

void OneVumeter::setColorValue(QColor color)
{
    colorValue = color;
    update();
}

void OneVumeter::setColorHigh(QColor color)
{
    colorHigh = color;
    update();
}

void OneVumeter::setColorLow(QColor color)
{
    colorLow = color;
    update();
}

void OneVumeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void OneVumeter::setLeftValue(double value)
{
    leftValue = MeterScale::clampToRange(value, minValue, maxValue);
    update();
}

void OneVumeter::setRightValue(double value)
{
    rightValue = MeterScale::clampToRange(value, minValue, maxValue);
    update();
}

void OneVumeter::setMinValue(double value)
{
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
    update();
}

void OneVumeter::setMaxValue(double value)
{
    if (minValue > value) {
        maxValue = minValue;
        minValue = value;
    } else {
        maxValue = value;
    }
    update();
}

void OneVumeter::setText(QString newText)
{
    text = newText;
    update();
}

QSize OneVumeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize OneVumeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void OneVumeter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 100, 540);
    drawFrame(&painter);
    drawBar(&painter);
}

void OneVumeter::drawFrame(QPainter *painter)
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
    painter->drawText(QRectF(20, 505, 60, 20), Qt::AlignCenter, text);
    painter->restore();
}

void OneVumeter::drawBar(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);

    QLinearGradient lit(QPointF(50, 0), QPointF(50, 500));
    lit.setColorAt(0, colorHigh);
    lit.setColorAt(1, colorLow);
    painter->setBrush(lit);
    painter->drawRect(QRectF(20, MeterScale::BarTop, 60, MeterScale::BarHeight));

    painter->setBrush(QColor(50, 50, 50));
    painter->drawRect(QRectF(20, MeterScale::BarTop, 60,
                             MeterScale::unlitHeight(leftValue, minValue, maxValue)));

    painter->setPen(QPen(QColor(70, 70, 70), 2));
    for (int k = 0; k <= 50; ++k) {
        const int y = MeterScale::separatorY(k);
        painter->drawLine(21, y, 79, y);
    }
    painter->restore();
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

    QFont font(QStringLiteral("Microsoft Yahei"), valueDim);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(colorText);
    painter->drawText(box, Qt::AlignCenter, QString("%1").arg(leftValue, 0, 'f', 0));
    painter->restore();

    emit valueLChanged(leftValue);
    emit valueRChanged(rightValue);
}
