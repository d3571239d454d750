#include "effect.h"
#include "ui_effect.h"

#include "alldata.h"
#include "decimaltext.h"
#include "deviceaddress.h"
#include "devicemessage.h"
#include "mapperconnector.h"
#include "mode_effect1.h"
#include "mode_effect2.h"
#include "plainintvalidator.h"

#include <QLabel>
#include <QSignalMapper>
#include <QStackedLayout>

namespace {

constexpr int FilterCount = 4;

// Per filter index: the model static; the item of its frame is 2 + index.
int *const kFilter[FilterCount] = {&AllData::ReverbLowCut, &AllData::ReverbHighCut,
                                   &AllData::EchoLowCut, &AllData::EchoHighCut};

// A high cut counts hundredths of a kHz above 4 kHz, up to 18 kHz.
constexpr int HighCutBase = 400;
constexpr int HighCutTop = 1400;
const QString KHz = QStringLiteral("KHz");

bool isFilter(int num)
{
    return num >= 0 && num < FilterCount;
}

bool isLowCut(int num)
{
    return num % 2 == 0;
}

// The mode buttons, the panels in the stack and the modes share one order:
// Echo + Echo first. -1 for a mode that is neither.
int modePosition(int mode)
{
    switch (mode) {
    case EchoPlusEcho: return 0;
    case EchoPlusRev: return 1;
    default: return -1;
    }
}

} // namespace

Effect::Effect(QWidget *parent)
    : QWidget(parent)
    , PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
        emit CommunicationWrite(flag, frame);
    })
    , ui(new Ui::Effect)
{
    ui->setupUi(this);

    echoEchoPanel = new mode_effect1(ui->widget);
    echoRevPanel = new mode_effect2(ui->widget);
    panelStack = new QStackedLayout(ui->widget);
    panelStack->addWidget(echoEchoPanel);
    panelStack->addWidget(echoRevPanel);
    panelStack->setCurrentWidget(echoEchoPanel);

    modeMapper = new QSignalMapper(this);
    mapperConnector.mapClicked(ui->pushButton_Echo_Echo, modeMapper, EchoPlusEcho);
    mapperConnector.mapClicked(ui->pushButton_Echo_Rev, modeMapper, EchoPlusRev);
    connect(modeMapper, SIGNAL(mappedInt(int)), this, SLOT(button_mode_slot(int)));

    // The two low-cut fields share one validator; the high-cut fields have
    // none and read their decimals themselves.
    auto *lowCutValidator = new PlainIntValidator(20, 1001, this);
    QList<SliderRow> rows;
    for (int num = 0; num < FilterCount; ++num)
        rows << SliderRow{slider(num), lineEdit(num), isLowCut(num) ? lowCutValidator : nullptr};
    const RowMappers mappers = mapSliderRows(this, rows);
    sliderMapper = mappers.slider;
    editMapper = mappers.edit;

    connectToLink(this);
}

Effect::~Effect()
{
    delete ui;
}

HSlider *Effect::slider(int index) const
{
    return itemAt({ui->horizontalSlider_1, ui->horizontalSlider_2, ui->horizontalSlider_3,
                   ui->horizontalSlider_4},
                  index);
}

MyLineEdit *Effect::lineEdit(int index) const
{
    return itemAt({ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4}, index);
}

QString Effect::highCutText(int value)
{
    return QString::number((value + HighCutBase) / 100.0, 'g', 6) + KHz;
}

bool Effect::highCutValue(const QString &text, int *value)
{
    QString number = text;
    if (number.endsWith(KHz))
        number.chop(KHz.size());
    qint64 hundredths = 0;
    bool cut = false;
    if (!DecimalText::scaled(number, 2, &hundredths, &cut))
        return false;
    const qint64 steps = hundredths - HighCutBase;
    // 18.001 lies above 18 although its hundredths do not.
    if (steps < 0 || steps > HighCutTop || (steps == HighCutTop && cut))
        return false;
    *value = int(steps);
    return true;
}

EchoPanel *Effect::panel(int position) const
{
    return position == 0 ? static_cast<EchoPanel *>(echoEchoPanel) : echoRevPanel;
}

QString Effect::filterText(int num, int value) const
{
    return isLowCut(num) ? frequencyText(value) : highCutText(value);
}

void Effect::sendFilter(int num, int value)
{
    const int item = EffectItemReverbLowCut + num;
    send(DeviceMessage::wordValue(GroupEffect, item, value));
}

void Effect::Slider_slot(int num)
{
    if (editing || !isFilter(num))
        return;
    const int value = slider(num)->value();
    *kFilter[num] = value;
    lineEdit(num)->setText(filterText(num, value));
    sendFilter(num, value);
}

void Effect::Edit_slot(int num)
{
    if (!isFilter(num))
        return;
    FlagScope editingScope(editing);
    MyLineEdit *edit = lineEdit(num);
    int value = 0;
    if (isLowCut(num)) {
        // The validator lets only a whole number of Hz, 20..1001, finish.
        if (!edit->hasAcceptableInput())
            return;
        value = AllData::indexFromFreq(typedValue(edit->text()));
    } else if (!highCutValue(edit->text(), &value)) {
        // Refused: everything stays as it was, the field included.
        edit->setText(highCutText(*kFilter[num]));
        return;
    }
    *kFilter[num] = value;
    slider(num)->setValue(value);
    edit->setText(filterText(num, value));
    sendFilter(num, value);
}

void Effect::button_mode_slot(int num)
{
    const int position = modePosition(num);
    if (num == AllData::EffectMode || position < 0)
        return;
    AllData::EffectMode = num;
    markChoice({ui->pushButton_Echo_Echo, ui->pushButton_Echo_Rev}, position);
    // The newly shown panel keeps what it showed until the device answers
    // with the programme's values and the page is refreshed.
    panelStack->setCurrentIndex(position);
    send(DeviceMessage::effectModeSelect(num));
}

void Effect::refresh()
{
    FlagScope refreshing(noSend);
    const int position = modePosition(AllData::EffectMode);
    markChoice({ui->pushButton_Echo_Echo, ui->pushButton_Echo_Rev}, position);
    // Only the current programme's values are in the model; the other panel
    // is left as it was, and so is the stack for a mode that is neither.
    if (position >= 0) {
        panelStack->setCurrentIndex(position);
        panel(position)->refresh();
    }
    for (int num = 0; num < FilterCount; ++num)
        slider(num)->setValue(*kFilter[num]);
}

void Effect::retranslate()
{
    ui->label_2->setText(QLabel::tr("混响低切："));
    ui->label_3->setText(QLabel::tr("混响高切："));
    ui->label_4->setText(QLabel::tr("回声低切："));
    ui->label_5->setText(QLabel::tr("回声高切："));
    ui->label->setText(QLabel::tr("效果模式："));
}
