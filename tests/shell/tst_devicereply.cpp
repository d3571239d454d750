/*
 * Checks how DeviceReply::apply reads one chunk from the device: which step it returns, which
 * block it asks for next, and what it writes into the AllData model and its CommandPending and
 * FactoryResetPending flags. Every test starts from TestEnvironment::reset. Snapshot captures the
 * whole model, as the serialized image plus the system values and each channel's eqMode, so a
 * comparison before and after tells whether a reply wrote anything. The images come from
 * distinctImage, whose bytes stay below 0x80 unless a test sets them, so that signedness only
 * matters where a test sets a byte on purpose.
 */
#include "alldata.h"
#include "deviceimage.h"
#include "devicereply.h"
#include "imagelayout.h"
#include "messagelog.h"
#include "testbytes.h"
#include "testmain.h"

#include <QtTest>

#include <vector>

// Lets DeviceReply::Step serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(DeviceReply::Step)

namespace {

// An acknowledgement head followed by `extra` bytes of `fill`.
QByteArray ack(int first, int second, int kind, int sub, int extra = 0, int fill = 0x11)
{
    // ack(0x35, 0x82, 9, 3, 171) is 175 bytes, the four head bytes plus a full 171-byte image,
    // like a complete mode recall.
    return bytes({first, second, kind, sub}) + QByteArray(extra, static_cast<char>(fill));
}

// Everything a reply may write: the image's fields and the system values.
struct Snapshot {
    QByteArray image;
    // The system values in a fixed order, followed by one eqMode per channel.
    std::vector<int> statics;
    bool operator==(const Snapshot &o) const { return image == o.image && statics == o.statics; }
};

Snapshot snapshot()
{
    // ImageLayout::build serializes the model's fields, so a change to any field the image covers
    // shows in this array.
    Snapshot s{ImageLayout::build(), {}};
    for (int v : {AllData::MusicVolume, AllData::MusicMaxVolume, AllData::MusicPowerOnVolume,
                  AllData::MicVolume, AllData::MicMaxVolume, AllData::MicPowerOnVolume,
                  AllData::EffectVolume, AllData::EffectMaxVolume, AllData::EffectPowerOnVolume,
                  AllData::CurrentMode, AllData::SystemValue1, AllData::SystemValue2,
                  AllData::SystemValue3, AllData::SystemValue4, AllData::SystemValue5,
                  AllData::SystemValue6, AllData::Mute, AllData::MicFeedback, AllData::MusicInput,
                  AllData::MusicExciter, AllData::MusicKey, AllData::PanelLock})
        s.statics.push_back(v);
    for (const EqChannelRecord &rec : AllData::EqChannels)
        s.statics.push_back(rec.eqMode);
    return s;
}

} // namespace

class DeviceReplyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void routing_data();
    void routing();
    void blocksFillTheirSpanOfTheImage();
    void blockBytesAreSignedExceptFilterPositions();
    void block3FillsTheTableOfItsMode_data();
    void block3FillsTheTableOfItsMode();
    void block5SystemValues();
    void block5EndsTheDownloadOrTheFactoryReset();
    void modeRecallWritesTheImage();
    void modeRecallDuringFactoryResetAsksForBlock5();
    void effectModeRecall_data();
    void effectModeRecall();
    void shortRecallKeepsTheModel_data();
    void shortRecallKeepsTheModel();
    void linkClosedAndFactoryResetFlags();
};

void DeviceReplyTest::initTestCase()
{
    // The model traces every gain it converts; that would drown the report.
}

void DeviceReplyTest::init()
{
    TestEnvironment::reset();
}

