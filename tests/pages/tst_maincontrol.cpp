// The control strip: volumes, mutes and maxima, mode recall, the connect
// button and indicator, saving and loading parameter files, language.

#include "alldata.h"
#include "communicationthread.h"
#include "filesizelimit.h"
#include "hslider.h"
#include "imagelayout.h"
#include "linkconnection.h"
#include "maincontrol.h"
#include "messagelog.h"
#include "modalhooks.h"
#include "mylineedit.h"
#include "pagetestsupport.h"
#include "resourcebundle.h"
#include "savetodevicesdialog.h"
#include "squarecentred.h"
#include "systemcontrol.h"
#include "testmain.h"
#include "translation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QValidator>
#include <QtTest>

#include <memory>

namespace {

// Holds the title and label text of one dialog caught by the dialog hook, so tests can check what
// the user would have been told.
struct Prompt {
    QString title;
    QString text;
};

// The flag that the recorded message of a loaded image must carry; tests compare it byte for byte.
const QByteArray ImageFlag("\x35\x82\x13\xD5", 4);

} // namespace

// The fixture rebuilds the strip, a spy on its write signal and the lists of caught prompts and
// message boxes before every test function and data row. One temporary directory, shared by the
// whole case, holds the files that the save and load tests write.
class TestMainControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refreshShowsWithoutSending_data();
    void refreshShowsWithoutSending();
    void sliderAboveMaximumSnapsBack();
    void typedVolume_data();
    void typedVolume();
    void leavingATypedFieldSendsAgain();
    void muteAndRestore();
    void restoreStaysUnderANewMaximum();
    void loweredMaximumClampsWithoutSending();
    void settingsAreTheStrips();
    void modeRecall();
    void modeRecallWhileConnectedWaitsForTheDevice();
    void connectStartsTheSerialLink();
    void connectWhileConnectedDisconnects();
    void connectOverNetworkDoesNothing();
    void fileCommandsNeedALink_data();
    void fileCommandsNeedALink();
    void cancelledFileDialogs_data();
    void cancelledFileDialogs();
    void saveAndLoadRoundTrip();
    void saveThatCannotBeWritten();
    void failedSaveKeepsTheOldFile();
    void saveAsksBeforeReplacingTheSuffixedFile_data();
    void saveAsksBeforeReplacingTheSuffixedFile();
    void loadFile_data();
    void loadFile();
    void loadWhenTheLinkDropsDuringTheDialog();
    void squareCentred_data();
    void squareCentred();
    void connectIndicator();
    void modeGroupFramesItsButtons();
    void retranslateFollowsTheLanguage();
    void accessorsAndOwnedDialogs();

private:
    // These look children up by object name and return null when no child matches.
    QPushButton *button(const char *name) const { return strip->findChild<QPushButton *>(name); }
    QLabel *label(const char *name) const { return strip->findChild<QLabel *>(name); }
    // Turns the spy's recorded CommunicationWrite arguments into SentMessage values that can be
    // compared.
    QList<SentMessage> sent() const { return sentMessages(*writes); }
    // The default answer is Accepted; a test that needs another answer passes its own result or
    // installs its own hook.
    void answerPrompts(int result = QDialog::Accepted);
    QString writeFile(const QString &name, const QByteArray &bytes);
    SystemControl *openSettings();

    // Held by unique_ptr so that init can build a fresh strip and cleanup can destroy it in a set
    // order.
    std::unique_ptr<MainControl> strip;
    std::unique_ptr<QSignalSpy> writes;
    // Filled by the dialog hook that answerPrompts installs; messages is filled by the message-box
    // hook installed in init.
    QList<Prompt> prompts;
    QList<MessageBoxRequest> messages;
    // Removed, with everything written in it, when the fixture is destroyed after the last test.
    QTemporaryDir dir;
};

void TestMainControl::initTestCase()
{
    initResourceBundle();
    // A failure in initTestCase skips every test function, so the file tests never run against a
    // directory that could not be created.
    QVERIFY(dir.isValid());
}

void TestMainControl::init()
{
    // The environment is reset first, so the new strip is built from the reset model.
    TestEnvironment::reset();
    strip = std::make_unique<MainControl>();
    // The spy is attached after construction, so it records only the writes the test itself
    // causes.
    writes = std::make_unique<QSignalSpy>(strip.get(), &MainControl::CommunicationWrite);
    prompts.clear();
    messages.clear();
    // By default every caught dialog is recorded and accepted without being shown.
    answerPrompts();
    // Message boxes are recorded and answered with 0, so no real modal loop blocks the test.
    ModalHooks::messageBoxHook = [this](const MessageBoxRequest &request) {
        messages << request;
        return 0;
    };
}

void TestMainControl::cleanup()
{
    // The hooks are cleared so that no lambda capturing a finished test's locals stays installed
    // for the next test.
    ModalHooks::reset();
    // The spy is dropped before the strip it watches.
    writes.reset();
    strip.reset();
    // Whatever the link was asked to do has finished.
    onLink([] {});
}

void TestMainControl::answerPrompts(int result)
{
    // result is captured by value, so the hook stays valid after answerPrompts returns.
    ModalHooks::dialogHook = [this, result](QDialog *dialog) {
        const QLabel *text = dialog->findChild<QLabel *>(QStringLiteral("label"));
        // A dialog with no child named "label" is recorded with an empty text.
        prompts << Prompt{dialog->windowTitle(), text ? text->text() : QString()};
        return result;
    };
}

QString TestMainControl::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Returns an empty path if the file cannot be opened or fewer bytes are written than given;
    // callers check isEmpty before using the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Modes 3 and 8 must mark exactly one button; 0 and 9 lie outside 1..8 and must mark none.
void TestMainControl::refreshShowsWithoutSending_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("mode 3") << 3;
    QTest::newRow("mode 8") << 8;
    QTest::newRow("mode 0 marks none") << 0;
    QTest::newRow("mode 9 marks none") << 9;
}

