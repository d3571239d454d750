// The main window: its form, the window commands, the exit question and the
// link-close message, and language changes.

#include "alldata.h"
#include "communicationthread.h"
#include "devicemessage.h"
#include "fakedevice.h"
#include "mainwindow.h"
#include "modalhooks.h"
#include "resourcebundle.h"
#include "title.h"
#include "messagelog.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void windowCommands_data();
    void windowCommands();
    void titleBarReachesWindow();
    void titlePullMovesWindow();
    void exitQuestionCancelled();
    void exitQuestionAccepted();
    void exitQuestionKeys();
    void exitWithDeviceWaitsForCloseMessage_data();
    void exitWithDeviceWaitsForCloseMessage();
    void languageChange_data();
    void languageChange();
    void failedLoadKeepsTranslations();

private:
    // The explicit length of 9 is needed because the literal holds a zero byte, and the plain
    // const char* constructor would stop at it; an accepted exit must emit exactly these bytes as
    // the frame.
    static QByteArray closeFrame() { return QByteArray("\xA5t6093\x02\x01\x00", 9); }
    // Four bytes, given by length for the same reason; this is the flag that travels beside
    // closeFrame in CommunicationWrite.
    static QByteArray closeFlag() { return QByteArray("\x35\x82\x01\x00", 4); }
    // Looks the text up in the QLabel context through whatever translators are installed, and
    // returns the source unchanged when none translates it, so the result shows which translation
    // is active.
    static QString translated(const char *source) { return QCoreApplication::translate("QLabel", source); }
    static int storedLanguage()
    {
        // The path is relative, so it resolves inside workDir once initTestCase has switched
        // there.
        QSettings settings("./translations/user.ini", QSettings::IniFormat);
        // The result is -1 while the key is absent, which init guarantees by deleting the file
        // before each test.
        return settings.value("config/language", -1).toInt();
    }

    // Working directory for the whole run; settings files written by language changes land here
    // instead of where the tests were started.
    QTemporaryDir workDir;
    QString startDir;
};

void TestMainWindow::initTestCase()
{
    initResourceBundle();
    // Otherwise closing the only window in an accepted exit would make the application quit in the
    // middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(workDir.isValid());
    startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));
}

void TestMainWindow::init()
{
    TestEnvironment::reset();
    // A language stored by an earlier row must not leak into the next one.
    QFile::remove("./translations/user.ini");
}

void TestMainWindow::cleanup()
{
    // The hooks capture locals of the finished test by reference, so they must not survive into
    // the next test.
    ModalHooks::reset();
}

void TestMainWindow::form()
{
    // Reset first, so that the family check below proves that constructing the window loads the
    // font, rather than an earlier test.
    AllData::IconFont = QFont();
    MainWindow w;
    QCOMPARE(w.objectName(), QString("MainWindow"));
    QCOMPARE(w.size(), QSize(1100, 666));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // A maximum height of zero keeps the status bar from taking any room.
    QCOMPARE(w.statusBar()->maximumHeight(), 0);
    // The model was initialised: the icon font is loaded and the
    // equaliser records hold their defaults.
    QCOMPARE(AllData::IconFont.family(), QString("iconfont"));
    QCOMPARE(AllData::EqChannels[4].freq[0], 63.0f);
    // The words beside an icon are set in a proportional face, like every
    // other text of the panel, not in a monospaced fallback.
    auto *save = w.findChild<QAbstractButton *>(QStringLiteral("pushButton_save"));
    QVERIFY(save);
    QCOMPARE(save->font().family(), QString("iconfont"));
    const QFontMetrics metrics(save->font());
    // In a monospaced face both strings advance equally; only a proportional face makes the four
    // narrow i's shorter than the four W's.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("iiii")) < metrics.horizontalAdvance(QStringLiteral("WWWW")));
    // The view fills the central widget through a margin-less stacked layout.
    auto *stack = qobject_cast<QStackedLayout *>(w.centralWidget()->layout());
    QVERIFY(stack);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->contentsMargins(), QMargins());
    QVERIFY(stack->widget(0)->findChild<Title *>());
}

void TestMainWindow::windowCommands_data()
{
    // For the "unknown" row, way 7 is expected to leave a maximised window maximised, so
    // windowChange must ignore that value.
    QTest::addColumn<bool>("startMaximised");
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("state");
    QTest::newRow("minimise") << false << int(WayMinimize) << int(Qt::WindowMinimized);
    QTest::newRow("maximise") << false << int(WayMaximize) << int(Qt::WindowMaximized);
    QTest::newRow("normal") << true << int(WayNormal) << int(Qt::WindowNoState);
    QTest::newRow("unknown") << true << 7 << int(Qt::WindowMaximized);
}

void TestMainWindow::windowCommands()
{
    QFETCH(bool, startMaximised);
    QFETCH(int, way);
    QFETCH(int, state);
    MainWindow w;
    if (startMaximised)
        w.showMaximized();
    else
        w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.windowChange(way);
    // Only the minimised and maximised bits are compared, so other state flags cannot affect the
    // result; the normal row expects 0.
    QCOMPARE(int(w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), state);
    // Even a minimised window stays visible rather than being hidden.
    QVERIFY(w.isVisible());
}

