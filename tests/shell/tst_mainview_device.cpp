#include "alldata.h"
#include "bandwidgetlookup.h"
#include "form1.h"
#include "form1ui.h"
#include "hslider.h"
#include "mainform.h"
#include "mode_effect1.h"
#include "mode_effect2.h"
#include "communicationthread.h"
#include "deviceimage.h"
#include "devicemessage.h"
#include "dslider.h"
#include "devicewindow.h"
#include "imagelayout.h"
#include "maincontrol.h"
#include "mainview.h"
#include "mainviewparts.h"
#include "mylineedit.h"
#include "systemcontrol.h"
#include "testbytes.h"
#include "testmain.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSlider>
#include <QtTest>

// The whole road through the real link to the fake device on a
// pseudo-terminal: connect, download, recalls, factory reset, the device
// closing the link, a device that stops answering and no port at all.
namespace {

QByteArray block5Record(int musicVolume, int mode)
{
    QByteArray b(32, '\0');
    b[0] = '\x10';
    b[1] = '\x05';
    const int values[] = {musicVolume, 70, 20, 44, 75, 10, 55, 65, 30, mode,
                          0, 0, 0, 1, 0, 0, 1, 3, 2, 1, 0, 7, 0};
    for (int i = 0; i < int(sizeof(values) / sizeof(values[0])); ++i)
        b[2 + i] = static_cast<char>(values[i]);
    return b;
}

QByteArray linkOpenFrame()
{
    return AllData::makeFrame(LinkControl, GroupLink, 127, 0);
}

QByteArray readFrame(int block)
{
    return AllData::makeFrame(BlockRead, block, -1, 0);
}

QByteArray recallFrame(int mode)
{
    return AllData::makeFrame(ModeRecall, GroupMode, mode, 1.0f);
}

} // namespace

class MainViewDeviceTest : public QObject, private DeviceWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void connectDownloadsTheDevice();
    void modeRecallFromTheStrip();
    void editsMadeBeforeTheAnswerStand_data();
    void editsMadeBeforeTheAnswerStand();
    void messagesSentBeforeTheAnswerStand_data();
    void messagesSentBeforeTheAnswerStand();
    void programmeAnswersFillTheirOwnTables_data();
    void programmeAnswersFillTheirOwnTables();
    void factoryReset();
    void factoryResetCutOff_data();
    void factoryResetCutOff();
    void deviceClosesTheLink();
    void fileSavedFromTheDeviceLoadsBack();
    void silentDeviceIsGivenUp();
    void noPortAtAll();

private:
    // Connects as the fixture does; the strip then shows the link as up.
    void connectDevice();

    MainView *view = nullptr;
};

void MainViewDeviceTest::initTestCase()
{
    QVERIFY(startDevice());
}

void MainViewDeviceTest::init()
{
    QVERIFY(openWindow(withinControls(distinctImage(EchoPlusEcho, 1)), block5Record(33, 3)));
    view = window->findChild<MainView *>();
    QVERIFY(view);
}

void MainViewDeviceTest::cleanup()
{
    closeWindow();
    view = nullptr;
}

void MainViewDeviceTest::cleanupTestCase()
{
    stopDevice();
}

void MainViewDeviceTest::connectDevice()
{
    DeviceWindowFixture::connectDevice();
    QCOMPARE(connLabelOf(view)->text(), QString("已连接"));
}

