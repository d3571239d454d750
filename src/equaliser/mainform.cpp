/*
 * Hosts one channel's equaliser view: its chart, the channel's band table (Form1) and the
 * channel's own settings page in stacked layouts. Each constructed form takes the channel number
 * from AllData::MainFormCount, which is advanced only for a valid channel. selectChang remembers
 * what the chart selected, and EQ_ValueChange sends a chart drag to storeBand for a band or to
 * storeHandle for a filter handle. Each of these updates AllData and the widgets and emits
 * CommunicationWrite with a device message. refresh rebuilds the view from AllData, and the two
 * buttons reset the bands and toggle bypass.
 */
#include "mainform.h"
#include "ui_mainform.h"

#include "alldata.h"
#include "bandvalues.h"
#include "bandwidgetlookup.h"
#include "centreout.h"
#include "chartview.h"
#include "devicemessage.h"
#include "dslider.h"
#include "effect.h"
#include "eqaddress.h"
#include "filtertype.h"
#include "form1.h"
#include "form1ui.h"
#include "hslider.h"
#include "microphone.h"
#include "music.h"
#include "mylineedit.h"
#include "pagepattern.h"
#include "subwooferout.h"

#include <QLabel>
#include <QStackedLayout>

#include <cmath>

namespace {

using FlagScope = PagePattern::FlagScope;

// The chart reports bands of the first ten columns only.
constexpr int ReportedBands = 10;

// Handle indices used by setHandleFreq and storeHandle; the chart's selection codes are
// Chartview::HpfHandle and Chartview::LpfHandle.
constexpr int HighPassHandle = 0;
constexpr int LowPassHandle = 1;

// Rows of the pages' frequency sliders that the handles stand for.
constexpr int MicLowCutRow = 1;
constexpr int SubHighPassRow = 0;
constexpr int SubLowPassRow = 1;

// Where the subwoofer's handles start before its page puts the model's
// values on them.
constexpr int SubHighPassStartHz = 30;
constexpr int SubLowPassStartHz = 400;

// A chart value in tenths, rounded half away from zero; what is no number
// counts as 0.
int roundedTenths(float value)
{
    // Example: 3.14 gives 31.4 and 31, while -2.25 gives -22.5 and -23. Clamping to ±1e6 keeps the
    // int conversion in range, and a NaN or infinite value gives 0.
    const double tenths = std::round(double(value) * 10);
    return std::isfinite(tenths) ? int(qBound(-1e6, tenths, 1e6)) : 0;
}

} // namespace

MainForm::MainForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MainForm)
    , channel(AllData::MainFormCount)
{
    // setupUi runs first because the stacked layouts are put on its widget_change and
    // widget_form1.
    ui->setupUi(this);
    pageStack = new QStackedLayout(ui->widget_change);
    pageStack->setContentsMargins(0, 0, 0, 0);
    form1Stack = new QStackedLayout(ui->widget_form1);
    form1Stack->setContentsMargins(0, 0, 0, 0);

    Chartview *chart = ui->widget_chart;
    // Each channel builds only its own page; the microphone and subwoofer also set the limits
    // within which the chart lets their filter handles be dragged.
    switch (channel) {
    case ChannelMusic:
        music = new Music(ui->widget_change);
        pageStack->addWidget(music);
        break;
    case ChannelMic:
        microphone = new Microphone(ui->widget_change);
        pageStack->addWidget(microphone);
        chart->hpfDragMax = 200;
        chart->hpfDragMin = 20;
        break;
    case ChannelEffect:
        effect = new Effect(ui->widget_change);
        pageStack->addWidget(effect);
        break;
    case ChannelCentre:
        centreOut = new CentreOut(ui->widget_change);
        pageStack->addWidget(centreOut);
        break;
    case ChannelSub:
        subwooferOut = new SubwooferOut(ui->widget_change);
        pageStack->addWidget(subwooferOut);
        chart->hpfDragMax = 400;
        chart->hpfDragMin = 20;
        chart->lpfDragMax = 400;
        chart->lpfDragMin = 20;
        break;
    default:
        break;
    }
    // Only a valid channel gets a band table and a chart registered in AllData::Charts; for any
    // other number form1 stays null and the slots below return early.
    if (hasChannel()) {
        form1 = new Form1(channel, ui->widget_form1);
        form1Stack->addWidget(form1);
        AllData::Charts[channel] = chart;
        ++AllData::MainFormCount;
    }

    connect(chart, &Chartview::valueChange, this, &MainForm::EQ_ValueChange);
    connect(chart, &Chartview::selectChang, this, &MainForm::selectChang);
    connect(this, &MainForm::EQ_ViewSizeChange, chart, &Chartview::sizeChange);
    PagePattern::connectToLink(this);
    showModeText();
}