void TestMainControl::refreshShowsWithoutSending()
{
    QFETCH(int, mode);
    AllData::MusicVolume = 35;
    AllData::MicVolume = 0;
    AllData::EffectVolume = 80;
    AllData::CurrentMode = mode;
    strip->refresh();

    // The microphone column at 0 checks the muted icon, and the other two columns check the
    // sounding one.
    const int volumes[] = {35, 0, 80};
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(strip->slider(c)->value(), volumes[c]);
        QCOMPARE(strip->lineEdit(c)->text(), QString::number(volumes[c]));
        // The mute button shows one of two icon-font glyphs, chosen by whether that column's
        // volume is zero.
        QCOMPARE(strip->muteButton(c)->text(), QString(QChar(volumes[c] ? 0xE60E : 0xE54B)));
        QCOMPARE(strip->muteButton(c)->font().family(), AllData::IconFont.family());
    }
    // Every mode button's style is checked, so a selection left over from another mode would fail.
    for (int m = 1; m <= 8; ++m)
        QCOMPARE(strip->modeButton(m)->styleSheet(),
                 m == mode ? AllData::StyleSelected : AllData::StyleNormal);
    // refresh only shows the model; it must not emit CommunicationWrite.
    QVERIFY(writes->isEmpty());

    // Once more with the same model: nothing changes, nothing is sent.
    strip->lineEdit(0)->setText(QStringLiteral("typed"));
    strip->refresh();
    // The typed text survives, so refresh does not rewrite a field whose model value has not
    // changed.
    QCOMPARE(strip->lineEdit(0)->text(), QStringLiteral("typed"));
    QVERIFY(writes->isEmpty());
}

// With a maximum of 60, a move to 70 puts the slider back at 30 and the model keeps 30.
void TestMainControl::sliderAboveMaximumSnapsBack()
{
    AllData::MusicMaxVolume = 60;
    AllData::MusicVolume = 30;
    strip->refresh();
    strip->slider(0)->setValue(70);
    QCOMPARE(strip->slider(0)->value(), 30);
    QCOMPARE(AllData::MusicVolume, 30);
    QCOMPARE(strip->lineEdit(0)->text(), QStringLiteral("30"));
    // The rejected move still sends one message, and it carries the kept value 30, not the 70 that
    // was asked for.
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(2, 6, 30)});

    // Within the maximum a move stores, shows and sends.
    writes->clear();
    strip->slider(0)->setValue(60);
    QCOMPARE(AllData::MusicVolume, 60);
    QCOMPARE(strip->lineEdit(0)->text(), QStringLiteral("60"));
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(2, 6, 60)});
}

// Each row gives a column, the typed text, the volume expected afterwards and whether a message is
// sent. Every column starts at 30 with a maximum of 60: music 70 is over the maximum and stays at
// 30 with nothing sent; 40 lies within; 60 equals the maximum and is accepted; effect 0 is
// accepted and switches to the muted icon.
void TestMainControl::typedVolume_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("sends");

    QTest::newRow("music above maximum") << 0 << "70" << 30 << false;
    QTest::newRow("music within") << 0 << "40" << 40 << true;
    QTest::newRow("microphone at maximum") << 1 << "60" << 60 << true;
    QTest::newRow("effect to 0") << 2 << "0" << 0 << true;
}

void TestMainControl::typedVolume()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, volume);
    QFETCH(bool, sends);
    // These pointer tables reach the model's globals by column, so one body can drive all three
    // strips.
    int *volumes[] = {&AllData::MusicVolume, &AllData::MicVolume, &AllData::EffectVolume};
    int *maxima[] = {&AllData::MusicMaxVolume, &AllData::MicMaxVolume, &AllData::EffectMaxVolume};
    // Group and item numbers expected in each column's message, indexed in the same way as the
    // pointer tables.
    const int groups[] = {2, 3, 4};
    const int items[] = {6, 7, 26};
    *volumes[column] = 30;
    *maxima[column] = 60;
    strip->refresh();

    strip->lineEdit(column)->setText(typed);
    QTest::keyClick(strip->lineEdit(column), Qt::Key_Return);

    QCOMPARE(*volumes[column], volume);
    QCOMPARE(strip->slider(column)->value(), volume);
    QCOMPARE(strip->lineEdit(column)->text(), QString::number(volume));
    QCOMPARE(strip->muteButton(column)->text(), QString(QChar(volume ? 0xE60E : 0xE54B)));
    // Unlike a slider move, a typed value above the maximum sends nothing at all.
    QCOMPARE(sent(), sends ? QList<SentMessage>{byteValueMessage(groups[column], items[column], volume)}
                           : QList<SentMessage>());
}

void TestMainControl::leavingATypedFieldSendsAgain()
{
    // The helper types the text and presses Return in the field; it reports failure through its
    // bool result.
    QVERIFY(typeAndReturn(strip.get(), strip->lineEdit(0), QStringLiteral("40")));
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(2, 6, 40)});

    // The field keeps the plain number, so leaving it applies it once more.
    strip->lineEdit(1)->setFocus();
    // Focus changes are delivered through the event loop, so the test polls until the second field
    // has focus.
    QTRY_VERIFY(strip->lineEdit(1)->hasFocus());
    QCOMPARE(sent(), QList<SentMessage>({byteValueMessage(2, 6, 40), byteValueMessage(2, 6, 40)}));
}

