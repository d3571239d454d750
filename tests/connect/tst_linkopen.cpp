#include "alldata.h"
#include "communicationthread.h"
#include "devicemessage.h"
#include "fakedevice.h"
#include "linkharness.h"
#include "probe.h"
#include "testmain.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

#include <termios.h>

// Opening, probing, closing and losing the link, on real pseudo-terminals and
// loopback TCP.
class tst_LinkOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slotsInTheirOrder();
    void serialProbe_data();
    void serialProbe();
    void openPortIsKept();
    void rescanStartsFromTheFirstPort();
    void otherTypeReportsNothing();
    void network_data();
    void network();
    void networkReusesItsSocket();
    void closeLetsGoOfBothTransports();
    void resourceErrorReportsOnce();
    void hangUpWhileIdleReportsLost();

private:
    static QByteArray linkOpenFlag() { return DeviceMessage::linkOpen().flag; }
    static QByteArray linkOpenFrame() { return DeviceMessage::linkOpen().frame; }
    static void expectLostOnce(const LinkHarness &harness);
};

// The loss goes out once, with the link already closed, and stays the only
// status: the port's later errors report nothing more.
void tst_LinkOpen::expectLostOnce(const LinkHarness &harness)
{
    QTRY_COMPARE_WITH_TIMEOUT(harness.statuses(), QList<int>{SerialLost}, 5000);
    const LinkHarness::Status seen = harness.statusDetails().constFirst();
    QVERIFY(!seen.connected);
    QCOMPARE(seen.linkType, int(LinkNone));

    QTest::qWait(300);
    LinkHarness::call([] {});
    QCOMPARE(harness.statuses(), QList<int>{SerialLost});
    QVERIFY(!LinkHarness::link()->connected);
}

void tst_LinkOpen::initTestCase()
{
    QVERIFY(!LinkHarness::link()->connected);
}

// The link's slots, as its meta-object lists them: the nine of its interface
// first, in their order; what the exit needs comes after them.
void tst_LinkOpen::slotsInTheirOrder()
{
    const QMetaObject &meta = CommunicationThread::staticMetaObject;
    QCOMPARE(meta.className(), "CommunicationThread");
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta.method(i).methodSignature());
    }
    const QStringList expected{"init(int)", "NetworkInit()", "SerialPortInit()", "Close()",
                               "Write(QByteArray,QByteArray)", "timerRead()", "timeSend()",
                               "timer_RP_slot()", "SerialError(QSerialPort::SerialPortError)",
                               "DropPending()"};
    QCOMPARE(names, expected);
}

void tst_LinkOpen::serialProbe_data()
{
    // Each port: "dev" answers, "silent" never does, "missing" cannot be
    // opened, "short" answers one right byte, "wrong" answers the TCP
    // device's two bytes, "long" answers the right two bytes and more.
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("probes"); // per device, "missing" has none

    QTest::newRow("the port answers") << QStringList{"dev"} << 2 << QList<int>{1};
    QTest::newRow("only the second answers")
        << QStringList{"silent", "dev"} << 2 << QList<int>{5, 1};
    QTest::newRow("a port that cannot be opened is skipped")
        << QStringList{"missing", "dev"} << 2 << QList<int>{1};
    QTest::newRow("no port at all") << QStringList{} << -2 << QList<int>{};
    QTest::newRow("nobody answers") << QStringList{"silent"} << -2 << QList<int>{5};
    QTest::newRow("one byte") << QStringList{"short"} << -2 << QList<int>{5};
    QTest::newRow("the wrong two bytes") << QStringList{"wrong"} << -2 << QList<int>{5};
    QTest::newRow("right two bytes and more") << QStringList{"long"} << 2 << QList<int>{1};
}

