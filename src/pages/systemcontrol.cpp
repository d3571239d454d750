/*
 * Runs the system settings dialog: three maximum volumes (ids 0..2), the power-on volumes paired
 * with them (ids 3..5), mute and panel-lock switches and a factory reset. Slider moves and typed
 * values reach Slider_slot and Edit_slot through the shared row mappers. Those slots keep each
 * power-on volume at or below its maximum, store the model static and send it in the system group.
 * refresh() fills the controls from the model under noSend, and the pairing rule then stands
 * aside. Maximum changes the user makes are announced with Max_VOL_Change.
 */
#include "systemcontrol.h"
#include "ui_systemcontrol.h"

#include "alldata.h"
#include "fontsize.h"
#include "plainintvalidator.h"
#include "promptdialog.h"

#include <QFont>
#include <QLabel>

namespace {

constexpr int VolumeCount = 6;
// The first PairCount ids are maxima, and id + PairCount is each one's power-on volume, so both
// arrays must keep this order.
constexpr int PairCount = 3;

// Per id: the model static and the item of its frame in the system group.
int *const kVolume[VolumeCount] = {
    &AllData::MusicMaxVolume,     &AllData::MicMaxVolume,     &AllData::EffectMaxVolume,
    &AllData::MusicPowerOnVolume, &AllData::MicPowerOnVolume, &AllData::EffectPowerOnVolume,
};
const int kItem[VolumeCount] = {
    SystemItemMusicMaxVolume,     SystemItemMicMaxVolume,     SystemItemEffectMaxVolume,
    SystemItemMusicPowerOnVolume, SystemItemMicPowerOnVolume, SystemItemEffectPowerOnVolume,
};

bool isMaximum(int num)
{
    return num >= 0 && num < PairCount;
}

} // namespace

SystemControl::SystemControl(QWidget *parent)
    : QDialog(parent)
    , PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
        emit CommunicationWrite(flag, frame);
    })
    , ui(new Ui::SystemControl)
{
    // Before the form: new flags re-polish every child that has a style sheet.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    ui->setupUi(this);
    setWindowTitle(QLabel::tr("系统设置"));

    // Created once; each showPrompt call passes its own title and text.
    promptDialog = new PromptDialog(QLabel::tr("错误提示"), QLabel::tr("错误文本"), PromptError, this);

    styleOnOffSwitch(ui->widget_mute);
    styleOnOffSwitch(ui->widget_lock);
    connect(ui->widget_mute, SIGNAL(checkedChanged(bool)), this,
            SLOT(MuteOnOffCheckedChanged_slot(bool)));
    connect(ui->widget_lock, SIGNAL(checkedChanged(bool)), this,
            SLOT(LockOnOffCheckedChanged_slot(bool)));

    // One validator serves all six fields: 0..80.
    auto *validator = new PlainIntValidator(0, 80, this);
    QList<SliderRow> rows;
    for (int id = 0; id < VolumeCount; ++id)
        rows << SliderRow{slider(id), lineEdit(id), validator};
    const RowMappers mappers = mapSliderRows(this, rows);
    sliderMapper = mappers.slider;
    editMapper = mappers.edit;

    connectToLink(this);
    setFontSize();
}

SystemControl::~SystemControl()
{
    delete ui;
}

HSlider *SystemControl::slider(int index) const
{
    switch (index) {
    case 0: return ui->horizontalSlider_1;
    case 1: return ui->horizontalSlider_2;
    case 2: return ui->horizontalSlider_3;
    case 3: return ui->horizontalSlider_4;
    case 4: return ui->horizontalSlider_5;
    case 5: return ui->horizontalSlider_6;
    default: return nullptr;
    }
}

MyLineEdit *SystemControl::lineEdit(int index) const
{
    switch (index) {
    case 0: return ui->lineEdit_1;
    case 1: return ui->lineEdit_2;
    case 2: return ui->lineEdit_3;
    case 3: return ui->lineEdit_4;
    case 4: return ui->lineEdit_5;
    case 5: return ui->lineEdit_6;
    default: return nullptr;
    }
}

void SystemControl::Slider_slot(int num)
{
    if (editing || !slider(num))
        return;
    const int value = slider(num)->value();
    if (noSend) {
        // A refresh shows the model as it is; the coupling is for the user's
        // moves only, so a reported power-on volume is never overwritten.
        *kVolume[num] = value;
        lineEdit(num)->setText(QString::number(value));
        return;
    }
    if (isMaximum(num))
        maximumMoved(num, value);
    else
        powerOnMoved(num, value);
}

void SystemControl::maximumMoved(int num, int value)
{
    const int powerOn = num + PairCount;
    // A maximum raised above its power-on volume changes alone. Lowered to it or below, it drags
    // the power-on slider along. Example: maximum 60 and power-on 50, maximum moved to 40: both
    // store 40, and only the maximum is sent.
    if (value > slider(powerOn)->value() || maxPushing) {
        *kVolume[num] = value;
    } else {
        FlagScope pushing(maxPushing);
        *kVolume[num] = value;
        slider(powerOn)->setValue(value); // its slot stores and shows, sends nothing
    }
    lineEdit(num)->setText(QString::number(*kVolume[num]));
    // Emitted only after the value was handed to the link.
    if (sendByteValue(GroupSystem, kItem[num], *kVolume[num]))
        emit Max_VOL_Change(num);
}

