/*
 * Drives the top strip: three volume columns (music, microphone, effect), each a vertical slider,
 * a field and a mute button, plus eight mode-recall buttons and the link, save, load and settings
 * buttons. Each column's model static, maximum, group and item come from parallel tables indexed
 * by column. The slider, field and mute paths all store the volume, show it in the field and
 * glyph, and send it as a byte value. AllData::CommandPending serialises commands: while it is
 * set, mode, link, save and load clicks are ignored.
 */
#include "maincontrol.h"
#include "ui_maincontrol.h"

#include "alldata.h"
#include "communicationthread.h"
#include "fontsize.h"
#include "imagelayout.h"
#include "mapperconnector.h"
#include "modalhooks.h"
#include "paneldebug.h"
#include "plainintvalidator.h"
#include "promptdialog.h"
#include "savetodevicesdialog.h"
#include "squarecentred.h"
#include "systemcontrol.h"

#include <QEvent>
#include <QLabel>
#include <QScopeGuard>

namespace {

constexpr int ColumnCount = 3;
// Modes are numbered 1..8; button i - 1 of modeButtons() is mode i.
constexpr int ModeCount = 8;

// Per column: the volume, its maximum and the address of its frame.
int *const kVolume[ColumnCount] = {&AllData::MusicVolume, &AllData::MicVolume,
                                   &AllData::EffectVolume};
// A column's maximum comes from the settings window; a volume above it is refused by both the
// slider and the field.
int *const kMaximum[ColumnCount] = {&AllData::MusicMaxVolume, &AllData::MicMaxVolume,
                                    &AllData::EffectMaxVolume};
const int kGroup[ColumnCount] = {GroupMusic, GroupMic, GroupEffect};
const int kItem[ColumnCount] = {MusicItemVolume, MicItemVolume, EffectItemVolume};

// Icon-font glyphs.
const QChar SoundOnGlyph(0xE60E);
const QChar MutedGlyph(0xE54B);
const QChar SaveGlyph(0xE614);
const QChar LoadGlyph(0xE73C);
const QChar SettingsGlyph(0xE67B);

const char *const OffImage = ":/Image/img/off.png";
const char *const WaitingStyle = "color: rgb(255,140,0);";

bool isColumn(int num)
{
    return num >= 0 && num < ColumnCount;
}

} // namespace

MainControl::MainControl(QWidget *parent)
    : QWidget(parent)
    , PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
        emit CommunicationWrite(flag, frame);
    })
    , ui(new Ui::MainControl)
{
    ui->setupUi(this);

    // Without a parent, so it opens as a window of its own; kept for the
    // strip's whole life.
    systemControl = new SystemControl(nullptr);
    // Modal, so the strip cannot be used while the settings are open.
    systemControl->setModal(true);
    connect(systemControl, SIGNAL(ChangeLanguage(int)), this, SIGNAL(ChangeLanguage(int)));
    // A new maximum arrives with its column index and may pull that column's volume down.
    connect(systemControl, SIGNAL(Max_VOL_Change(int)), this, SLOT(Max_VOL_Change(int)));

    saveDialog = new SaveToDevicesDialog(&saveSlot, this);
    setFontSize();

    // Mapped from 1, so the first button reports mode 1, matching the 1-based modes of
    // button_mode_slot.
    modeMapper = mapRow(this, {ui->mode_1, ui->mode_2, ui->mode_3, ui->mode_4, ui->mode_5,
                               ui->mode_6, ui->mode_7, ui->mode_8},
                        &MapperConnector::mapClicked, SLOT(button_mode_slot(int)), 1);
    muteMapper = mapRow(this, {ui->pushButton_4, ui->pushButton_5, ui->pushButton_6},
                        &MapperConnector::mapClicked, SLOT(button_volume_slot(int)));
    sliderMapper = mapRow(this, {ui->verticalSlider_1, ui->verticalSlider_2, ui->verticalSlider_3},
                          &MapperConnector::mapSliderValueChanged, SLOT(Slider_slot(int)));
    editMapper = mapRow(this, {ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3},
                        &MapperConnector::mapEditingFinished, SLOT(Edit_slot(int)));
    // One validator serves all three fields and lets only whole numbers 0..80 finish; a lower
    // column maximum is checked in Edit_slot.
    auto *validator = new PlainIntValidator(0, 80, this);
    for (int num = 0; num < ColumnCount; ++num)
        lineEdit(num)->setValidator(validator);

    connectToLink(this);
    // on_pushButton_conn_clicked emits this with LinkSerial to start the link.
    connect(this, SIGNAL(CommunicationStart(int)), CommunicationThread::getInstance(),
            SLOT(init(int)));

    promptDialog = new PromptDialog(QLabel::tr("错误提示"), QLabel::tr("错误文本"), PromptError, this);

    // The layout stretches the button again whenever it re-arranges the
    // strip (a new indicator text is enough); each time it is squared anew.
    ui->pushButton_conn->installEventFilter(this);

    ui->pushButton_ChEn->hide();
    // Nobody listens yet: the main view connects after its form is built.
    emit ChangeLanguage(AllData::Language);
}

