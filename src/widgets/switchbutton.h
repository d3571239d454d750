#ifndef SWITCHBUTTON_H
#define SWITCHBUTTON_H

#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

// Two-state switch: a track with a knob that slides to the other end when
// the state changes. A click toggles it and reports checkedChanged(bool);
// setChecked() never reports, so pages can refresh it from the model.
class SwitchButton : public QWidget
{
    Q_OBJECT

public:
    enum ButtonStyle {
        ButtonStyle_Rect = 0,     // rounded-rectangle track and knob
        ButtonStyle_CircleIn = 1, // capsule track, round knob inside it
        ButtonStyle_CircleOut = 2,// inset track, larger round knob over it
        ButtonStyle_Image = 3     // only the image of the current state
    };

    explicit SwitchButton(QWidget *parent = nullptr);

signals:
    void checkedChanged(bool checked);

private slots:
    void updateValue();

public slots:
    void setChecked(bool checked);
    void setButtonStyle(ButtonStyle buttonStyle);
    void setBgColor(QColor bgColorOff, QColor bgColorOn);
    void setSliderColor(QColor sliderColorOff, QColor sliderColorOn);
    void setTextColor(QColor textColorOff, QColor textColorOn);
    void setText(QString textOff, QString textOn);
    void setImage(QString imageOff, QString imageOn);
    void setSpace(int space);
    void setRectRadius(int rectRadius);
    // From now on setChecked() slides the knob instead of only repainting.
    void ChangeBug();
    void setFontSize(QFont font);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Knob offset at which the current state rests (off 0, on the far end).
    int endOffset(int unchanged) const;
    void startSlide();

    bool checked = false;
    ButtonStyle buttonStyle = ButtonStyle_Rect;
    QColor bgColorOff{190, 190, 190};
    QColor bgColorOn{209, 233, 255};
    QColor sliderColorOff{80, 80, 80};
    QColor sliderColorOn{100, 184, 255};
    QColor textColorOff{255, 255, 255};
    QColor textColorOn{10, 10, 10};
    QString textOff;
    QString textOn;
    QString imageOff{QStringLiteral(":/image/btncheckoff1.png")};
    QString imageOn{QStringLiteral(":/image/btncheckon1.png")};
    int space = 2;
    int rectRadius = 5;
    int step = 1;
    int startX = 0;
    int endX = 0;
    QTimer *timer = nullptr;
    bool animateSetChecked = false;
};

#endif // SWITCHBUTTON_H
