/*
 * Tests the main view on its own, with no device behind it: statuses go in through
 * CommunicationCheckout, reply chunks through CommunicationData, and QSignalSpy watches what the
 * view sends (CommunicationWrite) and whether it drops the link (CommunicationClose). init
 * installs a dialog hook before it builds a fresh view. The hook takes the place of every modal
 * prompt: it records what the prompt shows and what the view shows behind it at that moment into
 * the shown list, then accepts. Each test reads the state left in the AllData globals and the
 * view's widgets afterwards, and cleanup deletes the view and resets the hooks and the shared link
 * type.
 */
#include "alldata.h"
#include "communicationthread.h"
#include "bandwidgetlookup.h"
#include "chartview.h"
#include "form1.h"
#include "hslider.h"
#include "imagelayout.h"
#include "maincontrol.h"
#include "mainform.h"
#include "mylineedit.h"
#include "mainview.h"
#include "mainviewparts.h"
#include "mode_effect1.h"
#include "modalhooks.h"
#include "promptdialog.h"
#include "resourcebundle.h"
#include "switchbutton.h"
#include "testbytes.h"
#include "testmain.h"
#include "translation.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A reply chunk: the four bytes 35 82 kind sub, then extra filler bytes of 0x0A. For example,
// ack(9, 2, 171) is 4 + 171 = 175 bytes long, which the replies test counts as a complete mode
// recall, while ack(9, 2, 100) is only 104 bytes long.
QByteArray ack(int kind, int sub, int extra = 0)
{
    return bytes({0x35, 0x82, kind, sub}) + QByteArray(extra, '\x0A');
}

// The flag of a block-read request for download block k, built by AllData::makeFlag; the tables
// compare the first argument of each sent message against it.
QByteArray blockRequestFlag(int k)
{
    return AllData::makeFlag(k, BlockRead, -1, -1);
}

// What a prompt showed when it was run, and what the view showed behind it.
struct Shown {
    QString title;
    QString text;
    // "done", "error" or empty, as the hook derives it from the prompt button's style sheet.
    QString icon;
    QString indicator; // the strip's connect label
    int musicVolume;   // the strip's music slider
    QString musicGain; // the music table's first gain field
};

// The connect button's style sheets in its two states, compared literally against what the view
// sets.
const QString kOff = QStringLiteral("border-image: url(:/Image/img/off.png);");
const QString kOn = QStringLiteral("border-image: url(:/Image/img/on.png);");
// The prompt text expected both for a serial link that stopped answering and for a mode recall
// whose answer came up short.
const QString kNoResponseText =
    QStringLiteral("请检查设备状态以及USB接口是否松动，并重复当前操作以确保通讯正常！");

} // namespace

class MainViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statusTable_data();
    void statusTable();
    void indicatorIsSquared_data();
    void indicatorIsSquared();
    void replies_data();
    void replies();
    void factoryResetRecallsAfterAPause();
    void secondPromptRewritesTheOpenOne();
    void tabChangeSetsTheChannel();
    void tabChangeLeavesNoButtonFocused_data();
    void tabChangeLeavesNoButtonFocused();
    void stripRefreshRequestRefreshesPages();
    void retranslateFollowsTheTranslator();
    void modeTitleStandsClearOfTheButtons_data();
    void modeTitleStandsClearOfTheButtons();
    void everyControlsMessageKeepsItsChange();
    void editsDuringTheDownloadOrTheResetRecallStand_data();
    void editsDuringTheDownloadOrTheResetRecallStand();
    void shortProgrammeAnswerEndsItsRequest();
    void shortRecallAnswerEndsItsRequest();

private:
    // A known connected look, so that a reaction that leaves the indicator
    // alone can be told from one that resets it.
    void markConnected() const
    {
        stripOf(view)->showConnectState(":/Image/img/on.png", "sentinel", "color:#00EE00;");
    }

    // The text of the first band's gain edit in the music tab's table (widget_0). Shown.musicGain
    // records it too, so a test can tell whether the pages were refreshed before a prompt ran.
    QString musicGainShown() const
    {
        const Form1 *table = view->findChild<MainForm *>("widget_0")->findChild<Form1 *>();
        return bandWidgetLookup.gainEdit(0, table->ui)->text();
    }

    // Created in init and deleted in cleanup, so no widget state carries from one test to the
    // next.
    MainView *view = nullptr;
    // Filled by the dialog hook, one entry per prompt, in the order the prompts were run.
    QList<Shown> shown;
};

void MainViewTest::initTestCase()
{
    initResourceBundle();
}