void TestMainWindow::titleBarReachesWindow()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The title's maximise button toggles: the first click maximises and the second restores.
    auto *maximise = w.findChild<Title *>()->findChild<QAbstractButton *>("pushButton_Max");
    QTest::mouseClick(maximise, Qt::LeftButton);
    QVERIFY(w.isMaximized());
    QTest::mouseClick(maximise, Qt::LeftButton);
    QVERIFY(!w.isMaximized());

    int asked = 0;
    // The comma expression counts the call and then returns 1, the answer that keeps the program
    // open, so the close button only asks the question.
    ModalHooks::messageBoxHook = [&](const MessageBoxRequest &) { return ++asked, 1; };
    QTest::mouseClick(w.findChild<Title *>()->findChild<QAbstractButton *>("pushButton_Close"),
                      Qt::LeftButton);
    QCOMPARE(asked, 1);
    QVERIFY(w.isVisible());
}

void TestMainWindow::titlePullMovesWindow()
{
    MainWindow w;
    w.move(100, 120);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The starting point is read after showing, because the window system may not honour move(100,
    // 120) exactly.
    const QPoint before = w.frameGeometry().topLeft();
    emit w.findChild<Title *>()->titlePull(QPoint(7, -5));
    // The window moves by exactly the pulled delta, (7, -5).
    QCOMPARE(w.frameGeometry().topLeft(), before + QPoint(7, -5));
}

void TestMainWindow::exitQuestionCancelled()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy sent(&w, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    MessageBoxRequest asked;
    ModalHooks::messageBoxHook = [&](const MessageBoxRequest &r) {
        asked = r;
        return 1;
    };
    // close() returns false because the window ignored its close event once the answer was 1.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(asked.parent, &w);
    QCOMPARE(asked.title, QString::fromUtf8("系统"));
    QCOMPARE(asked.text, QString::fromUtf8("\n你确定要退出系统？\n"));
    QCOMPARE(asked.buttons, (QStringList{QString::fromUtf8("确定"), QString::fromUtf8("取消")}));
    // Index 1 is "取消", so it is the default; -1 binds no button to Esc, which exitQuestionKeys
    // confirms on the real box.
    QCOMPARE(asked.defaultButton, 1);
    QCOMPARE(asked.escapeButton, -1);
}

void TestMainWindow::exitQuestionAccepted()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy sent(&w, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // Answer 0, the first button, accepts the exit.
    ModalHooks::messageBoxHook = [](const MessageBoxRequest &) { return 0; };
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    // One write, carrying closeFlag as the first argument and closeFrame as the second.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toByteArray(), closeFlag());
    QCOMPARE(sent.at(0).at(1).toByteArray(), closeFrame());
}

void TestMainWindow::exitQuestionKeys()
{
    // The real box: Esc does not answer it, Enter picks the default "取消".
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString title, text;
    QStringList buttons;
    bool stillOpenAfterEsc = false;
    // close() blocks in the modal box's own loop; this timer fires inside that loop and finds the
    // box as the active modal widget. If no box is found, it gives up and the 3-second timer
    // decides the outcome.
    QTimer::singleShot(100, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        QTest::keyClick(box, Qt::Key_Escape);
        // Esc is checked after a pause, then Return triggers the default "取消", so close() returns
        // false.
        QTimer::singleShot(100, [&, box] {
            stillOpenAfterEsc = box->isVisible();
            QTest::keyClick(box, Qt::Key_Return);
        });
    });
    // Never hang on a box the keys failed to close.
    QTimer::singleShot(3000, [] {
        // Ending the box lets close() return, so that a failure shows in the checks below instead
        // of hanging the run.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(0);
    });
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QVERIFY(stillOpenAfterEsc);
    QCOMPARE(title, QString::fromUtf8("系统"));
    QCOMPARE(text, QString::fromUtf8("\n你确定要退出系统？\n"));
    // Only membership is checked, because the box may lay its buttons out in an order of its own.
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons.contains(QString::fromUtf8("确定")));
    QVERIFY(buttons.contains(QString::fromUtf8("取消")));
}

void TestMainWindow::exitWithDeviceWaitsForCloseMessage_data()
{
    QTest::addColumn<int>("replyDelayMs");
    QTest::addColumn<bool>("busy"); // a message in flight and another waiting

    QTest::newRow("an idle link") << 0 << false;
    // The message in flight is re-sent while the device takes its time; that
    // is not the close message leaving, and neither of the two holds it up.
    QTest::newRow("a slow device, busy") << 400 << true;
}

