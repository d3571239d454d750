#include "mybutton.h"

MyButton::MyButton(QWidget *parent)
    : QPushButton(parent)
{
}

void MyButton::setButtonIndex(int index)
{
    buttonIndex = index;
}

void MyButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click does not press the button again.
    emit execClose();
}

void MyButton::mouseMoveEvent(QMouseEvent *)
{
}
