#ifndef HSLIDER_H
#define HSLIDER_H

#include <QSlider>

// Page slider: reports focus changes, turns Up and Down into keyPressLeft()
// and keyPressRight(), and steps by one per wheel event, only while focused.
class HSlider : public QSlider
{
    Q_OBJECT

public:
    explicit HSlider(QWidget *parent = nullptr);

    void setWheelStep(int step);

signals:
    void InSelected();
    void OutSelected();
    void keyPressLeft();
    void keyPressRight();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int wheelStep = 1;
    bool focused;
};

#endif // HSLIDER_H
