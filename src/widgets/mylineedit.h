#ifndef MYLINEEDIT_H
#define MYLINEEDIT_H

#include <QLineEdit>

// Numeric entry field that does not act on the wheel or the navigation keys
// itself: it reports them, and its focus changes, so its owner decides what
// they mean. The wheel is reported only while the field has focus. A text
// set from code, and the text of a field without the focus, shows from its
// start, also where the field is too narrow for it. Typed text that its
// validator does not accept is never applied; when the field loses the
// focus with such text, it shows again what was last written into it or
// accepted, the value in force, instead of a value that went nowhere.
class MyLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MyLineEdit(QWidget *parent = nullptr);

signals:
    void InSelected();
    void OutSelected();
    void IswheelTo();
    void IswheelDown();
    void keyPressTo();
    void keyPressDown();
    void keyPressPgUp();
    void keyPressPgDn();
    void keyPressHome();
    void keyPressEnd();
    void keyPressLeft();
    void keyPressRight();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Scrolls the text to its first character (the cursor to 0).
    void showStart();

    bool focused;
    // The text last written from code, or typed and accepted.
    QString written;
};

#endif // MYLINEEDIT_H