MainControl::~MainControl()
{
    // systemControl has no Qt parent, so it is deleted here; the other dialogs are children of the
    // strip.
    delete systemControl;
    delete ui;
}

QSlider *MainControl::slider(int index) const
{
    switch (index) {
    case 0: return ui->verticalSlider_1;
    case 1: return ui->verticalSlider_2;
    case 2: return ui->verticalSlider_3;
    default: return nullptr;
    }
}

MyLineEdit *MainControl::lineEdit(int index) const
{
    switch (index) {
    case 0: return ui->lineEdit_1;
    case 1: return ui->lineEdit_2;
    case 2: return ui->lineEdit_3;
    default: return nullptr;
    }
}

QPushButton *MainControl::muteButton(int index) const
{
    switch (index) {
    case 0: return ui->pushButton_4;
    case 1: return ui->pushButton_5;
    case 2: return ui->pushButton_6;
    default: return nullptr;
    }
}

QPushButton *MainControl::modeButton(int mode) const
{
    const QList<QPushButton *> buttons = modeButtons();
    // Example: mode 3 gives mode_3; 0 or 9 give null.
    return mode >= 1 && mode <= ModeCount ? buttons.at(mode - 1) : nullptr;
}

QList<QPushButton *> MainControl::modeButtons() const
{
    return {ui->mode_1, ui->mode_2, ui->mode_3, ui->mode_4,
            ui->mode_5, ui->mode_6, ui->mode_7, ui->mode_8};
}

bool MainControl::linkConnected() const
{
    return CommunicationThread::getInstance()->connected.load();
}

void MainControl::setMuteGlyph(int num, int volume)
{
    // The icon font is set each time, so the glyph renders at the size setFontSize gave the font.
    muteButton(num)->setFont(AllData::IconFont);
    muteButton(num)->setText(QString(volume != 0 ? SoundOnGlyph : MutedGlyph));
}

void MainControl::Slider_slot(int num)
{
    if (editing || !isColumn(num))
        return;
    const int value = slider(num)->value();
    // Example: with a maximum of 60 and a stored 40, a drag to 70 snaps back to 40, and 40 is what
    // goes out.
    if (value > *kMaximum[num]) {
        // Back to the stored volume; that move runs this slot again, which
        // shows and sends the stored volume.
        slider(num)->setValue(*kVolume[num]);
        return;
    }
    applyVolume(num, value);
}

void MainControl::applyVolume(int num, int value)
{
    // Shared by slider moves and Max_VOL_Change.
    setMuteGlyph(num, value);
    *kVolume[num] = value;
    lineEdit(num)->setText(QString::number(value));
    // A new volume forgets any volume saved by a mute, so the next mute click mutes rather than
    // restores.
    savedVolume[num] = 0;
    // clamping is set only while Max_VOL_Change runs, so a volume lowered to a new maximum is
    // stored and shown without a send.
    if (!clamping)
        sendByteValue(kGroup[num], kItem[num], value);
}