MainForm::~MainForm()
{
    // The band table and the bridges must not reach a chart that is going.
    if (hasChannel() && AllData::Charts[channel] == ui->widget_chart)
        AllData::Charts[channel] = nullptr;
    delete ui;
}

bool MainForm::hasChannel() const
{
    return channel >= 0 && channel < ChannelCount;
}

void MainForm::showModeText()
{
    if (!hasChannel())
        return;
    // eqMode 0 is graphic mode, as in refresh; any other value counts as parametric.
    ui->label->setText(AllData::EqChannels[channel].eqMode != 0 ? QLabel::tr("参量")
                                                                 : QLabel::tr("图示"));
}

void MainForm::refresh()
{
    if (!hasChannel())
        return;
    Chartview *chart = ui->widget_chart;
    // Every step below would draw the chart again; it is drawn once, when it
    // is enabled again at the end, from the state they leave.
    chart->setChartEnabled(false);

    form1->refresh();
    AllData::updateChart(channel);
    // Graphic mode locks the chart's frequencies, and setEqMode(2) disables the active bands'
    // frequency and Q fields to match.
    const bool graphic = AllData::EqChannels[channel].eqMode == 0;
    chart->freqLocked = graphic;
    form1->setEqMode(graphic ? 2 : 1);

    switch (channel) {
    case ChannelMic:
        microphone->refresh(); // puts the low cut on the high-pass handle
        chart->setLpfType(FilterOff);
        chart->setHpfType(LinkwitzRiley24);
        chart->setHandlesSelectable(true, false);
        chart->setHpfHandleVisible(true);
        chart->setLpfHandleVisible(false);
        break;
    case ChannelSub:
        chart->setLpfType(LinkwitzRiley24);
        chart->setHpfType(LinkwitzRiley24);
        chart->setHandleFreq(HighPassHandle, SubHighPassStartHz);
        chart->setHandleFreq(LowPassHandle, SubLowPassStartHz);
        subwooferOut->refresh(); // puts the high and low pass on the handles
        break;
    default:
        // Music, effect and centre share this case; the constructor made just one of their pages,
        // so one branch at most runs, and none of these channels shows a filter handle.
        if (music)
            music->refresh();
        else if (effect)
            effect->refresh();
        else if (centreOut)
            centreOut->refresh();
        chart->setLpfType(FilterOff);
        chart->setHpfType(FilterOff);
        chart->setHandlesSelectable(false, false);
        chart->setHpfHandleVisible(false);
        chart->setLpfHandleVisible(false);
        break;
    }

    showModeText();
    chart->setChartEnabled(true); // clears the selection and draws
}

void MainForm::retranslate()
{
    ui->pushButton->setText(QLabel::tr("EQ-复位"));
    ui->pushButton_2->setText(QLabel::tr("EQ-直通"));
    if (form1)
        form1->retranslate();
    showModeText();
    if (music)
        music->retranslate();
    else if (microphone)
        microphone->retranslate();
    else if (effect)
        effect->retranslate();
    else if (centreOut)
        centreOut->retranslate();
    else if (subwooferOut)
        subwooferOut->retranslate();
}

void MainForm::selectChang(int num)
{
    // Handle codes and negative values are stored as well, so a later drag knows what it moves.
    selectedIndex = num;
    // Nothing selected, a handle, or a band this channel does not show.
    if (form1 && num >= 0 && num < AllData::EqChannels[channel].bandCount)
        form1->focusBand(num);
}