void SystemControl::powerOnMoved(int num, int value)
{
    // Set while this slot moves its own slider back; the nested call returns here, so nothing is
    // clamped or sent twice.
    if (powerOnClamping)
        return;
    const int maximum = num - PairCount;
    // Here, equal to the maximum counts as too high. Example: maximum 50, power-on dragged to 55:
    // it stores 50, the slider is set back to 50 and 50 is sent. A value pushed down by the
    // maximum is taken as it comes.
    if (value < slider(maximum)->value() || maxPushing) {
        *kVolume[num] = value;
    } else {
        FlagScope clamping(powerOnClamping);
        *kVolume[num] = slider(maximum)->value();
        slider(num)->setValue(*kVolume[num]);
    }
    lineEdit(num)->setText(QString::number(*kVolume[num]));
    // A pushed power-on volume is not sent; only the maximum's frame goes out.
    if (!maxPushing)
        sendByteValue(GroupSystem, kItem[num], *kVolume[num]);
}

void SystemControl::Edit_slot(int num)
{
    if (!lineEdit(num))
        return;
    FlagScope editingScope(editing);
    // Typed fields allow equality, unlike the power-on slider. Example: maximum 60, power-on 40:
    // typing 30 into the maximum is refused and its field shows 60 again, while typing 60 into the
    // power-on field is accepted.
    const int typed = typedValue(lineEdit(num)->text());
    // The partner is read from the model: its field can be empty or hold a
    // refused text, its model value is what the rule is about.
    const bool refused = isMaximum(num) ? typed < *kVolume[num + PairCount]
                                        : typed > *kVolume[num - PairCount];
    if (refused) {
        lineEdit(num)->setText(QString::number(*kVolume[num]));
        return;
    }
    *kVolume[num] = typed;
    // Slider_slot returns at once because editing is set, so this move neither clamps nor sends a
    // second time.
    slider(num)->setValue(typed);
    // The field keeps the text as typed.
    if (sendByteValue(GroupSystem, kItem[num], typed) && isMaximum(num))
        emit Max_VOL_Change(num);
}

void SystemControl::MuteOnOffCheckedChanged_slot(bool checked)
{
    // 255 mutes, 0 unmutes.
    AllData::Mute = checked ? 255 : 0;
    sendByteValue(GroupSystem, SystemItemMute, AllData::Mute);
}

void SystemControl::LockOnOffCheckedChanged_slot(bool checked)
{
    // Inverted on the wire: 0 locks the panel.
    AllData::PanelLock = checked ? 0 : 255;
    sendByteValue(GroupSystem, SystemItemPanelLock, AllData::PanelLock);
}

void SystemControl::on_pushButton_reset_clicked()
{
    // While the connect download or a mode recall is under way, the device's
    // answers would be taken for the reset's: its completion would end the
    // download, whose connected indicator then never shows.
    if (noSend || AllData::CommandPending)
        return;
    // Any result other than Accepted sends nothing.
    if (promptDialog->showPrompt(QLabel::tr("恢复出厂设置！"), QLabel::tr("是否恢复出厂设置？"),
                                 PromptQuestion)
        != QDialog::Accepted)
        return;
    send(DeviceMessage::factoryReset());
}

void SystemControl::refresh()
{
    // Each slider's slot takes its noSend branch and only stores and shows. Any switch slot this
    // triggers stores the model value again, and its send is dropped.
    FlagScope refreshing(noSend);
    for (int id = 0; id < VolumeCount; ++id)
        slider(id)->setValue(*kVolume[id]);
    refreshSwitch(ui->widget_mute, AllData::Mute != 0);
    // Any value other than 255 shows as locked, so a reported 0 checks the switch.
    refreshSwitch(ui->widget_lock, AllData::PanelLock != 255);
}

void SystemControl::retranslate()
{
    setWindowTitle(QLabel::tr("系统设置"));
    ui->label_8->setText(QLabel::tr("音乐最大音量："));
    ui->label_7->setText(QLabel::tr("话筒最大音量："));
    ui->label_6->setText(QLabel::tr("效果最大音量："));
    ui->label_5->setText(QLabel::tr("音乐开机音量："));
    ui->label_4->setText(QLabel::tr("话筒开机音量："));
    ui->label->setText(QLabel::tr("效果开机音量："));
    ui->label_2->setText(QLabel::tr("音量管理"));
    ui->label_3->setText(QLabel::tr("静音："));
    ui->label_13->setText(QLabel::tr("面板锁："));
    ui->pushButton_reset->setText(QLabel::tr("恢复出厂设置"));
}

void SystemControl::setFontSize()
{
    // Fonts are sized in pixels from the screen's dots per inch, so the point sizes below look the
    // same across displays.
    const qreal dpi = screenDotsPerInch();
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setWeight(QFont::Normal);

    font.setPixelSize(pixelSizeForPoints(dpi, 10));
    for (QLabel *label : {ui->label_8, ui->label_7, ui->label_6, ui->label_5, ui->label_4,
                          ui->label, ui->label_2, ui->label_3, ui->label_13})
        label->setFont(font);
    // label_2 was in the 10-point loop above; this gives the heading 12 points.
    font.setPixelSize(pixelSizeForPoints(dpi, 12));
    ui->label_2->setFont(font);

    font.setPixelSize(pixelSizeForPoints(dpi, 9));
    for (int id = 0; id < VolumeCount; ++id)
        lineEdit(id)->setFont(font);

    QFont switchFont(QStringLiteral("Microsoft YaHei"));
    switchFont.setWeight(QFont::Bold);
    switchFont.setPixelSize(pixelSizeForPoints(dpi, 10));
    ui->widget_mute->setFontSize(switchFont);
    ui->widget_lock->setFontSize(switchFont);
}