void DeviceReplyTest::routing_data()
{
    // block is the block asked for next (0 when none); clearsPending tells whether the reply frees
    // AllData::CommandPending.
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<DeviceReply::Step>("step");
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("writesModel");
    QTest::addColumn<bool>("clearsPending"); // AllData::CommandPending

    using R = DeviceReply;
    // Sub-code 0x7F opens the link and asks for block 1; 0x00 closes it; any other sub-code does
    // nothing.
    QTest::newRow("link opened") << ack(0x35, 0x82, 1, 0x7F)
        << R::RequestBlock << 1 << false << false;
    QTest::newRow("link closed") << ack(0x35, 0x82, 1, 0x00) << R::LinkClosed << 0 << false << true;
    QTest::newRow("link, other sub-code") << ack(0x35, 0x82, 1, 0x05)
        << R::Nothing << 0 << false << false;
    QTest::newRow("effect mode") << ack(0x35, 0x82, 4, 0x1B, 10) << R::EffectModeRecalled << 0
                                 << true << false;
    QTest::newRow("effect, other sub-code") << ack(0x35, 0x82, 4, 0x1A, 10) << R::Nothing << 0
                                            << false << false;
    QTest::newRow("kind 7") << ack(0x35, 0x82, 7, 0x1B, 10) << R::Nothing << 0 << false << false;
    QTest::newRow("factory reset") << ack(0x35, 0x82, 8, 0xFF) << R::FactoryResetStarted << 0
                                   << false << false;
    QTest::newRow("factory, other sub-code") << ack(0x35, 0x82, 8, 0xFE) << R::Nothing << 0
                                             << false << false;
    QTest::newRow("mode recall") << ack(0x35, 0x82, 9, 3, 171)
        << R::ModeRecalled << 0 << true << true;
    QTest::newRow("mode stored") << ack(0x35, 0x82, 0x12, 2)
        << R::ModeStored << 0 << false << false;
    QTest::newRow("parameter acknowledgement") << ack(0x35, 0x82, 3, 4) << R::Nothing << 0
                                               << false << false;
    // A 0x82 second byte alone, or a 0x35 first byte alone, is enough for the chunk to read as an
    // acknowledgement.
    QTest::newRow("byte 1 alone") << ack(0x36, 0x82, 9, 3, 171)
        << R::ModeRecalled << 0 << true << true;
    QTest::newRow("byte 0 alone") << ack(0x35, 0x00, 4, 0x1B, 10) << R::EffectModeRecalled << 0
                                  << true << false;
    QTest::newRow("acknowledgement beats block head")
        << ack(0x10, 0x82, 1, 0x7F) << R::RequestBlock << 1 << false << false;
    // Blocks 1 to 4 each ask for the next. Block 4's 0x55 bytes leave the model unchanged; block 5
    // completes the download; blocks 0 and 6 are ignored.
    QTest::newRow("block 1") << downloadBlock(1, 90) << R::RequestBlock << 2 << true << false;
    QTest::newRow("block 2") << downloadBlock(2, 44) << R::RequestBlock << 3 << true << false;
    QTest::newRow("block 3") << downloadBlock(3, 43) << R::RequestBlock << 4 << true << false;
    QTest::newRow("block 4") << downloadBlock(4, 44, QByteArray(42, '\x55')) << R::RequestBlock << 5
                             << false << false;
    QTest::newRow("block 5") << downloadBlock(5, 32) << R::DownloadComplete << 0 << true << true;
    QTest::newRow("block 6") << downloadBlock(6, 44, QByteArray(40, '\x55'))
        << R::Nothing << 0 << false << false;
    QTest::newRow("block 0") << downloadBlock(0, 44, QByteArray(40, '\x55'))
        << R::Nothing << 0 << false << false;
    QTest::newRow("other first byte") << bytes({0x11, 0x01, 0x01, 0x7F}) << R::Nothing << 0
                                      << false << false;
    // An empty chunk and a lone 0x35 both give Nothing, since any missing byte reads as 0.
    QTest::newRow("empty chunk") << QByteArray() << R::Nothing << 0 << false << false;
    QTest::newRow("one byte 0x35 reads the rest as 0") << bytes({0x35}) << R::Nothing << 0
                                                        << false << false;
}

void DeviceReplyTest::routing()
{
    QFETCH(QByteArray, chunk);
    QFETCH(DeviceReply::Step, step);
    QFETCH(int, block);
    QFETCH(bool, writesModel);
    QFETCH(bool, clearsPending);

    // The flag is set first, so the row can show whether the reply clears it.
    AllData::CommandPending = true;
    const Snapshot before = snapshot();
    const DeviceReply::Outcome out = DeviceReply::apply(chunk);
    QCOMPARE(out.step, step);
    QCOMPARE(out.block, block);
    QCOMPARE(!(snapshot() == before), writesModel);
    // Only the replies that end a command free the strip for the next one;
    // the download keeps it busy until its last block.
    QCOMPARE(AllData::CommandPending, !clearsPending);
}

