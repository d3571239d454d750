#include "hslider.h"

#include "wheelturn.h"

#include <QKeyEvent>
#include <QWheelEvent>

HSlider::HSlider(QWidget *parent)
    : QSlider(parent)
    , focused(false)
{
}

void HSlider::setWheelStep(int step)
{
    wheelStep = step;
}

void HSlider::wheelEvent(QWheelEvent *event)
{
    // Accepted in every case (Qt hands wheel events in ignored): an unfocused
    // slider neither moves nor lets the page around it scroll.
    event->accept();
    if (!focused)
        return;
    if (wheelTurn(event) > 0)
        setValue(value() < maximum() ? value() + 1 : maximum());
    else
        setValue(value() > minimum() ? value() - 1 : minimum());
}

void HSlider::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit keyPressLeft();
        break;
    case Qt::Key_Down:
        emit keyPressRight();
        break;
    default:
        QAbstractSlider::keyPressEvent(event);
        break;
    }
}

void HSlider::focusInEvent(QFocusEvent *event)
{
    focused = true;
    emit InSelected();
    QSlider::focusInEvent(event);
}

void HSlider::focusOutEvent(QFocusEvent *event)
{
    focused = false;
    emit OutSelected();
    QSlider::focusOutEvent(event);
}
