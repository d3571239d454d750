/*
 * Checks the byte builders in AllData and the DeviceMessage wrappers over them. makeFrame and
 * makeFlag are driven by numeric type or kind codes; rows cover each code and also the codes that
 * yield nothing. The equaliser's frequency grid and the gain conversions are checked on their own.
 * messages() repeats the builder table and also reads the chosen programme and the recall back
 * from each frame. The image tests set the shared AllData::ImageBuffer and clear it before they
 * finish.
 */
#include "alldata.h"
#include "deviceaddress.h"
#include "devicemessage.h"
#include "messagelog.h"
#include "testbytes.h"
#include "testmain.h"

#include <QtTest>

// Lets a std::function builder serve as a QTest column.
Q_DECLARE_METATYPE(std::function<DeviceMessage()>)

class FramesTest : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void imageLoadFrame();
    void flags_data();
    void flags();
    void blockFlagLengths();
    void indexRoundTrip();
    void scale_data();
    void scale();
    void gainBytes();
    // Each message builder against its marker and frame written out byte by
    // byte: a sender that names a message gets exactly these two halves.
    void messages_data();
    void messages();
    void imageLoadMessage();
};

void FramesTest::frames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("freq");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("byte value") << 19 << 3 << 4 << 12.0f << -1.0f << -1 << framed("04 03040C13");
    // The value is truncated toward zero, not rounded: 12.9 goes out as 0C like 12, and -1.5 goes
    // out as FF like -1.
    QTest::newRow("byte value truncates 12.9") << 19 << 3 << 4 << 12.9f << -1.0f << -1 << framed("04 03040C13");
    QTest::newRow("byte value -1 is FF") << 19 << 2 << 3 << -1.0f << -1.0f << -1 << framed("04 0203FF04");
    QTest::newRow("byte value -1.5 truncates to -1") << 19 << 2 << 3 << -1.5f << -1.0f << -1 << framed("04 0203FF04");
    QTest::newRow("byte value 255") << 19 << 8 << 13 << 255.0f << -1.0f << -1 << framed("04 080DFF14");
    // Only the low eight bits of the value are kept: 256 goes out as 00, and the frame's last byte
    // moves from 14 to 15 with it.
    QTest::newRow("byte value 256 wraps") << 19 << 8 << 13 << 256.0f << -1.0f << -1 << framed("04 080D0015");
    // A word value takes two bytes, high byte first: 1400 is 05 78.
    QTest::newRow("word value") << 20 << 4 << 3 << 1400.0f << -1.0f << -1 << framed("05 0403057884");
    QTest::newRow("eq band music 57 Hz") << 3 << 2 << 0 << 1.0f << 0.0f << 57 << framed("08 020100" "0A78" "0025AA");
    // 1.4 in single precision is just below 1.4; it still goes out as 14.
    QTest::newRow("eq band Q 1.4 rounds") << 3 << 3 << 5 << 1.4f << -35.0f << 1000 << framed("08 030105" "0E55" "01D7" "44");
    QTest::newRow("effect mode select") << 23 << 27 << 4 << -1.0f << -1.0f << -1 << framed("04 041B0423");
    QTest::newRow("mode recall") << 24 << 9 << 3 << 1.0f << -1.0f << -1 << framed("05 0903100108");
    // The recall's value is truncated too: 2.7 gives 02 where 1.0 gives 01.
    QTest::newRow("mode recall truncates its value") << 24 << 9 << 3 << 2.7f << -1.0f << -1 << framed("05 0903100208");
    QTest::newRow("factory reset") << 21 << 8 << 255 << -1.0f << -1.0f << -1 << framed("03 08FF07");
    // Link frames use type -1 and carry the item, 127 to open and 0 to close, as their second body
    // byte.
    QTest::newRow("link open") << -1 << 1 << 127 << -1.0f << -1.0f << -1 << framed("02 017F");
    QTest::newRow("link close") << -1 << 1 << 0 << -1.0f << -1.0f << -1 << framed("02 0100");
    // Block reads use type -2 with the block number as the group; the body carries that number
    // after 00 00 10.
    QTest::newRow("block read 5") << -2 << 5 << -1 << -1.0f << -1.0f << -1 << framed("05 0000100508");
    QTest::newRow("type 1") << 1 << 2 << 5 << 0.0f << -1.0f << -1 << framed("04 02010508");
    QTest::newRow("type 14") << 14 << 7 << 1 << 0.0f << -1.0f << -1 << framed("04 070E0116");
    // Type 4 reads its frequency from the item column and sends it as the grid index 01D7, which
    // is 471, the index that indexFromFreq gives for 1000. The eq band Q 1.4 row sends 1000 Hz the
    // same way.
    QTest::newRow("type 4 takes a frequency") << 4 << 2 << 1000 << 0.0f << -1.0f << -1 << framed("05 020401D7DE");
    // Type 15 gives a two-byte body built from the group alone.
    QTest::newRow("type 15") << 15 << 6 << 0 << 0.0f << -1.0f << -1 << framed("02 1206");
    QTest::newRow("type 17") << 17 << 2 << 0 << 0.0f << -1.0f << -1 << framed("04 020F7F90");
    QTest::newRow("type 18") << 18 << 2 << 9 << 0.0f << -1.0f << -1 << framed("04 0202090D");
    QTest::newRow("type 22") << 22 << 2 << 1 << 300.0f << -2.0f << 7 << framed("07 02012CFE07FF" "33");
    QTest::newRow("type -3") << -3 << 6 << 2 << 0.0f << -1.0f << -1 << framed("05 1102100608");
    // Types 0, 25 and -4 give an empty frame.
    QTest::newRow("type 0 builds nothing") << 0 << 2 << 1 << 1.0f << -1.0f << -1 << QByteArray();
    QTest::newRow("type 25 builds nothing") << 25 << 2 << 1 << 1.0f << -1.0f << -1 << QByteArray();
    QTest::newRow("type -4 builds nothing") << -4 << 2 << 1 << 1.0f << -1.0f << -1 << QByteArray();
}