void DeviceReplyTest::blocksFillTheirSpanOfTheImage()
{
    const Snapshot before = snapshot();
    // Block 1 carries image bytes 0..87, block 2 bytes 88..129 and block 3 bytes 130..170: 88 + 42
    // + 41 = 171.
    const QByteArray image = distinctImage(EchoPlusEcho);
    DeviceReply::apply(downloadBlock(1, 90, image.mid(0, 88)));
    DeviceReply::apply(downloadBlock(2, 44, image.mid(88, 42)));
    // Block 3 carries the mode's table at image bytes 142..151 only.
    DeviceReply::apply(downloadBlock(3, 43, image.mid(130, 41)));

    // With echo + echo, block 3 fills bytes 142..151 only. Bytes 152..161 keep the model's values,
    // while 162..170 come from the block.
    const QByteArray now = ImageLayout::build();
    QCOMPARE(now.left(152), image.left(152));
    QCOMPARE(now.mid(152, 10), before.image.mid(152, 10)); // second table untouched
    QCOMPARE(now.mid(162, 9), image.mid(162, 9));
}

void DeviceReplyTest::blockBytesAreSignedExceptFilterPositions()
{
    // Most fields read as signed bytes: 0xFF gives -1, 0x80 gives -128 and 0xFE gives -2. The
    // filter positions stay unsigned: 0xC8 gives 200, 0xFF gives 255 and 0xF0 gives 240. Gain and
    // Q go through the model's conversion to 135.0 and 20.0.
    QByteArray image = distinctImage(EchoPlusEcho);
    image[0] = '\xFF';   // music gain, band 0
    image[10] = '\xC8';  // music Q, band 0
    image[40] = '\xFF';  // music output limit
    image[69] = '\xC8';  // subwoofer high pass
    image[70] = '\xFF';  // subwoofer low pass
    image[85] = '\x80';  // subwoofer invert
    image[128] = '\xF0'; // microphone low cut
    image[129] = '\xFE'; // microphone H curve
    // Collects the debug lines the reply writes while the log object exists.
    MessageLog log(MessageLog::DebugLines);
    DeviceReply::apply(downloadBlock(1, 90, image.mid(0, 88)));
    // Block 1 reports the subwoofer's low pass as it now stands.
    QVERIFY2(log.lines().contains("get data :    255"), qPrintable(log.lines().join('|')));
    DeviceReply::apply(downloadBlock(2, 44, image.mid(88, 42)));

    QCOMPARE(AllData::EqChannels[ChannelMusic].gain[0], 135.0f);
    QCOMPARE(AllData::EqChannels[ChannelMusic].q[0], 20.0f);
    QCOMPARE(AllData::MusicOutLimit, -1);
    QCOMPARE(AllData::SubHighPass, 200);
    QCOMPARE(AllData::SubLowPass, 255);
    QCOMPARE(AllData::SubInvert, -128);
    QCOMPARE(AllData::MicLowCut, 240);
    QCOMPARE(AllData::MicHCurve, -2);
}

void DeviceReplyTest::block3FillsTheTableOfItsMode_data()
{
    // Block 3's single table goes to table 1 for mode 0, to table 2 for mode 4, and to neither for
    // mode 2.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fillsTable1");
    QTest::addColumn<bool>("fillsTable2");
    QTest::newRow("echo + echo") << 0 << true << false;
    QTest::newRow("echo + reverb") << 4 << false << true;
    QTest::newRow("other mode") << 2 << false << false;
}

void DeviceReplyTest::block3FillsTheTableOfItsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, fillsTable1);
    QFETCH(bool, fillsTable2);

    // Both tables are preset to 7 and 9, so any table the block does not fill can be told apart.
    for (int i = 0; i < 10; ++i) {
        AllData::Effect1Values[i] = 7;
        AllData::Effect2Values[i] = 9;
    }
    QByteArray data(41, '\0');
    for (int i = 0; i < 10; ++i) {
        // Data bytes 12..21 are image bytes 142..151, read as signed: 0xF6 gives -10. Data byte 40
        // is image byte 170, the effect mode.
        data[12 + i] = static_cast<char>(0xF6 + i); // -10 .. -1
        data[22 + i] = '\x33';                      // bytes 24..33, not read
    }
    data[40] = static_cast<char>(mode);
    DeviceReply::apply(downloadBlock(3, 43, data));

    QCOMPARE(AllData::EffectMode, mode);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(AllData::Effect1Values[i], fillsTable1 ? -10 + i : 7);
        QCOMPARE(AllData::Effect2Values[i], fillsTable2 ? -10 + i : 9);
    }
}

