/*
 * Draws a round gauge on a 200x200 logical canvas: a coloured ring spanning the value, covered by
 * two discs, with an optional pointer and value text. The user sets the value by pressing or
 * dragging on the gauge or by turning the wheel. Every setter stores its field and schedules a
 * repaint, and setRange and setValue keep value inside [minValue, maxValue]. Entering and leaving
 * the widget restarts one animation whose running value, through updateRadius, shrinks or grows
 * the discs and so widens or narrows the visible ring.
 */
#include "gaugeprogressbar.h"

#include "frequencyscale.h"
#include "wheelturn.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPropertyAnimation>
#include <QTime>
#include <QtMath>

#include <cmath>
#include <cstdlib>

GaugeProgressBar::GaugeProgressBar(QWidget *parent)
    : QWidget(parent)
{
    const QTime now = QTime::currentTime();
    // Seeds rand() from the clock's milliseconds within the minute, so the easing types
    // setEasingCurve picks vary between runs.
    std::srand(static_cast<unsigned>(now.msec() + now.second() * 1000));

    // The animation writes no property; only its running value is used to
    // resize the two discs.
    animation = new QPropertyAnimation(this, QByteArray());
    // Runs 0 to 10 over 300 ms; updateRadius turns each step into disc radii.
    animation->setStartValue(0);
    animation->setEndValue(10);
    animation->setDuration(300);
    connect(animation, SIGNAL(valueChanged(QVariant)), this, SLOT(updateRadius(QVariant)));

    setFont(QFont(QStringLiteral("Arial"), 9));
}

GaugeProgressBar::~GaugeProgressBar()
{
    delete animation;
}

QSize GaugeProgressBar::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeProgressBar::minimumSizeHint() const
{
    return QSize(20, 20);
}

// Maps a point to a value with the scale centred on straight up. Example: a 200x200 widget, angles
// 45 and 45, range 0..100: the range is 270 degrees and the centre is (99,99). A point straight
// above gives deg 0 and value 50; one straight to the left gives deg 90 and 100 * 45/270 ≈ 16.7.
// Points in the bottom gap give values outside min..max, which setValue then refuses.
double GaugeProgressBar::valueAtPosition(const QPoint &pos, const QSize &size, double minValue,
                                         double maxValue, int startAngle, int endAngle)
{
    const int cx = (size.width() - 1) / 2;
    const int cy = (size.height() - 1) / 2;
    // 0 degrees straight up, growing anticlockwise (towards the left side).
    const double deg = qRadiansToDegrees(std::atan2(double(cx - pos.x()), double(cy - pos.y())));
    const double range = 360 - startAngle - endAngle;
    return minValue + (maxValue - minValue) * (range / 2 - deg) / range;
}

void GaugeProgressBar::setEasingCurve()
{
    // Picks a pseudo-random easing type from the rand() sequence seeded in the constructor.
    animation->setEasingCurve(static_cast<QEasingCurve::Type>(std::rand() % 40));
}

void GaugeProgressBar::updateRadius(QVariant radius)
{
    // While hovering, the cover disc shrinks from 85 to 75 and the inner disc from 80 to 70 as
    // step goes 0 to 10, which widens the visible ring band (cover radius out to 95). Leaving
    // grows them from 75 and 70 back to 85 and 80.
    const int step = radius.toInt();
    if (hover) {
        radiusCoverCircle = 85 - step;
        radiusCircle = 80 - step;
    } else {
        radiusCircle = step + 70;
        radiusCoverCircle = step + 75;
    }
    update();
}

void GaugeProgressBar::setRange(double min, double max)
{
    // Equal or reversed ends are ignored, so maxValue - minValue stays positive for valueAngle's
    // division.
    if (min >= max)
        return;
    minValue = min;
    maxValue = max;
    // Keep the value on the scale, so the ring never runs past its ends.
    if (value < minValue)
        setValue(minValue);
    else if (value > maxValue)
        setValue(maxValue);
    update();
}

void GaugeProgressBar::setRange(int min, int max)
{
    setRange(double(min), double(max));
}

void GaugeProgressBar::setMinValue(double min)
{
    if (min < maxValue)
        setRange(min, maxValue);
}

void GaugeProgressBar::setMaxValue(double max)
{
    if (minValue < max)
        setRange(minValue, max);
}

void GaugeProgressBar::setValue(double newValue)
{
    // Written so that a NaN (which compares false both ways) is refused too.
    if (!(newValue >= minValue && newValue <= maxValue) || newValue == value)
        return;
    value = newValue;
    // Truncated for the int signal: 12.7 is reported as 12.
    emit valueChanged(static_cast<int>(newValue));
    update();
}

void GaugeProgressBar::setValue(int newValue)
{
    setValue(double(newValue));
}

