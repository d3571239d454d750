#include "mylineedit.h"

#include "wheelturn.h"

#include <QKeyEvent>
#include <QWheelEvent>

MyLineEdit::MyLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , focused(false)
{
    // A value written into the field shows from its first character. The
    // field's width follows the layout and the text's the font, so a value
    // may not fit; QLineEdit would then show its end, and "16000Hz" would
    // read as "6000Hz". Cut at the unit instead. QLineEdit puts the cursor
    // at the end of every text set from code, and of the same text again
    // without textChanged (a refresh of an unchanged value), hence both
    // signals. Typed text is modified and keeps its cursor where the typing
    // puts it; a field that loses the focus shows its start again.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!isModified()) {
            written = text;
            showStart();
        }
    });
    // Typed text that was accepted is in force too (some owners keep it as
    // typed); this runs before the owners' slots, which may rewrite it.
    connect(this, &QLineEdit::editingFinished, this, [this] { written = text(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!hasFocus() && !isModified())
            showStart();
    });
}

void MyLineEdit::showStart()
{
    if (cursorPosition() != 0)
        setCursorPosition(0);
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
    // Typed text the validator refuses was not applied: the field shows the
    // value in force again, not one the model and the device never got.
    if (isModified() && !hasAcceptableInput())
        setText(written);
    showStart();
    emit OutSelected();
}
