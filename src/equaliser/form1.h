#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class QSignalMapper;
class Ui_Form1;
struct EqChannelRecord;

// The band table of one channel's equaliser: one column per band with its
// number, frequency, Q and gain fields and a gain slider; only the channel's
// active bands show. Every edit is stored in the channel's record, shown on
// its chart, written back into the field and sent as one band message at
// once. The band whose field or slider has the focus is highlighted here
// and selected on the chart.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(int channel, QWidget *parent);
    ~Form1() override;

    // Fills every column from the channel's record; sends nothing.
    void refresh();
    // 1 parametric, 2 graphic (the active bands' frequency and Q fields
    // disabled); any other value changes nothing.
    void setEqMode(int mode);
    void retranslate();
    // Gives the band's gain slider the focus, which highlights the band; a
    // band the channel does not show is ignored.
    void focusBand(int band);

    // The form; the host page writes chart drags into its band widgets
    // through bandWidgetLookup.
    Ui_Form1 *ui;
    // Set by the host page while it writes a chart drag into the widgets:
    // the slider then only stores its value and a gain entry stops after
    // reading the text.
    bool updatingFromChart = false;

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    // Each takes the band index 0..30, reached through the mappers.
    void LineEdit_Freq_slot(int num);
    void LineEdit_QValue_slot(int num);
    void LineEdit_Gain_slot(int num);
    void LineSlider_Gain_slot(int num);
    void LineButton_Pass_slot(int num);
    void IsChart_SelectedFocus_slot(int num);
    void IsChart_LeaveFocus_slot(int num);
    void LineEdit_Freq_To_slot(int num);
    void LineEdit_QValue_To_slot(int num);
    void LineEdit_Gain_To_slot(int num);
    void LineEdit_Freq_Down_slot(int num);
    void LineEdit_QValue_Down_slot(int num);
    void LineEdit_Gain_Down_slot(int num);
    void LineEdit_Freq_PressTo_slot(int num);
    void LineEdit_QValue_PressTo_slot(int num);
    void LineEdit_Gain_PressTo_slot(int num);
    void LineEdit_Freq_PressDown_slot(int num);
    void LineEdit_QValue_PressDown_slot(int num);
    void LineEdit_Gain_PressDown_slot(int num);
    void LineEdit_Freq_PressPgUp_slot(int num);
    void LineEdit_QValue_PressPgUp_slot(int num);
    void LineEdit_Gain_PressPgUp_slot(int num);
    void LineEdit_Freq_PressPgDn_slot(int num);
    void LineEdit_QValue_PressPgDn_slot(int num);
    void LineEdit_Gain_PressPgDn_slot(int num);
    void LineEdit_Freq_PressHome_slot(int num);
    void LineEdit_QValue_PressHome_slot(int num);
    void LineEdit_Gain_PressHome_slot(int num);
    void LineEdit_Freq_PressEnd_slot(int num);
    void LineEdit_QValue_PressEnd_slot(int num);
    void LineEdit_Gain_PressEnd_slot(int num);
    void LineEdit_Freq_PressLeft_slot(int num);
    void LineEdit_QValue_PressLeft_slot(int num);
    void LineEdit_Gain_PressLeft_slot(int num);
    void LineEdit_Freq_PressRight_slot(int num);
    void LineEdit_QValue_PressRight_slot(int num);
    void LineEdit_Gain_PressRight_slot(int num);
    void LineSlider_Gain_PressLeft_slot(int num);
    void LineSlider_Gain_PressRight_slot(int num);

private:
    // The widgets of one row: a band's four kinds of focusable widget.
    enum Kind { FreqKind, QKind, GainKind, SliderKind };

    EqChannelRecord &record() const;
    QWidget *widgetOf(Kind kind, int band) const;
    void wire();
    void showActiveBands();
    void setBandLook(int band, bool highlighted);
    void sendBand(int band);
    void applyFreq(int band, int hz);
    void applyGain(int band, int tenths);

    void stepFreq(int band, bool up);
    void stepQ(int band, bool up);
    void stepGain(int band, bool up);
    void focusWidget(Kind kind, int band);
    void focusHome(Kind kind, int band);
    void focusEnd(Kind kind, int band);
    void focusLeft(Kind kind, int band);
    void focusRight(Kind kind, int band);

    const QString editStyleNormal;
    const QString editStyleSelected;
    const QString editStyleDisabled;
    const QString editStylePlaceholder;
    const QString sliderStyleNormal;
    const QString sliderStyleSelected;
    const QString labelStyleNormal;
    const QString labelStyleSelected;

    bool settingSlider = false;   // a gain entry or step moves the slider
    bool settingGainEdit = false; // the slider writes the gain field
    int selectedBand = -1;        // the band last highlighted
    int bandCount;
    int channel;
    bool refreshing = false;      // refresh() fills the widgets
};
