#include "alldata.h"
#include "devicemessage.h"
#include "communicationthread.h"
#include "fakedevice.h"
#include "linkharness.h"
#include "testbytes.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

DeviceMessage eqBand(int group, int band, int gainTenths)
{
    return DeviceMessage::eqBand(group, band, 1.0f, static_cast<float>(gainTenths), 1000);
}

// The same mode with another value byte: a frame that differs from the
// recall but stands for the same request.
DeviceMessage modeRecallVariant(int mode)
{
    DeviceMessage m = DeviceMessage::modeRecall(mode);
    m.frame[10] = '\x02';
    return m;
}

} // namespace

Q_DECLARE_METATYPE(DeviceMessage)

// The message queue: one frame in flight, coalescing of waiting frames, reply
// matching, re-sending and giving up; driven through queued calls as the GUI
// does, against the fake device.
class tst_LinkQueue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void coalescing_data();
    void coalescing();
    void writeWhileInFlightWaitsItsTurn();
    void serialDragKeepsItsReplies();
    void replyMatching_data();
    void replyMatching();
    void blockLengthRule_data();
    void blockLengthRule();
    void repliesInPieces_data();
    void repliesInPieces();
    void staleInput_data();
    void staleInput();
    void unusableWritesAreDropped();
    void keepAlive();
    void writtenFramesFollowTheWire();
    void droppingLeavesOnlyWhatFollows();
    void givesUpAfterTheHundredAndFirstPoll_data();
    void givesUpAfterTheHundredAndFirstPoll();

private:
    void openNetwork();
    void openSerial();
    void send(const DeviceMessage &m) { harness->write(m.flag, m.frame); }

    FakeDevice *dev = nullptr;
    LinkHarness *harness = nullptr;
};

void tst_LinkQueue::init()
{
    dev = new FakeDevice;
    QVERIFY(dev->start());
    harness = new LinkHarness;
}

void tst_LinkQueue::cleanup()
{
    delete harness; // closes the port before the device goes
    delete dev;
    harness = nullptr;
    dev = nullptr;
}

void tst_LinkQueue::openNetwork()
{
    AllData::DevicePort = QString::number(dev->tcpPort());
    harness->init(2);
    QCOMPARE(harness->statuses(), QList<int>{NetConnected});
    harness->clear();
}

void tst_LinkQueue::openSerial()
{
    harness->usePorts({dev->ptyPath()});
    harness->init(1);
    QCOMPARE(harness->statuses(), QList<int>{SerialConnected});
    harness->clear();
}

void tst_LinkQueue::coalescing_data()
{
    QTest::addColumn<QList<DeviceMessage>>("waiting"); // written while the head is in flight
    QTest::addColumn<QList<int>>("sent");        // which of them reach the device, in order

    const DeviceMessage a1 = DeviceMessage::byteValue(GroupMic, MicItemFeedback, 1);
    const DeviceMessage a2 = DeviceMessage::byteValue(GroupMic, MicItemFeedback, 2);
    const DeviceMessage a3 = DeviceMessage::byteValue(GroupMic, MicItemFeedback, 3);
    const DeviceMessage b = DeviceMessage::byteValue(GroupMic, MicItemHCurve, 1);

    QTest::newRow("one parameter three times") << QList<DeviceMessage>{a1, a2, a3} << QList<int>{2};
    QTest::newRow("two parameters") << QList<DeviceMessage>{a1, b} << QList<int>{0, 1};
    QTest::newRow("only the last waiting frame is compared")
        << QList<DeviceMessage>{a1, b, a2} << QList<int>{0, 1, 2};
    QTest::newRow("two bands of one equaliser")
        << QList<DeviceMessage>{eqBand(GroupMusic, 0, 30), eqBand(GroupMusic, 1, 30)}
        << QList<int>{0, 1};
    QTest::newRow("one band twice")
        << QList<DeviceMessage>{eqBand(GroupMusic, 4, 30), eqBand(GroupMusic, 4, -20)} << QList<int>{1};
    QTest::newRow("the same band of two equalisers")
        << QList<DeviceMessage>{eqBand(GroupMusic, 4, 30), eqBand(GroupMic, 4, 30)} << QList<int>{0, 1};
    QTest::newRow("two modes") << QList<DeviceMessage>{DeviceMessage::modeRecall(2), DeviceMessage::modeRecall(3)} << QList<int>{0, 1};
    QTest::newRow("one mode twice, each answered with its values")
        << QList<DeviceMessage>{DeviceMessage::modeRecall(3), modeRecallVariant(3)} << QList<int>{0, 1};
    QTest::newRow("two effect programmes, each answered with its table")
        << QList<DeviceMessage>{DeviceMessage::effectModeSelect(EchoPlusEcho),
                                DeviceMessage::effectModeSelect(EchoPlusRev),
                                DeviceMessage::effectModeSelect(EchoPlusEcho)}
        << QList<int>{0, 1, 2};
    QTest::newRow("any two block requests")
        << QList<DeviceMessage>{DeviceMessage::blockRead(2), DeviceMessage::blockRead(3)} << QList<int>{1};
}

