#include "mainview.h"
#include "ui_mainview.h"

#include "alldata.h"
#include "communicationthread.h"
#include "devicereply.h"
#include "devicemessage.h"
#include "maincontrol.h"
#include "mainform.h"
#include "promptdialog.h"
#include "title.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const kOffImage = ":/Image/img/off.png";
const char *const kOnImage = ":/Image/img/on.png";
const char *const kNotConnectedStyle = "color: rgb(255,140,0);";
const char *const kConnectedStyle = "color:#00EE00;";

} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MainView)
{
    ui->setupUi(this);
    addChannelPages();
    AllData::CurrentChannel = ui->tabWidget->currentIndex();

    // The link lives in its own thread: all four connections are queued.
    CommunicationThread *link = CommunicationThread::getInstance();
    connect(this, SIGNAL(CommunicationWrite(QByteArray,QByteArray)),
            link, SLOT(Write(QByteArray,QByteArray)));
    connect(this, SIGNAL(CommunicationClose()), link, SLOT(Close()));
    connect(link, SIGNAL(ReadyRead(QByteArray)), this, SLOT(CommunicationData(QByteArray)));
    connect(link, SIGNAL(CommunicationCheckout(int)), this, SLOT(CommunicationCheckout(int)));

    connect(ui->widget_5, SIGNAL(windowChange(int)), this, SIGNAL(windowChange(int)));
    connect(ui->widget_5, SIGNAL(titlePull(QPoint)), this, SIGNAL(titlePull(QPoint)));

    prompt = new PromptDialog(QLabel::tr("错误提示"), QLabel::tr("错误文本"), PromptError, this);

    // The strip recalls modes and the effect page chooses programmes; the
    // values their answers bring must not undo what the strip and the pages
    // send meanwhile. Each of them hands its messages to the link itself, so
    // every child that sends is watched here as well.
    const QByteArray sendSignal = QMetaObject::normalizedSignature("CommunicationWrite(QByteArray,QByteArray)");
    const QList<QObject *> senders = findChildren<QObject *>();
    for (QObject *sender : senders) {
        if (sender->metaObject()->indexOfSignal(sendSignal.constData()) < 0)
            continue;
        connect(sender, SIGNAL(CommunicationWrite(QByteArray,QByteArray)),
                this, SLOT(noteOutgoing(QByteArray,QByteArray)));
    }

    connect(ui->widget_MainControl, SIGNAL(refreshData()), this, SLOT(refreshData()));
    connect(ui->widget_MainControl, SIGNAL(ChangeLanguage(int)), this, SIGNAL(ChangeLanguage(int)));

    refreshPages();

    firstDataTimer = new QTimer(this);
    firstDataTimer->setSingleShot(true);
    connect(firstDataTimer, SIGNAL(timeout()), this, SLOT(SendFirstData()));

    modeNamesChinese = QStringList{QStringLiteral("K歌"), QStringLiteral("唱将"),
                                   QStringLiteral("大"),  QStringLiteral("中"),
                                   QStringLiteral("专业"), QStringLiteral("魔音"),
                                   QStringLiteral("小"),  QStringLiteral("会议")};
    modeNamesEnglish = QStringList{QStringLiteral("MODE1"),      QStringLiteral("MODE2"),
                                   QStringLiteral("BIG Hall"),   QStringLiteral("MID HALL"),
                                   QStringLiteral("MODE3"),      QStringLiteral("MODE4"),
                                   QStringLiteral("SMALL HALL"), QStringLiteral("CONFERENCE")};
}

MainView::~MainView()
{
    delete ui;
}

void MainView::refreshPages()
{
    for (MainForm *page : channelPages())
        page->refresh();
    ui->widget_MainControl->refresh();
}

// The pages are made here, each inside its tab, rather than by the form:
// the form builds a tab's content before it puts the tab into the styled
// tab widget, and that move styles every widget of the page over again, a
// good part of the program's start-up.
void MainView::addChannelPages()
{
    const QList<QWidget *> tabs{ui->tab_0, ui->tab_1, ui->tab_2, ui->tab_3, ui->tab_4};
    const QList<QVBoxLayout *> layouts{ui->verticalLayout_2, ui->verticalLayout_4,
                                       ui->verticalLayout_5, ui->verticalLayout_6,
                                       ui->verticalLayout_7};
    // In channel order: each page takes the next channel as it is made.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        auto *page = new MainForm(tabs.at(channel));
        page->setObjectName(QStringLiteral("widget_%1").arg(channel));
        layouts.at(channel)->addWidget(page);
        pages.append(page);
    }
}

