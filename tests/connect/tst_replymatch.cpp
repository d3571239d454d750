/*
 * Checks ReplyMatch::find, which takes the marker of the frame in flight and the reads received so
 * far. It reports where the reply starts, how long it is and whether all of it has arrived. Each
 * data row pairs a marker with a list of reads and gives the expected start, length and
 * completeness, and find() makes one call per row and compares all three. Offsets count across the
 * reads joined end to end, so a reply can start in one read and finish in a later one.
 */
#include "replymatch.h"
#include "testmain.h"

#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Rows pass letters rather than the default 0x01 for reply data, so the data cannot repeat a
// marker by chance; 0x01 is the byte that pads block markers.
QByteArray filler(int count, char byte = '\x01')
{
    return QByteArray(count, byte);
}

// The marker of download block k: 10 k and filler up to the block's length.
QByteArray blockFlag(int block, int length)
{
    // For block 3 at length 43 this gives 10 03 followed by 41 filler bytes, so the marker is as
    // long as the reply the rows expect.
    return hex("10") + char(block) + filler(length - 2);
}

} // namespace

// Whether the reads of one frame in flight answer its marker, and where the
// reply lies in them, on its own, without a port.
class tst_ReplyMatch : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
};

void tst_ReplyMatch::find_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("complete");

    const QByteArray ack = hex("35820304");
    const QByteArray recall = hex("35820903");
    const QByteArray effect = hex("3582041B");
    const QByteArray block3 = blockFlag(3, 43);
    using Reads = QList<QByteArray>;

    // With no reads nothing is found: from is -1 and complete is false.
    QTest::newRow("nothing read") << ack << Reads{} << -1 << 0 << false;
    QTest::newRow("acknowledgement") << ack << Reads{ack} << 0 << 4 << true;
    // Three stray bytes come first, so the reply starts at offset 3.
    QTest::newRow("after stray bytes") << ack << Reads{hex("100235") + ack} << 3 << 4 << true;
    // A marker split over two reads still matches at offset 0.
    QTest::newRow("marker over two reads") << ack << Reads{hex("3582"), hex("0304")} << 0 << 4 << true;
    // Three of the four marker bytes are no match at all, not a partial one.
    QTest::newRow("half a marker") << ack << Reads{hex("358203")} << -1 << 0 << false;
    QTest::newRow("another parameter's acknowledgement")
        << ack << Reads{hex("35820305")} << -1 << 0 << false;

    // A mode recall's reply is its marker and 171 image bytes.
    QTest::newRow("recall, first piece") << recall << Reads{recall + filler(80, 'x')} << 0 << 175 << false;
    // 4 + 80 + 90 = 174 bytes, one short of the 175 that a recall reply needs, so the reply is
    // found but not complete.
    QTest::newRow("recall, one byte short")
        << recall << Reads{recall + filler(80, 'x'), filler(90, 'y')} << 0 << 175 << false;
    // 54 + 60 + 61 = 175, so the third read completes the reply.
    QTest::newRow("recall in three pieces")
        << recall << Reads{recall + filler(50, 'x'), filler(60, 'y'), filler(61, 'z')} << 0 << 175 << true;
    // Four leftover bytes put the start at 4. That leaves 104 bytes in the first read and 71 in
    // the second, 175 in all.
    QTest::newRow("recall after leftovers")
        << recall << Reads{hex("35820206") + recall + filler(100, 'x'), filler(71, 'y')} << 4 << 175 << true;
    // A marker that differs only in its last byte is not taken, even with 171 bytes after it.
    QTest::newRow("recall of another mode")
        << recall << Reads{hex("35820904") + filler(171, 'x')} << -1 << 0 << false;
    // A marker at the head of the second read, arriving before the first reply was whole, replaces
    // it. The start moves to 100 and only 100 bytes follow.
    QTest::newRow("recall broken off, answered again")
        << recall << Reads{recall + filler(96, 'x'), recall + filler(96, 'y')} << 100 << 175 << false;
    // Once 175 bytes have arrived the reply is complete from 0. A marker after them, inside the
    // second read, does not move the start.
    QTest::newRow("recall, then the answer to its re-sending")
        << recall << Reads{recall + filler(100, 'x'), filler(71, 'y') + recall, filler(50, 'z')} << 0
        << 175 << true;
    QTest::newRow("recall whole, the next answer starting a read")
        << recall << Reads{recall + filler(171, 'x'), recall + filler(20, 'y')} << 0 << 175 << true;
    // A copy of the marker inside the same read as the reply is treated as data: the start stays 0
    // and 4 + 10 + 4 + 157 = 175 completes it.
    QTest::newRow("recall whose data holds its marker")
        << recall << Reads{recall + filler(10, 'x') + recall, filler(157, 'y')} << 0 << 175 << true;
    // The effect-mode reply is its marker and ten values.
    QTest::newRow("another effect parameter's acknowledgement")
        << hex("3582041A") << Reads{hex("3582041A")} << 0 << 4 << true;
    // 4 + 9 = 13 of the 14 bytes, so not complete.
    QTest::newRow("effect programme, nine values")
        << effect << Reads{effect + filler(9, 'v')} << 0 << 14 << false;
    QTest::newRow("effect programme, ten values in two pieces")
        << effect << Reads{effect + filler(3, 'v'), filler(7, 'w')} << 0 << 14 << true;

    // Download block 3 is 43 bytes from its head.
    QTest::newRow("block 3 whole") << block3 << Reads{hex("1003") + filler(41, 'b')} << 0 << 43 << true;
    // 42 of 43 bytes, so not complete.
    QTest::newRow("block 3, 42 bytes") << block3 << Reads{hex("1003") + filler(40, 'b')} << 0 << 43 << false;
    QTest::newRow("block 3 in two pieces")
        << block3 << Reads{hex("1003") + filler(20, 'b'), filler(21, 'c')} << 0 << 43 << true;
    // The two head bytes of a block reply may arrive in separate reads.
    QTest::newRow("block 3, its head split") << block3 << Reads{hex("10"), hex("03") + filler(41, 'b')}
                                             << 0 << 43 << true;
    // A block reply that opens a later read starts at that read's offset, here 4.
    QTest::newRow("block 3 in a later read")
        << block3 << Reads{hex("35820206"), hex("1003") + filler(41, 'b')} << 4 << 43 << true;
    // Unlike the parameter markers, a block marker behind other bytes in the same read is not
    // found at all.
    QTest::newRow("block 3 behind leftovers in one read")
        << block3 << Reads{hex("35820206") + hex("1003") + filler(41, 'b')} << -1 << 0 << false;
    // The second read restarts the block at offset 42, with only 42 bytes after it.
    QTest::newRow("block 3 broken off, answered again")
        << block3 << Reads{hex("1003") + filler(40, 'b'), hex("1003") + filler(40, 'c')} << 42 << 43 << false;
    // The second head byte must equal the block number.
    QTest::newRow("block 4 for block 3") << block3 << Reads{hex("1004") + filler(42, 'b')} << -1 << 0 << false;
    // Block 5's marker, and so its reply, is 32 bytes long.
    QTest::newRow("block 5") << blockFlag(5, 32) << Reads{hex("1005") + filler(30, 'b')} << 0 << 32 << true;
}

void tst_ReplyMatch::find()
{
    QFETCH(QByteArray, flag);
    QFETCH(QList<QByteArray>, reads);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(bool, complete);

    const ReplyMatch match = ReplyMatch::find(flag, reads);
    QCOMPARE(match.from, from);
    // A row with no match has no length to compare.
    if (from >= 0)
        QCOMPARE(match.length, length);
    QCOMPARE(match.complete, complete);
}

PANEL_TEST_GUILESS_MAIN(tst_ReplyMatch)
#include "tst_replymatch.moc"
