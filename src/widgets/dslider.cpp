/*
 * Extends QSlider with an upper limit below the maximum, a wheel step, focus and Left/Right
 * signals, and tick rows. Pressing the groove above the handle starts a 100 ms timer. Each tick
 * moves the value one page step towards the pressed value, capped by the upper limit. Release
 * stops the timer, and so does any tick at which the release can no longer reach the slider.
 * Handle drags go through pixelPosToRangeValue and are capped the same way. Presses below the
 * value, and presses elsewhere, get QSlider's own handling.
 */
#include "dslider.h"

#include "wheelturn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

// upperLimit starts at the current maximum, so it restricts nothing until set lower.
DSlider::DSlider(QWidget *parent)
    : QSlider(parent)
    , upperLimit(maximum())
{
    timer = new QTimer(this);
    connect(timer, SIGNAL(timeout()), this, SLOT(timerRead()));
}

void DSlider::setMaximum(int max)
{
    upperLimit = max;
    QAbstractSlider::setMaximum(max);
}

void DSlider::setRange(int min, int max)
{
    upperLimit = max;
    QAbstractSlider::setRange(min, max);
}

// Leaves the range alone, and a later setMaximum or setRange overwrites it, so call this after
// those.
void DSlider::setUpperLimit(int limit)
{
    upperLimit = limit;
}

void DSlider::setWheelStep(int step)
{
    if (step > 0 && step != wheelStep)
        wheelStep = step;
}

int DSlider::pixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);

    int start;
    int span;
    if (orientation() == Qt::Horizontal) {
        start = groove.x();
        // The usable span is the groove minus the handle's extent. Example: groove from 0 to 199
        // with a handle whose right minus left is 19 gives 180; pos 90 over a range of 0 to 100
        // then gives 50.
        span = groove.right() - (handle.right() - handle.left()) - start;
    } else {
        start = groove.y();
        span = groove.bottom() - (handle.bottom() - handle.top()) - start;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - start, span, opt.upsideDown);
}

int DSlider::nextClickStep() const
{
    // Example: value 10, page step 5 and target 22 give 15, then 20, then 22 on every later tick.
    return std::min(clickTarget, value() + pageStep());
}

void DSlider::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QPoint pos = event->pos();
    pressedControl = style()->hitTestComplexControl(QStyle::CC_Slider, &opt, pos, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;

    if (pressedControl == QStyle::SC_SliderHandle) {
        // Where inside the handle the press landed, so a drag keeps that point under the cursor.
        dragOffset = horizontal ? pos.x() - handle.left() : pos.y() - handle.top();
        QSlider::mousePressEvent(event);
        return;
    }

    if (pressedControl == QStyle::SC_SliderGroove) {
        // The value at which the handle's centre would lie under the cursor.
        const QPoint toCentre = handle.center() - handle.topLeft();
        const QPoint at = pos - toCentre;
        clickTarget = pixelPosToRangeValue(horizontal ? at.x() : at.y());
        // Only upward stepping is custom. A press at or below the value pages as QSlider does,
        // without the upper limit.
        if (clickTarget <= value()) {
            QSlider::mousePressEvent(event);
            return;
        }
        clickTarget = std::min(clickTarget, upperLimit);
        // First step at once, then one per tick.
        setValue(nextClickStep());
        timer->start(100);
        return;
    }

    QSlider::mousePressEvent(event);
}

void DSlider::timerRead()
{
    // A release that can no longer come would leave the stepping running for
    // good, pushing every value the slider is given later back up towards
    // the old press point; it ends where it is instead.
    if (!releaseCanCome()) {
        timer->stop();
        return;
    }
    // Keeps running at the target until the release; later ticks change nothing.
    setValue(nextClickStep());
}

bool DSlider::releaseCanCome() const
{
    // A hidden or disabled slider gets no mouse events, and a modal dialog
    // that opened meanwhile (a prompt) takes the release itself.
    if (!isVisible() || !isEnabled())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == window() || modal->isAncestorOf(this);
}

void DSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Only a press that began on the handle drags; other moves are ignored and go to the parent.
    if (pressedControl != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    event->accept();
    const int pos = (orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y()) - dragOffset;
    setSliderPosition(std::min(pixelPosToRangeValue(pos), upperLimit));
}

void DSlider::mouseReleaseEvent(QMouseEvent *event)
{
    timer->stop();
    QSlider::mouseReleaseEvent(event);
}

void DSlider::wheelEvent(QWheelEvent *event)
{
    // Works with and without focus, and never reaches the parent.
    event->accept();
    if (wheelTurn(event) > 0) {
        // Upward turns stop at the upper limit. Downward ones rely on setValue clamping to the
        // minimum.
        if (value() + wheelStep > upperLimit)
            setValue(upperLimit);
        else
            setValue(value() + wheelStep);
    } else {
        setValue(value() - wheelStep);
    }
}

void DSlider::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Left and Right only emit signals and leave the value unchanged.
    case Qt::Key_Left:
        emit keyPressLeft();
        break;
    case Qt::Key_Right:
        emit keyPressRight();
        break;
    default:
        QAbstractSlider::keyPressEvent(event);
        break;
    }
}

void DSlider::focusInEvent(QFocusEvent *event)
{
    emit InSelected();
    QSlider::focusInEvent(event);
}

void DSlider::focusOutEvent(QFocusEvent *event)
{
    emit OutSelected();
    QSlider::focusOutEvent(event);
}

void DSlider::paintEvent(QPaintEvent *event)
{
    if (tickPosition() == QSlider::TicksBothSides) {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const int gx = groove.left();
        const int gx2 = groove.right();
        const int w = width();
        const int h = height();
        // Nine rows spread from y=5 to h-5; with h=170 the unit is 20 and the rows lie at 5, 25
        // and so on up to 165.
        const float unit = (h - 10) / 8.0f;

        // Finished before the standard painting opens its own painter.
        QPainter painter(this);
        QPen pen(Qt::SolidLine);
        pen.setWidth(1);
        for (int row = 0; row <= 8; ++row) {
            const int y = static_cast<int>(5 + row * unit);
            // Even rows are lighter and reach closer to the groove. Odd rows are darker and
            // shorter, ending 10 pixels before the groove and starting 11 after its right edge.
            if (row % 2 == 0) {
                pen.setColor(QColor(150, 150, 150));
                painter.setPen(pen);
                painter.drawLine(1, y, gx - 5, y);
                painter.drawLine(gx + 10, y, gx + w, y);
            } else {
                pen.setColor(QColor(100, 100, 100));
                painter.setPen(pen);
                painter.drawLine(1, y, gx - 10, y);
                painter.drawLine(gx2 + 11, y, w - 1, y);
            }
        }
    }
    QSlider::paintEvent(event);
}