void MainControl::Edit_slot(int num)
{
    if (!isColumn(num))
        return;
    const int typed = typedValue(lineEdit(num)->text());
    // A value above the column's maximum is refused: the field shows the stored volume again, and
    // nothing changes or goes out.
    if (typed > *kMaximum[num]) {
        lineEdit(num)->setText(QString::number(*kVolume[num]));
        return;
    }
    setMuteGlyph(num, typed);
    // editing stays set while the slider follows, so Slider_slot returns early and the value is
    // sent only from here.
    FlagScope editingScope(editing);
    *kVolume[num] = typed;
    slider(num)->setValue(typed);
    savedVolume[num] = 0;
    // The field keeps the typed number, so leaving it sends it once more.
    sendByteValue(kGroup[num], kItem[num], typed);
}

void MainControl::button_volume_slot(int num)
{
    if (!isColumn(num))
        return;
    FlagScope editingScope(editing);
    // A non-zero savedVolume means the column was muted by this button. Example: at volume 30 the
    // first click saves 30 and sends 0; the second sends 30, or 20 if the maximum dropped to 20
    // meanwhile. A column already at 0 saves 0, so every click mutes again.
    if (savedVolume[num] != 0) {
        // Restore, but never above the maximum set since the mute.
        *kVolume[num] = qMin(savedVolume[num], *kMaximum[num]);
        savedVolume[num] = 0;
    } else {
        savedVolume[num] = *kVolume[num];
        *kVolume[num] = 0;
    }
    setMuteGlyph(num, *kVolume[num]);
    lineEdit(num)->setText(QString::number(*kVolume[num]));
    // editing is set, so this move does not reach applyVolume, which would clear the volume just
    // saved.
    slider(num)->setValue(*kVolume[num]);
    sendByteValue(kGroup[num], kItem[num], *kVolume[num]);
}

void MainControl::Max_VOL_Change(int num)
{
    if (!isColumn(num))
        return;
    // Set before the early return as well; it matters only for the slider move below.
    FlagScope clampingScope(clamping);
    const int maximum = *kMaximum[num];
    // Only a volume above the new maximum changes; a raised maximum leaves it alone.
    if (*kVolume[num] <= maximum)
        return;
    // A slider already at the maximum would emit nothing on setValue, so the volume is applied
    // directly instead.
    if (slider(num)->value() != maximum)
        slider(num)->setValue(maximum); // its slot stores and shows, sends nothing
    else
        applyVolume(num, maximum);
}

void MainControl::button_mode_slot(int num)
{
    // A click is ignored while another command waits and when its mode is already current.
    if (AllData::CommandPending || num == AllData::CurrentMode)
        return;
    // The main view clears it when the device's mode data arrives.
    if (linkConnected())
        AllData::CommandPending = true;
    // Stored and marked before the noSend check, so even an unsent choice shows as current.
    AllData::CurrentMode = num;
    markChoice(modeButtons(), num - 1);
    // While noSend is set the choice is kept locally and not recalled on the device.
    if (noSend)
        return;
    qCDebug(panelDebug) << "AllData::Language" << AllData::Language;
    send(DeviceMessage::modeRecall(num));
}

void MainControl::on_pushButton_conn_clicked()
{
    CommunicationThread *link = CommunicationThread::getInstance();
    const int type = link->linkType.load();
    // The button opens and closes only a serial link or none yet; any other link type leaves it
    // inert.
    if (type != LinkNone && type != LinkSerial)
        return;
    if (AllData::CommandPending)
        return;
    // Set before either branch, so repeated clicks are ignored until it is cleared again.
    AllData::CommandPending = true;
    if (link->connected.load()) {
        // The device's answer makes the main view close the link.
        send(DeviceMessage::linkClose());
        return;
    }
    showConnectState(QString::fromLatin1(OffImage), QLabel::tr("请稍后......"),
                     QString::fromLatin1(WaitingStyle));
    emit CommunicationStart(LinkSerial);
}