void FramesTest::frames()
{
    QFETCH(int, type);
    QFETCH(int, group);
    QFETCH(int, item);
    QFETCH(float, value);
    QFETCH(float, gain);
    QFETCH(int, freq);
    QFETCH(QByteArray, expected);
    QCOMPARE(AllData::makeFrame(type, group, item, value, gain, freq).toHex(' '), expected.toHex(' '));
}

void FramesTest::imageLoadFrame()
{
    // The buffer holds 213 bytes of 0x42; the frame is 8 leading bytes followed by exactly that
    // buffer, 221 bytes in all.
    AllData::ImageBuffer = QByteArray(213, '\x42');
    // Type 16 takes its body from ImageBuffer; the last two arguments are left at their defaults.
    const QByteArray frame = AllData::makeFrame(16, 0, 0, 0);
    QCOMPARE(frame.size(), 221);
    QCOMPARE(frame.left(8), QByteArray("\xA5t6093\xD5\x13"));
    QCOMPARE(frame.mid(8), AllData::ImageBuffer);

    // The model's own image goes out the same way.
    const QByteArray own = AllData::makeImageFrame();
    QCOMPARE(own.size(), 221);
    QCOMPARE(own.mid(8), AllData::saveImage());
    AllData::ImageBuffer.clear();
}

void FramesTest::flags_data()
{
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("p3");
    QTest::addColumn<int>("p4");
    QTest::addColumn<QByteArray>("expected");

    // Which inputs appear depends on the kind. Kinds 19, 22, 23 and 24 end the marker with p3 and
    // then p4.
    QTest::newRow("parameter") << 1 << 19 << 3 << 4 << hex("35820304");
    QTest::newRow("effect mode") << 1 << 23 << 4 << 27 << hex("3582041B");
    QTest::newRow("mode recall") << 1 << 24 << 9 << 3 << hex("35820903");
    QTest::newRow("type 22") << 1 << 22 << 2 << 7 << hex("35820207");
    // Factory reset ignores p3 and p4 and takes its 08 from p1.
    QTest::newRow("factory reset") << 8 << 21 << -1 << -1 << hex("358208FF");
    QTest::newRow("image load") << 0 << 16 << -1 << -1 << hex("358213D5");
    QTest::newRow("link close") << 1 << -1 << 0 << -1 << hex("35820100");
    QTest::newRow("link open") << 1 << -1 << 127 << -1 << hex("3582017F");
    // Kinds 1, 2, 4, 14, 17 and 18 put p1 first, then a byte fixed by the kind.
    QTest::newRow("kind 1") << 6 << 1 << 0 << 0 << hex("35820601");
    QTest::newRow("kind 2") << 6 << 2 << 0 << 0 << hex("35820602");
    // Kind 18 yields the same marker as kind 2.
    QTest::newRow("kind 18") << 6 << 18 << 0 << 0 << hex("35820602");
    // Kind 3 takes its third byte from p3, not p1, and ends in 01; this matches the music band
    // marker in messages_data.
    QTest::newRow("kind 3") << 6 << 3 << 2 << 0 << hex("35820201");
    QTest::newRow("kind 4") << 6 << 4 << 0 << 0 << hex("35820604");
    QTest::newRow("kind 14") << 6 << 14 << 0 << 0 << hex("3582060E");
    // Kind 15 puts 12 before p3.
    QTest::newRow("kind 15") << 6 << 15 << 3 << 0 << hex("35821203");
    QTest::newRow("kind 17") << 6 << 17 << 0 << 0 << hex("3582060F");
    // Block 6 gets only the two head bytes, 10 06.
    QTest::newRow("block 6 has no filler") << 6 << -2 << -1 << -1 << hex("1006");
    // Kinds 0, 20 and 25 give an empty marker, even though makeFrame accepts type 20.
    QTest::newRow("kind 0 is empty") << 1 << 0 << 3 << 4 << QByteArray();
    QTest::newRow("kind 20 is empty") << 1 << 20 << 4 << 3 << QByteArray();
    QTest::newRow("kind 25 is empty") << 1 << 25 << 4 << 3 << QByteArray();
}

