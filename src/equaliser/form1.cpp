/*
 * Builds one channel's band table: a row each of frequency, Q and gain fields and gain sliders for
 * 31 bands, of which the record's band count are in use. wire() connects every widget signal to a
 * slot that takes the band number. Typed values, steps and slider moves go through BandValues and
 * are written to the chart, to AllData::EqChannels[channel] and to the fields; sendBand() then
 * emits the band as one device message. refresh() rewrites every widget from the record with the
 * refreshing flag held, which sendBand() and the slider slot test, so the rewrite sends nothing.
 * settingSlider, settingGainEdit and updatingFromChart keep the gain field and the slider from
 * acting on each other's writes.
 */
#include "form1.h"

#include "alldata.h"
#include "bandvalues.h"
#include "bandwidgetlookup.h"
#include "chartview.h"
#include "devicemessage.h"
#include "eqaddress.h"
#include "dslider.h"
#include "form1ui.h"
#include "mapperconnector.h"
#include "mylineedit.h"
#include "pagepattern.h"
#include "paneldebug.h"

#include <QLabel>
#include <QSignalMapper>

namespace {

using FlagScope = PagePattern::FlagScope;

// The look a field has while it cannot be edited: graphic mode, and the same
// under the normal and the highlighted look, so a disabled field stays grey.
const char *const DisabledFieldLook =
    "QLineEdit:disabled{background-color:rgb(235,235,235);border:2px solid rgb(190,190,190);"
    "color:rgb(80,80,80);}";

// The field sheet shared by every look, with only its background varying; the normal look adds a
// hover rule, and the normal and highlighted looks add the grey disabled rule.
QString fieldLook(const char *background)
{
    return QStringLiteral("QLineEdit{background-color:%1;border:2px solid rgb(100,149,237);"
                          "border-radius:4px;color:rgb(50,50,50);}")
        .arg(QLatin1String(background));
}

// The vertical gain slider's sheet; handleImage names the resource image of the handle at rest,
// while a hovered, pressed or focused handle shows the true image at 12 pixels whatever is passed.
QString sliderLook(const char *handleImage, int handleHeight)
{
    return QStringLiteral(
               "QSlider::groove:vertical{background:#cbcbcb;width:12px;border-radius:1px;"
               "padding-left:-4px;padding-right:-4px;padding-top:1px;padding-bottom:1px;}"
               "QSlider::sub-page:vertical{background:#cbcbcb;border-radius:2px;}"
               "QSlider::add-page:vertical{background:#439cf4;width:10px;border-radius:2px;}"
               "QSlider::handle:vertical{border-image:url(:/Image/img/%1.png);"
               "margin:-2px -7px -2px -7px;height:%2px;}"
               "QSlider::handle:vertical:hover,QSlider::handle:vertical:pressed,"
               "QSlider::handle:vertical:focus{border-image:url(:/Image/img/true.png);"
               "margin:-2px -7px -2px -7px;height:12px;}")
        .arg(QLatin1String(handleImage))
        .arg(handleHeight);
}

} // namespace

// bandCount is the record's band count clamped to 0..MaxBands, so the loops over used bands never
// run past the 31 widgets of a row.
Form1::Form1(int channel, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Form1)
    , editStyleNormal(fieldLook("rgb(235,235,235)")
                      + QStringLiteral("QLineEdit:hover{background-color:rgb(245,245,245);"
                                       "border:2px solid rgb(100,149,237);}")
                      + QLatin1String(DisabledFieldLook))
    , editStyleSelected(fieldLook("rgb(189,224,255)") + QLatin1String(DisabledFieldLook))
    , editStyleDisabled(QStringLiteral(
          "QLineEdit{background-color:rgb(235,235,235);border:2px solid rgb(190,190,190);"
          "border-radius:4px;color:rgb(80,80,80);}"))
    , editStylePlaceholder(QStringLiteral(
          "QLineEdit{background-color:rgb(70,70,70);border:2px solid rgb(70,70,70);"
          "border-radius:4px;color:rgb(70,70,70);}"))
    , sliderStyleNormal(sliderLook("false", 11))
    , sliderStyleSelected(sliderLook("true", 11))
    , labelStyleNormal(QStringLiteral("color: rgb(255,255,255);"))
    , labelStyleSelected(QStringLiteral("color: rgb(236,36,36);"))
    , bandCount(qBound(0, AllData::EqChannels[channel].bandCount, int(MaxBands)))
    , channel(channel)
{
    // The form's widgets must exist before the sheet, the slider steps and the wiring below touch
    // them.
    ui->setupUi(this);

    // The normal look of every field and slider, given once to the table:
    // a widget without a sheet of its own shows it, and the highlighted,
    // grey and placeholder looks are sheets of the widgets that wear them.
    // (A sheet of its own for each of the 124 widgets made every table
    // parse and match 124 sheets while the window is built.)
    setStyleSheet(editStyleNormal + sliderStyleNormal);
    // All 31 sliders, hidden ones included, get a wheel step of 1; one slider value stands for 2
    // tenths, 0.2 dB.
    for (int b = 0; b < MaxBands; ++b)
        bandWidgetLookup.gainSlider(b, ui)->setWheelStep(1);
    wire();
    PagePattern::connectToLink(this);
    showActiveBands();
}

