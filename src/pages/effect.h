#pragma once

#include "pagepattern.h"

#include <QWidget>

class EchoPanel;
class HSlider;
class MyLineEdit;
class QSignalMapper;
class QStackedLayout;
class mode_effect1;
class mode_effect2;

namespace Ui {
class Effect;
}

// The effect channel's page: the low and high cut of the reverb and of the
// echo (16-bit values, sent as word values) and the effect mode, which picks
// one of the device's two programmes, Echo + Echo or Echo + Rev, and shows
// that programme's panel below the mode buttons.
//
// The filters by index: 0 reverb low cut, 1 reverb high cut, 2 echo low
// cut, 3 echo high cut. A low cut is a frequency index shown in Hz and typed
// as a whole number of Hz; a high cut counts 10 Hz steps above 4 kHz, shown
// and typed in kHz with up to two decimals.
class Effect : public QWidget, private PagePattern
{
    Q_OBJECT

public:
    explicit Effect(QWidget *parent);
    ~Effect() override;

    void refresh();
    void retranslate();

    // Filter index 0..3; null for any other index.
    HSlider *slider(int index) const;
    MyLineEdit *lineEdit(int index) const;

    // What a high cut's field shows for a value, in kHz ("4.29KHz"); a low
    // cut's shows its frequency as every page does (frequencyText).
    static QString highCutText(int value);
    // A typed high cut, exactly as written and with or without its "KHz":
    // 4 to 18 kHz gives the value 0..1400, finer digits cut off; false for
    // anything else, a text that is no number included.
    static bool highCutValue(const QString &text, int *value);

signals:
    void CommunicationWrite(QByteArray flag, QByteArray frame);

public slots:
    void button_mode_slot(int num);
    void Edit_slot(int num);
    void Slider_slot(int num);

private:
    // The panel at stack position 0 (Echo + Echo) or 1 (Echo + Rev).
    EchoPanel *panel(int position) const;
    QString filterText(int num, int value) const;
    void sendFilter(int num, int value);

    Ui::Effect *ui;
    QStackedLayout *panelStack = nullptr;
    mode_effect1 *echoEchoPanel = nullptr;
    mode_effect2 *echoRevPanel = nullptr;
    QSignalMapper *modeMapper = nullptr;
    QSignalMapper *sliderMapper = nullptr;
    QSignalMapper *editMapper = nullptr;
};