void MainViewTest::init()
{
    // The globals are shared by every test, so they are reset before the hook and the view are set
    // up.
    TestEnvironment::reset();
    shown.clear();
    // Returning Accepted at once means no test waits for a user. Reading the connect label, the
    // music slider and the gain here captures what stood on screen while the prompt was open, not
    // after it closed.
    ModalHooks::dialogHook = [this](QDialog *dialog) {
        const QString icon = dialog->findChild<QPushButton *>("pushButton")->styleSheet();
        shown.append({dialog->windowTitle(), dialog->findChild<QLabel *>("label")->text(),
                      icon.contains("devices1") ? "done" : icon.contains("error1") ? "error" : "",
                      connLabelOf(view)->text(), stripOf(view)->slider(0)->value(),
                      musicGainShown()});
        return int(QDialog::Accepted);
    };
    view = new MainView;
}

void MainViewTest::cleanup()
{
    delete view;
    view = nullptr;
    // The hooks are reset so that the real modal loop, which secondPromptRewritesTheOpenOne
    // switches back on, does not leak into later tests. linkType goes back to LinkNone because
    // replies sets it on the shared singleton for each row.
    ModalHooks::reset();
    CommunicationThread::getInstance()->linkType = LinkNone;
}

void MainViewTest::statusTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("opensLink");
    QTest::addColumn<bool>("closesLink");
    QTest::addColumn<bool>("pendingAfter");      // CommandPending
    QTest::addColumn<bool>("resetPendingAfter"); // FactoryResetPending
    QTest::addColumn<bool>("notConnected");      // the indicator is reset
    QTest::addColumn<QString>("title");          // empty: no prompt
    QTest::addColumn<QString>("text");

    // Codes 1 and 2 send the link-open request exactly once, leave both pending flags set and show
    // no prompt.
    QTest::newRow("network connected") << 1 << true << false << true << true << false << "" << "";
    QTest::newRow("serial connected") << 2 << true << false << true << true << false << "" << "";
    QTest::newRow("serial port lost") << 404 << false << false << false << false << true
                                      << "设备没反应了！" << "USB接口已断开！";
    QTest::newRow("serial no reply") << -1 << false << true << false << false << true
                                     << "设备没反应了！" << kNoResponseText;
    QTest::newRow("serial failed")
        << -2 << false << false << false << false << true << "连接设备失败！"
        << "连接设备失败！请检查数据连接线是否接好，以及软件版本是否与设备配套！";
    // The two network failures prompt the user but leave the indicator as it was, unlike the
    // serial failures, which reset it.
    QTest::newRow("network failed")
        << -3 << false << false << false << false << false << "连接设备失败！"
        << "连接设备失败！请检查网络是否状态良好，以及软件版本是否与设备配套！";
    QTest::newRow("network no reply")
        << -11 << false << true << false << false << false << "设备没反应了！"
        << "请检查网络状态以及设备状态，并重复当前操作以确保通讯正常！";
    // An unknown code changes nothing: no message, no close, no prompt, and both flags stay set.
    QTest::newRow("unknown code") << 7 << false << false << true << true << false << "" << "";
}

void MainViewTest::statusTable()
{
    QFETCH(int, code);
    QFETCH(bool, opensLink);
    QFETCH(bool, closesLink);
    QFETCH(bool, pendingAfter);
    QFETCH(bool, resetPendingAfter);
    QFETCH(bool, notConnected);
    QFETCH(QString, title);
    QFETCH(QString, text);

    // Both pending flags start set and the indicator looks connected, so each row can show which
    // of them the status clears.
    markConnected();
    AllData::CommandPending = true;
    AllData::FactoryResetPending = true;
    QSignalSpy writes(view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QSignalSpy closes(view, SIGNAL(CommunicationClose()));

    view->CommunicationCheckout(code);

    if (opensLink) {
        QCOMPARE(writes.count(), 1);
        // The flag and the framed message both end in 01 7F; the frame bytes are compared
        // literally.
        QCOMPARE(writes.at(0).at(0).toByteArray(), bytes({0x35, 0x82, 0x01, 0x7F}));
        QCOMPARE(writes.at(0).at(1).toByteArray(), QByteArray("\xA5t6093\x02\x01\x7F"));
    } else {
        QCOMPARE(writes.count(), 0);
    }
    QCOMPARE(closes.count(), closesLink ? 1 : 0);
    QCOMPARE(AllData::CommandPending, pendingAfter);
    QCOMPARE(AllData::FactoryResetPending, resetPendingAfter);
    if (notConnected) {
        QCOMPARE(connButtonOf(view)->styleSheet(), kOff);
        QCOMPARE(connLabelOf(view)->text(), QString("设备未连接"));
        QCOMPARE(connLabelOf(view)->styleSheet(), QString("color: rgb(255,140,0);"));
    } else {
        QCOMPARE(connButtonOf(view)->styleSheet(), kOn);
        QCOMPARE(connLabelOf(view)->text(), QString("sentinel"));
    }
    if (title.isEmpty()) {
        QCOMPARE(shown.count(), 0);
    } else {
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).title, title);
        QCOMPARE(shown.at(0).text, text);
        QCOMPARE(shown.at(0).icon, QString("error"));
        // The indicator is reset before the prompt waits for the user.
        QCOMPARE(shown.at(0).indicator, connLabelOf(view)->text());
    }
}