Form1::~Form1()
{
    // The mappers go before the widgets they map: a widget that goes first
    // tells each of its thirteen mappers to forget it, one by one.
    qDeleteAll(findChildren<QSignalMapper *>(QString(), Qt::FindDirectChildrenOnly));
    delete ui;
}

// A reference into AllData::EqChannels, so every write through it changes the shared model, not a
// copy.
EqChannelRecord &Form1::record() const
{
    return AllData::EqChannels[channel];
}

// Null for a band outside 0..30 or for a kind outside the four; focusWidget() relies on this to
// ignore band −1.
QWidget *Form1::widgetOf(Kind kind, int band) const
{
    switch (kind) {
    case FreqKind: return bandWidgetLookup.freqEdit(band, ui);
    case QKind: return bandWidgetLookup.qEdit(band, ui);
    case GainKind: return bandWidgetLookup.gainEdit(band, ui);
    case SliderKind: return bandWidgetLookup.gainSlider(band, ui);
    }
    return nullptr;
}

void Form1::wire()
{
    using Op = PagePattern::MapOperation;
    // Indexed by Kind and filled in band order 0..30; the slots take their int as a band, so each
    // row's order must stay the band order.
    QList<QObject *> rows[4];
    for (int b = 0; b < MaxBands; ++b) {
        for (Kind kind : {FreqKind, QKind, GainKind, SliderKind})
            rows[kind] << widgetOf(kind, b);
    }
    const QList<QObject *> &freq = rows[FreqKind];
    const QList<QObject *> &q = rows[QKind];
    const QList<QObject *> &gain = rows[GainKind];
    const QList<QObject *> &slider = rows[SliderKind];
    const QList<QObject *> none;

    // One mapper per signal and kind of widget, in the order of the slots.
    const struct {
        // References to the lists above; the table lives only for this call.
        const QList<QObject *> &senders;
        Op operation;
        const char *slot;
    } wiring[] = {
        {freq, &MapperConnector::mapEditingFinished, SLOT(LineEdit_Freq_slot(int))},
        {q, &MapperConnector::mapEditingFinished, SLOT(LineEdit_QValue_slot(int))},
        {gain, &MapperConnector::mapEditingFinished, SLOT(LineEdit_Gain_slot(int))},
        {slider, &MapperConnector::mapGainSliderValueChanged, SLOT(LineSlider_Gain_slot(int))},
        {none, nullptr, SLOT(LineButton_Pass_slot(int))},
        {freq, &MapperConnector::mapEditInSelected, SLOT(IsChart_SelectedFocus_slot(int))},
        {q, &MapperConnector::mapEditInSelected, SLOT(IsChart_SelectedFocus_slot(int))},
        {gain, &MapperConnector::mapEditInSelected, SLOT(IsChart_SelectedFocus_slot(int))},
        {slider, &MapperConnector::mapSliderInSelected, SLOT(IsChart_SelectedFocus_slot(int))},
        {freq, &MapperConnector::mapEditOutSelected, SLOT(IsChart_LeaveFocus_slot(int))},
        {q, &MapperConnector::mapEditOutSelected, SLOT(IsChart_LeaveFocus_slot(int))},
        {gain, &MapperConnector::mapEditOutSelected, SLOT(IsChart_LeaveFocus_slot(int))},
        {slider, &MapperConnector::mapSliderOutSelected, SLOT(IsChart_LeaveFocus_slot(int))},
        {freq, &MapperConnector::mapIswheelTo, SLOT(LineEdit_Freq_To_slot(int))},
        {q, &MapperConnector::mapIswheelTo, SLOT(LineEdit_QValue_To_slot(int))},
        {gain, &MapperConnector::mapIswheelTo, SLOT(LineEdit_Gain_To_slot(int))},
        {freq, &MapperConnector::mapIswheelDown, SLOT(LineEdit_Freq_Down_slot(int))},
        {q, &MapperConnector::mapIswheelDown, SLOT(LineEdit_QValue_Down_slot(int))},
        {gain, &MapperConnector::mapIswheelDown, SLOT(LineEdit_Gain_Down_slot(int))},
        {freq, &MapperConnector::mapKeyPressTo, SLOT(LineEdit_Freq_PressTo_slot(int))},
        {q, &MapperConnector::mapKeyPressTo, SLOT(LineEdit_QValue_PressTo_slot(int))},
        {gain, &MapperConnector::mapKeyPressTo, SLOT(LineEdit_Gain_PressTo_slot(int))},
        {freq, &MapperConnector::mapKeyPressDown, SLOT(LineEdit_Freq_PressDown_slot(int))},
        {q, &MapperConnector::mapKeyPressDown, SLOT(LineEdit_QValue_PressDown_slot(int))},
        {gain, &MapperConnector::mapKeyPressDown, SLOT(LineEdit_Gain_PressDown_slot(int))},
        {freq, &MapperConnector::mapKeyPressPgUp, SLOT(LineEdit_Freq_PressPgUp_slot(int))},
        {q, &MapperConnector::mapKeyPressPgUp, SLOT(LineEdit_QValue_PressPgUp_slot(int))},
        {gain, &MapperConnector::mapKeyPressPgUp, SLOT(LineEdit_Gain_PressPgUp_slot(int))},
        {freq, &MapperConnector::mapKeyPressPgDn, SLOT(LineEdit_Freq_PressPgDn_slot(int))},
        {q, &MapperConnector::mapKeyPressPgDn, SLOT(LineEdit_QValue_PressPgDn_slot(int))},
        {gain, &MapperConnector::mapKeyPressPgDn, SLOT(LineEdit_Gain_PressPgDn_slot(int))},
        {freq, &MapperConnector::mapKeyPressHome, SLOT(LineEdit_Freq_PressHome_slot(int))},
        {q, &MapperConnector::mapKeyPressHome, SLOT(LineEdit_QValue_PressHome_slot(int))},
        {gain, &MapperConnector::mapKeyPressHome, SLOT(LineEdit_Gain_PressHome_slot(int))},
        {freq, &MapperConnector::mapKeyPressEnd, SLOT(LineEdit_Freq_PressEnd_slot(int))},
        {q, &MapperConnector::mapKeyPressEnd, SLOT(LineEdit_QValue_PressEnd_slot(int))},
        {gain, &MapperConnector::mapKeyPressEnd, SLOT(LineEdit_Gain_PressEnd_slot(int))},
        {freq, &MapperConnector::mapEditKeyPressLeft, SLOT(LineEdit_Freq_PressLeft_slot(int))},
        {q, &MapperConnector::mapEditKeyPressLeft, SLOT(LineEdit_QValue_PressLeft_slot(int))},
        {gain, &MapperConnector::mapEditKeyPressLeft, SLOT(LineEdit_Gain_PressLeft_slot(int))},
        {freq, &MapperConnector::mapEditKeyPressRight, SLOT(LineEdit_Freq_PressRight_slot(int))},
        {q, &MapperConnector::mapEditKeyPressRight, SLOT(LineEdit_QValue_PressRight_slot(int))},
        {gain, &MapperConnector::mapEditKeyPressRight, SLOT(LineEdit_Gain_PressRight_slot(int))},
        {slider, &MapperConnector::mapSliderKeyPressLeft, SLOT(LineSlider_Gain_PressLeft_slot(int))},
        {slider, &MapperConnector::mapSliderKeyPressRight, SLOT(LineSlider_Gain_PressRight_slot(int))},
    };
    // By the entries above, a frequency, Q or gain field is named in thirteen entries and a slider
    // in five, the thirteen mappers the destructor deletes first.
    for (const auto &wire : wiring) {
        if (wire.operation)
            PagePattern::mapRow(this, wire.senders, wire.operation, wire.slot);
        else // a mapper of its own that nothing triggers
            connect(new QSignalMapper(this), SIGNAL(mappedInt(int)), this, wire.slot);
    }
}