void tst_LinkQueue::coalescing()
{
    QFETCH(QList<DeviceMessage>, waiting);
    QFETCH(QList<int>, sent);

    openNetwork();
    const DeviceMessage head = DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 10);
    dev->setSilent(true);
    send(head);
    QTRY_VERIFY(!dev->received().isEmpty());
    for (const DeviceMessage &m : waiting)
        send(m);
    LinkHarness::call([] {}); // every Write above has run
    dev->setSilent(false);

    QList<QByteArray> expected{head.frame};
    for (int i : sent)
        expected << waiting.at(i).frame;
    QTRY_COMPARE(withoutResends(dev->received()), expected);
    QTRY_COMPARE(harness->chunks().size(), expected.size());
    QCOMPARE(withoutResends(dev->received()), expected);
}

void tst_LinkQueue::writeWhileInFlightWaitsItsTurn()
{
    openNetwork();
    const DeviceMessage a = DeviceMessage::byteValue(GroupMic, MicItemVolume, 5);
    const DeviceMessage b = DeviceMessage::byteValue(GroupMic, MicItemFeedback, 5);
    send(a); // in flight at once on TCP
    send(b); // arrives while a waits for its answer
    QTRY_COMPARE(harness->chunks().size(), 2);
    QTest::qWait(100);
    QCOMPARE(dev->received(), (QList<QByteArray>{a.frame, b.frame}));
    QCOMPARE(harness->chunks(), (QList<QByteArray>{a.flag, b.flag}));
}

void tst_LinkQueue::serialDragKeepsItsReplies()
{
    // A slider dragged for a second: a new value every 10 ms. Every reply
    // that arrives while the drag goes on must still count.
    openSerial();
    QElapsedTimer clock;
    clock.start();
    int value = 0;
    while (clock.elapsed() < 1000) {
        send(DeviceMessage::byteValue(GroupMusic, MusicItemVolume, value++ % 100));
        QTest::qWait(10);
    }
    const int duringDrag = harness->chunks().size();
    const DeviceMessage last = DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 250);
    send(last);
    QTRY_COMPARE(dev->received().constLast(), last.frame);

    QVERIFY2(duringDrag >= 5, qPrintable(QStringLiteral("%1 replies").arg(duringDrag)));
    QVERIFY(harness->statuses().isEmpty());
}

void tst_LinkQueue::replyMatching_data()
{
    QTest::addColumn<QByteArray>("stray");

    QTest::newRow("plain acknowledgement") << QByteArray();
    QTest::newRow("after stray bytes") << QByteArray("\x10\x02\x35\x82\x03", 5);
}

void tst_LinkQueue::replyMatching()
{
    QFETCH(QByteArray, stray);

    openNetwork();
    dev->setStrayPrefix(stray);
    const DeviceMessage m = DeviceMessage::byteValue(GroupMic, MicItemFeedback, 12);
    send(m);
    // Handed on from the marker: the receiver reads the reply from byte 0.
    QTRY_COMPARE(harness->chunks(), QList<QByteArray>{m.flag});
    QCOMPARE(dev->received(), QList<QByteArray>{m.frame});
}

void tst_LinkQueue::blockLengthRule_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");

    const QByteArray head("\x10\x03", 2);
    QTest::newRow("43 bytes") << head + QByteArray(41, '\x7F') << true;
    QTest::newRow("longer") << head + QByteArray(60, '\x7F') << true;
    QTest::newRow("42 bytes") << head + QByteArray(40, '\x7F') << false;
    QTest::newRow("another block") << QByteArray("\x10\x04", 2) + QByteArray(42, '\x7F') << false;
}

void tst_LinkQueue::blockLengthRule()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);

    openNetwork();
    dev->setSilent(true);
    send(DeviceMessage::blockRead(3));
    QTRY_VERIFY(!dev->received().isEmpty());
    dev->sendUnsolicited(reply);
    if (accepted) {
        QTRY_COMPARE(harness->chunks(), QList<QByteArray>{reply});
    } else {
        QTest::qWait(300);
        QVERIFY(harness->chunks().isEmpty());
    }
}