void MainViewTest::indicatorIsSquared_data()
{
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    // A rectangle becomes a square with the shorter side, kept centred. For "wide", 60 x 40
    // becomes 40 x 40 at x = 20 + (60 - 40) / 2 = 30. For "tall", 41 x 60 becomes 41 x 41 at y =
    // 30 + 19 / 2 = 39 under integer division.
    QTest::newRow("wide") << QRect(20, 30, 60, 40) << QRect(30, 30, 40, 40);
    QTest::newRow("tall") << QRect(20, 30, 41, 60) << QRect(20, 39, 41, 41);
    QTest::newRow("square") << QRect(5, 6, 50, 50) << QRect(5, 6, 50, 50);
}

void MainViewTest::indicatorIsSquared()
{
    QFETCH(QRect, before);
    QFETCH(QRect, after);

    // Both ways of resetting the indicator square the button. The form's
    // 50 x 50 minimum would hide the rule on rectangles this small.
    connButtonOf(view)->setMinimumSize(0, 0);
    connButtonOf(view)->setGeometry(before);
    // A failed serial connection is one way of resetting the indicator.
    view->CommunicationCheckout(SerialFailed);
    QCOMPARE(connButtonOf(view)->geometry(), after);

    connButtonOf(view)->setGeometry(before);
    // A device-closed reply (kind 1, sub 0) is the other.
    view->CommunicationData(ack(1, 0x00));
    QCOMPARE(connButtonOf(view)->geometry(), after);
}

void MainViewTest::replies_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("resetPending");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QList<QByteArray>>("writes"); // flags of the messages sent
    QTest::addColumn<bool>("closesLink");
    QTest::addColumn<QString>("indicator"); // label text; "sentinel": untouched
    QTest::addColumn<QString>("title");     // empty: no prompt
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");

    const QList<QByteArray> none;
    // Block 5's first value, 33, is later read back as the strip's music volume, which shows that
    // the pages were refreshed.
    const QByteArray block5 = downloadBlock(5, 32, bytes({33}));
    // Once the link is open, the view asks for block 1.
    QTest::newRow("link opened") << ack(1, 0x7F) << 0 << false << 1 << QList<QByteArray>{blockRequestFlag(1)}
                                 << false << "sentinel" << "" << "" << "";
    QTest::newRow("device closed the link") << ack(1, 0x00) << 0 << true << 1 << none << true
                                            << "设备已断开" << "" << "" << "";
    // Each of blocks 1 to 4 asks for the block after it, without a prompt and without touching the
    // indicator.
    for (int k = 1; k <= 4; ++k) {
        QTest::addRow("block %d", k) << downloadBlock(k, 90) << 0 << false << 1
                                     << QList<QByteArray>{blockRequestFlag(k + 1)} << false
                                     << "sentinel" << "" << "" << "";
    }
    // Only over the serial link does the end of the download set the indicator to its connected
    // text; over the network the indicator stays at "sentinel", yet the same prompt appears.
    QTest::newRow("download over serial") << block5 << 0 << false << 1 << none << false << "已连接"
                                          << "连接完成！" << "     设备连接完成！" << "done";
    QTest::newRow("download over network") << block5 << 0 << false << 2 << none << false
                                           << "sentinel" << "连接完成！" << "     设备连接完成！"
                                           << "done";
    // With a factory reset pending, the same block 5 brings the restore prompt instead of the
    // connect prompt.
    QTest::newRow("factory reset done") << block5 << 0 << true << 1 << none << false << "sentinel"
                                        << "恢复成功！" << "成功恢复出厂设置！" << "done";
    QTest::newRow("factory reset done, English")
        << block5 << 1 << true << 1 << none << false << "sentinel" << "Restore success！"
        << "succeed restore factory setting！" << "done";
    // A factory reset in a language other than 0 or 1 falls back to the English texts; a mode
    // recall in that language, in the row below, shows no prompt at all.
    QTest::newRow("factory reset done, other language")
        << block5 << 7 << true << 1 << none << false << "sentinel" << "Restore success！"
        << "succeed restore factory setting！" << "done";
    QTest::newRow("mode recalled") << ack(9, 2, 171) << 0 << false << 1 << none << false
                                   << "sentinel" << "調用完成！" << "調用模式完成！" << "done";
    QTest::newRow("mode recalled, English")
        << ack(9, 2, 171) << 1 << false << 1 << none << false << "sentinel" << "Load！"
        << "Load User Mode complete!" << "done";
    QTest::newRow("mode recalled, other language") << ack(9, 2, 171) << 7 << false << 1 << none
                                                   << false << "sentinel" << "" << "" << "";
    // During a reset, a recall answer shows no prompt; it asks for block 5 instead.
    QTest::newRow("mode recalled during a reset")
        << ack(9, 2, 171) << 0 << true << 1 << QList<QByteArray>{blockRequestFlag(5)} << false
        << "sentinel" << "" << "" << "";
    // A recall answer 71 bytes short of a complete one counts as no reply.
    QTest::newRow("mode recall cut short") << ack(9, 2, 100) << 0 << false << 1 << none << false
                                           << "sentinel" << "设备没反应了！" << kNoResponseText
                                           << "error";
    QTest::newRow("effect mode recalled") << ack(4, 0x1B, 10) << 0 << false << 1 << none << false
                                          << "sentinel" << "调用完成！" << "效果模式调用完成！"
                                          << "done";
    QTest::newRow("mode stored") << ack(0x12, 1) << 0 << false << 1 << none << false << "sentinel"
                                 << "保存完成！" << " 保存完成！" << "done";
    // A plain parameter acknowledgement sends nothing, closes nothing and shows nothing.
    QTest::newRow("parameter acknowledged") << ack(3, 4) << 0 << false << 1 << none << false
                                            << "sentinel" << "" << "" << "";
}

