#include "subwooferout.h"
#include "ui_subwooferout.h"

#include "alldata.h"
#include "plainintvalidator.h"

#include <QLabel>

namespace {

constexpr int HighPassId = 0;
constexpr int LowPassId = 1;
constexpr int RowCount = 4;

// Per id: the model static and the item of its frame in the subwoofer
// group. Ids 0 and 1 are also the chart's handles (0 high pass, 1 low pass).
int *const kValue[RowCount] = {&AllData::SubHighPass, &AllData::SubLowPass,
                               &AllData::SubVolume, &AllData::SubMicOnVolume};
const int kItem[RowCount] = {SubItemHighPass, SubItemLowPass, SubItemVolume, SubItemMicOnVolume};

bool isPass(int num)
{
    return num == HighPassId || num == LowPassId;
}

// Whether a high pass at index `own` would cross the low pass at `other`,
// or a low pass at `own` the high pass at `other`. Equal is allowed.
bool crosses(int num, int own, int other)
{
    return num == HighPassId ? own > other : own < other;
}

} // namespace

SubwooferOut::SubwooferOut(QWidget *parent)
    : QWidget(parent)
    , PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
        emit CommunicationWrite(flag, frame);
    })
    , ui(new Ui::SubwooferOut)
{
    ui->setupUi(this);

    // The phase looks the same in both states but for the knob and its text.
    ui->widget_ONOFF->setBgColor(QColor(198, 223, 245), QColor(198, 223, 245));
    ui->widget_ONOFF->setSliderColor(QColor(100, 184, 255), QColor(100, 184, 255));
    ui->widget_ONOFF->setTextColor(QColor(0, 151, 251), QColor(0, 151, 251));
    ui->widget_ONOFF->setText(QStringLiteral("0"), QStringLiteral("180"));

    auto *frequency = new PlainIntValidator(20, 400, this);
    auto *volume = new PlainIntValidator(0, 80, this);
    QList<SliderRow> rows;
    for (int id = 0; id < RowCount; ++id)
        rows << SliderRow{slider(id), lineEdit(id), isPass(id) ? frequency : volume};
    const RowMappers mappers = mapSliderRows(this, rows);
    sliderMapper = mappers.slider;
    editMapper = mappers.edit;

    connectToLink(this);
    connect(ui->widget_ONOFF, SIGNAL(checkedChanged(bool)), this,
            SLOT(OnOffCheckedChanged_slot(bool)));
}

SubwooferOut::~SubwooferOut()
{
    delete ui;
}

HSlider *SubwooferOut::slider(int index) const
{
    return itemAt({ui->horizontalSlider_1, ui->horizontalSlider_2, ui->horizontalSlider_3,
                   ui->horizontalSlider_4},
                  index);
}

MyLineEdit *SubwooferOut::lineEdit(int index) const
{
    return itemAt({ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4}, index);
}

// A stored frequency on its chart handle and in its field.
void SubwooferOut::showPass(int num)
{
    moveChartHandle(ChannelSub, num, *kValue[num], true);
    lineEdit(num)->setText(frequencyText(*kValue[num]));
}

void SubwooferOut::Slider_slot(int num)
{
    if (editing || updatingFromChart || !slider(num))
        return;
    if (isPass(num)) {
        passMoved(num);
        return;
    }
    *kValue[num] = slider(num)->value();
    lineEdit(num)->setText(QString::number(*kValue[num]));
    sendByteValue(GroupSub, kItem[num], *kValue[num]);
}

void SubwooferOut::passMoved(int num)
{
    const int own = slider(num)->value();
    const int other = slider(1 - num)->value();
    // A refresh shows the model as it is, even out of order.
    if (!noSend && crosses(num, own, other)) {
        *kValue[num] = other;
        // Past the other slider: set back onto it. That move runs this slot
        // again, which completes the change for the other's value first, so
        // the value goes out twice.
        slider(num)->setValue(other);
    } else {
        *kValue[num] = own;
    }
    showPass(num);
    sendByteValue(GroupSub, kItem[num], *kValue[num]);
}

void SubwooferOut::Edit_slot(int num)
{
    FlagScope editingScope(editing);
    if (isPass(num)) {
        passTyped(num);
    } else if (lineEdit(num)) {
        // The field keeps the text as typed.
        *kValue[num] = typedValue(lineEdit(num)->text());
        slider(num)->setValue(*kValue[num]);
        sendByteValue(GroupSub, kItem[num], *kValue[num]);
    }
}

void SubwooferOut::passTyped(int num)
{
    const int index = AllData::indexFromFreq(typedValue(lineEdit(num)->text(), QStringLiteral("Hz")));
    if (crosses(num, index, *kValue[1 - num])) {
        lineEdit(num)->setText(frequencyText(*kValue[num]));
        return;
    }
    *kValue[num] = index;
    slider(num)->setValue(index);
    showPass(num);
    sendByteValue(GroupSub, kItem[num], index);
}

void SubwooferOut::OnOffCheckedChanged_slot(bool checked)
{
    AllData::SubInvert = checked ? 255 : 0;
    sendByteValue(GroupSub, SubItemInvert, AllData::SubInvert);
}

void SubwooferOut::refresh()
{
    FlagScope refreshing(noSend);
    // The equaliser page draws the chart once the page is refreshed.
    moveChartHandle(ChannelSub, HighPassId, AllData::SubHighPass, false);
    moveChartHandle(ChannelSub, LowPassId, AllData::SubLowPass, false);
    for (int id = 0; id < RowCount; ++id)
        slider(id)->setValue(*kValue[id]);
    refreshSwitch(ui->widget_ONOFF, AllData::SubInvert != 0);
}

void SubwooferOut::retranslate()
{
    ui->label_2->setText(QLabel::tr("超低低切："));
    ui->label_3->setText(QLabel::tr("超低高切："));
}