void MainControl::on_pushButton_save_clicked()
{
    if (AllData::CommandPending)
        return;
    AllData::CommandPending = true;
    // The guard clears CommandPending on every return path, so a save blocks other commands only
    // while its dialogs are open.
    const auto done = qScopeGuard([] { AllData::CommandPending = false; });

    if (!linkConnected()) {
        promptDialog->showPrompt(QLabel::tr("存储到电脑"), QLabel::tr("此功能在联机状态下才可使用！"), PromptError);
        return;
    }
    // The dialog adds the suffix itself, before it asks whether to replace
    // a file, so the file it asks about is the one written. Without it the
    // load dialog's filter would hide the file.
    const QString name = ModalHooks::getSaveFileName({this, QLabel::tr("保存数据"),
                                                      QStringLiteral("data"),
                                                      tr("Velmora Files(*.vm)"),
                                                      QStringLiteral("vm")});
    if (name.isEmpty())
        return;

    // The image must be exactly ImageLayout::Size bytes; any other size is reported as an error
    // and no file is written.
    const QByteArray image = AllData::saveImage();
    // The old file is replaced only once every byte of the new one is written.
    if (image.size() != ImageLayout::Size || !AllData::writeFile(name, image)) {
        showMessage(QLabel::tr("数据保存中，出现未知错误!"));
        return;
    }
    promptDialog->showPrompt(QLabel::tr("保存数据"), QLabel::tr("数据保存完成"), PromptDone);
}

void MainControl::on_pushButton_outDevice_clicked()
{
    if (AllData::CommandPending)
        return;
    AllData::CommandPending = true;
    const auto done = qScopeGuard([] { AllData::CommandPending = false; });

    if (!linkConnected()) {
        promptDialog->showPrompt(QLabel::tr("从电脑调用"), QLabel::tr("此功能在联机状态下才可使用！"), PromptError);
        return;
    }
    const QString name = ModalHooks::getOpenFileName(
        {this, QLabel::tr("打开数据"), QString(), tr("Velmora Files(*.vm)")});
    if (name.isEmpty())
        return;
    // The link can drop while the file dialog is open.
    if (!linkConnected()) {
        promptDialog->showPrompt(QLabel::tr("从电脑调用"), QLabel::tr("此功能在联机状态下才可使用！"), PromptError);
        return;
    }

    // One byte more than an image is enough to tell a file that is too long.
    QByteArray image;
    const bool read = AllData::readFile(name, &image, ImageLayout::Size + 1);
    // Accepted only at the exact image size and when the bands check passes; otherwise the image
    // buffer is emptied and nothing is sent.
    if (!read || image.size() != ImageLayout::Size || !ImageLayout::holdsValidBands(image)) {
        AllData::ImageBuffer.clear();
        showMessage(QLabel::tr("数据错误，请核对数据!"));
        return;
    }
    // The buffer and the model are filled before the load message goes out, and the pages are
    // refreshed from the model afterwards.
    AllData::ImageBuffer = image;
    AllData::loadImage(image);
    send(DeviceMessage::imageLoad());
    emit refreshData();
    promptDialog->showPrompt(QLabel::tr("从电脑调用"), QLabel::tr("参数导入完成！"), PromptDone);
}

void MainControl::on_pushButton_systemSet_clicked()
{
    ModalHooks::exec(systemControl);
}

void MainControl::on_pushButton_ChEn_clicked()
{
    // A language switch is ignored while refreshing.
    if (noSend)
        return;
    // Language toggles between 0 and 1; the button then names the other language.
    AllData::Language = AllData::Language == 0 ? 1 : 0;
    ui->pushButton_ChEn->setText(AllData::Language == 1 ? QStringLiteral("Chinese")
                                                        : QStringLiteral("英文"));
    emit ChangeLanguage(AllData::Language);
}