void MainViewTest::replies()
{
    QFETCH(QByteArray, chunk);
    QFETCH(int, language);
    QFETCH(bool, resetPending);
    QFETCH(int, linkType);
    QFETCH(QList<QByteArray>, writes);
    QFETCH(bool, closesLink);
    QFETCH(QString, indicator);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, icon);

    AllData::Language = language;
    AllData::FactoryResetPending = resetPending;
    CommunicationThread::getInstance()->linkType = linkType;
    // The connected look is set last, after the language, the reset flag and the link type, so a
    // row that leaves the indicator alone reads "sentinel".
    markConnected();
    QSignalSpy written(view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QSignalSpy closes(view, SIGNAL(CommunicationClose()));

    view->CommunicationData(chunk);

    // Only the flags are compared; the framed messages are not checked here.
    QList<QByteArray> flags;
    for (const QList<QVariant> &call : written)
        flags << call.at(0).toByteArray();
    QCOMPARE(flags, writes);
    QCOMPARE(closes.count(), closesLink ? 1 : 0);
    QCOMPARE(connLabelOf(view)->text(), indicator);
    if (indicator == QLatin1String("已连接")) {
        QCOMPARE(connButtonOf(view)->styleSheet(), kOn);
        QCOMPARE(connLabelOf(view)->styleSheet(), QString("color:#00EE00;"));
    } else if (indicator == QLatin1String("设备已断开")) {
        QCOMPARE(connButtonOf(view)->styleSheet(), kOff);
        QCOMPARE(connLabelOf(view)->styleSheet(), QString("color: rgb(255,140,0);"));
    }
    if (title.isEmpty()) {
        QCOMPARE(shown.count(), 0);
    } else {
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).title, title);
        QCOMPARE(shown.at(0).text, text);
        QCOMPARE(shown.at(0).icon, icon);
        // The prompt comes last: the indicator and the pages already show
        // what the reply brought while it waits for the user.
        QCOMPARE(shown.at(0).indicator, indicator);
    }
    // The block 5 chunk opens with 10 05, which tells it apart from the ack chunks.
    if (chunk.startsWith(bytes({0x10, 5}))) {
        QCOMPARE(stripOf(view)->slider(0)->value(), 33); // the pages were refreshed
        QCOMPARE(shown.at(0).musicVolume, 33);
    }
    // A complete mode recall shows its image at once (byte 0x0A: -11.0 dB on
    // the music table's first band); during a reset the pages wait for block 5.
    if (chunk.startsWith(bytes({0x35, 0x82, 9}))) {
        // Example: ack(9, 2, 171) is 175 bytes long, so with no reset pending the music gain shows
        // -11.0 dB; at 104 bytes, or during a reset, it stays at 0.0 dB.
        const bool complete = chunk.size() >= 175 && !resetPending;
        const QString gain = complete ? "-11.0dB" : "0.0dB";
        QCOMPARE(musicGainShown(), gain);
        if (!shown.isEmpty())
            QCOMPARE(shown.at(0).musicGain, gain);
    }
    // The effect page shows the recalled programme (the first echo panel's
    // first value).
    if (chunk.startsWith(bytes({0x35, 0x82, 4})))
        QCOMPARE(view->findChild<mode_effect1 *>()->slider(0)->value(), 10);
}