void DeviceReplyTest::block5SystemValues()
{
    // Byte 3, 0x81, reads signed as -127, and 0xFE and the first 0xFF give -2 and -1. The last
    // 0xFF still reads as 255 for PanelLock.
    QByteArray data = bytes({50, 70, 20, 0x81, 60, 10, 40, 65, 30, 6,
                             1, 2, 3, 4, 5, 0xFE, 1, 3, 2, 0xFF, 0, 9, 0xFF});
    data += QByteArray(7, '\x44'); // bytes 25..31, not read
    QCOMPARE(DeviceReply::apply(downloadBlock(5, 32, data)).step, DeviceReply::DownloadComplete);

    QCOMPARE(AllData::MusicVolume, 50);
    QCOMPARE(AllData::MusicMaxVolume, 70);
    QCOMPARE(AllData::MusicPowerOnVolume, 20);
    QCOMPARE(AllData::MicVolume, -127);
    QCOMPARE(AllData::MicMaxVolume, 60);
    QCOMPARE(AllData::MicPowerOnVolume, 10);
    QCOMPARE(AllData::EffectVolume, 40);
    QCOMPARE(AllData::EffectMaxVolume, 65);
    QCOMPARE(AllData::EffectPowerOnVolume, 30);
    QCOMPARE(AllData::CurrentMode, 6);
    QCOMPARE(AllData::SystemValue1, 1);
    QCOMPARE(AllData::SystemValue2, 2);
    QCOMPARE(AllData::SystemValue3, 3);
    QCOMPARE(AllData::SystemValue4, 4);
    QCOMPARE(AllData::SystemValue5, 5);
    QCOMPARE(AllData::SystemValue6, -2);
    QCOMPARE(AllData::Mute, 1);
    QCOMPARE(AllData::MicFeedback, 3);
    QCOMPARE(AllData::MusicInput, 2);
    QCOMPARE(AllData::MusicExciter, -1);
    for (const EqChannelRecord &rec : AllData::EqChannels)
        QCOMPARE(rec.eqMode, 0);
    QCOMPARE(AllData::MusicKey, 9);
    QCOMPARE(AllData::PanelLock, 255);
}

// Block 5 ends a download with DownloadComplete. During a factory reset it reports FactoryRestored
// instead and clears both flags.
void DeviceReplyTest::block5EndsTheDownloadOrTheFactoryReset()
{
    AllData::CommandPending = true;
    QCOMPARE(DeviceReply::apply(downloadBlock(5, 32)).step, DeviceReply::DownloadComplete);
    QCOMPARE(AllData::CommandPending, false);

    AllData::CommandPending = true;
    AllData::FactoryResetPending = true;
    QCOMPARE(DeviceReply::apply(downloadBlock(5, 32)).step, DeviceReply::FactoryRestored);
    QCOMPARE(AllData::CommandPending, false);
    QCOMPARE(AllData::FactoryResetPending, false);
}

void DeviceReplyTest::modeRecallWritesTheImage()
{
    // A recall fills both tables straight from bytes 142..161, whatever the mode: -20 .. -1 lands
    // as Effect1Values[0] = -20 and Effect2Values[9] = -1. The effect mode comes from byte 170.
    QByteArray image = distinctImage(EchoPlusRev);
    for (int i = 0; i < 20; ++i)
        image[142 + i] = static_cast<char>(0xEC + i); // -20 .. -1
    AllData::CommandPending = true;

    // Bytes after the image's first 171 are not read.
    const QByteArray reply = ack(0x35, 0x82, 9, 5) + image.left(171) + QByteArray(8, '\x7E');
    QCOMPARE(DeviceReply::apply(reply).step, DeviceReply::ModeRecalled);

    QCOMPARE(ImageLayout::build().left(171), image.left(171));
    QCOMPARE(AllData::Effect1Values[0], -20);
    QCOMPARE(AllData::Effect2Values[9], -1);
    QCOMPARE(AllData::EffectMode, EchoPlusRev);
    QCOMPARE(AllData::CommandPending, false);
}

// During a reset the recall still writes the image (the output limit from byte 40) and asks for
// block 5. It frees CommandPending but keeps FactoryResetPending.
void DeviceReplyTest::modeRecallDuringFactoryResetAsksForBlock5()
{
    AllData::FactoryResetPending = true;
    AllData::CommandPending = true;
    const DeviceReply::Outcome out =
        DeviceReply::apply(ack(0x35, 0x82, 9, 1) + distinctImage(EchoPlusEcho).left(171));
    QCOMPARE(out.step, DeviceReply::RequestBlock);
    QCOMPARE(out.block, 5);
    QCOMPARE(AllData::FactoryResetPending, true); // block 5 finishes the reset
    QCOMPARE(AllData::CommandPending, false);
    QCOMPARE(AllData::MusicOutLimit, static_cast<int>(distinctImage(0).at(40)));
}