void MainViewDeviceTest::connectDownloadsTheDevice()
{
    const QByteArray image = withinControls(distinctImage(EchoPlusEcho, 1));
    pressConnect();
    QCOMPARE(connLabelOf(view)->text(), QString("请稍后......"));
    QVERIFY(AllData::CommandPending);

    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 10000);
    QCOMPARE(shown.at(0).title, QString("连接完成！"));
    QCOMPARE(shown.at(0).text, QString("     设备连接完成！"));
    QCOMPARE(withoutResends(device.received()), (QList<QByteArray>{linkOpenFrame(), readFrame(1), readFrame(2),
                                                   readFrame(3), readFrame(4), readFrame(5)}));

    // The model holds the device's image (block 3 carries only the table of
    // its mode) and its system values.
    const QByteArray model = ImageLayout::build();
    QCOMPARE(model.left(152), image.left(152));
    QCOMPARE(model.mid(162, 9), image.mid(162, 9));
    QCOMPARE(AllData::MusicVolume, 33);
    QCOMPARE(AllData::MicVolume, 44);
    QCOMPARE(AllData::EffectVolume, 55);
    QCOMPARE(AllData::CurrentMode, 3);
    QCOMPARE(AllData::MusicKey, 7);
    QVERIFY(!AllData::CommandPending);

    // The strip shows them, and the link as on.
    QCOMPARE(stripOf(view)->slider(0)->value(), 33);
    QCOMPARE(stripOf(view)->lineEdit(1)->text(), QString("44"));
    QCOMPARE(stripOf(view)->slider(2)->value(), 55);
    QCOMPARE(stripOf(view)->modeButton(3)->styleSheet(), AllData::StyleSelected);
    QCOMPARE(connButtonOf(view)->styleSheet(), QString("border-image: url(:/Image/img/on.png);"));
    QCOMPARE(connLabelOf(view)->text(), QString("已连接"));
    QCOMPARE(connLabelOf(view)->styleSheet(), QString("color:#00EE00;"));
}

void MainViewDeviceTest::modeRecallFromTheStrip()
{
    connectDevice();
    const QByteArray stored = withinControls(distinctImage(EchoPlusRev, 9));
    device.setImage(stored);

    QTest::mouseClick(stripOf(view)->modeButton(6), Qt::LeftButton);
    QVERIFY(AllData::CommandPending);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 5000);
    QCOMPARE(shown.at(0).title, QString("調用完成！"));
    QCOMPARE(shown.at(0).text, QString("調用模式完成！"));
    QCOMPARE(withoutResends(device.received()), QList<QByteArray>{recallFrame(6)});

    QCOMPARE(ImageLayout::build().left(171), stored.left(171));
    QCOMPARE(AllData::CurrentMode, 6);
    QVERIFY(!AllData::CommandPending);
    QCOMPARE(stripOf(view)->modeButton(6)->styleSheet(), AllData::StyleSelected);
    QCOMPARE(connLabelOf(view)->text(), QString("已连接"));
}

// A recall's answer carries the stored values, but the device applies every
// edit queued behind the recall after it: an edit made before the answer is
// handled must stand in the model and on the page, as it does on the device.
void MainViewDeviceTest::editsMadeBeforeTheAnswerStand_data()
{
    QTest::addColumn<bool>("modeRecall");
    QTest::newRow("mode recall, then a band gain typed") << true;
    QTest::newRow("effect programme, then a panel slider moved") << false;
}