// Bands from bandCount on lose their label, Q field, gain field and slider; the frequency row
// hides only from the tenth column on. Example: with 6 bands, columns 6..9 keep disabled frequency
// fields in the placeholder look, which paints background, border and text in one colour, and
// columns 10..30 are hidden.
void Form1::showActiveBands()
{
    const int last = MaxBands - 1;
    bandWidgetLookup.setBandLabelsVisible(bandCount, last, ui, false);
    bandWidgetLookup.setQEditsVisible(bandCount, last, ui, false);
    bandWidgetLookup.setGainEditsVisible(bandCount, last, ui, false);
    bandWidgetLookup.setGainSlidersVisible(bandCount, last, ui, false);
    // Up to the tenth column the frequency row keeps its place, drawn as
    // empty space, so a table of few bands keeps the width of its columns.
    constexpr int PlaceholderColumns = 10;
    bandWidgetLookup.setFreqEditsVisible(PlaceholderColumns, last, ui, false);
    // With 10 or more bands the loop does not run; b stays below 10, so freqEdit() never returns
    // null here.
    for (int b = bandCount; b < PlaceholderColumns; ++b) {
        QWidget *edit = bandWidgetLookup.freqEdit(b, ui);
        edit->setEnabled(false);
        edit->setStyleSheet(editStylePlaceholder);
    }
}