void GaugeProgressBar::setPrecision(int newPrecision)
{
    // Precisions above 3 are ignored; precision is the number of digits after the point in
    // drawValue.
    if (newPrecision <= 3 && newPrecision != precision) {
        precision = newPrecision;
        update();
    }
}

void GaugeProgressBar::setStartAngle(int angle)
{
    if (startAngle != angle) {
        startAngle = angle;
        update();
    }
}

void GaugeProgressBar::setEndAngle(int angle)
{
    if (endAngle != angle) {
        endAngle = angle;
        update();
    }
}

void GaugeProgressBar::setBgColor(QColor color)
{
    if (bgColor != color) {
        bgColor = color;
        update();
    }
}

void GaugeProgressBar::setProgressColor(QColor color)
{
    if (progressColor != color) {
        progressColor = color;
        update();
    }
}

void GaugeProgressBar::setProgressBgColor(QColor color)
{
    if (progressBgColor != color) {
        progressBgColor = color;
        update();
    }
}

void GaugeProgressBar::setCircleColorStart(QColor color)
{
    if (circleColorStart != color) {
        circleColorStart = color;
        update();
    }
}

void GaugeProgressBar::setCircleColorEnd(QColor color)
{
    if (circleColorEnd != color) {
        circleColorEnd = color;
        update();
    }
}

void GaugeProgressBar::setTextColor(QColor color)
{
    if (textColor != color) {
        textColor = color;
        update();
    }
}

void GaugeProgressBar::setShowPointer(bool show)
{
    if (showPointer != show) {
        showPointer = show;
        update();
    }
}

void GaugeProgressBar::setShowValue(bool show)
{
    if (showValue != show) {
        showValue = show;
        update();
    }
}

void GaugeProgressBar::setPointerStyle(PointerStyle style)
{
    if (pointerStyle != style) {
        pointerStyle = style;
        update();
    }
}

double GaugeProgressBar::scaleRange() const
{
    // Degrees the scale covers: the full circle less the gaps at startAngle and endAngle, e.g. 360
    // - 45 - 45 = 270.
    return 360 - startAngle - endAngle;
}

double GaugeProgressBar::valueAngle() const
{
    // Degrees from the scale's start to value: with range 270 and value 25 on 0..100, this is
    // 67.5.
    return scaleRange() * (value - minValue) / (maxValue - minValue);
}

void GaugeProgressBar::setValueFromPosition(const QPoint &pos)
{
    // A scale with no degrees left has no position to read.
    if (scaleRange() == 0)
        return;
    setValue(valueAtPosition(pos, size(), minValue, maxValue, startAngle, endAngle));
}

void GaugeProgressBar::mousePressEvent(QMouseEvent *event)
{
    // Marks a drag in progress, so mouseMoveEvent keeps setting the value until release.
    pressed = true;
    setValueFromPosition(event->pos());
}

void GaugeProgressBar::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
}

void GaugeProgressBar::mouseMoveEvent(QMouseEvent *event)
{
    if (pressed)
        setValueFromPosition(event->pos());
}

void GaugeProgressBar::wheelEvent(QWheelEvent *event)
{
    // Only the sign of delta is used: a positive delta steps up, zero or negative steps down.
    const int delta = wheelTurn(event);

    // Only the exact range 20..20000 takes this path; every other range steps by 1 and stops at
    // its ends.
    if (minValue == 20 && maxValue == 20000) {
        // A frequency gauge moves one step of the device's frequency scale.
        const int index = FrequencyScale::indexFromFreq(static_cast<int>(value));
        if (delta <= 0) {
            // At or below the index of 20, the value is pinned to 20 rather than stepping to index
            // - 1.
            if (index <= FrequencyScale::indexFromFreq(20))
                setValue(20);
            else
                setValue(FrequencyScale::freqFromIndex(index - 1));
        } else {
            if (index >= FrequencyScale::indexFromFreq(20000))
                setValue(20000);
            else
                setValue(FrequencyScale::freqFromIndex(index + 1));
        }
    } else if (delta <= 0) {
        // A plain gauge moves by 1 and is clamped, so a step down from 0.5 on 0..100 lands on 0.
        setValue(qMax(value - 1, minValue));
    } else {
        setValue(qMin(value + 1, maxValue));
    }
}

void GaugeProgressBar::enterEvent(QEvent *)
{
    hover = true;
    // Stopping first restarts the animation from 0 even while the previous run is still going, so
    // the discs jump to the new direction's starting radii.
    animation->stop();
    animation->start();
}

void GaugeProgressBar::leaveEvent(QEvent *)
{
    hover = false;
    animation->stop();
    animation->start();
}