QList<MainForm *> MainView::channelPages() const
{
    return pages;
}

void MainView::retranslate()
{
    ui->tabWidget->setTabText(ChannelMusic, QLabel::tr("音乐"));
    ui->tabWidget->setTabText(ChannelMic, QLabel::tr("麦克风"));
    ui->tabWidget->setTabText(ChannelEffect, QLabel::tr("效果"));
    ui->tabWidget->setTabText(ChannelCentre, QLabel::tr("中置输出"));
    ui->tabWidget->setTabText(ChannelSub, QLabel::tr("超低音输出"));
    for (MainForm *page : channelPages())
        page->retranslate();
    ui->widget_MainControl->retranslate();
    prompt->retranslate();
}

void MainView::on_tabWidget_currentChanged(int index)
{
    AllData::CurrentChannel = index;
    // When the focus was on the page left, Qt hands it to the first control
    // of the new page: its EQ reset button, which a Space would press. The
    // user turned to the tab, not to any of its controls; the tab bar takes
    // the keyboard instead.
    const QWidget *page = ui->tabWidget->widget(index);
    const QWidget *focused = QApplication::focusWidget();
    if (page && focused && page->isAncestorOf(focused))
        ui->tabWidget->tabBar()->setFocus(Qt::TabFocusReason);
}

void MainView::refreshData()
{
    refreshPages();
}

void MainView::noteOutgoing(QByteArray flag, QByteArray frame)
{
    pendingAnswers.sent(flag, frame);
    // The requests whose answers carry values: the choice of an effect
    // programme, whose table its answer brings, and a mode recall.
    const int programme = DeviceMessage::effectModeChosen(frame);
    if (programme >= 0)
        pendingAnswers.requested(programme);
    else if (DeviceMessage::isModeRecall(frame))
        pendingAnswers.requested();
}

void MainView::SendFirstData()
{
    pendingAnswers.requested();
    const DeviceMessage recall = DeviceMessage::modeRecall(AllData::CurrentMode);
    emit CommunicationWrite(recall.flag, recall.frame);
}

void MainView::CommunicationCheckout(int num)
{
    // A link opened anew, failed or lost: nothing asked before is answered,
    // and a factory reset it cut off recalls no mode later, into whatever
    // the next connection is doing by then.
    pendingAnswers.clear();
    firstDataTimer->stop();
    switch (num) {
    case NetConnected:
    case SerialConnected: {
        pendingAnswers.linkOpened();
        // Link open request; the device's answer starts the download.
        const DeviceMessage open = DeviceMessage::linkOpen();
        emit CommunicationWrite(open.flag, open.frame);
        break;
    }
    case SerialLost:
        pendingAnswers.linkClosed();
        AllData::CommandPending = false;
        // A reset cut off by the unplug is over; the next connect must not
        // end as its completion.
        AllData::FactoryResetPending = false;
        showNotConnected(QLabel::tr("设备未连接"));
        prompt->showPrompt(QLabel::tr("设备没反应了！"), QLabel::tr("USB接口已断开！"), PromptError);
        break;
    case SerialNoReply:
        pendingAnswers.linkClosed();
        AllData::CommandPending = false;
        AllData::FactoryResetPending = false;
        // The link gave the message up but stays open; close it, so that it
        // matches the indicator and the next connect opens it anew.
        emit CommunicationClose();
        showNotConnected(QLabel::tr("设备未连接"));
        prompt->showPrompt(QLabel::tr("设备没反应了！"),
                   QLabel::tr("请检查设备状态以及USB接口是否松动，并重复当前操作以确保通讯正常！"),
                   PromptError);
        break;
    case SerialFailed:
        pendingAnswers.linkClosed();
        AllData::CommandPending = false;
        AllData::FactoryResetPending = false;
        showNotConnected(QLabel::tr("设备未连接"));
        prompt->showPrompt(QLabel::tr("连接设备失败！"),
                   QLabel::tr("连接设备失败！请检查数据连接线是否接好，以及软件版本是否与设备配套！"),
                   PromptError);
        break;
    case NetFailed:
        pendingAnswers.linkClosed();
        AllData::CommandPending = false;
        AllData::FactoryResetPending = false;
        prompt->showPrompt(QLabel::tr("连接设备失败！"),
                   QLabel::tr("连接设备失败！请检查网络是否状态良好，以及软件版本是否与设备配套！"),
                   PromptError);
        break;
    case NetNoReply:
        pendingAnswers.linkClosed();
        AllData::CommandPending = false;
        AllData::FactoryResetPending = false;
        emit CommunicationClose();
        prompt->showPrompt(QLabel::tr("设备没反应了！"),
                   QLabel::tr("请检查网络状态以及设备状态，并重复当前操作以确保通讯正常！"),
                   PromptError);
        break;
    default:
        break;
    }
}