void MainViewDeviceTest::editsMadeBeforeTheAnswerStand()
{
    QFETCH(bool, modeRecall);
    connectDevice();
    const QByteArray stored = withinControls(distinctImage(EchoPlusRev, 9));
    device.setImage(stored);
    // The answer comes late, as from a busy device; the edit is made in the
    // meantime all the same.
    device.setReplyDelay(150);

    // One message carries a band's frequency, Q and gain: the edited band
    // keeps all three as they were before the recall, with the new gain.
    const QByteArray before = ImageLayout::build();
    QByteArray expected = stored.left(171);
    QByteArray edit;
    if (modeRecall) {
        QTest::mouseClick(stripOf(view)->modeButton(6), Qt::LeftButton);
        Form1 *table = window->findChild<MainForm *>("widget_0")->findChild<Form1 *>();
        MyLineEdit *gain = bandWidgetLookup.gainEdit(1, table->ui);
        gain->setText(QStringLiteral("5"));
        QTest::keyClick(gain, Qt::Key_Return);
        for (int at : {1, 11, 22, 23}) // music band 1: gain, Q, frequency index
            expected[at] = before.at(at);
        expected[1] = static_cast<char>(AllData::gainToByte(50)); // 5.0 dB
        const EqChannelRecord &music = AllData::EqChannels[ChannelMusic];
        edit = DeviceMessage::eqBand(GroupMusic, 1, music.q[1], 50, int(music.freq[1])).frame;
    } else {
        QTest::mouseClick(window->findChild<QPushButton *>("pushButton_Echo_Rev"), Qt::LeftButton);
        const int value = (static_cast<unsigned char>(stored.at(ImageLayout::Effect2Offset)) + 1) % 16;
        window->findChild<mode_effect2 *>()->slider(0)->setValue(value);
        expected[ImageLayout::Effect2Offset] = static_cast<char>(value);
        edit = AllData::makeFrame(ByteValue, GroupEffect, EffectItemEcho2First, value);
    }
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(device.received().contains(edit), 5000);
    device.setReplyDelay(0);

    // The device got the edit after the recall; the model holds the stored
    // values with the edit over them, and the page shows it.
    QCOMPARE(withoutResends(device.received()).constLast(), edit);
    const QByteArray model = ImageLayout::build().left(171);
    if (modeRecall) {
        QCOMPARE(model, expected);
        const EqChannelRecord &music = AllData::EqChannels[ChannelMusic];
        QCOMPARE(DeviceMessage::eqBand(GroupMusic, 1, music.q[1], music.gain[1], int(music.freq[1])).frame,
                 edit);
        Form1 *table = window->findChild<MainForm *>("widget_0")->findChild<Form1 *>();
        QCOMPARE(bandWidgetLookup.gainEdit(1, table->ui)->text(), QString("5.0dB"));
        QCOMPARE(bandWidgetLookup.gainSlider(1, table->ui)->value(), 85);
    } else {
        // Only the chosen programme's table comes with this answer.
        QCOMPARE(model.mid(ImageLayout::Effect2Offset, 10), expected.mid(ImageLayout::Effect2Offset, 10));
        QCOMPARE(window->findChild<mode_effect2 *>()->slider(0)->value(),
                 int(expected.at(ImageLayout::Effect2Offset)));
    }
}

void MainViewDeviceTest::messagesSentBeforeTheAnswerStand_data()
{
    QTest::addColumn<bool>("modeRecall");
    QTest::newRow("mode recall, then a band field left unchanged") << true;
    QTest::newRow("two effect programmes, then a panel slider moved") << false;
}

// What reaches the device after a request is what it holds in the end, even
// when nothing changed in the model, and however many requests came first.
void MainViewDeviceTest::messagesSentBeforeTheAnswerStand()
{
    QFETCH(bool, modeRecall);
    connectDevice();
    const QByteArray stored = withinControls(distinctImage(EchoPlusRev, 9));
    device.setImage(stored);
    // No answer is read before everything below has gone to the link: the
    // test does not return to the event loop in between.

    const QByteArray before = ImageLayout::build();
    QByteArray expected = stored.left(171);
    QByteArray message;
    int answers = 1;
    Form1 *table = window->findChild<MainForm *>("widget_0")->findChild<Form1 *>();
    if (modeRecall) {
        QTest::mouseClick(stripOf(view)->modeButton(6), Qt::LeftButton);
        // Confirming the field sends its band again, as it stands.
        MyLineEdit *gain = bandWidgetLookup.gainEdit(1, table->ui);
        const EqChannelRecord &music = AllData::EqChannels[ChannelMusic];
        gain->setText(QString::number(music.gain[1] / 10.0, 'f', 1));
        QTest::keyClick(gain, Qt::Key_Return);
        message = DeviceMessage::eqBand(GroupMusic, 1, music.q[1], music.gain[1], int(music.freq[1])).frame;
        for (int at : {1, 11, 22, 23}) // music band 1: gain, Q, frequency index
            expected[at] = before.at(at);
    } else {
        // The second choice goes out before the first is answered.
        QTest::mouseClick(window->findChild<QPushButton *>("pushButton_Echo_Rev"), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>("pushButton_Echo_Echo"), Qt::LeftButton);
        answers = 2;
        const int value = (static_cast<unsigned char>(stored.at(ImageLayout::Effect1Offset)) + 1) % 16;
        window->findChild<mode_effect1 *>()->slider(0)->setValue(value);
        expected[ImageLayout::Effect1Offset] = static_cast<char>(value);
        message = AllData::makeFrame(ByteValue, GroupEffect, EffectItemEcho1First, value);
    }
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), answers, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(device.received().contains(message), 5000);
    QCOMPARE(withoutResends(device.received()).constLast(), message);

    const QByteArray model = ImageLayout::build().left(171);
    if (modeRecall) {
        QCOMPARE(model, expected);
        QCOMPARE(bandWidgetLookup.gainEdit(1, table->ui)->text(),
                 QString::number(AllData::gainFromByte(static_cast<unsigned char>(before.at(1))) / 10.0, 'f', 1)
                     + QStringLiteral("dB"));
    } else {
        QCOMPARE(AllData::EffectMode, int(EchoPlusEcho));
        QCOMPARE(model.mid(ImageLayout::Effect1Offset, 10), expected.mid(ImageLayout::Effect1Offset, 10));
        QCOMPARE(window->findChild<mode_effect1 *>()->slider(0)->value(),
                 int(expected.at(ImageLayout::Effect1Offset)));
    }
}

