#ifndef VUMETER_H
#define VUMETER_H

#include <QColor>
#include <QWidget>

class QPainter;

// Two vertical level bars, left and right, labelled "L" and "R".
class Vumeter : public QWidget
{
    Q_OBJECT

public:
    explicit Vumeter(QWidget *parent = nullptr);

    double getLeftValue() const { return leftValue; }
    double getRightValue() const { return rightValue; }
    double getMinValue() const { return minValue; }
    double getMaxValue() const { return maxValue; }
    int getValueDim() const { return valueDim; }
    QColor getColorBg() const { return colorBg; }
    QColor getColorValue() const { return colorValue; }
    QColor getColorHigh() const { return colorHigh; }
    QColor getColorLow() const { return colorLow; }
    QColor getColorSpare() const { return colorSpare; }
    QColor getColorText() const { return colorText; }

signals:
    void valueLChanged(double value);
    void valueRChanged(double value);

public slots:
    void setColorBg(QColor color);
    void setColorValue(QColor color);
    void setColorHigh(QColor color);
    void setColorLow(QColor color);
    void setValueDim(int dim);
    void setLeftValue(double value);
    void setRightValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawFrame(QPainter *painter);
    void drawBars(QPainter *painter);
    // Numeric read-out boxes above the bars. The paint event leaves them
    // out, so no value text shows and the two value signals stay silent.
    void drawValue(QPainter *painter);

    double leftValue = 0;
    double rightValue = 0;
    double minValue = 0;
    double maxValue = 100;
    int valueDim = 12;
    QColor colorBg{60, 60, 60};
    QColor colorValue{Qt::white};
    QColor colorHigh{Qt::red};
    QColor colorLow{80, 255, 0};
    QColor colorSpare{13, 151, 251};
    QColor colorText{210, 210, 210};
};

#endif // VUMETER_H