void MainForm::EQ_ValueChange(GEQ_Param Param)
{
    if (!hasChannel())
        return;
    const int selection = selectedIndex;
    // Only the first ReportedBands bands take drag values: bandCount 6 gives 6 bands, while
    // bandCount 31 gives 10.
    const int bands = qMin(ReportedBands, AllData::EqChannels[channel].bandCount);
    if (selection >= 0 && selection < bands) {
        storeBand(selection, Param);
    } else if (selection == Chartview::HpfHandle
               && (channel == ChannelMic || channel == ChannelSub)) {
        // The high-pass handle counts only on the microphone and the subwoofer, the low-pass
        // handle only on the subwoofer; any other selection drops the drag.
        storeHandle(HighPassHandle, Param.freq);
    } else if (selection == Chartview::LpfHandle && channel == ChannelSub) {
        storeHandle(LowPassHandle, Param.freq);
    }
}

void MainForm::storeBand(int band, const GEQ_Param &param)
{
    const int hz = param.freq;
    const int tenths = roundedTenths(param.gain);
    // Q keeps one decimal: 0.707 becomes 7.07, then 7, then 0.7.
    const float q = float(roundedTenths(param.q)) / 10;

    {
        // updatingFromChart is held for this block only, so the writes below just show the values
        // and send nothing.
        FlagScope scope(form1->updatingFromChart);
        const Ui_Form1 *table = form1->ui;
        bandWidgetLookup.freqEdit(band, table)->setText(BandValues::freqText(float(hz)));
        bandWidgetLookup.qEdit(band, table)->setText(BandValues::qText(q));
        bandWidgetLookup.gainEdit(band, table)->setText(BandValues::gainText(float(tenths)));
        // The slider's slot stores the slider's (even) step; the exact value
        // is stored next.
        bandWidgetLookup.gainSlider(band, table)->setValue(BandValues::sliderValue(float(tenths)));
    }

    // The record is written after the block, so the exact tenths replace the slider's stepped
    // value.
    EqChannelRecord &record = AllData::EqChannels[channel];
    record.freq[band] = float(hz);
    record.gain[band] = float(tenths);
    record.q[band] = q;

    // One band message carries the same rounded Q, gain and frequency that were shown and stored.
    const DeviceMessage message =
        DeviceMessage::eqBand(EqAddress::of(channel).group, band, q, float(tenths), hz);
    emit CommunicationWrite(message.flag, message.frame);
}

void MainForm::storeHandle(int which, int hz)
{
    // The drag frequency becomes an index into the frequency list; that index is stored, shown on
    // the page and sent.
    const int index = AllData::indexFromFreq(hz);
    int item = 0;
    // The microphone has only the high-pass handle, so which is not checked for it.
    if (channel == ChannelMic) {
        AllData::MicLowCut = index;
        PagePattern::followChartHandle(microphone, MicLowCutRow, index);
        item = MicItemLowCut;
    } else if (which == HighPassHandle) {
        AllData::SubHighPass = index;
        PagePattern::followChartHandle(subwooferOut, SubHighPassRow, index);
        item = SubItemHighPass;
    } else {
        AllData::SubLowPass = index;
        PagePattern::followChartHandle(subwooferOut, SubLowPassRow, index);
        item = SubItemLowPass;
    }
    const DeviceMessage message = DeviceMessage::byteValue(EqAddress::of(channel).group, item, index);
    emit CommunicationWrite(message.flag, message.frame);
}

void MainForm::on_pushButton_clicked()
{
    if (!hasChannel())
        return;
    const EqAddress address = EqAddress::of(channel);
    // The reset message goes out before the bands are reset here, and refresh then redraws
    // everything from the reset record.
    const DeviceMessage message = DeviceMessage::byteValue(address.group, address.resetItem, 0);
    emit CommunicationWrite(message.flag, message.frame);
    AllData::resetChannelBands(channel);
    refresh();
}

void MainForm::on_pushButton_2_clicked()
{
    if (!hasChannel())
        return;
    int &bypass = AllData::EqChannels[channel].bypass;
    // Any value other than 255, 0 included, turns bypass on and stores 255; 255 turns it off and
    // stores 0.
    const bool on = bypass != 255;
    bypass = on ? 255 : 0;
    ui->widget_chart->setBypass(on);
    const EqAddress address = EqAddress::of(channel);
    const DeviceMessage message = DeviceMessage::byteValue(address.group, address.bypassItem, bypass);
    emit CommunicationWrite(message.flag, message.frame);
}