// Traced: 35, then a click mutes to 0 with the muted icon, then a click restores 35. Exactly two
// messages go out, for 0 and then 35.
void TestMainControl::muteAndRestore()
{
    AllData::MusicVolume = 35;
    strip->refresh();

    strip->muteButton(0)->click();
    QCOMPARE(AllData::MusicVolume, 0);
    QCOMPARE(strip->lineEdit(0)->text(), QStringLiteral("0"));
    QCOMPARE(strip->slider(0)->value(), 0);
    QCOMPARE(strip->muteButton(0)->text(), QString(QChar(0xE54B)));

    strip->muteButton(0)->click();
    QCOMPARE(AllData::MusicVolume, 35);
    QCOMPARE(strip->lineEdit(0)->text(), QStringLiteral("35"));
    QCOMPARE(strip->slider(0)->value(), 35);
    QCOMPARE(strip->muteButton(0)->text(), QString(QChar(0xE60E)));
    QCOMPARE(sent(), QList<SentMessage>({byteValueMessage(2, 6, 0), byteValueMessage(2, 6, 35)}));

    // A move after muting forgets the muted volume: the next click mutes.
    strip->muteButton(0)->click();
    // Here the mute had saved 35; moving the slider to 10 discards that saved value, so the next
    // click mutes to 0 instead of restoring 35.
    strip->slider(0)->setValue(10);
    writes->clear();
    strip->muteButton(0)->click();
    QCOMPARE(AllData::MusicVolume, 0);
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(2, 6, 0)});

    // So does a typed volume.
    strip->slider(0)->setValue(30);
    strip->muteButton(0)->click();
    strip->lineEdit(0)->setText(QStringLiteral("12"));
    QTest::keyClick(strip->lineEdit(0), Qt::Key_Return);
    writes->clear();
    strip->muteButton(0)->click();
    QCOMPARE(AllData::MusicVolume, 0);
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(2, 6, 0)});

    // Muting at 0 saves 0, so the next click mutes again.
    strip->slider(0)->setValue(5);
    strip->slider(0)->setValue(0);
    strip->muteButton(0)->click();
    writes->clear();
    strip->muteButton(0)->click();
    QCOMPARE(AllData::MusicVolume, 0);
    QCOMPARE(strip->muteButton(0)->text(), QString(QChar(0xE54B)));
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(2, 6, 0)});
}

// Traced: effect at 50 is muted, so 50 is saved. The maximum then drops to 20, and the restore
// click gives 20 rather than 50 and sends 20 with group 4 and item 26.
void TestMainControl::restoreStaysUnderANewMaximum()
{
    AllData::EffectVolume = 50;
    strip->refresh();
    strip->muteButton(2)->click();
    AllData::EffectMaxVolume = 20;
    // The strip is told of the new maximum through Max_VOL_Change, which the test calls after
    // setting the model value.
    strip->Max_VOL_Change(2);
    writes->clear();

    strip->muteButton(2)->click();
    QCOMPARE(AllData::EffectVolume, 20);
    QCOMPARE(strip->slider(2)->value(), 20);
    QCOMPARE(strip->lineEdit(2)->text(), QStringLiteral("20"));
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(4, 26, 20)});
}

// Traced: microphone 50 with a new maximum of 20 drops to 20 in the model, slider and field; music
// 10 is under its maximum of 20 and stays. Clamping sends nothing.
void TestMainControl::loweredMaximumClampsWithoutSending()
{
    AllData::MicVolume = 50;
    AllData::MusicVolume = 10;
    strip->refresh();
    AllData::MicMaxVolume = 20;
    AllData::MusicMaxVolume = 20;
    strip->Max_VOL_Change(1);
    strip->Max_VOL_Change(0);
    QCOMPARE(AllData::MicVolume, 20);
    QCOMPARE(strip->slider(1)->value(), 20);
    QCOMPARE(strip->lineEdit(1)->text(), QStringLiteral("20"));
    QCOMPARE(AllData::MusicVolume, 10); // already under its maximum
    QVERIFY(writes->isEmpty());

    // A volume the device reported above its maximum is clamped as well.
    AllData::EffectMaxVolume = 70;
    AllData::EffectVolume = 75;
    // refresh shows 75 even though the maximum is 70. Raising the maximum to 75 and then lowering
    // it to 70 must bring the volume down to 70, still without sending.
    strip->refresh();
    AllData::EffectMaxVolume = 75;
    strip->Max_VOL_Change(2);
    AllData::EffectMaxVolume = 70;
    strip->Max_VOL_Change(2);
    QCOMPARE(AllData::EffectVolume, 70);
    QCOMPARE(strip->slider(2)->value(), 70);
    QVERIFY(writes->isEmpty());
}

// The temporary hook records the dialog and rejects it, so the modal run returns at once. The
// recording hook is put back before returning, so the lambda holding a reference to opened does
// not outlive it. qobject_cast gives null if nothing opened or if the dialog was not a
// SystemControl.
SystemControl *TestMainControl::openSettings()
{
    QDialog *opened = nullptr;
    ModalHooks::dialogHook = [&](QDialog *dialog) { return opened = dialog, int(QDialog::Rejected); };
    button("pushButton_systemSet")->click();
    answerPrompts();
    return qobject_cast<SystemControl *>(opened);
}

void TestMainControl::settingsAreTheStrips()
{
    AllData::MicMaxVolume = 70;
    AllData::MicPowerOnVolume = 10;
    AllData::MicVolume = 50;
    // The pointer is used after its modal run has returned, so the strip keeps this settings
    // dialog alive.
    SystemControl *settings = openSettings();
    QVERIFY(settings);

    // The strip's refresh fills its settings too.
    strip->refresh();
    // Settings slider 1 shows the microphone maximum of 70, and field 4 shows the power-on volume
    // of 10.
    QCOMPARE(settings->slider(1)->value(), 70);
    QCOMPARE(settings->lineEdit(4)->text(), QStringLiteral("10"));

    // A maximum lowered there holds the strip's volume under it; the strip
    // sends nothing of its own.
    settings->slider(1)->setValue(20);
    QCOMPARE(AllData::MicVolume, 20);
    QCOMPARE(strip->slider(1)->value(), 20);
    QCOMPARE(strip->lineEdit(1)->text(), QStringLiteral("20"));
    QVERIFY(writes->isEmpty());

    // The strip's language change reaches them as well.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { strip->retranslate(); }));
    QCOMPARE(settings->windowTitle(), QStringLiteral("System Set"));
}