void MainViewTest::factoryResetRecallsAfterAPause()
{
    // The recall after the reset asks for the current mode, so mode 6 shows up as the flag's last
    // byte.
    AllData::CurrentMode = 6;
    QSignalSpy written(view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QElapsedTimer clock;
    clock.start();
    // The acknowledgement of a factory reset only sets the pending flag: nothing is sent and
    // nothing is shown until the pause runs out.
    view->CommunicationData(ack(8, 0xFF));
    QCOMPARE(AllData::FactoryResetPending, true);
    QCOMPARE(written.count(), 0);
    QCOMPARE(shown.count(), 0);
    // The pause is the view's single-shot timer, set to 800 ms; the clock
    // below can only tell that it is not much shorter.
    QTimer *pause = nullptr;
    // The pause is found as the one active timer among the view's direct children.
    for (QTimer *timer : view->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive())
            pause = timer;
    }
    QVERIFY(pause);
    QVERIFY(pause->isSingleShot());
    QCOMPARE(pause->interval(), 800);

    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, 3000);
    // 750 rather than 800 leaves room for the timer firing a little early.
    QVERIFY2(clock.elapsed() >= 750, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(written.at(0).at(0).toByteArray(), bytes({0x35, 0x82, 0x09, 6}));
    QCOMPARE(written.at(0).at(1).toByteArray(),
             QByteArray("\xA5t6093\x05\x09\x06\x10\x01\x08", 12));
}

void MainViewTest::secondPromptRewritesTheOpenOne()
{
    // The real modal loop: a status that arrives while a prompt is open is
    // handled inside it and rewrites that prompt.
    ModalHooks::reset();
    auto *dialog = view->findChild<PromptDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(dialog);
    QString titleInside;
    QString textInside;
    bool visibleInside = false;
    // The timer fires inside the first prompt's event loop, 50 ms after it starts. The second
    // status reuses the dialog that is already open, so exec reports a recursive call; that
    // warning is expected rather than failing the test.
    QTimer::singleShot(50, this, [&] {
        QTest::ignoreMessage(QtWarningMsg, "QDialog::exec: Recursive call detected");
        view->CommunicationCheckout(NetNoReply); // returns at once
        titleInside = dialog->windowTitle();
        textInside = dialog->findChild<QLabel *>("label")->text();
        visibleInside = dialog->isVisible();
        dialog->accept();
    });
    // This returns only after the timer has accepted the dialog.
    view->CommunicationCheckout(SerialFailed);

    QVERIFY(visibleInside);
    QCOMPARE(titleInside, QString("设备没反应了！"));
    QCOMPARE(textInside, QString("请检查网络状态以及设备状态，并重复当前操作以确保通讯正常！"));
    QVERIFY(!dialog->isVisible());
}

void MainViewTest::tabChangeSetsTheChannel()
{
    auto *tabs = view->findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->count(), 5);
    // Each tab holds its channel's equaliser page, with its chart registered
    // for that channel and its channel's parameter page.
    const char *pageClasses[] = {"Music", "Microphone", "Effect", "CentreOut", "SubwooferOut"};
    for (int k = 0; k < 5; ++k) {
        const QList<MainForm *> pages = tabs->widget(k)->findChildren<MainForm *>();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first()->objectName(), QString("widget_%1").arg(k));
        // The chart on each page must be the one registered in AllData::Charts for that channel.
        QCOMPARE(pages.first()->findChild<Chartview *>("widget_chart"), AllData::Charts[k]);
        QCOMPARE(pages.first()->findChild<QWidget *>("widget_change")
                     ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                     .first()
                     ->metaObject()
                     ->className(),
                 pageClasses[k]);
    }
    // Going to 4 and then back to 1 shows that CurrentChannel follows each change, not only the
    // last tab.
    tabs->setCurrentIndex(4);
    QCOMPARE(AllData::CurrentChannel, 4);
    tabs->setCurrentIndex(1);
    QCOMPARE(AllData::CurrentChannel, 1);
}

void MainViewTest::tabChangeLeavesNoButtonFocused_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("tab clicked") << false;
    QTest::newRow("Ctrl+Tab") << true;
}