// Writes all 31 bands' four widgets, hidden ones included, from the record. refreshing is the flag
// sendBand() and the slider slot test, so slider moves made here neither store nor send.
void Form1::refresh()
{
    const float effectGain = AllData::EqChannels[ChannelEffect].gain[0];
    // Logs the effect channel's first gain, whatever channel this table shows.
    markedDebug(__FILE__, __LINE__) << "Eq更新值：" << effectGain << QString::number(double(effectGain), 'f', 1)
                        << (double(effectGain) + 12) * 10 * 0.5;
    FlagScope scope(refreshing);
    const EqChannelRecord &r = record();
    for (int b = 0; b < MaxBands; ++b) {
        // For example 1000 Hz shows "1000Hz", and a gain of −35 tenths shows "-3.5dB" and puts the
        // slider at 42, since (−35 + 120) × 0.5 = 42.5 is truncated.
        bandWidgetLookup.freqEdit(b, ui)->setText(BandValues::freqText(r.freq[b]));
        bandWidgetLookup.qEdit(b, ui)->setText(BandValues::qText(r.q[b]));
        bandWidgetLookup.gainEdit(b, ui)->setText(BandValues::gainText(r.gain[b]));
        bandWidgetLookup.gainSlider(b, ui)->setValue(BandValues::sliderValue(r.gain[b]));
    }
}

// Mode 1 enables the frequency and Q fields of the used bands, mode 2 disables them and greys them
// with a sheet of their own; gain fields and sliders are left as they are, and any other mode
// changes nothing.
void Form1::setEqMode(int mode)
{
    if (mode != 1 && mode != 2)
        return;
    const bool parametric = mode == 1;
    // Disabling the field that has the focus sends the focus on through the
    // fields not yet disabled, and each ends its editing on the way. Their
    // texts are the model's, just written by the refresh that switches the
    // mode, so none of it goes to the device.
    FlagScope scope(refreshing);
    // Only the used bands; the placeholder frequency fields keep their disabled state.
    for (int b = 0; b < bandCount; ++b) {
        for (Kind kind : {FreqKind, QKind}) {
            QWidget *edit = widgetOf(kind, b);
            edit->setEnabled(parametric);
            // An empty sheet returns the field to the table's normal look.
            PagePattern::wearSheet(edit, parametric ? QString() : editStyleDisabled);
        }
    }
}

void Form1::retranslate()
{
    ui->label->setText(QLabel::tr("标号"));
    ui->label_2->setText(QLabel::tr("频率："));
    ui->label_3->setText(QLabel::tr("Q值："));
    ui->label_4->setText(QLabel::tr("增益："));
}

// Only a used band's slider takes the focus; any other number, −1 included, is ignored.
void Form1::focusBand(int band)
{
    if (band < 0 || band >= bandCount)
        return;
    bandWidgetLookup.gainSlider(band, ui)->setFocus(Qt::OtherFocusReason);
}