void MainViewDeviceTest::programmeAnswersFillTheirOwnTables_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::newRow("reverb, then echo") << QList<int>{EchoPlusRev, EchoPlusEcho};
    QTest::newRow("reverb, echo, reverb") << QList<int>{EchoPlusRev, EchoPlusEcho, EchoPlusRev};
}

// Programmes chosen faster than the device answers: every choice reaches the
// device, and each answer fills the table of the programme it was asked for,
// whichever programme is chosen by the time it is read.
void MainViewDeviceTest::programmeAnswersFillTheirOwnTables()
{
    QFETCH(QList<int>, choices);
    connectDevice(); // the device's programme is echo + echo
    const QByteArray stored = withinControls(distinctImage(EchoPlusRev, 9));
    device.setImage(stored);

    // No answer is read before every choice has gone to the link.
    QList<QByteArray> frames;
    for (int programme : choices) {
        const char *button = programme == EchoPlusRev ? "pushButton_Echo_Rev" : "pushButton_Echo_Echo";
        QTest::mouseClick(window->findChild<QPushButton *>(button), Qt::LeftButton);
        frames << DeviceMessage::effectModeSelect(programme).frame;
    }
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), choices.size(), 5000);
    QCOMPARE(withoutResends(device.received()), frames);

    QCOMPARE(AllData::EffectMode, choices.constLast());
    const QByteArray model = ImageLayout::build();
    QCOMPARE(model.mid(ImageLayout::Effect1Offset, 10), stored.mid(ImageLayout::Effect1Offset, 10));
    QCOMPARE(model.mid(ImageLayout::Effect2Offset, 10), stored.mid(ImageLayout::Effect2Offset, 10));
    // The panel of the last choice shows the device's table.
    EchoPanel *panel = window->findChild<mode_effect2 *>();
    int offset = ImageLayout::Effect2Offset;
    if (choices.constLast() == EchoPlusEcho) {
        panel = window->findChild<mode_effect1 *>();
        offset = ImageLayout::Effect1Offset;
    }
    for (int i = 0; panel->slider(i); ++i)
        QCOMPARE(panel->slider(i)->value(), int(stored.at(offset + i)));
}