void TestMainControl::modeRecall()
{
    strip->refresh();
    // Captures the debug lines written while it exists; the click must log exactly one language
    // line, with the value 0.
    MessageLog log(MessageLog::DebugLines);
    strip->modeButton(3)->click();
    QCOMPARE(log.lines().filter(QStringLiteral("AllData::Language")),
             QStringList{QStringLiteral("AllData::Language 0")});
    QCOMPARE(AllData::CurrentMode, 3);
    QVERIFY(!AllData::CommandPending); // no device: nothing to wait for
    // The expected flag and frame are compared literally, byte for byte, with the single recorded
    // write.
    const SentMessage recall{QByteArray("\x35\x82\x09\x03", 4),
                             QByteArray("\xA5t6093\x05\x09\x03\x10\x01\x08", 12)};
    QCOMPARE(sent(), QList<SentMessage>{recall});
    for (int m = 1; m <= 8; ++m)
        QCOMPARE(strip->modeButton(m)->styleSheet(),
                 m == 3 ? AllData::StyleSelected : AllData::StyleNormal);

    // The chosen mode again: nothing.
    strip->modeButton(3)->click();
    // Clicking the selected mode again sends nothing, so the count stays at 1.
    QCOMPARE(writes->size(), 1);
}

// With a serial link open, the click leaves a command pending. While it is pending, a click on
// mode 6 is ignored: the mode stays 5 and only one write is recorded.
void TestMainControl::modeRecallWhileConnectedWaitsForTheDevice()
{
    Connection connection;
    QVERIFY(connection.openSerial());
    strip->modeButton(5)->click();
    QVERIFY(AllData::CommandPending);
    QCOMPARE(AllData::CurrentMode, 5);

    strip->modeButton(6)->click();
    QCOMPARE(AllData::CurrentMode, 5);
    QCOMPARE(writes->size(), 1);
    const QByteArray frame("\xA5t6093\x05\x09\x05\x10\x01\x08", 12);
    // Delivery to the test device is not immediate, so the test polls until the frame arrives.
    QTRY_VERIFY(connection.device.received().contains(frame));
}

// With no link, the connect button emits CommunicationStart with 1, marks a command pending, and
// shows the waiting text and colour together with the off image.
void TestMainControl::connectStartsTheSerialLink()
{
    QSignalSpy starts(strip.get(), &MainControl::CommunicationStart);
    button("pushButton_conn")->click();
    QVERIFY(AllData::CommandPending);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).at(0).toInt(), 1);
    QCOMPARE(label("label_conn")->text(), QStringLiteral("请稍后......"));
    QCOMPARE(label("label_conn")->styleSheet(), QStringLiteral("color: rgb(255,140,0);"));
    QCOMPARE(button("pushButton_conn")->styleSheet(),
             QStringLiteral("border-image: url(:/Image/img/off.png);"));

    // Busy until the main view has the outcome.
    button("pushButton_conn")->click();
    QCOMPARE(starts.size(), 1);
    QVERIFY(writes->isEmpty());
}

// With a serial link already open, the button sends the close message instead of starting a link,
// and the test device must receive its frame.
void TestMainControl::connectWhileConnectedDisconnects()
{
    Connection connection;
    QVERIFY(connection.openSerial());
    QSignalSpy starts(strip.get(), &MainControl::CommunicationStart);
    button("pushButton_conn")->click();
    QVERIFY(AllData::CommandPending);
    QVERIFY(starts.isEmpty());
    const SentMessage close{QByteArray("\x35\x82\x01\x00", 4), QByteArray("\xA5t6093\x02\x01\x00", 9)};
    QCOMPARE(sent(), QList<SentMessage>{close});
    QTRY_VERIFY(connection.device.received().contains(close.frame));
}

// Over a network link the button does nothing visible or sent: no command pending, no start, no
// write, and the label is unchanged.
void TestMainControl::connectOverNetworkDoesNothing()
{
    Connection connection;
    QVERIFY(connection.openNetwork());
    QSignalSpy starts(strip.get(), &MainControl::CommunicationStart);
    const QString before = label("label_conn")->text();
    button("pushButton_conn")->click();
    QVERIFY(!AllData::CommandPending);
    QVERIFY(starts.isEmpty());
    QVERIFY(writes->isEmpty());
    QCOMPARE(label("label_conn")->text(), before);
}

// Each row gives the button and the title of the prompt it must show when there is no link.
void TestMainControl::fileCommandsNeedALink_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("title");
    QTest::newRow("save") << "pushButton_save" << "存储到电脑";
    QTest::newRow("load") << "pushButton_outDevice" << "从电脑调用";
}

void TestMainControl::fileCommandsNeedALink()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, title);
    int asked = 0;
    // Both hooks count calls and return an empty name, so any file dialog that opened would show
    // up in asked.
    ModalHooks::saveFileHook = [&](const FileDialogRequest &) { return ++asked, QString(); };
    ModalHooks::openFileHook = [&](const FileDialogRequest &) { return ++asked, QString(); };
    button(qPrintable(buttonName))->click();
    QCOMPARE(asked, 0);
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.at(0).title, title);
    QCOMPARE(prompts.at(0).text, QStringLiteral("此功能在联机状态下才可使用！"));
    QVERIFY(!AllData::CommandPending);
    QVERIFY(writes->isEmpty());

    // While another command is pending the button does nothing at all.
    AllData::CommandPending = true;
    button(qPrintable(buttonName))->click();
    QCOMPARE(prompts.size(), 1);
    QVERIFY(AllData::CommandPending);
}

void TestMainControl::cancelledFileDialogs_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("save") << "pushButton_save";
    QTest::newRow("load") << "pushButton_outDevice";
}