void FramesTest::flags()
{
    QFETCH(int, p1);
    QFETCH(int, kind);
    QFETCH(int, p3);
    QFETCH(int, p4);
    QFETCH(QByteArray, expected);
    QCOMPARE(AllData::makeFlag(p1, kind, p3, p4).toHex(' '), expected.toHex(' '));
}

void FramesTest::blockFlagLengths()
{
    // Marker lengths for blocks 1 to 5; kinds -2 and -3 must agree on every one.
    const int lengths[] = {90, 44, 43, 44, 32};
    for (int kind : {-2, -3}) {
        for (int block = 1; block <= 5; ++block) {
            const QByteArray flag = AllData::makeFlag(block, kind, -1, -1);
            QCOMPARE(flag.size(), lengths[block - 1]);
            QCOMPARE(flag.left(2), QByteArray("\x10") + char(block));
            // Everything after the two head bytes is 0x01 padding.
            QCOMPARE(flag.mid(2), QByteArray(lengths[block - 1] - 2, '\x01'));
        }
    }
}

void FramesTest::indexRoundTrip()
{
    int previous = 0;
    // The grid has 2856 points, indices 0 to 2855. Each frequency must rise strictly and map back
    // to its own index, so no two indices share a frequency.
    for (int index = 0; index <= 2855; ++index) {
        const int hz = AllData::freqFromIndex(index);
        QVERIFY2(hz > previous, qPrintable(QString("index %1 does not rise").arg(index)));
        QCOMPARE(AllData::indexFromFreq(hz), index);
        previous = hz;
    }
    QCOMPARE(AllData::freqFromIndex(0), 20);
    QCOMPARE(AllData::freqFromIndex(2855), 20000);
}

void FramesTest::scale_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("back"); // the grid frequency the index stands for

    QTest::newRow("20") << 20 << 0 << 20;
    // Frequencies between grid points go down to the point below: 151 gives index 130, which
    // stands for 150.
    QTest::newRow("150") << 150 << 130 << 150;
    QTest::newRow("151") << 151 << 130 << 150;
    QTest::newRow("152") << 152 << 131 << 152;
    QTest::newRow("500") << 500 << 305 << 500;
    // 502 gives 305 (500) even though 503 is the nearer grid point, so the lookup takes the point
    // at or below.
    QTest::newRow("502") << 502 << 305 << 500;
    QTest::newRow("503") << 503 << 306 << 503;
    // 1000 Hz itself is not on the grid: index 471 stands for 998.
    QTest::newRow("1000") << 1000 << 471 << 998;
    QTest::newRow("1400") << 1400 << 605 << 1400;
    QTest::newRow("1401") << 1401 << 605 << 1400;
    QTest::newRow("4000") << 4000 << 1255 << 4000;
    // 4005 stays on 4000 and the next point is 4010, so the steps here are 10 Hz wide.
    QTest::newRow("4005") << 4005 << 1255 << 4000;
    QTest::newRow("4010") << 4010 << 1256 << 4010;
    QTest::newRow("20000") << 20000 << 2855 << 20000;
}

void FramesTest::scale()
{
    QFETCH(int, hz);
    QFETCH(int, index);
    QFETCH(int, back);
    QCOMPARE(AllData::indexFromFreq(hz), index);
    QCOMPARE(AllData::freqFromIndex(index), back);
}

void FramesTest::gainBytes()
{
    MessageLog log(MessageLog::DebugLines);
    // -35 becomes byte 85 (the 55 in the eq band Q 1.4 frame) and byte 255 becomes 135; both
    // points fit byte = gain + 120.
    QCOMPARE(AllData::gainToByte(-35), 85);
    QCOMPARE(AllData::gainFromByte(255), 135);
    // The lines are read before rawToDb and dbToRaw run, so only the two gain conversions count.
    // Each of them logs one line with its source location, a label and its input.
    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 2);
    QVERIFY2(QRegularExpression("^【.*alldata\\.cpp:\\d+】 EQ增益转换： -35$").match(lines.at(0)).hasMatch(),
             qPrintable(lines.at(0)));
    QVERIFY2(QRegularExpression("^【.*alldata\\.cpp:\\d+】 EQ上传转换： 255$").match(lines.at(1)).hasMatch(),
             qPrintable(lines.at(1)));
    // Both points fit dB = raw / 10 - 12: 135 gives 1.5 and 0 gives -12.
    QCOMPARE(AllData::rawToDb(135.0), 1.5f);
    QCOMPARE(AllData::rawToDb(0.0f), -12.0f);
    QCOMPARE(AllData::dbToRaw(-12.0f), 0.0f);
    QCOMPARE(AllData::identity(7), 7);
}