// ---- editing ----

void Form1::sendBand(int band)
{
    // Every change path ends here, so the refreshing flag alone keeps refresh() and setEqMode()
    // from sending.
    if (refreshing)
        return;
    const EqChannelRecord &r = record();
    // Built from the record, not from the fields: the channel's address group, Q, gain in tenths
    // and the frequency truncated to whole Hz, so 999.7 Hz goes as 999.
    const DeviceMessage message = DeviceMessage::eqBand(EqAddress::of(channel).group, band, r.q[band],
                                                        r.gain[band], BandValues::wholeHz(r.freq[band]));
    emit CommunicationWrite(message.flag, message.frame);
}

// A band's new frequency: on the chart, in the record and in its field, and
// sent.
void Form1::applyFreq(int band, int hz)
{
    // The hz passed in is already whole and within 20..20000, as typedFreq() and freqStep() give
    // it; chart, record, field and message then all carry the same value.
    AllData::setChartBandFreq(band, hz, channel, true);
    record().freq[band] = float(hz);
    bandWidgetLookup.freqEdit(band, ui)->setText(BandValues::freqText(float(hz)));
    sendBand(band);
}

// A band's new gain: on its slider (whose slot then stores nothing of its
// own), on the chart, in the record and in its field, and sent.
void Form1::applyGain(int band, int tenths)
{
    {
        // Held only around setValue(): the slider slot still stores its own slider gain, −36 for
        // slider 42, but neither rewrites the field nor sends; the record line below then puts
        // back the exact −35.
        FlagScope scope(settingSlider);
        bandWidgetLookup.gainSlider(band, ui)->setValue(BandValues::sliderValue(float(tenths)));
    }
    // The chart takes dB: −35 tenths goes as −3.5.
    AllData::setChartBandGain(band, float(tenths) / 10, channel, true);
    record().gain[band] = float(tenths);
    bandWidgetLookup.gainEdit(band, ui)->setText(BandValues::gainText(float(tenths)));
    sendBand(band);
}

// A text that is no number puts the stored frequency back; a number is rounded half away from zero
// and clamped, so "1000.5" gives 1001 Hz and "50000hz" gives 20000 Hz.
void Form1::LineEdit_Freq_slot(int num)
{
    MyLineEdit *edit = bandWidgetLookup.freqEdit(num, ui);
    int hz = 0;
    if (!BandValues::typedFreq(edit->text(), &hz)) {
        edit->setText(BandValues::freqText(record().freq[num]));
        return;
    }
    applyFreq(num, hz);
}

// A readable Q is clamped to 0.3..15 before it reaches chart, record and device, so "0.1" stores
// 0.3; an unreadable one changes nothing and sends nothing.
void Form1::LineEdit_QValue_slot(int num)
{
    MyLineEdit *edit = bandWidgetLookup.qEdit(num, ui);
    float q = 0;
    if (BandValues::typedQ(edit->text(), &q)) {
        AllData::setChartBandQ(num, q, channel, true);
        record().q[num] = q;
        sendBand(num);
    }
    // What is stored, clamped, rather than what was typed.
    edit->setText(BandValues::qText(record().q[num]));
}

void Form1::LineEdit_Gain_slot(int num)
{
    MyLineEdit *edit = bandWidgetLookup.gainEdit(num, ui);
    // These debug lines come before the guards, so they also log an edit that the flags then drop.
    markedDebug(__FILE__, __LINE__) << "Eq键入1：" << edit->text();
    int tenths = 0;
    const bool isNumber = BandValues::typedGain(edit->text(), &tenths);
    if (isNumber)
        markedDebug(__FILE__, __LINE__) << "Eq键入2：" << tenths;
    // settingGainEdit is held by the slider slot while it writes this field; under it or
    // updatingFromChart a finished edit stores and sends nothing.
    if (settingGainEdit || updatingFromChart)
        return;
    // An unreadable text is replaced by the stored gain; "-3.54dB" gives −35 tenths, and "20" is
    // clamped to 120.
    if (!isNumber) {
        edit->setText(BandValues::gainText(record().gain[num]));
        return;
    }
    applyGain(num, tenths);
}