// The user was typing in the music table and turns to the microphone tab: a
// Space pressed next must not reset the microphone's equaliser.
void MainViewTest::tabChangeLeavesNoButtonFocused()
{
    QFETCH(bool, byKeyboard);
    // Keyboard focus needs a shown, active window; without one, setFocus and the key events would
    // not land.
    view->show();
    QApplication::setActiveWindow(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    const Form1 *table = view->findChild<MainForm *>("widget_0")->findChild<Form1 *>();
    MyLineEdit *gain = bandWidgetLookup.gainEdit(0, table->ui);
    gain->setFocus();
    QCOMPARE(QApplication::focusWidget(), gain);

    auto *tabs = view->findChild<QTabWidget *>("tabWidget");
    if (byKeyboard) {
        // Ctrl+Tab is sent to the focused gain edit, as a user still typing in it would press it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    } else {
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(ChannelMic).center());
    }
    QCOMPARE(tabs->currentIndex(), int(ChannelMic));
    // No control of the new page holds the keyboard: the tab bar does.
    QCOMPARE(QApplication::focusWidget(), tabs->tabBar());

    // A marker value in the microphone's first gain: if Space pressed a focused button on the
    // page, the value would change.
    AllData::EqChannels[ChannelMic].gain[0] = 50;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(AllData::EqChannels[ChannelMic].gain[0], 50.0f);
    QCOMPARE(tabs->currentIndex(), int(ChannelMic));
}

void MainViewTest::stripRefreshRequestRefreshesPages()
{
    AllData::MicVolume = 47;
    // Channel c gets 10c + 5 tenths in band 1; for example, channel 2 gets 25, shown as "2.5dB".
    for (int channel = 0; channel < ChannelCount; ++channel)
        AllData::EqChannels[channel].gain[1] = float(10 * channel + 5);
    // The strip's signal alone must refresh the strip's own sliders and every page's table.
    emit stripOf(view)->refreshData();
    QCOMPARE(stripOf(view)->slider(1)->value(), 47);
    // Every tab's band table shows its own channel's record.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const Form1 *table = view->findChild<MainForm *>(QString("widget_%1").arg(channel))
                                 ->findChild<Form1 *>();
        QCOMPARE(bandWidgetLookup.gainEdit(1, table->ui)->text(),
                 QString("%1.5dB").arg(channel));
    }
}

void MainViewTest::retranslateFollowsTheTranslator()
{
    // retranslate runs while the English file is loaded; the texts it sets are checked after the
    // call has returned.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { view->retranslate(); }));

    auto *tabs = view->findChild<QTabWidget *>("tabWidget");
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    QCOMPARE(texts, QStringList({"Music", "MIC", "EFF", "CEN", "SUB"}));
    QCOMPARE(connLabelOf(view)->text(), QString("Not Connected"));
    auto *prompt = view->findChild<PromptDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(prompt->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(),
             QString("cancel"));
    for (MainForm *page : view->findChildren<MainForm *>()) {
        QWidget *panel = page->findChild<QWidget *>("widget_eq");
        QCOMPARE(panel->findChild<QPushButton *>("pushButton")->text(), QString("EQ-Reset"));
        QCOMPARE(panel->findChild<QLabel *>("label")->text(), QString("PEQ"));
    }
    // Five pages, so the loop above checked the reset button and the label of each of them.
    QCOMPARE(view->findChildren<MainForm *>().size(), 5);
}

void MainViewTest::modeTitleStandsClearOfTheButtons_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("title");
    QTest::newRow("Chinese") << ":/language/ch.qm" << "模式加载";
    QTest::newRow("English") << ":/language/en.qm" << "Download Mode";
}

void MainViewTest::modeTitleStandsClearOfTheButtons()
{
    // The strip inside the view, where the view's own panels surround it.
    QFETCH(QString, translation);
    QFETCH(QString, title);
    QVERIFY(withTranslation(translation, [&] { view->retranslate(); }));
    // The strip is laid out at a fixed window size, so the title's place is the same on each run.
    view->resize(1100, 666 - 27);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));

    auto *box = stripOf(view)->findChild<QGroupBox *>("groupBox");
    QCOMPARE(box->title(), title);
    // The option is filled in the way a group box fills it for painting, so the style gives back
    // the rectangle it draws the title into.
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.textAlignment = box->alignment();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                     QStyle::SC_GroupBoxLabel, box);
    QVERIFY(!label.isEmpty());
    QVERIFY(box->rect().contains(label));
    // No one of the eight mode buttons may overlap that rectangle, in either language.
    for (int mode = 1; mode <= 8; ++mode) {
        const QPushButton *button = stripOf(view)->modeButton(mode);
        const QRect inBox(button->mapTo(box, QPoint()), button->size());
        QVERIFY2(!inBox.intersects(label),
                 qPrintable(QStringLiteral("mode %1 at y %2, title %3..%4")
                                .arg(mode).arg(inBox.top()).arg(label.top()).arg(label.bottom())));
    }
}

