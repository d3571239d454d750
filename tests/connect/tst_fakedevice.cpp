/*
 * Checks the fake device that the end-to-end tests talk to. The first test sends each table row's
 * frame through a network link opened by LinkHarness. It then checks that the link hands on
 * exactly that row's reply, that the device logged only that frame, and that replyTo() gives the
 * same bytes. The second test drives the device through a raw loopback socket, turning on one
 * delivery option at a time and resetting it before the next. The image and block-5 bytes are
 * built by run(), so each expected reply follows from byte offsets.
 */
#include "alldata.h"
#include "communicationthread.h"
#include "devicemessage.h"
#include "fakedevice.h"
#include "linkharness.h"
#include "probe.h"
#include "testbytes.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Bytes from, from+1, ... (mod 256): the test image holds its own offsets.
QByteArray run(int from, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((from + i) & 0xFF));
    return bytes;
}

} // namespace

// The fake device that the end-to-end tests talk to: what it answers to each
// frame the system sends, and the ways a test can make it misbehave.
class tst_FakeDevice : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void deliveryOptions();

private:
    static QByteArray readSome(QTcpSocket &socket, int timeoutMs = 1000);
};

void tst_FakeDevice::answers_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("reply");

    const auto row = [](const char *name, const DeviceMessage &m, const QByteArray &reply) {
        QTest::newRow(name) << m.flag << m.frame << reply;
    };
    // Blocks 1 to 4 cut the 213-byte image into 0..87, 88..129, 130..170 and 171..212 (88+42+41+42
    // = 213). Block 5 answers with bytes 2..31 of the 32-byte record that answers() loads as
    // run(0x40, 32). Each block reply starts with 0x10 and then the block number.
    for (int block = 1; block <= 5; ++block) {
        static const int from[] = {0, 88, 130, 171};
        static const int size[] = {88, 42, 41, 42};
        const QByteArray data = block <= 4 ? run(from[block - 1], size[block - 1])
                                           : run(0x40 + 2, 30); // the block-5 record's bytes 2..31
        const DeviceMessage m = DeviceMessage::blockRead(block);
        QTest::addRow("block %d", block) << m.flag << m.frame
                                         << QByteArray("\x10", 1) + char(block) + data;
    }
    // Mode 4's reply is a four-byte head followed by the first 171 image bytes.
    row("mode recall", DeviceMessage::modeRecall(4), hex("35820904") + run(0, 171));
    row("effect programme echo + echo", DeviceMessage::effectModeSelect(EchoPlusEcho),
        hex("3582041B") + run(142, 10));
    row("effect programme echo + reverb", DeviceMessage::effectModeSelect(EchoPlusRev),
        hex("3582041B") + run(152, 10));
    row("factory reset", DeviceMessage::factoryReset(), hex("358208FF"));
    row("link open", DeviceMessage::linkOpen(), hex("3582017F"));
    row("link close", DeviceMessage::linkClose(), hex("35820100"));
    AllData::ImageBuffer = run(7, 213);
    row("image load", DeviceMessage::imageLoad(), hex("358213D5"));
    row("byte value", DeviceMessage::byteValue(GroupMic, MicItemFeedback, 12), hex("35820303"));
    row("word value", DeviceMessage::wordValue(GroupEffect, 3, 1400), hex("35820403"));
    row("equaliser band", DeviceMessage::eqBand(GroupSub, 2, 1.0f, 0, 80), hex("35820701"));
}

void tst_FakeDevice::answers()
{
    QFETCH(QByteArray, flag);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);

    FakeDevice dev;
    QVERIFY(dev.start());
    // These must match the data that answers_data() derived its rows from.
    dev.setImage(run(0, 213));
    dev.setBlock5(run(0x40, 32));
    LinkHarness harness;
    // The port has to be set before init(2) opens the network link.
    AllData::DevicePort = QString::number(dev.tcpPort());
    harness.init(2);
    QCOMPARE(harness.statuses(), QList<int>{NetConnected});

    harness.write(flag, frame);
    QTRY_COMPARE(harness.chunks(), QList<QByteArray>{reply});
    QCOMPARE(dev.received(), QList<QByteArray>{frame});
    QCOMPARE(dev.replyTo(frame), reply);
}

QByteArray tst_FakeDevice::readSome(QTcpSocket &socket, int timeoutMs)
{
    // Waits only when nothing is buffered. It returns whatever has arrived, which is empty after a
    // time-out and may be only part of a reply.
    if (socket.bytesAvailable() == 0)
        socket.waitForReadyRead(timeoutMs);
    return socket.readAll();
}

void tst_FakeDevice::deliveryOptions()
{
    FakeDevice dev;
    QVERIFY(dev.start());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, dev.tcpPort());
    QVERIFY(socket.waitForConnected(2000));
    QTRY_COMPARE(dev.tcpClients(), 1);
    const QByteArray frame = DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 30).frame;
    QElapsedTimer clock;

    socket.write(Probe::request());
    QCOMPARE(readSome(socket), Probe::networkAnswer());
    QCOMPARE(dev.probeCount(), 1);

    dev.setStrayPrefix(hex("0102"));
    socket.write(frame);
    // The stray bytes come before the usual four-byte acknowledgement.
    QCOMPARE(readSome(socket), hex("010235820206"));
    dev.setStrayPrefix(QByteArray());

    // The reply comes in two pieces 150 ms apart, so each read gets two bytes. The check allows 10
    // ms of slack.
    dev.setReplyPieces(2, 150);
    socket.write(frame);
    clock.start();
    QCOMPARE(readSome(socket), hex("3582"));
    QCOMPARE(readSome(socket), hex("0206"));
    QVERIFY(clock.elapsed() >= 140);

    // Two frames at once, each answer in three pieces: the second answer
    // follows the first whole, never between its pieces.
    dev.setReplyPieces(3, 60);
    socket.write(frame + frame);
    QByteArray both;
    clock.start();
    while (both.size() < 8 && clock.elapsed() < 2000)
        both += readSome(socket);
    QCOMPARE(both, hex("35820206" "35820206"));
    // Two answers of three pieces each leave four 60 ms gaps, less 10 ms of slack.
    QVERIFY(clock.elapsed() >= 4 * 60 - 10);
    dev.setReplyPieces(1);

    dev.setReplyLimit(3);
    socket.write(frame);
    // A limit of 3 cuts the reply after three bytes. Setting it to 0 below turns the cut off.
    QCOMPARE(readSome(socket), hex("358202"));
    dev.setReplyLimit(0);

    dev.setReplyDelay(200);
    socket.write(frame);
    clock.start();
    QCOMPARE(readSome(socket), hex("35820206"));
    QVERIFY(clock.elapsed() >= 190);
    dev.setReplyDelay(0);

    dev.setSilent(true);
    dev.clearReceived();
    socket.write(Probe::request() + frame);
    // A silent device answers nothing, not even the probe, yet it still records the frame and does
    // not count the probe.
    QVERIFY(readSome(socket, 300).isEmpty());
    QCOMPARE(dev.received(), QList<QByteArray>{frame});
    QCOMPARE(dev.probeCount(), 1);

    // Unsolicited bytes go out even while the device is silent.
    dev.sendUnsolicited(hex("35821201"));
    QCOMPARE(readSome(socket), hex("35821201"));

    socket.abort();
    QTRY_COMPARE(dev.tcpClients(), 0);
}

PANEL_TEST_GUILESS_MAIN(tst_FakeDevice)
#include "tst_fakedevice.moc"
