/*
 * Draws a picture centred a little above the middle with a caption along the bottom, and animates
 * the picture's size on hover. setImage records the picture's full size and sets the resting
 * target 25 pixels smaller. Entering and leaving each start a count from 0 to 5, whose slots turn
 * every step into a 5-pixel change of the target. paintEvent reloads the picture and scales it to
 * that target on every paint.
 */
#include "animationbutton.h"

#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>

namespace {

// The hover animations only count 0 to 5; the size follows from the count.
QVariantAnimation *makeHoverAnimation()
{
    // Created without a parent, so the destructor deletes both animations itself.
    auto *animation = new QVariantAnimation;
    animation->setStartValue(0);
    animation->setEndValue(5);
    animation->setDuration(200);
    return animation;
}

} // namespace

AnimationButton::AnimationButton(QWidget *parent)
    : QWidget(parent)
    , enterAnimation(makeHoverAnimation())
    , leaveAnimation(makeHoverAnimation())
{
    connect(enterAnimation, SIGNAL(valueChanged(QVariant)), this, SLOT(enterImageChanged(QVariant)));
    connect(leaveAnimation, SIGNAL(valueChanged(QVariant)), this, SLOT(leaveImageChanged(QVariant)));
}

AnimationButton::~AnimationButton()
{
    delete enterAnimation;
    delete leaveAnimation;
}

void AnimationButton::enterImageChanged(QVariant index)
{
    const int i = index.toInt();
    // enterEvent has already lowered imageWidth to the resting size, so the count grows from
    // there: for a 100 by 80 picture the target is 75 by 55 at 0 and 100 by 80 at 5.
    targetWidth = imageWidth + 5 * i;
    targetHeight = imageHeight + 5 * i;
    update();
}

void AnimationButton::leaveImageChanged(QVariant index)
{
    const int i = index.toInt();
    // leaveEvent restored the full size first, so the count shrinks the target back to 25 below
    // it.
    targetWidth = imageWidth - 5 * i;
    targetHeight = imageHeight - 5 * i;
    update();
}

void AnimationButton::setText(QString value)
{
    text = value;
    update();
}

void AnimationButton::setImage(QString path)
{
    image = path;
    const QPixmap pix(image);
    imageWidth = pixmapWidth = pix.width();
    imageHeight = pixmapHeight = pix.height();
    targetWidth = pix.width() - 25;
    targetHeight = pix.height() - 25;
    update();
}

void AnimationButton::enterEvent(QEvent *)
{
    imageWidth -= 25;
    imageHeight -= 25;
    enter = true;
    leave = false;
    enterAnimation->start();
}

void AnimationButton::leaveEvent(QEvent *)
{
    enter = false;
    leave = true;
    imageWidth = pixmapWidth;
    imageHeight = pixmapHeight;
    leaveAnimation->start();
}

void AnimationButton::paintEvent(QPaintEvent *)
{
    if (image.isEmpty())
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap pix = QPixmap(image).scaled(targetWidth, targetHeight, Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation);
    const int w = width();
    const int h = height();
    // Positioned by the target size rather than by the scaled pixmap, and 10 pixels above centre,
    // to clear the 20-pixel caption strip.
    painter.drawPixmap((w - 1) / 2 - targetWidth / 2, (h - 1) / 2 - targetHeight / 2 - 10, pix);
    painter.drawText(QRect(0, h - 20, w, 20), Qt::AlignCenter, text);
}
