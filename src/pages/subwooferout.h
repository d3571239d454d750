#pragma once

#include "pagepattern.h"

#include <QWidget>

class HSlider;
class MyLineEdit;
class QSignalMapper;

namespace Ui {
class SubwooferOut;
}

// The subwoofer output's page: high pass (id 0) and low pass (id 1), each a
// frequency slider with a Hz field; the subwoofer volume (id 2) and the
// volume while a microphone is on (id 3); the phase switch ("0" or "180").
// The two frequencies are the high-pass and low-pass handles of the
// subwoofer's response chart and follow each other's order: whatever the
// user does on the page, the high pass stays at or below the low pass. A
// slider moved past the other is set back onto it; a typed frequency on the
// wrong side is refused and the field shows the stored one again. The
// equaliser page moves the two sliders after a handle drag with
// updatingFromChart set, so the page neither sends nor moves a handle then.
class SubwooferOut : public QWidget, private PagePattern
{
    Q_OBJECT

public:
    explicit SubwooferOut(QWidget *parent);
    ~SubwooferOut() override;

    void refresh();
    void retranslate();

    // Id 0..3; null for another index.
    HSlider *slider(int index) const;
    MyLineEdit *lineEdit(int index) const;

    // Set by the equaliser page while it writes a frequency slider after a
    // drag of one of the chart's handles.
    bool updatingFromChart = false;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    void Edit_slot(int num);
    void Slider_slot(int num);
    void OnOffCheckedChanged_slot(bool checked);

private:
    void passMoved(int num);
    void passTyped(int num);
    void showPass(int num);

    Ui::SubwooferOut *ui;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *editMapper = nullptr;
};