void MainViewDeviceTest::factoryReset()
{
    connectDevice();
    device.setImage(withinControls(distinctImage(EchoPlusEcho, 20)));
    device.setBlock5(block5Record(11, 3));

    // The user opens the system settings, presses the reset button and
    // answers its question with OK.
    insideDialog = [](QDialog *settings) {
        QVERIFY(qobject_cast<SystemControl *>(settings));
        QTest::mouseClick(settings->findChild<QPushButton *>("pushButton_reset"), Qt::LeftButton);
    };
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(stripOf(view)->findChild<QPushButton *>("pushButton_systemSet"), Qt::LeftButton);
    QCOMPARE(shown.size(), 1); // the question
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 5000);
    QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(shown.at(1).title, QString("恢复成功！"));
    QCOMPARE(shown.at(1).text, QString("成功恢复出厂设置！"));
    const QList<QByteArray> frames = withoutResends(device.received());
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames.at(0), AllData::makeFrame(FactoryReset, GroupSystem, SystemItemFactoryReset, -1));
    QCOMPARE(frames.at(1), recallFrame(3));
    QCOMPARE(frames.at(2), readFrame(5));

    QCOMPARE(ImageLayout::build().left(152), withinControls(distinctImage(EchoPlusEcho, 20)).left(152));
    QCOMPARE(AllData::MusicVolume, 11);
    QCOMPARE(stripOf(view)->slider(0)->value(), 11);
    QVERIFY(!AllData::FactoryResetPending);
    QVERIFY(!AllData::CommandPending);
    QCOMPARE(connLabelOf(view)->text(), QString("已连接"));
}

void MainViewDeviceTest::factoryResetCutOff_data()
{
    QTest::addColumn<bool>("cablePulled");
    QTest::newRow("the user disconnects") << false;
    QTest::newRow("the cable is pulled") << true;
}

// The device confirms a reset, and the link ends before the pause after
// which the reset recalls the mode. The user connects again at once: the
// download must run as any other, with no recall of the dead reset in it,
// whose answer would release the strip's buttons halfway through.
void MainViewDeviceTest::factoryResetCutOff()
{
    QFETCH(bool, cablePulled);
    connectDevice();
    insideDialog = [](QDialog *settings) {
        QTest::mouseClick(settings->findChild<QPushButton *>("pushButton_reset"), Qt::LeftButton);
    };
    QTest::mouseClick(stripOf(view)->findChild<QPushButton *>("pushButton_systemSet"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(AllData::FactoryResetPending, 5000);
    if (cablePulled) {
        // The terminal goes away under the open port, and comes back as a
        // new one.
        device.stop();
        QVERIFY(device.start());
        usePorts({device.ptyPath()});
        QTRY_COMPARE_WITH_TIMEOUT(connLabelOf(view)->text(), QString("设备未连接"), 5000);
    } else {
        pressConnect();
        QTRY_COMPARE_WITH_TIMEOUT(connLabelOf(view)->text(), QString("设备已断开"), 5000);
    }
    QVERIFY(!AllData::FactoryResetPending);

    // A slow device: the download lasts well past the pause.
    device.setReplyDelay(300);
    device.clearReceived();
    shown.clear();
    pressConnect();
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 15000);
    QCOMPARE(shown.at(0).title, QString("连接完成！"));
    QCOMPARE(withoutResends(device.received()), (QList<QByteArray>{linkOpenFrame(), readFrame(1), readFrame(2),
                                                   readFrame(3), readFrame(4), readFrame(5)}));
    QCOMPARE(connLabelOf(view)->text(), QString("已连接"));
    QVERIFY(!AllData::CommandPending);
    device.setReplyDelay(0);
}

void MainViewDeviceTest::deviceClosesTheLink()
{
    connectDevice();
    pressConnect(); // connected: the strip asks the device to disconnect
    QTRY_COMPARE_WITH_TIMEOUT(connLabelOf(view)->text(), QString("设备已断开"), 5000);
    QCOMPARE(connButtonOf(view)->styleSheet(), QString("border-image: url(:/Image/img/off.png);"));
    QTRY_VERIFY_WITH_TIMEOUT(!CommunicationThread::getInstance()->connected, 2000);
    QVERIFY(!AllData::CommandPending);
    QVERIFY(shown.isEmpty());

    // The next press probes the port again and connects.
    device.clearReceived();
    pressConnect();
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 10000);
    QCOMPARE(shown.at(0).title, QString("连接完成！"));
    QVERIFY(device.probeCount() > 0);
    QCOMPARE(device.received().value(0), linkOpenFrame());
}

