#pragma once

#include "pagepattern.h"

#include <QWidget>

class HSlider;
class MyLineEdit;
class QPushButton;
class QSignalMapper;

namespace Ui {
class Microphone;
}

// The microphone channel's page: the feedback-suppression level (four
// choice buttons), the low cut (id 1, a frequency slider with a Hz field)
// and the H-curve (id 0, hidden). The low cut is the high-pass handle of
// the microphone's response chart: a change on the page moves the handle,
// and the equaliser page moves the slider and field when the handle is
// dragged, with updatingFromChart set so the page neither sends nor moves
// the handle back.
class Microphone : public QWidget, private PagePattern
{
    Q_OBJECT

public:
    explicit Microphone(QWidget *parent);
    ~Microphone() override;

    void refresh();
    void retranslate();

    // Id 0 the H-curve, 1 the low cut; null for another index.
    HSlider *slider(int index) const;
    MyLineEdit *lineEdit(int index) const;
    // Feedback level 0..3; null for another index.
    QPushButton *inputButton(int index) const;

    // Set by the equaliser page while it writes the low-cut slider after a
    // drag of the chart's handle.
    bool updatingFromChart = false;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    void button_input_slot(int num);
    void Edit_slot(int num);
    void Slider_slot(int num);

private:
    QList<QPushButton *> feedbackButtons() const;
    void showLowCut();

    Ui::Microphone *ui;
    QSignalMapper *buttonMapper = nullptr;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *editMapper = nullptr;
};