void GaugeProgressBar::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const int side = qMin(w, h);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(w / 2, h / 2);
    // Scales the 200x200 logical canvas onto the shorter side around the centre: a 300x150 widget
    // gets factor 0.75, so logical -100..100 spans 150 pixels.
    painter.scale(side / 200.0, side / 200.0);

    // Order matters: the ring's pies are drawn out to radius 95, the cover disc in bgColor then
    // hides their middle and leaves only a band, and the inner disc sits on top of that.
    drawBackground(&painter);
    drawRing(&painter);
    drawCoverCircle(&painter);
    drawInnerCircle(&painter);
    if (showPointer)
        drawPointer(&painter);
    if (showValue)
        drawValue(&painter);
}

void GaugeProgressBar::drawBackground(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawEllipse(QRectF(-99, -99, 198, 198));
    painter->restore();
}

void GaugeProgressBar::drawRing(QPainter *painter)
{
    painter->save();
    painter->setPen(Qt::NoPen);

    const QRectF ring(-95, -95, 190, 190);
    const double angle = valueAngle();
    // 270 is straight down in Qt's angles, and the scale begins startAngle degrees clockwise from
    // there. With startAngle 45 and angle 135, start is 90 (straight up) and the filled pie spans
    // 90 to 225.
    const double start = 270 - startAngle - angle;
    // Qt counts angles anticlockwise, so the filled part starts at its far
    // end and spans back to the start of the scale.
    painter->setBrush(progressColor);
    // drawPie takes sixteenths of a degree.
    painter->drawPie(ring, static_cast<int>(start * 16), static_cast<int>(angle * 16));

    // The unfilled remainder lies on the other side of start and spans rest degrees up to it: in
    // the example, from -45 to 90.
    const double rest = scaleRange() - angle;
    painter->setBrush(progressBgColor);
    painter->drawPie(ring, static_cast<int>((start - rest) * 16), static_cast<int>(rest * 16));
    painter->restore();
}

void GaugeProgressBar::drawCoverCircle(QPainter *painter)
{
    const int r = radiusCoverCircle;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawEllipse(QRect(-r, -r, 2 * r, 2 * r));
    painter->restore();
}

void GaugeProgressBar::drawInnerCircle(QPainter *painter)
{
    const int r = radiusCircle;
    painter->save();
    painter->setPen(Qt::NoPen);
    QLinearGradient gradient(QPointF(0, -r), QPointF(0, r));
    gradient.setColorAt(0, circleColorStart);
    gradient.setColorAt(1, circleColorEnd);
    painter->setBrush(gradient);
    painter->drawEllipse(QRect(-r, -r, 2 * r, 2 * r));
    painter->restore();
}

void GaugeProgressBar::drawPointer(QPainter *painter)
{
    const int r = radiusCircle;
    painter->save();
    // Neutral position points straight down; turn clockwise onto the value.
    painter->rotate(startAngle);
    painter->rotate(valueAngle());

    // A triangle from the hub out to 15 units short of the inner disc's edge; with r = 80 its tip
    // is at 65 and the hub radius is 65/4 = 16 by integer division.
    const QPolygon indicator({QPoint(-8, 0), QPoint(8, 0), QPoint(0, r - 15)});
    const int hub = (r - 15) / 4;
    const QRect hubRect(-hub, -hub, 2 * hub, 2 * hub);

    switch (pointerStyle) {
    case PointerStyle_Circle:
        painter->setPen(Qt::NoPen);
        painter->setBrush(progressColor);
        // A 30-unit dot near the rim, reaching from r - 45 to r - 15 along the pointer.
        painter->drawEllipse(QRectF(-15, r - 45, 30, 30));
        break;
    case PointerStyle_Indicator:
        painter->setPen(Qt::NoPen);
        painter->setBrush(progressColor);
        painter->drawConvexPolygon(indicator);
        painter->drawEllipse(hubRect);
        break;
    case PointerStyle_IndicatorR: {
        painter->setPen(progressColor);
        painter->setBrush(progressColor);
        painter->drawConvexPolygon(indicator);
        QPen needle(progressColor, 4, Qt::SolidLine, Qt::RoundCap);
        painter->setPen(needle);
        painter->drawLine(0, 0, 0, r - 15);
        painter->drawEllipse(hubRect);
        break;
    }
    case PointerStyle_Triangle:
        painter->setPen(Qt::NoPen);
        painter->setBrush(progressColor);
        painter->drawConvexPolygon(QPolygon({QPoint(-10, r - 25), QPoint(10, r - 25), QPoint(0, r - 5)}));
        break;
    }
    painter->restore();
}

void GaugeProgressBar::drawValue(QPainter *painter)
{
    painter->save();
    painter->setPen(textColor);
    QFont valueFont;
    // The text is larger when no pointer competes for the centre.
    valueFont.setPixelSize(showPointer ? 50 : 85);
    valueFont.setWeight(QFont::Bold);
    // resolve fills the attributes left unset here, such as the family, from the widget font set
    // in the constructor.
    painter->setFont(valueFont.resolve(font()));
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter,
                      QStringLiteral("%1").arg(value, 0, 'f', precision));
    painter->restore();
}