// Save To PC keeps what the device holds; Recall From PC takes it back. The
// device fills the bands that music and the microphone do not use (seven of
// their ten) with bytes no band in use may hold.
void MainViewDeviceTest::fileSavedFromTheDeviceLoadsBack()
{
    QByteArray image = withinControls(distinctImage(EchoPlusEcho, 2));
    for (int base : {0, 88}) { // music, microphone: bands 7..9
        image.replace(base + 17, 3, QByteArray(3, '\0'));            // Q bytes
        image.replace(base + 34, 6, QByteArray::fromHex("FFFFFFFFFFFF")); // frequencies
    }
    device.setImage(image);
    connectDevice();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("device.vm"));
    ModalHooks::saveFileHook = [&](const FileDialogRequest &) { return path; };
    ModalHooks::openFileHook = [&](const FileDialogRequest &) { return path; };
    QStringList boxes;
    ModalHooks::messageBoxHook = [&](const MessageBoxRequest &request) {
        boxes << request.text;
        return 0;
    };

    QTest::mouseClick(stripOf(view)->findChild<QPushButton *>("pushButton_save"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QCOMPARE(saved.size(), 213);
    // The device's image (block 3 brings only the table of its programme).
    QCOMPARE(saved.left(152), image.left(152));
    QCOMPARE(saved.mid(162, 9), image.mid(162, 9));

    QTest::mouseClick(stripOf(view)->findChild<QPushButton *>("pushButton_outDevice"), Qt::LeftButton);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).title, QString("从电脑调用"));
    QCOMPARE(shown.at(1).text, QString("参数导入完成！"));
    const QByteArray load = QByteArray("\xA5t6093\xD5\x13", 8) + saved;
    QTRY_VERIFY_WITH_TIMEOUT(device.received().contains(load), 5000);
    QCOMPARE(withoutResends(device.received()), QList<QByteArray>{load});
    QCOMPARE(ImageLayout::build(), saved);
}

void MainViewDeviceTest::silentDeviceIsGivenUp()
{
    connectDevice();
    device.setSilent(true);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(stripOf(view)->modeButton(2), Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 15000);
    QVERIFY2(clock.elapsed() >= 7000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(shown.at(0).title, QString("设备没反应了！"));
    QCOMPARE(shown.at(0).text,
             QString("请检查设备状态以及USB接口是否松动，并重复当前操作以确保通讯正常！"));
    QCOMPARE(connLabelOf(view)->text(), QString("设备未连接"));
    QCOMPARE(connButtonOf(view)->styleSheet(), QString("border-image: url(:/Image/img/off.png);"));
    QVERIFY(!AllData::CommandPending);
    // The given-up link is closed, so the next press connects afresh.
    QTRY_VERIFY_WITH_TIMEOUT(!CommunicationThread::getInstance()->connected, 2000);
    device.setSilent(false);
    shown.clear();
    connectDevice();
}

void MainViewDeviceTest::noPortAtAll()
{
    usePorts({});
    pressConnect();
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 5000);
    QCOMPARE(shown.at(0).title, QString("连接设备失败！"));
    QCOMPARE(shown.at(0).text,
             QString("连接设备失败！请检查数据连接线是否接好，以及软件版本是否与设备配套！"));
    QCOMPARE(connLabelOf(view)->text(), QString("设备未连接"));
    QCOMPARE(connButtonOf(view)->styleSheet(), QString("border-image: url(:/Image/img/off.png);"));
    QVERIFY(!AllData::CommandPending);
    QVERIFY(device.received().isEmpty());
}

PANEL_TEST_MAIN(MainViewDeviceTest)
#include "tst_mainview_device.moc"
