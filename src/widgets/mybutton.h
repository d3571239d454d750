#ifndef MYBUTTON_H
#define MYBUTTON_H

#include <QPushButton>

// Title-bar logo button: a double click reports execClose(), and mouse moves
// are swallowed so a drag never leaves it or reaches the title bar.
class MyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MyButton(QWidget *parent = nullptr);

    void setButtonIndex(int index);

signals:
    void execClose();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int buttonIndex = 0;
};

#endif // MYBUTTON_H