// The slider value v becomes 2v − 120 tenths and is stored at once, even when settingSlider or
// updatingFromChart then keeps it from field, chart and device; only refreshing stops the store.
// Example: value 42 stores −36, shown as "-3.6dB".
void Form1::LineSlider_Gain_slot(int num)
{
    if (refreshing)
        return;
    const int value = bandWidgetLookup.gainSlider(num, ui)->value();
    const int tenths = BandValues::sliderTenths(value);
    record().gain[num] = float(tenths);
    if (settingSlider || updatingFromChart)
        return;
    markedDebug(__FILE__, __LINE__) << "Eq增益1：" << value << tenths << record().gain[num] << channel << num;
    {
        // Held while the gain field is written, so that the gain field's slot, which tests it,
        // stores and sends nothing.
        FlagScope scope(settingGainEdit);
        bandWidgetLookup.gainEdit(num, ui)->setText(BandValues::gainText(float(tenths)));
    }
    AllData::setChartBandGain(num, float(tenths) / 10, channel, true);
    sendBand(num);
}

void Form1::LineButton_Pass_slot(int)
{
}

// ---- highlighting ----

// The normal look is the table's own sheet, so a widget in it wears none.
void Form1::setBandLook(int band, bool highlighted)
{
    // Fields and slider go back to the table's sheet by wearing an empty one, but the label gets
    // its white sheet back, since the table's sheet has no rule for labels.
    for (Kind kind : {FreqKind, QKind, GainKind})
        PagePattern::wearSheet(widgetOf(kind, band), highlighted ? editStyleSelected : QString());
    PagePattern::wearSheet(bandWidgetLookup.bandLabel(band, ui),
                           highlighted ? labelStyleSelected : labelStyleNormal);
    PagePattern::wearSheet(bandWidgetLookup.gainSlider(band, ui),
                           highlighted ? sliderStyleSelected : QString());
}

// Moves the highlight from the last selected band to this one and selects it on the chart when the
// channel has one; with selectedBand at −1 there is no earlier look to clear.
void Form1::IsChart_SelectedFocus_slot(int num)
{
    if (selectedBand != -1)
        setBandLook(selectedBand, false);
    if (Chartview *chart = AllData::Charts[channel])
        chart->setSelected(num);
    setBandLook(num, true);
    selectedBand = num;
}

// Only the look goes; selectedBand keeps the band for the next selection to clear.
void Form1::IsChart_LeaveFocus_slot(int num)
{
    // The band stays selected on the chart.
    if (Chartview *chart = AllData::Charts[channel])
        chart->setSelected(num);
    setBandLook(num, false);
}

// ---- steps ----

void Form1::stepFreq(int band, bool up)
{
    // A step acts only on the field that has the focus, otherwise nothing changes; it moves to the
    // neighbouring point of the device's frequency scale, held within 20..20000.
    if (bandWidgetLookup.freqEdit(band, ui)->hasFocus())
        applyFreq(band, BandValues::freqStep(record().freq[band], up));
}

void Form1::stepQ(int band, bool up)
{
    MyLineEdit *edit = bandWidgetLookup.qEdit(band, ui);
    if (!edit->hasFocus())
        return;
    // A Q of 0 from a device, stepped up, gives 0.1 and is raised to 0.3; the field then shows a
    // one-decimal text rather than qText()'s.
    const float q = BandValues::qStep(record().q[band], up);
    AllData::setChartBandQ(band, q, channel, true);
    edit->setText(QString::number(double(q), 'f', 1));
    record().q[band] = q;
    sendBand(band);
}

void Form1::stepGain(int band, bool up)
{
    // Example: −119 tenths stepped up gives −117; a stored 125 stepped down is first held at 120
    // and gives 118.
    if (!bandWidgetLookup.gainEdit(band, ui)->hasFocus() || settingGainEdit || updatingFromChart)
        return;
    applyGain(band, BandValues::gainStep(record().gain[band], up));
}