PANEL_TEST_MAIN(MainViewTest)
#include "tst_mainview.moc"

// Every control of the pages and the strip, moved to both ends or given a
// few texts: whatever it changes in the image, the messages it sends mark,
// so an answer to a request sent before it (carrying the values from
// before) leaves the change alone, as the device does.
void MainViewTest::everyControlsMessageKeepsItsChange()
{
    // The connected look is set here because some controls may only send while connected.
    markConnected();
    // Every child that hands messages to the link, as the view watches them.
    const QByteArray sendSignal = SIGNAL(CommunicationWrite(QByteArray,QByteArray));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QObject *sender : view->findChildren<QObject *>()) {
        // SIGNAL() puts a one-character code in front of the signature, so indexOfSignal is given
        // the text from after it.
        if (sender->metaObject()->indexOfSignal(sendSignal.constData() + 1) >= 0)
            spies.emplace_back(new QSignalSpy(sender, sendSignal.constData()));
    }
    QVERIFY(spies.size() > 5);

    // Byte i becomes 1 once any action has changed image byte i; the checks after the walk use it.
    QByteArray reached(ImageLayout::Size, '\0');
    const auto check = [&](const QString &what, const std::function<void()> &act) {
        // Stops after the first failure, so one broken control does not bury the report under the
        // rest.
        if (QTest::currentTestFailed())
            return;
        for (auto &spy : spies)
            spy->clear();
        const QByteArray before = ImageLayout::build();
        act();
        const QByteArray after = ImageLayout::build();
        QByteArray marks;
        for (auto &spy : spies) {
            // Each message sent during the action marks the image bytes it sets.
            for (const QList<QVariant> &args : *spy)
                ImageLayout::markSetBy(args.at(0).toByteArray(), args.at(1).toByteArray(), marks);
        }
        for (int i = 0; i < ImageLayout::Size; ++i) {
            if (before.at(i) != after.at(i))
                reached[i] = 1;
        }
        // The image from before the action is read back as if it were the device's answer to an
        // older request, carrying the marks. Every byte must keep its new value, so a marked byte
        // is never overwritten by the stale answer.
        ImageLayout::read(before, 0, 0, ImageLayout::Size, {}, marks);
        const QByteArray answered = ImageLayout::build();
        for (int i = 0; i < ImageLayout::Size; ++i) {
            QVERIFY2(answered.at(i) == after.at(i),
                     qPrintable(QString("%1: image byte %2 went back from %3 to %4")
                                    .arg(what).arg(i).arg(int(uchar(after.at(i))))
                                    .arg(int(uchar(answered.at(i))))));
        }
    };

    // Whole numbers, a negative, decimals and a large frequency, so each edit is tried both inside
    // and outside its range.
    const QStringList texts{"0", "1", "3", "12", "100", "1000", "20000", "-6", "2.5", "0.3"};
    for (QWidget *w : view->findChildren<QWidget *>()) {
        const QString what = QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
        if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
            // Scroll bars only move views and change no value, so they are skipped.
            if (qobject_cast<QScrollBar *>(w))
                continue;
            check(what + " to its minimum", [slider] { slider->triggerAction(QAbstractSlider::SliderToMinimum); });
            check(what + " to its maximum", [slider] { slider->triggerAction(QAbstractSlider::SliderToMaximum); });
        } else if (qobject_cast<SwitchButton *>(w)) {
            // Two clicks, so a switch goes over and back and both directions are checked.
            for (int click = 1; click <= 2; ++click)
                check(what + " clicked", [w] { QTest::mouseClick(w, Qt::LeftButton); });
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // The strip's buttons connect, recall, open files and dialogs;
            // the title bar's move the window. The pages' switch things.
            if (stripOf(view)->isAncestorOf(w) || view->findChild<QWidget *>("widget_5")->isAncestorOf(w))
                continue;
            for (int click = 1; click <= 2; ++click)
                check(what + " clicked", [button] { QTest::mouseClick(button, Qt::LeftButton); });
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // Read-only edits cannot take typed text, so there is nothing to check.
            if (edit->isReadOnly())
                continue;
            for (const QString &text : texts) {
                check(what + " given " + text, [edit, text] {
                    edit->setText(text);
                    // Return commits the text, as the user would.
                    QTest::keyClick(edit, Qt::Key_Return);
                });
            }
        }
    }
    if (QTest::currentTestFailed())
        return;
    // The walk itself reached every single value of the image, each table
    // as far as its panel sets it, and each channel's bands.
    for (int at : {0, 40, 54, 55, 56, 57, 69, 70, 71, 83, 84, 85, 88, 128, 129, 130, 142, 149, 152,
                   161, 162, 164, 166, 168, 170})
        QVERIFY2(reached.at(at), qPrintable(QString("no control changed image byte %1").arg(at)));
}

