#pragma once

#include "pagepattern.h"

#include <QDialog>

class HSlider;
class MyLineEdit;
class PromptDialog;
class QSignalMapper;

namespace Ui {
class SystemControl;
}

// The system settings: the maximum and power-on volumes of the music,
// microphone and effect channels, mute, panel lock and the factory reset.
// Every change is sent at once; there is no OK or Cancel. For each channel
// the power-on volume never exceeds the maximum: a maximum moved down onto
// its power-on volume takes it along (only the maximum is sent), a power-on
// volume moved up to its maximum stays there, a typed value that would
// break the rule is refused. Every changed maximum is reported with
// Max_VOL_Change so the control strip can hold its volumes under it.
class SystemControl : public QDialog, private PagePattern
{
    Q_OBJECT

public:
    explicit SystemControl(QWidget *parent);
    ~SystemControl() override;

    // Fills the controls from the model as they stand there, without the
    // coupling: a refresh shows the power-on volumes the device reported.
    void refresh();
    void retranslate();
    void setFontSize();

    // Ids 0..2 the maxima (music, microphone, effect), 3..5 the power-on
    // volumes; null for any other id.
    HSlider *slider(int index) const;
    MyLineEdit *lineEdit(int index) const;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);
    void ChangeLanguage(int num);
    void Max_VOL_Change(int num);

public slots:
    void Edit_slot(int num);
    void Slider_slot(int num);
    void MuteOnOffCheckedChanged_slot(bool checked);
    void LockOnOffCheckedChanged_slot(bool checked);
    void on_pushButton_reset_clicked();

private:
    void maximumMoved(int num, int value);
    void powerOnMoved(int num, int value);
    void showAndSend(int num);

    Ui::SystemControl *ui;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *editMapper = nullptr;
    PromptDialog *promptDialog = nullptr;
    bool maxPushing = false;      // a maximum is pushing its power-on slider down
    bool powerOnClamping = false; // a power-on slider is set back to its maximum
};