// With a link open, an empty name from either dialog counts as cancelling. Exactly one dialog is
// asked, and nothing is prompted, sent or left pending.
void TestMainControl::cancelledFileDialogs()
{
    QFETCH(QString, buttonName);
    Connection connection;
    QVERIFY(connection.openSerial());
    int asked = 0;
    ModalHooks::saveFileHook = [&](const FileDialogRequest &) { return ++asked, QString(); };
    ModalHooks::openFileHook = [&](const FileDialogRequest &) { return ++asked, QString(); };
    // The model image taken before the click must equal the one taken after it, so cancelling
    // changes no model value.
    const QByteArray model = AllData::saveImage();
    button(qPrintable(buttonName))->click();
    QCOMPARE(asked, 1);
    QVERIFY(prompts.isEmpty());
    QVERIFY(messages.isEmpty());
    QVERIFY(writes->isEmpty());
    QVERIFY(!AllData::CommandPending);
    QCOMPARE(AllData::saveImage(), model);
}

void TestMainControl::saveAndLoadRoundTrip()
{
    Connection connection;
    QVERIFY(connection.openSerial());
    // The test values lie in several parts of the model, so the saved image covers equaliser,
    // limit, effect and echo fields alike.
    AllData::EqChannels[ChannelMusic].gain[2] = 35;
    AllData::EqChannels[ChannelSub].q[1] = 2.5f;
    AllData::MusicOutLimit = 4;
    AllData::Effect2Values[3] = 9;
    AllData::EchoHighCut = 1234;
    const QByteArray saved = AllData::saveImage();

    // The dialog itself gives a name typed without a suffix the one the
    // load dialog filters on; the strip writes the name it gets.
    FileDialogRequest saveRequest;
    const QString path = dir.filePath(QStringLiteral("preset.vm"));
    ModalHooks::saveFileHook = [&](const FileDialogRequest &request) {
        saveRequest = request;
        return path;
    };
    button("pushButton_save")->click();
    // The save request must name the strip as parent, start in "data", and carry the caption,
    // filter and default suffix checked below.
    QCOMPARE(saveRequest.parent, strip.get());
    QCOMPARE(saveRequest.caption, QStringLiteral("保存数据"));
    QCOMPARE(saveRequest.directory, QStringLiteral("data"));
    QCOMPARE(saveRequest.filter, QStringLiteral("Velmora Files(*.vm)"));
    QCOMPARE(saveRequest.defaultSuffix, QStringLiteral("vm"));
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.at(0).title, QStringLiteral("保存数据"));
    QCOMPARE(prompts.at(0).text, QStringLiteral("数据保存完成"));
    QVERIFY(!AllData::CommandPending);
    QVERIFY(writes->isEmpty());
    // Exactly one file matches, so nothing is left beside preset.vm, such as a temporary or doubly
    // suffixed copy.
    QCOMPARE(QDir(dir.path()).entryList({"preset*"}, QDir::Files), QStringList{"preset.vm"});
    QByteArray onDisk;
    QVERIFY(AllData::readFile(path, &onDisk, 1000));
    QCOMPARE(onDisk, saved);

    // Saving over the file replaces it.
    AllData::MusicOutLimit = 5;
    ModalHooks::saveFileHook = [&](const FileDialogRequest &) { return path; };
    button("pushButton_save")->click();
    QVERIFY(AllData::readFile(path, &onDisk, 1000));
    QCOMPARE(onDisk, AllData::saveImage());
    // The first image is written back, so the load below reads the first values and not the
    // MusicOutLimit of 5.
    QVERIFY(AllData::writeFile(path, saved));

    // The model drifts away, then the file brings it back and goes to the device.
    AllData::EqChannels[ChannelMusic].gain[2] = 0;
    AllData::EqChannels[ChannelSub].q[1] = 1.0f;
    AllData::MusicOutLimit = 0;
    AllData::Effect2Values[3] = 0;
    AllData::EchoHighCut = 0;
    prompts.clear();
    // A load must ask the views to refresh exactly once.
    QSignalSpy refreshes(strip.get(), &MainControl::refreshData);
    FileDialogRequest openRequest;
    ModalHooks::openFileHook = [&](const FileDialogRequest &request) {
        openRequest = request;
        return path;
    };
    button("pushButton_outDevice")->click();
    QCOMPARE(openRequest.caption, QStringLiteral("打开数据"));
    // The open dialog starts from an empty directory string, unlike the save dialog's "data".
    QCOMPARE(openRequest.directory, QString());
    QCOMPARE(openRequest.filter, QStringLiteral("Velmora Files(*.vm)"));
    QCOMPARE(AllData::EqChannels[ChannelMusic].gain[2], 35.0f);
    QCOMPARE(AllData::EqChannels[ChannelSub].q[1], 2.5f);
    QCOMPARE(AllData::MusicOutLimit, 4);
    QCOMPARE(AllData::Effect2Values[3], 9);
    QCOMPARE(AllData::EchoHighCut, 1234);
    // ImageBuffer keeps the raw bytes that were loaded.
    QCOMPARE(AllData::ImageBuffer, saved);
    QCOMPARE(refreshes.size(), 1);
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.at(0).title, QStringLiteral("从电脑调用"));
    QCOMPARE(prompts.at(0).text, QStringLiteral("参数导入完成！"));
    QVERIFY(!AllData::CommandPending);

    const QByteArray frame = QByteArray("\xA5t6093\xD5\x13", 8) + saved;
    // Worked size: an 8-byte header plus the 213-byte image gives 221.
    QCOMPARE(frame.size(), 221);
    const QList<SentMessage> expected{SentMessage{ImageFlag, frame}};
    // Loading sends the whole image as one message.
    QCOMPARE(sent(), expected);
    QTRY_VERIFY(connection.device.received().contains(frame));
}