// Edits the user makes while the connect download or a factory reset's
// recall is under way reach the device after the request, so its answer
// leaves them alone; what else it brings is read.
void MainViewTest::editsDuringTheDownloadOrTheResetRecallStand_data()
{
    QTest::addColumn<int>("block"); // 0: the reset's recall
    QTest::newRow("connect download, block 2") << 2;
    QTest::newRow("connect download, block 3") << 3;
    QTest::newRow("factory reset, its recall") << 0;
}

void MainViewTest::editsDuringTheDownloadOrTheResetRecallStand()
{
    QFETCH(int, block);
    QSignalSpy written(view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // The serial connected status sends the link-open request first.
    view->CommunicationCheckout(SerialConnected);
    QByteArray answer;
    if (block == 0) {
        // The reset acknowledgement is followed, after the pause, by the recall: two writes in
        // all.
        view->CommunicationData(ack(8, 0xFF));
        // The link open request, then the recall after the pause.
        QTRY_COMPARE_WITH_TIMEOUT(written.count(), 2, 3000);
        answer = ack(9, 2, 171);
    } else {
        view->CommunicationData(ack(1, 0x7F));
        for (int k = 1; k < block; ++k)
            view->CommunicationData(downloadBlock(k, 90));
        // Example for block 3: the link-open request, then requests for blocks 1, 2 and 3, making
        // 4 writes.
        QCOMPARE(written.count(), block + 1); // link open, blocks 1 to block
        // The answer carries 42 bytes of 0x0A, so any field it overwrites reads 10 per byte.
        answer = downloadBlock(block, 44, QByteArray(42, '\x0A'));
    }
    // These edits come after the request went out, so the answer must not undo them.
    AllData::MicLowCut = 77;    // image byte 128
    AllData::EchoHighCut = 1234; // bytes 164 and 165
    view->CommunicationData(answer);
    QCOMPARE(AllData::MicLowCut, 77);
    QCOMPARE(AllData::EchoHighCut, 1234);
    // The neighbours are the device's.
    if (block != 3)
        QCOMPARE(AllData::MicHCurve, 10);
    if (block != 2)
        QCOMPARE(AllData::ReverbLowCut, 0x0A0A);
}

// A short answer to a programme choice still ends that request: the next
// choice's answer fills the next choice's table.
void MainViewTest::shortProgrammeAnswerEndsItsRequest()
{
    view->CommunicationCheckout(SerialConnected);
    AllData::EffectMode = EchoPlusEcho;
    // A marker in the table of the programme that is current before the clicks.
    AllData::Effect2Values[0] = 3;
    view->refreshData();
    QTest::mouseClick(view->findChild<QPushButton *>("pushButton_Echo_Rev"), Qt::LeftButton);
    // Only three filler bytes: the answer is short, and it raises the no-reply prompt.
    view->CommunicationData(ack(4, 0x1B, 3));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).title, QString("设备没反应了！"));

    QTest::mouseClick(view->findChild<QPushButton *>("pushButton_Echo_Echo"), Qt::LeftButton);
    view->CommunicationData(ack(4, 0x1B, 10));
    // The second answer's first byte goes into Effect1Values, and Effect2Values keeps its marker.
    QCOMPARE(AllData::Effect1Values[0], 10);
    QCOMPARE(AllData::Effect2Values[0], 3);
}

// A short answer to a mode recall ends that request too: an edit made after
// it and before the next recall reached the device first, and the next
// recall's answer replaces it.
void MainViewTest::shortRecallAnswerEndsItsRequest()
{
    view->CommunicationCheckout(SerialConnected);
    QTest::mouseClick(stripOf(view)->modeButton(6), Qt::LeftButton);
    // 104 bytes: a recall cut short, which raises the no-reply prompt.
    view->CommunicationData(ack(9, 2, 100));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).title, QString("设备没反应了！"));

    AllData::MicLowCut = 77;
    QTest::mouseClick(stripOf(view)->modeButton(5), Qt::LeftButton);
    view->CommunicationData(ack(9, 2, 171));
    // The complete answer to mode 5 overwrites the edit with its filler byte, 0x0A, which is 10.
    QCOMPARE(AllData::MicLowCut, 10);
}
