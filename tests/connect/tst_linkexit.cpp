#include "alldata.h"
#include "communicationthread.h"
#include "devicemessage.h"
#include "fakedevice.h"
#include "linkharness.h"
#include "testenvironment.h"

#include <QAtomicInt>
#include <QSerialPort>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>

// The link's lifetime: its timers, port and socket are its own children in
// its thread, and when the application object goes, the link closes, lets go
// of them in that thread, and its thread is stopped and joined. The end is
// checked after the application object is gone, so this test has a main of
// its own.
class tst_LinkExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void partsAreChildrenInTheLinkThread();
    void cleanupTestCase();

private:
    FakeDevice device;
};

void tst_LinkExit::initTestCase()
{
    CommunicationThread::setPortLister([] { return QStringList{QStringLiteral("/dev/vm-no-such-port")}; });
    QVERIFY(device.start());
    AllData::DevicePort = QString::number(device.tcpPort());
}

void tst_LinkExit::partsAreChildrenInTheLinkThread()
{
    CommunicationThread *link = LinkHarness::link();
    // A serial attempt makes the port object, a network opening the socket;
    // a frame in flight keeps both timers busy until the end.
    LinkHarness::call([link] { link->init(1); });
    LinkHarness::call([link] { link->init(2); });
    QVERIFY(link->connected);
    device.setSilent(true);
    const DeviceMessage m = DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 3);
    LinkHarness::post([link, m] { link->Write(m.flag, m.frame); });
    QTRY_VERIFY(!device.received().isEmpty());

    QThread *linkThread = link->thread();
    QVERIFY(linkThread != QThread::currentThread());
    const auto timers = link->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    const auto ports = link->findChildren<QSerialPort *>(QString(), Qt::FindDirectChildrenOnly);
    const auto sockets = link->findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(timers.size(), 2);
    QCOMPARE(ports.size(), 1);
    QCOMPARE(sockets.size(), 1);
    QList<QObject *> parts{timers.at(0), timers.at(1), ports.at(0), sockets.at(0)};
    for (QObject *part : parts)
        QCOMPARE(part->thread(), linkThread);
}

void tst_LinkExit::cleanupTestCase()
{
    // The network link stays open, a frame in flight, into the end.
    CommunicationThread::setPortLister([] { return QStringList(); });
}

namespace {

QAtomicInt warnings;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    warnings.ref();
    std::fprintf(stderr, "at the end: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    int failed = 0;
    CommunicationThread *link = nullptr;
    TestEnvironment::prepare();
    {
        QCoreApplication app(argc, argv);
        TestEnvironment::reset();
        tst_LinkExit test;
        failed = TestEnvironment::run(&test, argc, argv);
        link = LinkHarness::link();
        qInstallMessageHandler(countWarnings);
    }
    qInstallMessageHandler(nullptr);

    // The application object is gone: the link is closed, has let go of its
    // parts, and its thread has ended.
    const bool ended = link->thread()->isFinished();
    const bool closed = !link->connected && link->children().isEmpty();
    const bool quiet = warnings.loadRelaxed() == 0;
    std::printf("%s: the link's thread has ended\n", ended ? "PASS" : "FAIL!");
    std::printf("%s: the link is closed and holds no timer, port or socket\n", closed ? "PASS" : "FAIL!");
    std::printf("%s: no warning at the end\n", quiet ? "PASS" : "FAIL!");
    return TestEnvironment::finish(failed) + (ended ? 0 : 1) + (closed ? 0 : 1) + (quiet ? 0 : 1);
}

#include "tst_linkexit.moc"