// The target lies in a folder that does not exist. The save must fail with one message box, with
// an empty title and only the default button, show no success prompt, leave nothing pending, and
// not create the folder.
void TestMainControl::saveThatCannotBeWritten()
{
    Connection connection;
    QVERIFY(connection.openSerial());
    ModalHooks::saveFileHook = [&](const FileDialogRequest &) {
        return dir.filePath(QStringLiteral("no-such-folder/preset.vm"));
    };
    button("pushButton_save")->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).title, QString());
    QCOMPARE(messages.at(0).text, QStringLiteral("数据保存中，出现未知错误!"));
    QVERIFY(messages.at(0).buttons.isEmpty()); // one OK button
    QVERIFY(prompts.isEmpty());
    QVERIFY(!AllData::CommandPending);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("no-such-folder"))));
}

void TestMainControl::failedSaveKeepsTheOldFile()
{
    Connection connection;
    QVERIFY(connection.openSerial());
    // The old file holds ImageLayout::Size bytes of 0x55, so any part of a new image that got
    // through would show.
    const QByteArray older(ImageLayout::Size, '\x55');
    const QString path = writeFile(QStringLiteral("older.vm"), older);
    QVERIFY(!path.isEmpty());
    ModalHooks::saveFileHook = [&](const FileDialogRequest &) { return path; };
    {
        // The new file stops growing part way, as on a full disk.
        FileSizeLimit limit(100);
        // If the limit could not be set, the test fails here rather than passing without the write
        // ever being cut short.
        QVERIFY(limit.isActive());
        button("pushButton_save")->click();
    }
    // When the new file is cut short at 100 bytes, the save reports the error and the old contents
    // must remain whole.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).text, QStringLiteral("数据保存中，出现未知错误!"));
    QVERIFY(prompts.isEmpty());
    QVERIFY(!AllData::CommandPending);
    QByteArray onDisk;
    QVERIFY(AllData::readFile(path, &onDisk, 1000));
    QCOMPARE(onDisk, older);
}

void TestMainControl::saveAsksBeforeReplacingTheSuffixedFile_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replace") << true;
    QTest::newRow("keep") << false;
}

void TestMainControl::saveAsksBeforeReplacingTheSuffixedFile()
{
    // The real file dialog: the user types the name without its suffix.
    QFETCH(bool, replace);
    Connection connection;
    QVERIFY(connection.openSerial());
    const QByteArray older(ImageLayout::Size, '\x55');
    const QString path = writeFile(QStringLiteral("older.vm"), older);
    QVERIFY(!path.isEmpty());

    // A 20 ms timer plays the user inside the modal loops that the real dialogs run. It gives up
    // after 1500 ticks, which is 30 s.
    QString question;
    bool typed = false;
    int ticks = 0;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (++ticks > 1500) { // half a minute: the dialogs did not go as expected
            if (modal)
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            question = box->text();
            // The question's text is recorded, then answered with Yes or No as the row says.
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!question.isEmpty()) { // kept: the user gives up
                files->reject();
            } else if (!typed && name) {
                typed = true;
                // The name is typed without its suffix; the file dialog's default suffix turns it
                // into older.vm, which exists and so triggers the replace question.
                name->setText(dir.filePath(QStringLiteral("older")));
                // Queued: the question before replacing waits in a loop of its own.
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            }
        }
    });
    user.start();
    // The click blocks inside the file dialog's own loop, and the timer keeps firing there until
    // every dialog has closed.
    button("pushButton_save")->click();
    user.stop();

    // The question must begin with the suffixed file name followed by a space.
    QVERIFY2(question.startsWith(QStringLiteral("older.vm ")), qPrintable(question));
    QByteArray onDisk;
    QVERIFY(AllData::readFile(path, &onDisk, 1000));
    // A replaced file holds the current model's image; a kept file still holds the old bytes, and
    // only a replace shows the success prompt.
    QCOMPARE(onDisk, replace ? AllData::saveImage() : older);
    QCOMPARE(prompts.size(), replace ? 1 : 0);
    QVERIFY(messages.isEmpty());
    QVERIFY(!AllData::CommandPending);
    // No file named "older" without the suffix is created.
    QCOMPARE(QDir(dir.path()).entryList({"older*"}, QDir::Files), QStringList{"older.vm"});
}

// Each row gives the file's bytes, whether the load is accepted, and the expected gain of music
// band 0. Exactly 213 bytes loads, and a first byte of 0xFF must give a gain of 135.0. 212 bytes,
// 214 bytes, an empty file, a zero Q byte, or the frequency bytes named in the comments are each
// rejected.
void TestMainControl::loadFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("musicGain0");

    // Data functions run before init, so the model is reset here to build the image from defaults.
    TestEnvironment::resetModel();
    const QByteArray image = AllData::saveImage();
    QTest::newRow("213 bytes") << image << true << 0.0f;
    QByteArray loudest = image;
    loudest[0] = char(0xFF);
    QTest::newRow("gain byte FF") << loudest << true << 135.0f;
    QTest::newRow("212 bytes") << image.left(212) << false << 0.0f;
    QTest::newRow("214 bytes") << image + '\0' << false << 0.0f;
    QTest::newRow("empty") << QByteArray() << false << 0.0f;
    QByteArray noQ = image;
    noQ[98 + 4] = 0; // microphone band 4
    QTest::newRow("Q byte 0") << noQ << false << 0.0f;
    QByteArray offScale = image;
    offScale[136 + 2] = char(0x0B); // effect band 1: index 2856
    offScale[136 + 3] = char(0x28);
    QTest::newRow("frequency index 2856") << offScale << false << 0.0f;
}