void tst_LinkOpen::serialProbe()
{
    QFETCH(QStringList, ports);
    QFETCH(int, status);
    QFETCH(QList<int>, probes);

    std::vector<std::unique_ptr<FakeDevice>> devices;
    QStringList names;
    for (const QString &kind : ports) {
        if (kind == QLatin1String("missing")) {
            names << QStringLiteral("/dev/vm-no-such-port");
            continue;
        }
        auto dev = std::make_unique<FakeDevice>();
        QVERIFY(dev->start());
        if (kind == QLatin1String("silent"))
            dev->setSilent(true);
        else if (kind == QLatin1String("short"))
            dev->setProbeReply(Probe::serialAnswer().left(1));
        else if (kind == QLatin1String("wrong"))
            dev->setProbeReply(Probe::networkAnswer());
        else if (kind == QLatin1String("long"))
            dev->setProbeReply(Probe::serialAnswer() + QByteArrayLiteral("\x35\x82"));
        names << dev->ptyPath();
        devices.push_back(std::move(dev));
    }

    LinkHarness harness; // closes the port before the devices go
    harness.usePorts(names);
    harness.init(1);

    QCOMPARE(harness.statuses(), QList<int>{status});
    const LinkHarness::Status seen = harness.statusDetails().constFirst();
    // What the receivers of the status read when it arrives.
    QCOMPARE(seen.connected, status == SerialConnected);
    QCOMPARE(seen.linkType, status == SerialConnected ? int(LinkSerial) : int(LinkNone));

    if (status == SerialConnected) {
        // The line the device speaks, as the terminal holds it: 115200
        // baud, one stop bit, no flow control. (A pseudo-terminal keeps
        // 8 bits without parity whatever it is asked for, so those two
        // cannot be seen here.)
        termios line{};
        int got = -1;
        CommunicationThread *link = LinkHarness::link();
        LinkHarness::call([link, &line, &got] {
            const auto ports = link->findChildren<QSerialPort *>(QString(), Qt::FindDirectChildrenOnly);
            if (ports.size() == 1 && ports.constFirst()->isOpen())
                got = tcgetattr(ports.constFirst()->handle(), &line);
        });
        QCOMPARE(got, 0);
        QCOMPARE(cfgetispeed(&line), speed_t(B115200));
        QCOMPARE(cfgetospeed(&line), speed_t(B115200));
        QCOMPARE(line.c_cflag & (CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(line.c_iflag & (IXON | IXOFF), tcflag_t(0));
    }

    QList<int> probed;
    for (const auto &dev : devices)
        probed << dev->probeCount();
    QCOMPARE(probed, probes);

    if (status == SerialFailed) {
        // The last port tried was let go: connecting again scans anew
        // instead of keeping a port whose device never answered.
        harness.clear();
        harness.init(1);
        QCOMPARE(harness.statuses(), QList<int>{SerialFailed});
        QCOMPARE(harness.listings(), 1);
    }
}

void tst_LinkOpen::openPortIsKept()
{
    FakeDevice dev;
    QVERIFY(dev.start());
    LinkHarness harness;
    harness.usePorts({dev.ptyPath()});
    harness.init(1);
    QCOMPARE(harness.statuses(), QList<int>{SerialConnected});

    harness.clear();
    harness.init(1);
    QCOMPARE(harness.statuses(), QList<int>{SerialConnected});
    QCOMPARE(harness.listings(), 0);
    QCOMPARE(dev.probeCount(), 1);

    // Still the same, working port.
    harness.write(linkOpenFlag(), linkOpenFrame());
    QTRY_COMPARE(dev.received(), QList<QByteArray>{linkOpenFrame()});
}

void tst_LinkOpen::rescanStartsFromTheFirstPort()
{
    FakeDevice first;
    FakeDevice second;
    QVERIFY(first.start());
    QVERIFY(second.start());
    LinkHarness harness;
    harness.usePorts({second.ptyPath()});
    harness.init(1);
    QCOMPARE(harness.statuses(), QList<int>{SerialConnected});

    harness.clear();
    harness.usePorts({first.ptyPath(), second.ptyPath()});
    harness.init(100);
    QCOMPARE(harness.statuses(), QList<int>{SerialConnected});
    QCOMPARE(harness.listings(), 1);
    QCOMPARE(first.probeCount(), 1);
    QCOMPARE(second.probeCount(), 1);

    harness.write(linkOpenFlag(), linkOpenFrame());
    QTRY_COMPARE(first.received(), QList<QByteArray>{linkOpenFrame()});
    QVERIFY(second.received().isEmpty());

    // The forced scan is a one-off: the next opening keeps the port.
    harness.clear();
    harness.init(1);
    QCOMPARE(harness.listings(), 0);
}

void tst_LinkOpen::otherTypeReportsNothing()
{
    FakeDevice dev;
    QVERIFY(dev.start());
    LinkHarness harness;
    harness.usePorts({dev.ptyPath()});
    harness.init(5);
    QVERIFY(harness.statuses().isEmpty());
    QCOMPARE(harness.listings(), 0);
    QCOMPARE(dev.probeCount(), 0);
    QVERIFY(!LinkHarness::link()->connected);
}

void tst_LinkOpen::network_data()
{
    QTest::addColumn<QString>("device"); // "dev", "silent", "serial answer", "nobody"
    QTest::addColumn<int>("status");

    QTest::newRow("the device answers") << "dev" << 1;
    QTest::newRow("a server that never answers") << "silent" << -3;
    QTest::newRow("the serial answer does not count") << "serial answer" << -3;
    QTest::newRow("nothing listens") << "nobody" << -3;
}

void tst_LinkOpen::network()
{
    QFETCH(QString, device);
    QFETCH(int, status);

    FakeDevice dev;
    QVERIFY(dev.start());
    quint16 port = dev.tcpPort();
    if (device == QLatin1String("silent")) {
        dev.setSilent(true);
    } else if (device == QLatin1String("serial answer")) {
        dev.setProbeReply(Probe::serialAnswer());
    } else if (device == QLatin1String("nobody")) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    AllData::DevicePort = QString::number(port);

    LinkHarness harness;
    harness.init(2);
    QCOMPARE(harness.statuses(), QList<int>{status});
    const LinkHarness::Status seen = harness.statusDetails().constFirst();
    QCOMPARE(seen.connected, status == NetConnected);
    QCOMPARE(seen.linkType, status == NetConnected ? int(LinkNetwork) : int(LinkNone));
    if (device != QLatin1String("nobody"))
        QCOMPARE(dev.probeCount(), status == NetConnected ? 1 : 5);

    if (status == NetConnected) {
        harness.write(linkOpenFlag(), linkOpenFrame());
        QTRY_COMPARE(harness.chunks(), QList<QByteArray>{linkOpenFlag()});
    }
}

void tst_LinkOpen::networkReusesItsSocket()
{
    FakeDevice dev;
    QVERIFY(dev.start());
    AllData::DevicePort = QString::number(dev.tcpPort());
    LinkHarness harness;
    CommunicationThread *link = LinkHarness::link();
    const auto sockets = [link] {
        return link->findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    };

    harness.init(2);
    QCOMPARE(sockets().size(), 1);
    QTcpSocket *const socket = sockets().constFirst();
    QTRY_COMPARE(dev.tcpClients(), 1);

    // Opened again while connected: the old connection is dropped and the
    // same socket connects anew; opened again after a close: the same socket.
    harness.init(2);
    harness.close();
    harness.init(2);
    QCOMPARE(harness.statuses(), (QList<int>{NetConnected, NetConnected, NetConnected}));
    QCOMPARE(sockets(), QList<QTcpSocket *>{socket});
    QCOMPARE(dev.probeCount(), 3);
    QTRY_COMPARE(dev.tcpClients(), 1);

    harness.write(linkOpenFlag(), linkOpenFrame());
    QTRY_COMPARE(harness.chunks(), QList<QByteArray>{linkOpenFlag()});
    QCOMPARE(dev.received(), QList<QByteArray>{linkOpenFrame()});
}

void tst_LinkOpen::closeLetsGoOfBothTransports()
{
    FakeDevice dev;
    QVERIFY(dev.start());
    LinkHarness harness;
    // A serial attempt first, so the link holds a port object as well.
    harness.usePorts({QStringLiteral("/dev/vm-no-such-port")});
    harness.init(1);
    AllData::DevicePort = QString::number(dev.tcpPort());
    harness.init(2);
    QCOMPARE(harness.statuses(), (QList<int>{SerialFailed, NetConnected}));
    QTRY_COMPARE(dev.tcpClients(), 1);

    harness.close();
    QVERIFY(!LinkHarness::link()->connected);
    QCOMPARE(LinkHarness::link()->linkType.load(), int(LinkNone));
    QTRY_COMPARE(dev.tcpClients(), 0);
}

void tst_LinkOpen::resourceErrorReportsOnce()
{
    FakeDevice dev;
    QVERIFY(dev.start());
    LinkHarness harness;
    harness.usePorts({dev.ptyPath()});
    harness.init(1);
    harness.close();
    harness.init(1);
    QCOMPARE(harness.statuses(), (QList<int>{SerialConnected, SerialConnected}));

    harness.clear();
    CommunicationThread *link = LinkHarness::link();
    LinkHarness::call([link] { link->SerialError(QSerialPort::ReadError); });
    QVERIFY(harness.statuses().isEmpty());
    QVERIFY(link->connected);

    // The adapter is unplugged: the terminal hangs up under the open port,
    // which reports it itself (read errors in a row, or a resource error
    // for the frame written next, whichever comes first). Had the second
    // opening hooked the port's error signal again, the loss would be
    // reported twice.
    dev.stop();
    harness.write(linkOpenFlag(), linkOpenFrame());
    expectLostOnce(harness);
}

void tst_LinkOpen::hangUpWhileIdleReportsLost()
{
    FakeDevice dev;
    QVERIFY(dev.start());
    LinkHarness harness;
    harness.usePorts({dev.ptyPath()});
    harness.init(1);
    QCOMPARE(harness.statuses(), QList<int>{SerialConnected});
    CommunicationThread *link = LinkHarness::link();

    // A few read errors in a row are still passed over.
    harness.clear();
    LinkHarness::call([link] {
        for (int i = 0; i < 5; ++i)
            link->SerialError(QSerialPort::ReadError);
    });
    QVERIFY(harness.statuses().isEmpty());
    QVERIFY(link->connected);

    // The adapter is unplugged while nothing is on its way: no write fails,
    // but the hung-up terminal reads as an end of file again and again. The
    // panel hears of it at once, not only when the user next sends.
    dev.stop();
    expectLostOnce(harness);
}

PANEL_TEST_GUILESS_MAIN(tst_LinkOpen)
#include "tst_linkopen.moc"
