/*
 * A click flips checked, and so does setChecked() once animateSetChecked is on; startSlide() then
 * computes endX, the knob offset where the new state rests, and starts a 5 ms timer. Each
 * updateValue() tick moves startX by step towards endX until it arrives, then pins it there and
 * stops. paintEvent draws the track, the knob at startX and the text of the current state; the
 * image style draws only the pixmap for the state. resizeEvent recomputes step and jumps the knob
 * to its rest for the new size.
 */
#include "switchbutton.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

// Pixels the knob moves per tick: a fiftieth of the width, at least one.
int slideStep(int width)
{
    return std::max(1, width / 50);
}

} // namespace

SwitchButton::SwitchButton(QWidget *parent)
    : QWidget(parent)
{
    // Only a start value: startSlide() and resizeEvent() recompute step from the width at that
    // moment.
    step = slideStep(width());

    timer = new QTimer(this);
    timer->setInterval(5);
    connect(timer, SIGNAL(timeout()), this, SLOT(updateValue()));

    setFont(QFont(QStringLiteral("Microsoft Yahei"), 10, QFont::Bold, false));
    update();
}

int SwitchButton::endOffset(int unchanged) const
{
    if (!checked)
        return 0;
    const int w = width();
    const int h = height();
    // Example for a 60x20 switch with space 2, when on: Rect rests at 30, CircleIn at 40,
    // CircleOut at 42.
    switch (buttonStyle) {
    case ButtonStyle_Rect:
        return w - w / 2;
    case ButtonStyle_CircleIn:
        return w - h;
    case ButtonStyle_CircleOut:
        return w - h + space;
    case ButtonStyle_Image:
        break;
    }
    // The image style has no knob; its offset stays where it is.
    return unchanged;
}

void SwitchButton::startSlide()
{
    step = slideStep(width());
    // endX is passed as the fallback so the image style keeps whatever end it had.
    endX = endOffset(endX);
    timer->start();
}

void SwitchButton::mousePressEvent(QMouseEvent *)
{
    checked = !checked;
    // Reported before the knob moves, so the owner acts on the click at once.
    emit checkedChanged(checked);
    startSlide();
}

void SwitchButton::updateValue()
{
    // The direction follows the current state, so a click during a slide turns the knob back from
    // where it is. Example: step 2, endX 31: 0, 2, …, 30, 32, and the next tick pins it at 31.
    if (checked && startX < endX) {
        startX += step;
        update();
        return;
    }
    if (!checked && startX > endX) {
        startX -= step;
        update();
        return;
    }
    // Arrived, or overshot by the last step: rest exactly at the end.
    startX = endX;
    timer->stop();
    update();
}

void SwitchButton::setChecked(bool value)
{
    // A value equal to the current state returns at once, with no repaint and no slide.
    if (value == checked)
        return;
    checked = value;
    if (!animateSetChecked) {
        update();
        return;
    }
    startSlide();
}

void SwitchButton::setButtonStyle(ButtonStyle style)
{
    buttonStyle = style;
    update();
}

void SwitchButton::setBgColor(QColor off, QColor on)
{
    bgColorOff = off;
    bgColorOn = on;
    update();
}

void SwitchButton::setSliderColor(QColor off, QColor on)
{
    sliderColorOff = off;
    sliderColorOn = on;
    update();
}

void SwitchButton::setTextColor(QColor off, QColor on)
{
    textColorOff = off;
    textColorOn = on;
    update();
}

void SwitchButton::setText(QString off, QString on)
{
    textOff = off;
    textOn = on;
    update();
}

void SwitchButton::setImage(QString off, QString on)
{
    imageOff = off;
    imageOn = on;
    update();
}

void SwitchButton::setSpace(int value)
{
    space = value;
    update();
}

void SwitchButton::setRectRadius(int value)
{
    rectRadius = value;
    update();
}

void SwitchButton::ChangeBug()
{
    animateSetChecked = true;
}

void SwitchButton::setFontSize(QFont font)
{
    setFont(font);
    update();
}

void SwitchButton::resizeEvent(QResizeEvent *)
{
    // The knob jumps to its resting place for the new size.
    step = slideStep(width());
    startX = endOffset(startX);
    update();
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int w = width();
    const int h = height();

    if (buttonStyle == ButtonStyle_Image) {
        // The pixmap is loaded from its path on every paint; a path that does not load leaves the
        // widget unpainted.
        const QPixmap pix(checked ? imageOn : imageOff);
        if (pix.isNull())
            return;
        painter.drawPixmap((w - 1) / 2 - pix.width() / 2, (h - 1) / 2 - pix.height() / 2, pix);
        return;
    }

    // Track.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(checked ? bgColorOn : bgColorOff);
    if (buttonStyle == ButtonStyle_Rect) {
        painter.drawRoundedRect(QRect(0, 0, w, h), rectRadius, rectRadius);
    } else if (buttonStyle == ButtonStyle_CircleIn) {
        const int r = h / 2;
        // Capsule: the left half circle runs from the top down, a line goes along the bottom, the
        // right half circle runs back up, and a line closes it along the top.
        QPainterPath path;
        path.moveTo(r, 0);
        path.arcTo(QRectF(0, 0, h, h), 90, 180);
        path.lineTo(w - r, h);
        path.arcTo(QRectF(w - h, 0, h, h), 270, 180);
        path.lineTo(r, 0);
        painter.drawPath(path);
    } else {
        // CircleOut track is inset by space on every side.
        painter.drawRoundedRect(QRect(space, space, w - 2 * space, h - 2 * space), rectRadius,
                                rectRadius);
    }
    painter.restore();

    // Knob.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(checked ? sliderColorOn : sliderColorOff);
    if (buttonStyle == ButtonStyle_Rect) {
        // Rect knob fills half the track, inset by space, starting at the knob offset.
        painter.drawRoundedRect(QRect(startX + space, space, w / 2 - 2 * space, h - 2 * space),
                                rectRadius, rectRadius);
    } else if (buttonStyle == ButtonStyle_CircleIn) {
        const int d = h - 2 * space;
        painter.drawEllipse(QRect(startX + space, space, d, d));
    } else {
        // Diameter h - space is larger than the inset track: with h 20 and space 2 the knob is 18
        // across at y 1, over a track 16 high.
        const int d = h - space;
        painter.drawEllipse(QRect(startX, space / 2, d, d));
    }
    painter.restore();

    // Text: the on text left of the knob, the off text in the right half.
    painter.save();
    if (checked) {
        painter.setPen(textColorOn);
        // The on text's box runs from the left edge to 2*space past the middle, the side the knob
        // leaves free when on.
        painter.drawText(QRect(0, 0, w / 2 + 2 * space, h), Qt::AlignCenter, textOn);
    } else {
        painter.setPen(textColorOff);
        painter.drawText(QRect(w / 2, 0, w / 2 - space, h), Qt::AlignCenter, textOff);
    }
    painter.restore();
}
