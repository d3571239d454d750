#include "mylineedit.h"

#include "wheelturn.h"

#include <QKeyEvent>
#include <QWheelEvent>

MyLineEdit::MyLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , focused(false)
{
}

void MyLineEdit::wheelEvent(QWheelEvent *event)
{
    // Accepted in every case, so an enclosing scroll area never scrolls while
    // the pointer is over the field (Qt hands wheel events in ignored).
    event->accept();
    if (!focused)
        return;
    if (wheelTurn(event) > 0)
        emit IswheelTo();
    else
        emit IswheelDown();
}

void MyLineEdit::keyPressEvent(QKeyEvent *event)
{
    // The navigation keys are reported and consumed: the cursor stays put and
    // no selection is made, whatever the modifiers.
    switch (event->key()) {
    case Qt::Key_Home:
        emit keyPressHome();
        break;
    case Qt::Key_End:
        emit keyPressEnd();
        break;
    case Qt::Key_Left:
        emit keyPressLeft();
        break;
    case Qt::Key_Up:
        emit keyPressTo();
        break;
    case Qt::Key_Right:
        emit keyPressRight();
        break;
    case Qt::Key_Down:
        emit keyPressDown();
        break;
    case Qt::Key_PageUp:
        emit keyPressPgUp();
        break;
    case Qt::Key_PageDown:
        emit keyPressPgDn();
        break;
    default:
        QLineEdit::keyPressEvent(event);
        break;
    }
}

void MyLineEdit::focusInEvent(QFocusEvent *event)
{
    focused = true;
    QLineEdit::focusInEvent(event);
    emit InSelected();
}

void MyLineEdit::focusOutEvent(QFocusEvent *event)
{
    focused = false;
    // The base emits editingFinished() here, so owners see it before OutSelected().
    QLineEdit::focusOutEvent(event);
    emit OutSelected();
}