void MainControl::refresh()
{
    systemControl->refresh();
    {
        // Each slider whose value changes reaches applyVolume, which stores and shows the volume
        // without sending, and also forgets a mute's saved volume.
        FlagScope refreshing(noSend);
        for (int num = 0; num < ColumnCount; ++num)
            slider(num)->setValue(*kVolume[num]);
    }
    // The glyphs are set outside the scope, including for sliders whose value did not change and
    // so emitted nothing.
    for (int num = 0; num < ColumnCount; ++num)
        setMuteGlyph(num, *kVolume[num]);
    // CurrentMode is 1-based, the buttons' indices 0-based.
    markChoice(modeButtons(), AllData::CurrentMode - 1);
}

void MainControl::retranslate()
{
    ui->pushButton_ChEn->setText(AllData::Language == 0 ? QStringLiteral("英文")
                                                        : QStringLiteral("Chinese"));
    // The connection label follows the link's current state, not the last text shown.
    ui->label_conn->setText(linkConnected() ? QLabel::tr("已连接") : QLabel::tr("设备未连接"));
    ui->label_1->setText(QLabel::tr("音乐"));
    ui->label_2->setText(QLabel::tr("话筒"));
    ui->label_3->setText(QLabel::tr("效果"));
    ui->groupBox->setTitle(QLabel::tr("模式加载"));

    QFont modeFont(QStringLiteral("Microsoft YaHei"), 8);
    modeFont.setWeight(QFont::Normal);
    const QStringList modeTexts = {
        QLabel::tr("K歌"), QLabel::tr("唱将"), QLabel::tr("大"),   QLabel::tr("中"),
        QLabel::tr("专业"), QLabel::tr("魔音"), QLabel::tr("小"), QLabel::tr("会议"),
    };
    for (int mode = 1; mode <= ModeCount; ++mode) {
        modeButton(mode)->setFont(modeFont);
        modeButton(mode)->setText(modeTexts.at(mode - 1));
    }
    setGlyphTexts();
    systemControl->retranslate();
}

void MainControl::setGlyphTexts()
{
    ui->pushButton_save->setText(QString(SaveGlyph) + QLabel::tr(" 上传数据到电脑"));
    ui->pushButton_outDevice->setText(QString(LoadGlyph) + QLabel::tr(" 导出数据到设备"));
    ui->pushButton_systemSet->setText(QString(SettingsGlyph) + QLabel::tr(" 系统设置"));
}

void MainControl::setFontSize()
{
    // Sizes are given in points and converted to pixels for the screen's dots per inch.
    const qreal dpi = screenDotsPerInch();
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelSizeForPoints(dpi, 12));
    ui->label_conn->setFont(font);

    font.setPixelSize(pixelSizeForPoints(dpi, 10));
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->pushButton_ChEn, ui->label_1,
                                                            ui->label_2, ui->label_3})
        widget->setFont(font);

    // The icon font keeps this size for every later use, the mute glyphs too.
    AllData::IconFont.setPixelSize(pixelSizeForPoints(dpi, 10));
    for (QPushButton *button : {ui->pushButton_save, ui->pushButton_outDevice,
                                ui->pushButton_systemSet})
        button->setFont(AllData::IconFont);
    setGlyphTexts();
}

void MainControl::showConnectState(const QString &image, const QString &text,
                                   const QString &labelStyle)
{
    ui->pushButton_conn->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(image));
    ui->label_conn->setText(text);
    ui->label_conn->setStyleSheet(labelStyle);
    // A new label text can make the layout resize the button, so it is squared again here.
    squareConnectButton();
}

void MainControl::squareConnectButton()
{
    ui->pushButton_conn->setGeometry(squareCentred(ui->pushButton_conn->geometry()));
}

void MainControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Squared on show and on every resize of the strip, as well as on each resize of the button
    // itself through the event filter.
    squareConnectButton();
}

void MainControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    squareConnectButton();
}

bool MainControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->pushButton_conn && event->type() == QEvent::Resize)
        squareConnectButton();
    // The event is never consumed here; the filter only reacts to it.
    return QWidget::eventFilter(watched, event);
}

void MainControl::showMessage(const QString &text)
{
    MessageBoxRequest request;
    request.parent = this;
    request.text = text;
    // The message box goes through ModalHooks, as the file dialogs and the settings window do.
    ModalHooks::information(request);
}