void MainView::CommunicationData(QByteArray chunk)
{
    // An effect-programme answer brings the table of the programme its
    // request chose.
    const DeviceReply::Outcome outcome = DeviceReply::apply(chunk, pendingAnswers.keptByOldest(),
                                                            pendingAnswers.programmeOfOldest());
    if (outcome.answersValueRequest)
        pendingAnswers.answered();
    switch (outcome.step) {
    case DeviceReply::Nothing:
        break;
    case DeviceReply::RequestBlock:
        requestBlock(outcome.block);
        break;
    case DeviceReply::LinkClosed:
        firstDataTimer->stop();
        pendingAnswers.linkClosed();
        emit CommunicationClose();
        showNotConnected(QLabel::tr("设备已断开"));
        break;
    case DeviceReply::EffectModeRecalled:
        pages.at(ChannelEffect)->refresh();
        prompt->showPrompt(QLabel::tr("调用完成！"), QLabel::tr("效果模式调用完成！"), PromptDone);
        break;
    case DeviceReply::FactoryResetStarted:
        firstDataTimer->start(FactoryRecallDelayMs);
        break;
    case DeviceReply::ModeRecalled:
        refreshPages();
        if (AllData::Language == 0)
            prompt->showPrompt(QStringLiteral("調用完成！"), QStringLiteral("調用模式完成！"), PromptDone);
        else if (AllData::Language == 1)
            prompt->showPrompt(QLabel::tr("Load！"), QStringLiteral("Load User Mode complete!"), PromptDone);
        break;
    case DeviceReply::ModeStored:
        prompt->showPrompt(QLabel::tr("保存完成！"), QLabel::tr(" 保存完成！"), PromptDone);
        break;
    case DeviceReply::FactoryRestored:
        refreshPages();
        if (AllData::Language == 0)
            prompt->showPrompt(QStringLiteral("恢复成功！"), QStringLiteral("成功恢复出厂设置！"), PromptDone);
        else
            prompt->showPrompt(QStringLiteral("Restore success！"),
                       QStringLiteral("succeed restore factory setting！"), PromptDone);
        break;
    case DeviceReply::DownloadComplete:
        refreshPages();
        if (CommunicationThread::getInstance()->linkType == LinkSerial)
            showConnected();
        prompt->showPrompt(QLabel::tr("连接完成！"), QLabel::tr("     设备连接完成！"), PromptDone);
        break;
    case DeviceReply::NoResponse:
        // The reply came short; the user repeats the recall.
        prompt->showPrompt(QLabel::tr("设备没反应了！"),
                   QLabel::tr("请检查设备状态以及USB接口是否松动，并重复当前操作以确保通讯正常！"),
                   PromptError);
        break;
    }
}

void MainView::requestBlock(int block)
{
    pendingAnswers.requested();
    const DeviceMessage request = DeviceMessage::blockRead(block);
    emit CommunicationWrite(request.flag, request.frame);
}

void MainView::showNotConnected(const QString &text)
{
    ui->widget_MainControl->showConnectState(QString::fromLatin1(kOffImage), text,
                                             QString::fromLatin1(kNotConnectedStyle));
}

void MainView::showConnected()
{
    ui->widget_MainControl->showConnectState(QString::fromLatin1(kOnImage), QLabel::tr("已连接"),
                                             QString::fromLatin1(kConnectedStyle));
}

void MainView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void MainView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