void TestMainControl::loadFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(float, musicGain0);
    Connection connection;
    QVERIFY(connection.openSerial());
    const QString path = writeFile(QStringLiteral("load.vm"), bytes);
    QVERIFY(!path.isEmpty());
    // MusicOutLimit 3 and the "older" buffer differ from anything in the file, so an accepted load
    // and a rejected one can be told apart.
    AllData::MusicOutLimit = 3; // differs from the file
    AllData::ImageBuffer = QByteArray("older");
    const QByteArray model = AllData::saveImage();
    QSignalSpy refreshes(strip.get(), &MainControl::refreshData);
    ModalHooks::openFileHook = [&](const FileDialogRequest &) { return path; };

    button("pushButton_outDevice")->click();
    QVERIFY(!AllData::CommandPending);
    if (accepted) {
        QVERIFY(messages.isEmpty());
        // An accepted file replaces the limit with its own value of 0, and the buffer with the
        // file's bytes.
        QCOMPARE(AllData::MusicOutLimit, 0);
        QCOMPARE(AllData::EqChannels[ChannelMusic].gain[0], musicGain0);
        QCOMPARE(AllData::ImageBuffer, bytes);
        const QList<SentMessage> expected{
            SentMessage{ImageFlag, QByteArray("\xA5t6093\xD5\x13", 8) + bytes}};
        QCOMPARE(sent(), expected);
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(prompts.size(), 1);
    } else {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).title, QString());
        QCOMPARE(messages.at(0).text, QStringLiteral("数据错误，请核对数据!"));
        // A rejected file leaves every model value as it was, but the buffer ends up empty, and
        // nothing is sent, refreshed or prompted.
        QCOMPARE(AllData::saveImage(), model);
        QVERIFY(AllData::ImageBuffer.isEmpty());
        QVERIFY(writes->isEmpty());
        QVERIFY(refreshes.isEmpty());
        QVERIFY(prompts.isEmpty());
    }
    // The file is only read.
    QByteArray after;
    QVERIFY(AllData::readFile(path, &after, 1000));
    QCOMPARE(after, bytes);
}

// The hook drops the link while the open dialog is notionally showing. The strip must check the
// link again after the dialog, so it shows the offline prompt and leaves the model and the device
// untouched.
void TestMainControl::loadWhenTheLinkDropsDuringTheDialog()
{
    Connection connection;
    QVERIFY(connection.openSerial());
    TestEnvironment::resetModel();
    AllData::MusicOutLimit = 6;
    const QString path = writeFile(QStringLiteral("valid.vm"), AllData::saveImage());
    AllData::MusicOutLimit = 2;
    const QByteArray model = AllData::saveImage();
    ModalHooks::openFileHook = [&](const FileDialogRequest &) {
        connection.drop();
        return path;
    };
    button("pushButton_outDevice")->click();
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.at(0).title, QStringLiteral("从电脑调用"));
    QCOMPARE(prompts.at(0).text, QStringLiteral("此功能在联机状态下才可使用！"));
    QCOMPARE(AllData::saveImage(), model);
    QVERIFY(writes->isEmpty());
    QVERIFY(!AllData::CommandPending);
}

// Traced: a 60x40 rect gives 40x40 shifted right by (60-40)/2 = 10, so x goes from 10 to 20. A
// 41x60 rect gives 41x41 shifted down by 19/2 = 9, so y goes from 20 to 29. For 51x50 the shift of
// 1/2 truncates to 0.
void TestMainControl::squareCentred_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("square");
    QTest::newRow("wide") << QRect(10, 20, 60, 40) << QRect(20, 20, 40, 40);
    QTest::newRow("tall") << QRect(10, 20, 41, 60) << QRect(10, 29, 41, 41);
    QTest::newRow("odd difference truncates") << QRect(0, 0, 51, 50) << QRect(0, 0, 50, 50);
    QTest::newRow("square stays") << QRect(5, 5, 50, 50) << QRect(5, 5, 50, 50);
}

void TestMainControl::squareCentred()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, square);
    // The :: prefix calls the free function and not this test slot of the same name.
    QCOMPARE(::squareCentred(rect), square);
}

void TestMainControl::connectIndicator()
{
    // A fixed size makes the layout, and so the button's starting square, the same on every run.
    strip->resize(163, 625);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    QPushButton *conn = button("pushButton_conn");
    QCOMPARE(conn->width(), conn->height());

    // Stretched by the layout, the next indicator change squares it again.
    const QRect stretched(conn->x(), conn->y(), conn->width() + 20, conn->height());
    // The button is widened by 20 pixels so it is no longer square.
    conn->setGeometry(stretched);
    strip->showConnectState(QStringLiteral(":/Image/img/on.png"), QStringLiteral("已连接"),
                            QStringLiteral("color:#00EE00;"));
    QCOMPARE(conn->styleSheet(), QStringLiteral("border-image: url(:/Image/img/on.png);"));
    QCOMPARE(label("label_conn")->text(), QStringLiteral("已连接"));
    QCOMPARE(label("label_conn")->styleSheet(), QStringLiteral("color:#00EE00;"));
    // The button is squared inside the stretched rect by the same rule the previous test checks.
    QCOMPARE(conn->geometry(), ::squareCentred(stretched));
    // The new text makes the layout re-arrange the strip; the button stays square.
    strip->showConnectState(QStringLiteral(":/Image/img/off.png"), QStringLiteral("设备已断开"),
                            QStringLiteral("color: rgb(255,140,0);"));
    // The event loop is run so the layout can act on the new label text before the button is
    // measured.
    QCoreApplication::processEvents();
    QCOMPARE(conn->width(), conn->height());

    // So does a resize of the strip.
    strip->resize(200, 625);
    // The layout reacts to a resize through events, so the test polls until the button is square
    // again.
    QTRY_COMPARE(conn->width(), conn->height());
}