// Wheel up and the Up key step up, wheel down and the Down key step down, all through the same
// three step functions.
void Form1::LineEdit_Freq_To_slot(int num) { stepFreq(num, true); }
void Form1::LineEdit_QValue_To_slot(int num) { stepQ(num, true); }
void Form1::LineEdit_Gain_To_slot(int num) { stepGain(num, true); }
void Form1::LineEdit_Freq_Down_slot(int num) { stepFreq(num, false); }
void Form1::LineEdit_QValue_Down_slot(int num) { stepQ(num, false); }
void Form1::LineEdit_Gain_Down_slot(int num) { stepGain(num, false); }
void Form1::LineEdit_Freq_PressTo_slot(int num) { stepFreq(num, true); }
void Form1::LineEdit_QValue_PressTo_slot(int num) { stepQ(num, true); }
void Form1::LineEdit_Gain_PressTo_slot(int num) { stepGain(num, true); }
void Form1::LineEdit_Freq_PressDown_slot(int num) { stepFreq(num, false); }
void Form1::LineEdit_QValue_PressDown_slot(int num) { stepQ(num, false); }
void Form1::LineEdit_Gain_PressDown_slot(int num) { stepGain(num, false); }

// ---- focus moves ----

void Form1::focusWidget(Kind kind, int band)
{
    // A null widget, as widgetOf() gives for a band outside 0..30, is skipped; with bandCount 0,
    // End and the wraps ask for band −1 and the focus stays.
    if (QWidget *target = widgetOf(kind, band))
        target->setFocus(Qt::OtherFocusReason);
}

void Form1::focusHome(Kind kind, int band)
{
    // Home on band 0 does nothing.
    if (band != 0)
        focusWidget(kind, 0);
}

void Form1::focusEnd(Kind kind, int band)
{
    // End goes to the last used band, not to band 30.
    if (band != bandCount - 1)
        focusWidget(kind, bandCount - 1);
}

// Within the row the focus chain runs band by band (the form's tab order),
// skipping what is hidden or disabled; only the wrap at the ends is ours.
void Form1::focusLeft(Kind kind, int band)
{
    // Left on band 0 wraps to the last used band; Right on the last used band wraps to band 0;
    // other moves follow the tab order.
    if (band == 0)
        focusWidget(kind, bandCount - 1);
    else
        focusNextPrevChild(false);
}

void Form1::focusRight(Kind kind, int band)
{
    if (band == bandCount - 1)
        focusWidget(kind, 0);
    else
        focusNextPrevChild(true);
}

// PgDn moves down the band's column from frequency to Q to gain and back to frequency, PgUp the
// other way; sliders take no part in it.
void Form1::LineEdit_Freq_PressPgUp_slot(int num) { focusWidget(GainKind, num); }
void Form1::LineEdit_QValue_PressPgUp_slot(int num) { focusWidget(FreqKind, num); }
void Form1::LineEdit_Gain_PressPgUp_slot(int num) { focusWidget(QKind, num); }
void Form1::LineEdit_Freq_PressPgDn_slot(int num) { focusWidget(QKind, num); }
void Form1::LineEdit_QValue_PressPgDn_slot(int num) { focusWidget(GainKind, num); }
void Form1::LineEdit_Gain_PressPgDn_slot(int num) { focusWidget(FreqKind, num); }
void Form1::LineEdit_Freq_PressHome_slot(int num) { focusHome(FreqKind, num); }
void Form1::LineEdit_QValue_PressHome_slot(int num) { focusHome(QKind, num); }
void Form1::LineEdit_Gain_PressHome_slot(int num) { focusHome(GainKind, num); }
void Form1::LineEdit_Freq_PressEnd_slot(int num) { focusEnd(FreqKind, num); }
void Form1::LineEdit_QValue_PressEnd_slot(int num) { focusEnd(QKind, num); }
void Form1::LineEdit_Gain_PressEnd_slot(int num) { focusEnd(GainKind, num); }
void Form1::LineEdit_Freq_PressLeft_slot(int num) { focusLeft(FreqKind, num); }
void Form1::LineEdit_QValue_PressLeft_slot(int num) { focusLeft(QKind, num); }
void Form1::LineEdit_Gain_PressLeft_slot(int num) { focusLeft(GainKind, num); }
void Form1::LineEdit_Freq_PressRight_slot(int num) { focusRight(FreqKind, num); }
void Form1::LineEdit_QValue_PressRight_slot(int num) { focusRight(QKind, num); }
void Form1::LineEdit_Gain_PressRight_slot(int num) { focusRight(GainKind, num); }
// A slider's Left and Right wrap at the ends of its row as the fields do.
void Form1::LineSlider_Gain_PressLeft_slot(int num) { focusLeft(SliderKind, num); }
void Form1::LineSlider_Gain_PressRight_slot(int num) { focusRight(SliderKind, num); }
