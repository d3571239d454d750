/*
 * Drives the microphone page: the feedback choice buttons, the low-cut slider and field, and the
 * hidden H-curve row each store their value in AllData and send it as one byte of the microphone
 * group through the CommunicationWrite signal. Sliders and fields reach Slider_slot and Edit_slot
 * through signal mappers keyed by row id, and the feedback buttons reach button_input_slot by
 * index. Edit_slot holds the editing flag while it moves the slider, and refresh holds noSend
 * while it fills the controls from the model. Slider_slot does nothing while editing or
 * updatingFromChart is set.
 */
#include "microphone.h"
#include "ui_microphone.h"

#include "alldata.h"
#include "mapperconnector.h"
#include "plainintvalidator.h"

#include <QLabel>

namespace {

constexpr int HCurveId = 0;
constexpr int LowCutId = 1;
constexpr int HighPassHandle = 0;

const QString DbUnit = QStringLiteral("dB");
const QString HzUnit = QStringLiteral("Hz");

} // namespace

Microphone::Microphone(QWidget *parent)
    : QWidget(parent)
    , PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
        emit CommunicationWrite(flag, frame);
    })
    , ui(new Ui::Microphone)
{
    ui->setupUi(this);

    // The validators hold the H-curve field to 0..3 and the low-cut field to 20..200. The returned
    // mappers are kept so that slider and field signals stay routed by row id.
    const RowMappers mappers =
        mapSliderRows(this, {{slider(HCurveId), lineEdit(HCurveId), new PlainIntValidator(0, 3, this)},
                             {slider(LowCutId), lineEdit(LowCutId),
                              new PlainIntValidator(20, 200, this)}});
    sliderMapper = mappers.slider;
    editMapper = mappers.edit;

    QList<QObject *> buttons;
    for (QPushButton *button : feedbackButtons())
        buttons << button;
    buttonMapper = mapRow(this, buttons, &MapperConnector::mapClicked, SLOT(button_input_slot(int)));

    connectToLink(this);

    // The H-curve exists on the device but is not offered.
    ui->label_2->hide();
    ui->horizontalSlider_1->hide();
    ui->lineEdit_1->hide();
}

Microphone::~Microphone()
{
    delete ui;
}

HSlider *Microphone::slider(int index) const
{
    return itemAt({ui->horizontalSlider_1, ui->horizontalSlider_2}, index);
}

MyLineEdit *Microphone::lineEdit(int index) const
{
    return itemAt({ui->lineEdit_1, ui->lineEdit_2}, index);
}

QList<QPushButton *> Microphone::feedbackButtons() const
{
    return {ui->pushButton_input_1, ui->pushButton_input_2, ui->pushButton_input_3,
            ui->pushButton_input_4};
}

QPushButton *Microphone::inputButton(int index) const
{
    return itemAt(feedbackButtons(), index);
}

void Microphone::button_input_slot(int num)
{
    // A repeat press of the level already chosen, or an index outside 0..3, sends nothing.
    if (num == AllData::MicFeedback || !inputButton(num))
        return;
    AllData::MicFeedback = num;
    markChoice(feedbackButtons(), num);
    sendByteValue(GroupMic, MicItemFeedback, num);
}

// The stored low cut on the chart's high-pass handle and in the field.
void Microphone::showLowCut()
{
    moveChartHandle(ChannelMic, HighPassHandle, AllData::MicLowCut, true);
    ui->lineEdit_2->setText(frequencyText(AllData::MicLowCut));
}

void Microphone::Slider_slot(int num)
{
    // Edit_slot has already stored and sent the value it writes into the slider. A slider moved
    // from the chart must neither send nor move the handle back.
    if (editing || updatingFromChart)
        return;
    if (num == LowCutId) {
        // The low-cut slider holds the index, not the frequency; frequencyText turns that index
        // into the field's text.
        AllData::MicLowCut = ui->horizontalSlider_2->value();
        showLowCut();
        sendByteValue(GroupMic, MicItemLowCut, AllData::MicLowCut);
    } else if (num == HCurveId) {
        AllData::MicHCurve = ui->horizontalSlider_1->value();
        ui->lineEdit_1->setText(QString::number(AllData::MicHCurve) + DbUnit);
        sendByteValue(GroupMic, MicItemHCurve, AllData::MicHCurve);
    }
}

void Microphone::Edit_slot(int num)
{
    FlagScope editingScope(editing);
    if (num == LowCutId) {
        // 20..200 Hz: index 0..155, a typed odd frequency above 150 Hz
        // falling to the step below.
        AllData::MicLowCut = AllData::indexFromFreq(typedValue(ui->lineEdit_2->text(), HzUnit));
        ui->horizontalSlider_2->setValue(AllData::MicLowCut);
        showLowCut();
        sendByteValue(GroupMic, MicItemLowCut, AllData::MicLowCut);
    } else if (num == HCurveId) {
        AllData::MicHCurve = typedValue(ui->lineEdit_1->text(), DbUnit);
        ui->horizontalSlider_1->setValue(AllData::MicHCurve);
        ui->lineEdit_1->setText(QString::number(AllData::MicHCurve) + DbUnit);
        sendByteValue(GroupMic, MicItemHCurve, AllData::MicHCurve);
    }
}

void Microphone::refresh()
{
    // noSend stays set to the end of refresh, so setting the sliders below does not write the
    // stored values back to the device.
    FlagScope refreshing(noSend);
    // The equaliser page draws the chart once the page is refreshed.
    moveChartHandle(ChannelMic, HighPassHandle, AllData::MicLowCut, false);
    markChoice(feedbackButtons(), AllData::MicFeedback);
    ui->horizontalSlider_1->setValue(AllData::MicHCurve);
    ui->horizontalSlider_2->setValue(AllData::MicLowCut);
}

void Microphone::retranslate()
{
    ui->label_3->setText(QLabel::tr("话筒低切："));
    ui->label_4->setText(QLabel::tr("话筒反馈："));
}
