#ifndef LEVELMETER_H
#define LEVELMETER_H

#include <QColor>
#include <QWidget>

class QPainter;

// What the bar meters have in common: their values, range and colours with
// the setters that keep them consistent, and the pieces they are drawn from.
// Each meter lays out its own bars and captions in the 100x540 logical space.
class LevelMeter : public QWidget
{
    Q_OBJECT

public:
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
    LevelMeter(int valueDim, QWidget *parent);

    // Antialiased, with the logical space mapped onto the whole widget.
    static void setUpPainter(QPainter *painter);
    // The two-tone case the bars sit in.
    void drawCase(QPainter *painter) const;
    // A caption under the bars, centred in box.
    void drawCaption(QPainter *painter, const QRectF &box, const QString &caption) const;
    // One bar from x to x + width: lit gradient, dark top above the value,
    // separator lines.
    void drawBar(QPainter *painter, int x, int width, double value) const;
    // A value as a whole number, centred in box.
    void drawValueText(QPainter *painter, const QRectF &box, double value) const;

private:
    double leftValue = 0;
    double rightValue = 0;
    double minValue = 0;
    double maxValue = 100;
    int valueDim;
    QColor colorBg{60, 60, 60};
    QColor colorValue{Qt::white};
    QColor colorHigh{Qt::red};
    QColor colorLow{80, 255, 0};
    QColor colorSpare{13, 151, 251};
    QColor colorText{210, 210, 210};
};

#endif // LEVELMETER_H