void tst_LinkQueue::repliesInPieces_data()
{
    QTest::addColumn<DeviceMessage>("message");
    QTest::addColumn<int>("pieces");

    QTest::newRow("acknowledgement, marker cut in two")
        << DeviceMessage::byteValue(GroupMic, MicItemFeedback, 12) << 2;
    QTest::newRow("mode recall in two pieces") << DeviceMessage::modeRecall(2) << 2;
    QTest::newRow("mode recall in three pieces") << DeviceMessage::modeRecall(2) << 3;
    QTest::newRow("effect programme in two pieces")
        << DeviceMessage::effectModeSelect(EchoPlusRev) << 2;
    QTest::newRow("block 1 in three pieces") << DeviceMessage::blockRead(1) << 3;
    QTest::newRow("block 5 in two pieces") << DeviceMessage::blockRead(5) << 2;
}

void tst_LinkQueue::repliesInPieces()
{
    QFETCH(DeviceMessage, message);
    QFETCH(int, pieces);

    // Each piece arrives a poll or more after the one before, as a long
    // reply does from a real device behind a USB adapter.
    openSerial();
    QByteArray image;
    for (int i = 0; i < 213; ++i)
        image.append(static_cast<char>(i));
    dev->setImage(image);
    dev->setBlock5(QByteArray(32, '\x21'));
    dev->setReplyPieces(pieces);
    const QByteArray reply = dev->replyTo(message.frame);
    QVERIFY(reply.size() >= 4);

    send(message);
    // Handed on once, whole (the start of the answer to a re-sending may
    // follow it), and only then does the next message go.
    QTRY_COMPARE(harness->chunks().size(), 1);
    QCOMPARE(harness->chunks().constFirst().left(reply.size()), reply);
    const DeviceMessage next = DeviceMessage::byteValue(GroupSub, SubItemVolume, 9);
    send(next);
    QTRY_COMPARE(harness->chunks().size(), 2);
    QCOMPARE(withoutResends(dev->received()).constFirst(), message.frame);
    QCOMPARE(withoutResends(dev->received()).constLast(), next.frame);
    QVERIFY(harness->statuses().isEmpty());
}

void tst_LinkQueue::staleInput_data()
{
    QTest::addColumn<bool>("serial");

    QTest::newRow("serial: thrown away before the frame goes") << true;
    QTest::newRow("network: read at the first poll") << false;
}

void tst_LinkQueue::staleInput()
{
    QFETCH(bool, serial);

    if (serial)
        openSerial();
    else
        openNetwork();
    const DeviceMessage m = DeviceMessage::byteValue(GroupMic, MicItemFeedback, 12);
    dev->setSilent(true);
    // This message's acknowledgement, arriving while nothing is in flight.
    dev->sendUnsolicited(m.flag);
    QTest::qWait(100);
    send(m);
    QTRY_VERIFY(!dev->received().isEmpty());
    if (serial) {
        QTest::qWait(300);
        QVERIFY(harness->chunks().isEmpty());
    } else {
        QTRY_COMPARE(harness->chunks(), QList<QByteArray>{m.flag});
    }
}

void tst_LinkQueue::unusableWritesAreDropped()
{
    const DeviceMessage m = DeviceMessage::byteValue(GroupMic, MicItemVolume, 7);
    send(m); // not connected yet
    openNetwork();
    send(DeviceMessage{m.flag, QByteArray()});
    // LEN and group, but no item: the longest frame that is still too short.
    send(DeviceMessage{m.flag, QByteArray("\xA5t6093\x04\x03", 8)});
    send(m);
    QTRY_COMPARE(harness->chunks(), QList<QByteArray>{m.flag});
    QCOMPARE(dev->received(), QList<QByteArray>{m.frame});
}

void tst_LinkQueue::keepAlive()
{
    openNetwork();
    LinkHarness::post([] { LinkHarness::link()->timer_RP_slot(); });
    QTRY_COMPARE(harness->chunks(), QList<QByteArray>{QByteArray("\x35\x82\x07\x01", 4)});
    QCOMPARE(dev->received(), QList<QByteArray>{QByteArray("\xA8t8093\x04\x07\x01\x00\x08", 11)});
}

