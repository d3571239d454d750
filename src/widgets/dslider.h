#ifndef DSLIDER_H
#define DSLIDER_H

#include <QSlider>

class QTimer;

// Band gain slider: reports focus changes and the Left and Right keys, has an
// upper limit that the wheel, dragging and groove stepping respect, a wheel
// step, tick rows on both sides, and steps towards a groove press above the
// value by one page step every 100 ms while the button is held.
class DSlider : public QSlider
{
    Q_OBJECT

public:
    explicit DSlider(QWidget *parent = nullptr);

    // These hide QAbstractSlider's own and keep the upper limit at the maximum.
    void setMaximum(int max);
    void setRange(int min, int max);

    void setUpperLimit(int limit);
    // Ignores steps of 0 or less.
    void setWheelStep(int step);
    int pixelPosToRangeValue(int pos) const;

signals:
    void InSelected();
    void OutSelected();
    void keyPressLeft();
    void keyPressRight();

protected slots:
    void timerRead();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int nextClickStep() const;
    // Whether the release that ends a click-step can still reach the slider.
    bool releaseCanCome() const;

    int wheelStep = 1;
    int upperLimit;
    int dragOffset = 0;
    int clickTarget = 0;
    QTimer *timer = nullptr;
    int pressedControl = 0;
};

#endif // DSLIDER_H