void FramesTest::messages_data()
{
    using Build = std::function<DeviceMessage()>;
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QByteArray>("frame");
    // Read back: the programme an effect-programme choice chooses (-1 for
    // any other message), and whether it recalls a mode.
    QTest::addColumn<int>("programme");
    QTest::addColumn<bool>("recall");

    QTest::newRow("byte value") << Build([] { return DeviceMessage::byteValue(3, 4, 12); })
                                << hex("35820304") << framed("04 03040C13") << -1 << false;
    QTest::newRow("byte value -1") << Build([] { return DeviceMessage::byteValue(2, 3, -1); })
                                   << hex("35820203") << framed("04 0203FF04") << -1 << false;
    // A byte value in group 4 that is not the programme choice reads back as -1.
    QTest::newRow("effect byte value") << Build([] { return DeviceMessage::byteValue(4, 5, 3); })
                                       << hex("35820405") << framed("04 0405030C") << -1 << false;
    QTest::newRow("word value") << Build([] { return DeviceMessage::wordValue(4, 3, 1400); })
                                << hex("35820403") << framed("05 0403057884") << -1 << false;
    QTest::newRow("equaliser band")
        << Build([] { return DeviceMessage::eqBand(GroupMusic, 0, 1.0f, 0.0f, 57); })
        << hex("35820201") << framed("08 0201000A780025AA") << -1 << false;
    QTest::newRow("another band, same marker")
        << Build([] { return DeviceMessage::eqBand(GroupMic, 5, 1.4f, -35.0f, 1000); })
        << hex("35820301") << framed("08 0301050E5501D744") << -1 << false;
    QTest::newRow("effect programme echo + echo")
        << Build([] { return DeviceMessage::effectModeSelect(EchoPlusEcho); })
        << hex("3582041B") << framed("04 041B001F") << 0 << false;
    QTest::newRow("effect programme echo + reverb")
        << Build([] { return DeviceMessage::effectModeSelect(EchoPlusRev); })
        << hex("3582041B") << framed("04 041B0423") << 4 << false;
    QTest::newRow("mode recall") << Build([] { return DeviceMessage::modeRecall(3); })
                                 << hex("35820903") << framed("05 0903100108") << -1 << true;
    QTest::newRow("factory reset") << Build([] { return DeviceMessage::factoryReset(); })
                                   << hex("358208FF") << framed("03 08FF07") << -1 << false;
    QTest::newRow("link open") << Build([] { return DeviceMessage::linkOpen(); })
                               << hex("3582017F") << framed("02 017F") << -1 << false;
    QTest::newRow("link close") << Build([] { return DeviceMessage::linkClose(); })
                                << hex("35820100") << framed("02 0100") << -1 << false;
    QTest::newRow("block 1") << Build([] { return DeviceMessage::blockRead(1); })
                             << hex("1001") + QByteArray(88, '\x01') << framed("05 0000100108") << -1 << false;
    QTest::newRow("block 5") << Build([] { return DeviceMessage::blockRead(5); })
                             << hex("1005") + QByteArray(30, '\x01') << framed("05 0000100508") << -1 << false;
}

void FramesTest::messages()
{
    QFETCH(std::function<DeviceMessage()>, build);
    QFETCH(QByteArray, flag);
    QFETCH(QByteArray, frame);
    QFETCH(int, programme);
    QFETCH(bool, recall);

    const DeviceMessage m = build();
    QCOMPARE(m.flag.toHex(' '), flag.toHex(' '));
    QCOMPARE(m.frame.toHex(' '), frame.toHex(' '));
    // Both read-backs work from the frame alone, not from the marker.
    QCOMPARE(DeviceMessage::effectModeChosen(m.frame), programme);
    QCOMPARE(DeviceMessage::isModeRecall(m.frame), recall);
}

void FramesTest::imageLoadMessage()
{
    QByteArray image;
    for (int i = 0; i < 213; ++i)
        image.append(static_cast<char>(i * 7));
    AllData::ImageBuffer = image;
    // imageLoad reads the shared buffer when it builds, so the buffer is cleared right after.
    const DeviceMessage m = DeviceMessage::imageLoad();
    AllData::ImageBuffer.clear();

    QCOMPARE(m.flag, hex("358213D5"));
    QCOMPARE(m.frame, QByteArray("\xA5t6093\xD5\x13") + image);
}

PANEL_TEST_GUILESS_MAIN(FramesTest)
#include "tst_frames.moc"