void tst_LinkQueue::writtenFramesFollowTheWire()
{
    openSerial();
    const DeviceMessage close = DeviceMessage::linkClose();
    send(close);
    QTRY_COMPARE(harness->written(), QList<QByteArray>{close.frame});
    QTRY_COMPARE(dev->received(), QList<QByteArray>{close.frame});
    QTRY_COMPARE(harness->chunks(), QList<QByteArray>{close.flag});
    QCOMPARE(harness->written(), QList<QByteArray>{close.frame});
}

void tst_LinkQueue::droppingLeavesOnlyWhatFollows()
{
    openSerial();
    dev->setSilent(true);
    const DeviceMessage head = DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 1);
    const DeviceMessage waiting = DeviceMessage::byteValue(GroupMic, MicItemVolume, 1);
    const DeviceMessage close = DeviceMessage::linkClose();
    send(head);
    send(waiting);
    QTRY_VERIFY(!dev->received().isEmpty());
    LinkHarness::post([] { LinkHarness::link()->DropPending(); });
    send(close);

    // From then on only the close message goes (and is re-sent, unanswered).
    QTRY_VERIFY(dev->received().contains(close.frame));
    QTest::qWait(400);
    const QList<QByteArray> got = dev->received();
    QVERIFY(!got.contains(waiting.frame));
    for (int i = got.indexOf(close.frame); i < got.size(); ++i)
        QCOMPARE(got.at(i), close.frame);
    QVERIFY(LinkHarness::link()->connected);
}

void tst_LinkQueue::givesUpAfterTheHundredAndFirstPoll_data()
{
    QTest::addColumn<DeviceMessage>("head");
    QTest::addColumn<int>("replyLimit"); // -1: the device answers nothing
    QTest::addColumn<bool>("network");

    QTest::newRow("no reply at all")
        << DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 1) << -1 << false;
    QTest::newRow("a recall reply that never completes") << DeviceMessage::modeRecall(2) << 100 << false;
    QTest::newRow("a block that never completes") << DeviceMessage::blockRead(1) << 89 << false;
    QTest::newRow("no reply on the network link")
        << DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 1) << -1 << true;
}

void tst_LinkQueue::givesUpAfterTheHundredAndFirstPoll()
{
    QFETCH(DeviceMessage, head);
    QFETCH(int, replyLimit);
    QFETCH(bool, network);
    const int noReply = network ? NetNoReply : SerialNoReply;

    if (network)
        openNetwork();
    else
        openSerial();
    CommunicationThread *link = LinkHarness::link();
    if (replyLimit < 0)
        dev->setSilent(true);
    else
        dev->setReplyLimit(replyLimit);
    QElapsedTimer clock;
    clock.start();
    send(head);
    send(DeviceMessage::byteValue(GroupMic, MicItemVolume, 1));
    send(DeviceMessage::byteValue(GroupEffect, EffectItemVolume, 1));

    // Not before the hundred-and-first poll (8.1 s of 80 ms polls); how late
    // a loaded machine lets it come is left to the time-out, the count of
    // re-sends below is what pins the poll it gives up at.
    QTRY_COMPARE_WITH_TIMEOUT(harness->statuses(), QList<int>{noReply}, 15000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed > 7500, qPrintable(QString::number(elapsed)));

    // The first sending and fifty re-sends, nothing of what waited behind,
    // and nothing handed on.
    QList<QByteArray> resent;
    for (int i = 0; i < 51; ++i)
        resent << head.frame;
    QCOMPARE(dev->received(), resent);
    QCOMPARE(harness->written(), resent);
    QVERIFY(harness->chunks().isEmpty());
    const LinkHarness::Status seen = harness->statusDetails().constFirst();
    QVERIFY(seen.connected);
    QCOMPARE(seen.linkType, network ? int(LinkNetwork) : int(LinkSerial));
    QVERIFY(link->connected);

    // Both queues are empty: the next message is the next to go.
    dev->setSilent(false);
    dev->setReplyLimit(0);
    QTest::qWait(100); // the last cut-off answers are on their way
    dev->clearReceived();
    const DeviceMessage next = DeviceMessage::byteValue(GroupSub, SubItemVolume, 9);
    send(next);
    QTRY_COMPARE(harness->chunks(), QList<QByteArray>{next.flag});
    QTest::qWait(200);
    QCOMPARE(dev->received(), QList<QByteArray>{next.frame});
    QCOMPARE(harness->statuses(), QList<int>{noReply});
}

PANEL_TEST_GUILESS_MAIN(tst_LinkQueue)
#include "tst_linkqueue.moc"