// The mode group's frame runs below its title and round the eight buttons:
// a frame left to the platform style was drawn lower, through the top row.
void TestMainControl::modeGroupFramesItsButtons()
{
    // The English texts are set first, so the title being measured is the English one.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { strip->retranslate(); }));
    strip->resize(163, 625);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    auto *group = strip->findChild<QGroupBox *>("groupBox");
    const QImage image = group->grab().toImage();
    QVERIFY(!image.isNull());

    // The frame's left edge: the first row, from the top, where one of the
    // four leftmost pixels differs from the top corner, which only the
    // margin above the frame covers (the title stands further in).
    const QRgb margin = image.pixel(0, 0);
    int frameTop = -1;
    // The outer loop stops at the first row where any of the four left pixels differs from the
    // corner colour.
    for (int y = 1; y < image.height() && frameTop < 0; ++y) {
        for (int x = 0; x < 4; ++x) {
            if (image.pixel(x, y) != margin)
                frameTop = y;
        }
    }
    QVERIFY(frameTop > 0);
    const QFontMetrics title(group->font());
    // The frame must start within the title font's height, and every mode button's top must lie
    // below it.
    QVERIFY2(frameTop <= title.height(), qPrintable(QString::number(frameTop)));
    for (int mode = 1; mode <= 8; ++mode)
        QVERIFY2(strip->modeButton(mode)->geometry().top() > frameTop,
                 qPrintable(QStringLiteral("mode %1 at %2, frame at %3")
                                .arg(mode)
                                .arg(strip->modeButton(mode)->geometry().top())
                                .arg(frameTop)));
}

void TestMainControl::retranslateFollowsTheLanguage()
{
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { strip->retranslate(); }));

    QCOMPARE(label("label_1")->text(), QStringLiteral("Music"));
    QCOMPARE(label("label_2")->text(), QStringLiteral("Mic"));
    QCOMPARE(label("label_3")->text(), QStringLiteral("EFF"));
    QCOMPARE(label("label_conn")->text(), QStringLiteral("Not Connected"));
    QCOMPARE(strip->findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("Download Mode"));
    const QStringList modes = {"MODE\n1", "MODE\n2", "BIG\nHALL", "MID\nHALL",
                               "MODE\n3", "MODE\n4", "SMALL\nHALL", "CONFE\nRENCE"};
    for (int m = 1; m <= 8; ++m)
        QCOMPARE(strip->modeButton(m)->text(), modes.at(m - 1));
    QCOMPARE(strip->modeButton(1)->font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(strip->modeButton(1)->font().pointSize(), 8);
    QCOMPARE(button("pushButton_save")->text(), QString(QChar(0xE614)) + " Save To PC");
    QCOMPARE(button("pushButton_outDevice")->text(), QString(QChar(0xE73C)) + " Recall From PC");
    QCOMPARE(button("pushButton_systemSet")->text(), QString(QChar(0xE67B)) + " System Set");
    QCOMPARE(button("pushButton_ChEn")->text(), QStringLiteral("英文"));
    {
        // Within this block a serial link is open, so the connection label reads "Connected"; the
        // link closes when the block ends.
        Connection connection;
        QVERIFY(connection.openSerial());
        QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { strip->retranslate(); }));
        QCOMPARE(label("label_conn")->text(), QStringLiteral("Connected"));
    }

    // Back in Chinese the texts are the sources, save for the Chinese file's own.
    QVERIFY(withTranslation(QStringLiteral(":/language/ch.qm"), [&] { strip->retranslate(); }));
    QCOMPARE(label("label_2")->text(), QStringLiteral("话筒"));
    QCOMPARE(strip->modeButton(2)->text(), QStringLiteral("唱將"));
    QCOMPARE(button("pushButton_save")->text(), QString(QChar(0xE614)) + "上传数据到电脑");
}

void TestMainControl::accessorsAndOwnedDialogs()
{
    // Columns are valid from 0 to 2 and modes from 1 to 8; any index outside these ranges returns
    // null.
    QVERIFY(strip->slider(0) && strip->lineEdit(2) && strip->muteButton(1) && strip->modeButton(8));
    QVERIFY(!strip->slider(3) && !strip->slider(-1) && !strip->lineEdit(3) && !strip->muteButton(3));
    QVERIFY(!strip->modeButton(0) && !strip->modeButton(9));
    QCOMPARE(strip->slider(1)->objectName(), QStringLiteral("verticalSlider_2"));
    QCOMPARE(strip->muteButton(2)->objectName(), QStringLiteral("pushButton_6"));
    QCOMPARE(strip->slider(0)->maximum(), 80);
    // A group separator would read as volume 0.
    QString grouped = QStringLiteral("0,080");
    int pos = 0;
    // The validator rejects the grouped text outright, not as intermediate.
    QCOMPARE(strip->lineEdit(0)->validator()->validate(grouped, pos), QValidator::Invalid);
    QVERIFY(button("pushButton_ChEn")->isHidden());

    // Sizes follow the screen's dots per inch.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(label("label_conn")->font().pixelSize(), int(dpi * 12 / 72));
    QCOMPARE(label("label_1")->font().pixelSize(), int(dpi * 10 / 72));
    QCOMPARE(button("pushButton_save")->font().pixelSize(), int(dpi * 10 / 72));
    QCOMPARE(AllData::IconFont.pixelSize(), int(dpi * 10 / 72));

    // The save-slot dialog is the strip's, and stays hidden.
    auto *slotDialog = strip->findChild<SaveToDevicesDialog *>();
    QVERIFY(slotDialog);
    QVERIFY(slotDialog->isHidden());

    // The system settings open modally, as a window of their own.
    QDialog *opened = nullptr;
    ModalHooks::dialogHook = [&](QDialog *dialog) { return opened = dialog, int(QDialog::Rejected); };
    button("pushButton_systemSet")->click();
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("SystemControl"));
    QVERIFY(opened->isModal());
    // Having no parent, the settings dialog is a window of its own, and it is run modally.
    QVERIFY(!opened->parent());
}

PANEL_TEST_MAIN(TestMainControl)
#include "tst_maincontrol.moc"