void DeviceReplyTest::effectModeRecall_data()
{
    // CurrentProgramme makes the model's EffectMode choose the table. Any other askedFor chooses
    // by itself, as the last two rows show, and EffectMode is left as it was.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("askedFor"); // the programme the answered choice chose
    QTest::addColumn<bool>("fillsTable1");
    QTest::addColumn<bool>("fillsTable2");
    const int current = DeviceReply::CurrentProgramme;
    QTest::newRow("echo + echo") << 0 << current << true << false;
    QTest::newRow("echo + reverb") << 4 << current << false << true;
    QTest::newRow("other mode") << 3 << current << false << false;
    QTest::newRow("echo + echo asked for, echo + reverb chosen since") << 4 << 0 << true << false;
    QTest::newRow("echo + reverb asked for, echo + echo chosen since") << 0 << 4 << false << true;
}

void DeviceReplyTest::effectModeRecall()
{
    QFETCH(int, mode);
    QFETCH(int, askedFor);
    QFETCH(bool, fillsTable1);
    QFETCH(bool, fillsTable2);

    AllData::EffectMode = mode;
    QByteArray reply = ack(0x35, 0x82, 4, 0x1B);
    // Unlike the download tables, these bytes read unsigned: 0xF6 gives 246.
    for (int i = 0; i < 10; ++i)
        reply.append(static_cast<char>(0xF6 + i)); // unsigned: 246 .. 255
    DeviceReply::apply(reply, QByteArray(), askedFor);

    for (int i = 0; i < 10; ++i) {
        QCOMPARE(AllData::Effect1Values[i], fillsTable1 ? 246 + i : 0);
        QCOMPARE(AllData::Effect2Values[i], fillsTable2 ? 246 + i : 0);
    }
    QCOMPARE(AllData::EffectMode, mode);
}

void DeviceReplyTest::shortRecallKeepsTheModel_data()
{
    // Each chunk is one byte short of a full reply: 4 + 170 = 174 instead of 175, and 4 + 9 = 13
    // instead of 14. The 50-byte row is far shorter and arrives during a reset.
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<bool>("duringReset");
    QTest::newRow("mode recall of 174 bytes")
        << ack(0x35, 0x82, 9, 2) + distinctImage(0).left(170) << false;
    QTest::newRow("mode recall of 50 bytes during a reset")
        << ack(0x35, 0x82, 9, 2) + distinctImage(0).left(46) << true;
    QTest::newRow("effect mode recall of 13 bytes") << ack(0x35, 0x82, 4, 0x1B, 9, 0x42) << false;
}

void DeviceReplyTest::shortRecallKeepsTheModel()
{
    QFETCH(QByteArray, chunk);
    QFETCH(bool, duringReset);

    AllData::CommandPending = true;
    AllData::FactoryResetPending = duringReset;
    const Snapshot before = snapshot();
    // A short recall answers NoResponse, writes nothing and clears both flags.
    QCOMPARE(DeviceReply::apply(chunk).step, DeviceReply::NoResponse);
    QVERIFY(snapshot() == before);
    QCOMPARE(AllData::CommandPending, false);
    // A reset whose recall broke off is over; the next recall is a plain one.
    QCOMPARE(AllData::FactoryResetPending, false);
}

void DeviceReplyTest::linkClosedAndFactoryResetFlags()
{
    // Acknowledging the reset sets FactoryResetPending; closing the link afterwards clears it
    // together with CommandPending.
    QCOMPARE(DeviceReply::apply(ack(0x35, 0x82, 8, 0xFF)).step, DeviceReply::FactoryResetStarted);
    QCOMPARE(AllData::FactoryResetPending, true);

    AllData::CommandPending = true;
    QCOMPARE(DeviceReply::apply(ack(0x35, 0x82, 1, 0x00)).step, DeviceReply::LinkClosed);
    QCOMPARE(AllData::CommandPending, false);
    QCOMPARE(AllData::FactoryResetPending, false);
}

PANEL_TEST_MAIN(DeviceReplyTest)
#include "tst_devicereply.moc"