void TestMainWindow::exitWithDeviceWaitsForCloseMessage()
{
    QFETCH(int, replyDelayMs);
    QFETCH(bool, busy);

    FakeDevice device;
    // The port lister returns only the fake device's terminal, so init connects there; the wait
    // allows up to 5 s for the connection.
    QVERIFY(device.start());
    CommunicationThread *link = CommunicationThread::getInstance();
    const QString port = device.ptyPath();
    CommunicationThread::setPortLister([port] { return QStringList{port}; });
    QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection, Q_ARG(int, 1));
    QTRY_VERIFY_WITH_TIMEOUT(link->connected, 5000);
    // The delay is set only after connecting, so that the handshake is not slowed.
    device.setReplyDelay(replyDelayMs);

    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const DeviceMessage inFlight = DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 20);
    const DeviceMessage waiting = DeviceMessage::byteValue(GroupMic, MicItemVolume, 20);
    if (busy) {
        emit w.CommunicationWrite(inFlight.flag, inFlight.frame);
        // The device must have received the first message before the second is queued, giving one
        // message in flight and one waiting.
        QTRY_VERIFY(device.received().contains(inFlight.frame));
        emit w.CommunicationWrite(waiting.flag, waiting.frame);
    }
    ModalHooks::messageBoxHook = [](const MessageBoxRequest &) { return 0; };
    QAtomicInt closeWritten;
    // A direct connection runs the lambda in the thread that writes, at the moment of writing; the
    // atomic makes that cross-thread store visible here.
    const QMetaObject::Connection written = connect(
        link, &CommunicationThread::FrameWritten, link,
        [&closeWritten](const QByteArray &frame) {
            if (frame == closeFrame())
                closeWritten.storeRelaxed(1);
        },
        Qt::DirectConnection);
    QVERIFY(w.close());
    // The message has left by the time the window lets the program end.
    QCOMPARE(closeWritten.loadRelaxed(), 1);
    disconnect(written);
    QTRY_VERIFY(device.received().contains(closeFrame()));
    // The waiting message never reaches the device.
    QVERIFY(!device.received().contains(waiting.frame));

    // Blocks until Close has run in the link's thread, so no port is still open when the next test
    // starts.
    QMetaObject::invokeMethod(link, "Close", Qt::BlockingQueuedConnection);
    CommunicationThread::setPortLister([] { return QStringList(); }); // never the machine's own ports
}

void TestMainWindow::languageChange_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("mode2");
    QTest::addColumn<QString>("musicTab"); // once the language-change event is handled
    // Starting from English: 0 switches to the Chinese file, 1 reloads the
    // English one, 7 has no file and keeps what is installed.
    QTest::newRow("Chinese") << 0 << QString::fromUtf8("取消") << QString::fromUtf8("唱將")
                             << QString::fromUtf8("音乐");
    QTest::newRow("English") << 1 << "cancel" << "MODE\n2" << "Music";
    QTest::newRow("no such language") << 7 << "cancel" << "MODE\n2" << "Music";
}

void TestMainWindow::languageChange()
{
    QFETCH(int, language);
    QFETCH(QString, cancel);
    QFETCH(QString, mode2);
    QFETCH(QString, musicTab);
    // Parented to qApp; English is installed first so every row starts from it.
    auto *english = new QTranslator(qApp);
    QVERIFY(english->load(":/language/en.qm"));
    QApplication::installTranslator(english);
    MainWindow w;
    // The window is told which translator is installed so that LanguageChange can replace it.
    w.setTranslator(english);
    QCoreApplication::processEvents(); // the event of the install above

    // Captures debug lines while in scope; exactly one, "selected: N", is expected.
    MessageLog log(MessageLog::DebugLines);
    w.LanguageChange(language);
    QCOMPARE(log.lines(), QStringList{QString("selected: %1").arg(language)});
    // Translations switch at once, but the tab text only changes after the language-change event
    // is processed below.
    QCOMPARE(translated("取消"), cancel);
    QCOMPARE(translated("唱将"), mode2);
    // The choice is stored even for 7, which has no file.
    QCOMPARE(storedLanguage(), language);
    // The window retranslates the interface when Qt reports the change.
    QCoreApplication::processEvents();
    QCOMPARE(w.findChild<QTabWidget *>("tabWidget")->tabText(0), musicTab);
    // Whichever translator the window ends with is removed and deleted, so the next row starts
    // from English again.
    QApplication::removeTranslator(w.currentTranslator());
    delete w.currentTranslator();
}

void TestMainWindow::failedLoadKeepsTranslations()
{
    auto *english = new QTranslator(qApp);
    QVERIFY(english->load(":/language/en.qm"));
    QApplication::installTranslator(english);
    MainWindow w;
    w.setTranslator(english);

    // Take the translation files away, so that loading Chinese fails.
    Q_CLEANUP_RESOURCE(language);
    QVERIFY(!QFile::exists(":/language/ch.qm"));
    MessageLog log(MessageLog::DebugLines);
    w.LanguageChange(0);
    QCOMPARE(log.lines(), QStringList{"selected: 0"});
    Q_INIT_RESOURCE(language);

    // After the failed load the English translator stays in place, yet 0 is still stored as the
    // chosen language.
    QCOMPARE(w.currentTranslator(), english);
    QCOMPARE(translated("取消"), QString("cancel"));
    QCOMPARE(storedLanguage(), 0);
    QApplication::removeTranslator(english);
    // The translator is deleted now rather than with qApp at exit, so it cannot affect later
    // tests.
    delete english;
}

PANEL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
