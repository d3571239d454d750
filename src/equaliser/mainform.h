#pragma once

#include "geq_param.h"

#include <QByteArray>
#include <QWidget>

class CentreOut;
class Effect;
class Form1;
class Microphone;
class Music;
class QStackedLayout;
class SubwooferOut;

namespace Ui {
class MainForm;
}

// One channel tab: the channel's equaliser (response chart and band table),
// the equaliser-mode label with the reset and bypass buttons, and below them
// the channel's parameter page. It is the glue between the chart and the
// rest: every chart edit is stored in the channel's record, mirrored into
// the band table (or, for a filter handle, into the microphone's low cut or
// the subwoofer's high and low pass) and sent to the device.
//
// Pages take their channel from AllData::MainFormCount in the order they are
// built: the main view builds them in channel order.
class MainForm : public QWidget
{
    Q_OBJECT

public:
    explicit MainForm(QWidget *parent);
    ~MainForm() override;

    // Reloads the band table, the chart and the parameter page from the
    // model; sends nothing and leaves no chart item selected.
    void refresh();
    void retranslate();

signals:
    // Connected to the chart's sizeChange(); nothing emits it.
    void EQ_ViewSizeChange();
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    // The chart's selection: a band moves the focus to its gain slider.
    void selectChang(int num);
    // A chart drag or wheel step, routed by the last selection.
    void EQ_ValueChange(GEQ_Param Param);
    // "EQ-复位": the channel's bands back to their defaults.
    void on_pushButton_clicked();
    // "EQ-直通": bypass on or off.
    void on_pushButton_2_clicked();

private:
    bool hasChannel() const;
    void showModeText();
    void storeBand(int band, const GEQ_Param &param);
    // A filter handle dragged to hz: the page's slider and field follow
    // without sending, and the value goes out from here.
    void storeHandle(int which, int hz);

    Ui::MainForm *ui;
    QStackedLayout *pageStack;
    QStackedLayout *form1Stack;
    // The parameter page; only the one of the page's own channel is made.
    Music *music = nullptr;
    Microphone *microphone = nullptr;
    Effect *effect = nullptr;
    CentreOut *centreOut = nullptr;
    SubwooferOut *subwooferOut = nullptr;
    int channel;
    Form1 *form1 = nullptr;
    int selectedIndex = -1;
};
