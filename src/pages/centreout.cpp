#include "centreout.h"
#include "ui_centreout.h"

#include "alldata.h"
#include "plainintvalidator.h"

namespace {

constexpr int VolumeCount = 2;

// Per id: the model static and the item of its frame in the centre group.
int *const kVolume[VolumeCount] = {&AllData::CentreMusicVolume, &AllData::CentreMicVolume};
const int kItem[VolumeCount] = {CentreItemMusicVolume, CentreItemMicVolume};

// The device's own value for "effect fed in", not the 255 of other switches.
constexpr int EffectInOn = 71;

} // namespace

CentreOut::CentreOut(QWidget *parent)
    : QWidget(parent)
    , PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
        emit CommunicationWrite(flag, frame);
    })
    , ui(new Ui::CentreOut)
{
    ui->setupUi(this);

    styleOnOffSwitch(ui->widget_ONOFF);

    auto *volume = new PlainIntValidator(0, 80, this);
    const RowMappers mappers = mapSliderRows(this, {{slider(0), lineEdit(0), volume},
                                                    {slider(1), lineEdit(1), volume}});
    sliderMapper = mappers.slider;
    editMapper = mappers.edit;

    connectToLink(this);
    connect(ui->widget_ONOFF, SIGNAL(checkedChanged(bool)), this,
            SLOT(OnOffCheckedChanged_slot(bool)));
}

CentreOut::~CentreOut()
{
    delete ui;
}

HSlider *CentreOut::slider(int index) const
{
    return itemAt({ui->horizontalSlider_1, ui->horizontalSlider_2}, index);
}

MyLineEdit *CentreOut::lineEdit(int index) const
{
    return itemAt({ui->lineEdit_1, ui->lineEdit_2}, index);
}

void CentreOut::Slider_slot(int num)
{
    if (editing || !slider(num))
        return;
    const int value = slider(num)->value();
    *kVolume[num] = value;
    lineEdit(num)->setText(QString::number(value));
    sendByteValue(GroupCentre, kItem[num], value);
}

void CentreOut::Edit_slot(int num)
{
    FlagScope editingScope(editing);
    if (!lineEdit(num))
        return;
    const int value = typedValue(lineEdit(num)->text());
    *kVolume[num] = value;
    slider(num)->setValue(value);
    sendByteValue(GroupCentre, kItem[num], value);
    // Confirmed with Return, the field still has the focus: giving it up
    // finishes the edit once more, and the value goes out a second time.
    lineEdit(num)->clearFocus();
}

void CentreOut::OnOffCheckedChanged_slot(bool checked)
{
    AllData::CentreEffectIn = checked ? EffectInOn : 0;
    sendByteValue(GroupCentre, CentreItemEffectIn, AllData::CentreEffectIn);
}

void CentreOut::refresh()
{
    FlagScope refreshing(noSend);
    for (int id = 0; id < VolumeCount; ++id)
        slider(id)->setValue(*kVolume[id]);
    refreshSwitch(ui->widget_ONOFF, AllData::CentreEffectIn != 0);
}

void CentreOut::retranslate()
{
}
