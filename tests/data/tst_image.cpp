/*
 * Checks the byte image that AllData::saveImage and AllData::loadImage exchange, how ImageLayout
 * reads device replies into the model, and the AllData file and settings helpers. The image slots
 * compare a saved image with one written out by hand and round-trip every field. They also read
 * replies that have a head offset and signed bytes, keep values the user changed while an answer
 * was pending, and check which image bytes each DeviceMessage marks. Each slot starts from
 * TestEnvironment::reset() in init, so a saved image starts from the start-up model that
 * defaultImage writes out. The file slots work in a QTemporaryDir, so each run writes into a fresh
 * folder.
 */
#include "alldata.h"
#include "deviceaddress.h"
#include "devicemessage.h"
#include "filesizelimit.h"
#include "imagelayout.h"
#include "testmain.h"

#include <QtTest>
#include <QTemporaryDir>

// Registers DeviceMessage with Qt's meta-type system, which QTest::addColumn<DeviceMessage> and
// QFETCH in messagesMarkWhatTheySet need.
Q_DECLARE_METATYPE(DeviceMessage)

namespace {

// Writes v as two bytes, high byte first, at at and at + 1; the char casts drop any bits above 16.
// Example: 471 (0x01D7) gives 0x01 then 0xD7.
void put16(QByteArray &image, int at, int v)
{
    image[at] = char(v >> 8);
    image[at + 1] = char(v);
}

// The image of a model at its start-up values, written out by hand.
QByteArray defaultImage()
{
    // Any byte not set below stays 0 in the start-up image, including the effect tables and the
    // two-byte fields.
    QByteArray image(213, '\0');
    // Start-up frequency indices as the image stores them, not in Hz; the subwoofer has its own
    // three, and centre and effect share effectCentre.
    const int musicMic[10] = {37, 114, 255, 471, 880, 1485, 2455, 1485, 1855, 2455};
    const int effectCentre[3] = {80, 472, 1485};
    const int sub[3] = {43, 100, 180};
    // Music at 0 and microphone at 88 share one layout: ten gain bytes, ten Q bytes, then ten
    // two-byte indices, so base 0 fills bytes 0..9, 10..19 and 20..39.
    for (int base : {0, 88}) {
        for (int b = 0; b < 10; ++b) {
            // 0x78 is 120, the byte for gain 0, since a gain n is stored as 120 + n; 0x0A is Q 1.0
            // stored in tenths.
            image[base + b] = char(0x78);
            image[base + 10 + b] = char(0x0A);
            put16(image, base + 20 + 2 * b, musicMic[b]);
        }
    }
    // Centre at 57, subwoofer at 71 and effect at 130 carry three bands each, as three gains,
    // three Qs and three indices; for centre that is bytes 57..59, 60..62 and 63..68.
    for (int base : {57, 71, 130}) {
        for (int b = 0; b < 3; ++b) {
            image[base + b] = char(0x78);
            image[base + 3 + b] = char(0x0A);
            // Only the subwoofer block at 71 takes the sub table; the other two take effectCentre.
            put16(image, base + 6 + 2 * b, base == 71 ? sub[b] : effectCentre[b]);
        }
    }
    image[69] = char(10);   // subwoofer high pass
    image[70] = char(255);  // subwoofer low pass
    image[128] = char(10);  // microphone low cut
    return image;
}

} // namespace

class ImageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultImageByteForByte();
    void saveThenLoadRestoresEveryField();
    void everyFieldAtItsOffset();
    void loadReadsUnsignedBytes();
    void qIsRoundedToTenths();
    void repliesReadSignedBytesFromAnOffset();
    void block3FillsOnlyTheTableOfItsMode_data();
    void block3FillsOnlyTheTableOfItsMode();
    void shortSourceReadsZeros();
    void readingKeepsWhatChangedSince();
    void messagesMarkWhatTheySet_data();
    void messagesMarkWhatTheySet();
    void bandValidity_data();
    void bandValidity();
    void fileWriteAndRead();
    void failedSaveKeepsTheOldFile();
    void readNeverCreatesAFile();
    void settingsRoundTrip();
    void settingsRejectEmptyNamesAndUnwritableFiles();
};

// Resets the model before every slot, so each slot sees start-up values and not what an earlier
// slot left.
void ImageTest::init()
{
    TestEnvironment::reset();
}

void ImageTest::defaultImageByteForByte()
{
    // With the model just reset, the saved image must match defaultImage in all 213 bytes, and a
    // failure names the byte.
    const QByteArray image = AllData::saveImage();
    QCOMPARE(image.size(), 213);
    for (int i = 0; i < 213; ++i)
        QVERIFY2(image.at(i) == defaultImage().at(i), qPrintable(QString("byte %1").arg(i)));
}

void ImageTest::saveThenLoadRestoresEveryField()
{
    // Values on the grids the image can carry, different in every field.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        for (int b = 0; b < 10; ++b) {
            // Gains run from -120 (music, band 0) up to 37 (subwoofer, band 9), so the stored byte
            // 120 + gain stays within 0..157.
            AllData::EqChannels[ch].gain[b] = float(-120 + 17 * b + ch);
            // Multiples of 0.1 fit the Q byte exactly, since it holds tenths; adding ch makes
            // every channel's values differ.
            AllData::EqChannels[ch].q[b] = float(3 + 7 * b + ch) / 10.0f;
            // Going through freqFromIndex keeps each frequency on the index grid, so a save and
            // load cannot move it to a neighbouring index.
            AllData::EqChannels[ch].freq[b] = float(AllData::freqFromIndex(100 + 270 * b + ch));
        }
    }
    // Twelve one-byte fields get 200..211 below; values above 127 also show that these bytes load
    // back without their sign flipping.
    int *bytes[] = {&AllData::MusicOutLimit, &AllData::CentreMusicVolume, &AllData::CentreMicVolume,
                    &AllData::CentreEffectIn, &AllData::SubHighPass, &AllData::SubLowPass,
                    &AllData::SubVolume, &AllData::SubMicOnVolume, &AllData::SubInvert,
                    &AllData::MicLowCut, &AllData::MicHCurve, &AllData::EffectMode};
    int v = 200;
    for (int *p : bytes)
        *p = v++;
    for (int i = 0; i < 10; ++i) {
        AllData::Effect1Values[i] = 11 + i;
        AllData::Effect2Values[i] = 240 + i;
    }
    // 0xFEDC has its top bit set, so it only comes back if the word is read unsigned.
    AllData::EchoLowCut = 0x1234;
    AllData::EchoHighCut = 0xFEDC;
    AllData::ReverbLowCut = 2855;
    AllData::ReverbHighCut = 7;

    // Copies the records before resetModel overwrites them, so the loaded values have something to
    // be compared with.
    const EqChannelRecord saved[ChannelCount] = {AllData::EqChannels[0], AllData::EqChannels[1],
                                                 AllData::EqChannels[2], AllData::EqChannels[3],
                                                 AllData::EqChannels[4]};
    const QByteArray image = AllData::saveImage();
    // Resetting between save and load makes every compared field come from the image, not from
    // what is still in memory.
    TestEnvironment::resetModel();
    AllData::loadImage(image);

    // The image carries ten bands for music and microphone and three for the rest; later bands are
    // not saved, so they are not compared.
    const int bandsInImage[ChannelCount] = {10, 10, 3, 3, 3};
    for (int ch = 0; ch < ChannelCount; ++ch) {
        for (int b = 0; b < bandsInImage[ch]; ++b) {
            QCOMPARE(AllData::EqChannels[ch].gain[b], saved[ch].gain[b]);
            QCOMPARE(AllData::EqChannels[ch].q[b], saved[ch].q[b]);
            QCOMPARE(AllData::EqChannels[ch].freq[b], saved[ch].freq[b]);
        }
    }
    v = 200;
    for (int *p : bytes)
        QCOMPARE(*p, v++);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(AllData::Effect1Values[i], 11 + i);
        QCOMPARE(AllData::Effect2Values[i], 240 + i);
    }
    QCOMPARE(AllData::EchoLowCut, 0x1234);
    QCOMPARE(AllData::EchoHighCut, 0xFEDC);
    QCOMPARE(AllData::ReverbLowCut, 2855);
    QCOMPARE(AllData::ReverbHighCut, 7);
    // Saving the loaded model again must give the same image byte for byte.
    QCOMPARE(AllData::saveImage(), image);
}

// Every field with a value of its own, at the place the image's table gives
// it: a round trip cannot see two fields that trade places in both
// directions, the device and older files can.
void ImageTest::everyFieldAtItsOffset()
{
    // A one-byte or two-byte field, its offset in the image, and the value written to it.
    struct Single {
        int offset;
        int *value;
        int v;
    };
    // Each value differs from the values of the fields around it, so a field written at the wrong
    // offset shows up as a wrong byte.
    const Single singles[] = {
        {40, &AllData::MusicOutLimit, 3},      {54, &AllData::CentreMusicVolume, 54},
        {55, &AllData::CentreMicVolume, 55},   {56, &AllData::CentreEffectIn, 71},
        {69, &AllData::SubHighPass, 69},       {70, &AllData::SubLowPass, 170},
        {83, &AllData::SubVolume, 83},         {84, &AllData::SubMicOnVolume, 84},
        {85, &AllData::SubInvert, 255},        {128, &AllData::MicLowCut, 128},
        {129, &AllData::MicHCurve, 129},       {170, &AllData::EffectMode, 4},
    };
    const Single words[] = {
        {162, &AllData::EchoLowCut, 0x0102},
        {164, &AllData::EchoHighCut, 0x0304},
        {166, &AllData::ReverbLowCut, 0x0506},
        {168, &AllData::ReverbHighCut, 0x0708},
    };
    // Where each channel's gains, Qs and frequencies start, and how many
    // bands the image carries.
    struct Bands {
        int channel;
        int gains;
        int qs;
        int freqs;
        int count;
    };
    const Bands bands[] = {
        {ChannelMusic, 0, 10, 20, 10}, {ChannelMic, 88, 98, 108, 10},
        {ChannelEffect, 130, 133, 136, 3}, {ChannelCentre, 57, 60, 63, 3},
        {ChannelSub, 71, 74, 77, 3},
    };

    QByteArray expected(213, '\0');
    for (const Single &f : singles) {
        *f.value = f.v;
        expected[f.offset] = char(f.v);
    }
    for (const Single &f : words) {
        *f.value = f.v;
        put16(expected, f.offset, f.v);
    }
    for (int i = 0; i < 10; ++i) {
        AllData::Effect1Values[i] = 10 + i;
        AllData::Effect2Values[i] = 30 + i;
        expected[142 + i] = char(10 + i);
        expected[152 + i] = char(30 + i);
    }
    for (const Bands &c : bands) {
        for (int b = 0; b < c.count; ++b) {
            // n is different for every band: 10 × channel + band, so subwoofer (channel 4) band 2
            // gives n = 42.
            const int n = 10 * c.channel + b;
            AllData::EqChannels[c.channel].gain[b] = float(n);
            AllData::EqChannels[c.channel].q[b] = float(20 + n) / 10.0f;
            // Above 4000 Hz the index climbs in 10 Hz steps from 1255.
            AllData::EqChannels[c.channel].freq[b] = float(4450 + 10 * n);
            // Worked for n = 42: gain 42 is stored as 162, Q 6.2 as 62, and 4870 Hz as index 1342
            // in subwoofer bytes 81 and 82.
            expected[c.gains + b] = char(120 + n);
            expected[c.qs + b] = char(20 + n);
            put16(expected, c.freqs + 2 * b, 1300 + n);
        }
    }

    const QByteArray image = AllData::saveImage();
    QCOMPARE(image.size(), 213);
    for (int i = 0; i < 213; ++i) {
        // The failure message shows both bytes as unsigned numbers.
        QVERIFY2(image.at(i) == expected.at(i),
                 qPrintable(QString("byte %1: %2, not %3").arg(i).arg(quint8(image.at(i))).arg(quint8(expected.at(i)))));
    }

    // Resets, then loads the expected image, so each field can only get its value from its own
    // offset.
    TestEnvironment::resetModel();
    AllData::loadImage(expected);
    for (const Single &f : singles)
        QVERIFY2(*f.value == f.v, qPrintable(QString("byte %1 read as %2").arg(f.offset).arg(*f.value)));
    for (const Single &f : words)
        QVERIFY2(*f.value == f.v, qPrintable(QString("bytes %1 read as %2").arg(f.offset).arg(*f.value)));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(AllData::Effect1Values[i], 10 + i);
        QCOMPARE(AllData::Effect2Values[i], 30 + i);
    }
    for (const Bands &c : bands) {
        for (int b = 0; b < c.count; ++b) {
            const int n = 10 * c.channel + b;
            QCOMPARE(AllData::EqChannels[c.channel].gain[b], float(n));
            QCOMPARE(AllData::EqChannels[c.channel].q[b], float(20 + n) / 10.0f);
            QCOMPARE(AllData::EqChannels[c.channel].freq[b], float(4450 + 10 * n));
        }
    }
}

void ImageTest::loadReadsUnsignedBytes()
{
    QByteArray image = defaultImage();
    // Bytes above 127 must load unsigned: gain byte 255 gives 255 − 120 = 135, Q byte 150 gives
    // 15.0, and the one-byte fields keep 0xF0, 0xFE and 0x80.
    image[0] = char(0xFF);   // music band 0 gain
    image[10] = char(150);   // music band 0 Q
    image[40] = char(0xF0);  // output limit
    image[70] = char(0xFE);  // subwoofer low pass
    image[142] = char(0x80); // first effect table
    AllData::loadImage(image);
    QCOMPARE(AllData::EqChannels[ChannelMusic].gain[0], 135.0f);
    QCOMPARE(AllData::EqChannels[ChannelMusic].q[0], 15.0f);
    QCOMPARE(AllData::MusicOutLimit, 0xF0);
    QCOMPARE(AllData::SubLowPass, 0xFE);
    QCOMPARE(AllData::Effect1Values[0], 0x80);
}

void ImageTest::qIsRoundedToTenths()
{
    // The byte holds Q in tenths, rounded to the nearest tenth.
    AllData::EqChannels[ChannelMusic].q[0] = 1.4f;
    AllData::EqChannels[ChannelMusic].q[1] = 2.56f;
    AllData::EqChannels[ChannelMusic].q[2] = 0.1f;
    const QByteArray image = AllData::saveImage();
    QCOMPARE(int(image.at(10)), 14);
    // 2.56 becomes 26, so Q is rounded rather than cut to 25.
    QCOMPARE(int(image.at(11)), 26);
    // 0.1f × 10 must give 1 whichever side of 1 the float product falls.
    QCOMPARE(int(image.at(12)), 1);
    AllData::loadImage(image);
    // 1.4 stored as 14 loads back as exactly 1.4f.
    QCOMPARE(AllData::EqChannels[ChannelMusic].q[0], 1.4f);
}

void ImageTest::repliesReadSignedBytesFromAnOffset()
{
    // A mode-recall reply: four bytes of head, then image bytes 0..170.
    QByteArray image = defaultImage();
    image[40] = char(0xFF);   // output limit: signed
    image[69] = char(0xFF);   // subwoofer high pass: a frequency index, unsigned
    image[0] = char(0xFF);    // gains stay unsigned
    image[98] = char(150);    // and so do Qs
    image[152] = char(0xFE);  // second effect table: signed
    image[170] = char(4);
    const QByteArray reply = QByteArray::fromHex("35820903") + image.left(171);
    // A source offset of 4 skips the head, so image byte i is reply[4 + i], and reading stops
    // before byte 171. With this Reading, the output limit and the second effect table read signed
    // (0xFF gives −1, 0xFE gives −2), while the index byte at 69, gains and Qs stay unsigned.
    ImageLayout::read(reply, 4, 0, 171, ImageLayout::Reading{true, false});
    QCOMPARE(AllData::MusicOutLimit, -1);
    QCOMPARE(AllData::SubHighPass, 255);
    QCOMPARE(AllData::EqChannels[ChannelMusic].gain[0], 135.0f);
    QCOMPARE(AllData::EqChannels[ChannelMic].q[0], 15.0f);
    QCOMPARE(AllData::Effect2Values[0], -2);
    QCOMPARE(AllData::EffectMode, 4);
}

void ImageTest::block3FillsOnlyTheTableOfItsMode_data()
{
    // Each row gives the mode byte and the first entries the two effect tables should hold; both
    // start at 9.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("first"); // expected Effect1Values[0]
    QTest::addColumn<int>("second");
    QTest::newRow("mode 0") << 0 << -3 << 9;
    QTest::newRow("mode 4") << 4 << 9 << -3;
    QTest::newRow("mode 2") << 2 << 9 << 9;
}

void ImageTest::block3FillsOnlyTheTableOfItsMode()
{
    QFETCH(int, mode);
    QFETCH(int, first);
    QFETCH(int, second);
    AllData::Effect1Values[0] = 9;
    AllData::Effect2Values[0] = 9;
    // Two head bytes, then image bytes 130..170; the offset 2 − 130 = −128 puts image byte i at
    // block[i − 128], so byte 142 is block[14] and the mode byte 170 is block[42].
    QByteArray block(43, '\0');
    block[0] = 0x10;
    block[1] = 0x03;
    block[2 + 142 - 130] = char(-3);  // first byte of the carried table
    block[2 + 152 - 130] = char(100); // never read
    block[42] = char(mode);
    // With this Reading, the table carried at 142 goes into Effect1Values in mode 0 and into
    // Effect2Values in mode 4, and mode 2 fills neither; −3 comes back as −3, so the read is
    // signed.
    ImageLayout::read(block, 2 - 130, 130, 171, ImageLayout::Reading{true, true});
    QCOMPARE(AllData::EffectMode, mode);
    QCOMPARE(AllData::Effect1Values[0], first);
    QCOMPARE(AllData::Effect2Values[0], second);
}

// What the user changed after a request keeps its value when the answer is
// read, a band whole; everything else takes the answer's.
void ImageTest::readingKeepsWhatChangedSince()
{
    EqChannelRecord &music = AllData::EqChannels[ChannelMusic];
    music.freq[1] = 1000; // index 471 = 0x01D7
    music.q[2] = 2.5f;
    music.freq[2] = 400;
    // The image as it stood when the request went out; the marks that changedSince builds from it
    // later make read keep the current values.
    const QByteArray before = ImageLayout::build();
    music.freq[1] = 1003;  // index 472: only the low byte of the index moves
    music.gain[2] = -35;
    AllData::Effect2Values[3] = 7;
    // With no earlier image there is nothing to compare, and the result is empty.
    QCOMPARE(ImageLayout::changedSince(QByteArray()), QByteArray());

    // Every answer byte is 0x30, so an answered field shows a known value: gain 0x30 − 120 = −72,
    // index 0x3030.
    QByteArray answer(171, char(0x30));
    answer[170] = 0; // effect mode
    ImageLayout::read(answer, 0, 0, 171, ImageLayout::Reading{true, false},
                      ImageLayout::changedSince(before));
    QCOMPARE(music.freq[1], 1003.0f);                 // kept, both bytes of the index
    QCOMPARE(music.gain[2], -35.0f);                  // kept
    QCOMPARE(music.q[2], 2.5f);                       // with the rest of its band,
    QCOMPARE(music.freq[2], 400.0f);                  // which one message carries
    QCOMPARE(AllData::Effect2Values[3], 7);           // kept
    QCOMPARE(music.freq[0], float(AllData::freqFromIndex(0x3030))); // answered
    QCOMPARE(music.gain[0], float(0x30 - 120));        // answered
    // Band 1's index changed, so the band keeps its gain of 0 instead of taking −72.
    QCOMPARE(music.gain[1], 0.0f);                     // band 1 kept whole
    QCOMPARE(AllData::Effect2Values[2], 0x30);         // answered
    QCOMPARE(AllData::MicHCurve, 0x30);                // answered
}

void ImageTest::messagesMarkWhatTheySet_data()
{
    QTest::addColumn<DeviceMessage>("message");
    QTest::addColumn<QList<int>>("marked"); // image bytes

    // Each row pairs a message with the image bytes it sets, at the offsets defaultImage uses: a
    // band marks its gain byte, so microphone band 9 is 88 + 9 = 97 and subwoofer band 2 is 71 + 2
    // = 73.
    QTest::newRow("music output limit") << DeviceMessage::byteValue(GroupMusic, MusicItemOutLimit, 3)
                                        << QList<int>{40};
    QTest::newRow("sub low pass") << DeviceMessage::byteValue(GroupSub, SubItemLowPass, 9) << QList<int>{70};
    QTest::newRow("sub volume") << DeviceMessage::byteValue(GroupSub, SubItemVolume, 9) << QList<int>{83};
    QTest::newRow("mic curve") << DeviceMessage::byteValue(GroupMic, MicItemHCurve, 1) << QList<int>{129};
    QTest::newRow("echo high cut, both bytes")
        << DeviceMessage::wordValue(GroupEffect, EffectItemEchoHighCut, 300) << QList<int>{164, 165};
    QTest::newRow("first panel, last slider") << DeviceMessage::byteValue(GroupEffect, 13, 4)
                                              << QList<int>{149};
    QTest::newRow("second panel, first slider") << DeviceMessage::byteValue(GroupEffect, 14, 4)
                                                << QList<int>{152};
    QTest::newRow("second panel, last slider") << DeviceMessage::byteValue(GroupEffect, 23, 4)
                                               << QList<int>{161};
    QTest::newRow("effect programme") << DeviceMessage::effectModeSelect(EchoPlusRev) << QList<int>{170};
    QTest::newRow("mic band 9") << DeviceMessage::eqBand(GroupMic, 9, 1.0f, 20, 1000) << QList<int>{97};
    QTest::newRow("sub band 2") << DeviceMessage::eqBand(GroupSub, 2, 1.0f, 20, 1000) << QList<int>{73};
    // The image carries only centre bands 0..2, so band 3 marks nothing.
    QTest::newRow("band past the channel's") << DeviceMessage::eqBand(GroupCentre, 3, 1.0f, 20, 1000)
                                             << QList<int>{};
    // The centre equaliser reset marks the centre channel's three gain bytes, 57..59.
    QTest::newRow("centre equaliser reset") << DeviceMessage::byteValue(GroupCentre, CentreItemEqReset, 0)
                                            << QList<int>{57, 58, 59};
    QTest::newRow("centre equaliser bypass") << DeviceMessage::byteValue(GroupCentre, CentreItemEqBypass, 1)
                                             << QList<int>{};
    // Key, volume, recall and block-read messages set no image byte, so they mark nothing.
    QTest::newRow("music key") << DeviceMessage::byteValue(GroupSystem, SystemItemMusicKey, 3) << QList<int>{};
    QTest::newRow("music volume") << DeviceMessage::byteValue(GroupMusic, MusicItemVolume, 3) << QList<int>{};
    QTest::newRow("mode recall") << DeviceMessage::modeRecall(2) << QList<int>{};
    QTest::newRow("block read") << DeviceMessage::blockRead(1) << QList<int>{};
    QList<int> all;
    for (int i = 0; i < ImageLayout::Size; ++i)
        all << i;
    // Loading a whole image marks every byte from 0 to Size − 1.
    QTest::newRow("image load") << DeviceMessage::imageLoad() << all;
}

// A message sent while an answer is awaited sets these bytes on the device
// after the answer's values, whether it changed them or not.
void ImageTest::messagesMarkWhatTheySet()
{
    QFETCH(DeviceMessage, message);
    QFETCH(QList<int>, marked);
    QByteArray marks;
    // marks starts empty and comes back Size bytes long, nonzero at each byte the message sets.
    ImageLayout::markSetBy(message.flag, message.frame, marks);
    QCOMPARE(marks.size(), ImageLayout::Size);
    QList<int> got;
    for (int i = 0; i < marks.size(); ++i) {
        if (marks.at(i) != 0)
            got << i;
    }
    QCOMPARE(got, marked);

    // Marks add up and never clear what is already marked.
    QByteArray earlier(ImageLayout::Size, '\0');
    earlier[5] = 1;
    ImageLayout::markSetBy(message.flag, message.frame, earlier);
    QVERIFY(earlier.at(5) != 0);
}

void ImageTest::shortSourceReadsZeros()
{
    AllData::MicHCurve = 5;
    // Only image bytes 0..45 follow the head, but read still runs to 171; bytes past the reply
    // read as 0.
    const QByteArray reply = QByteArray::fromHex("35820903") + defaultImage().left(46);
    ImageLayout::read(reply, 4, 0, 171, ImageLayout::Reading{true, false});
    QCOMPARE(AllData::EqChannels[ChannelMusic].gain[0], 0.0f);      // inside the reply
    // Gain byte 0 gives −120, Q byte 0 gives 0.0, index 0 gives 20 Hz, and MicHCurve becomes 0.
    QCOMPARE(AllData::EqChannels[ChannelMic].gain[0], -120.0f);     // beyond it
    QCOMPARE(AllData::EqChannels[ChannelMic].q[0], 0.0f);
    QCOMPARE(AllData::EqChannels[ChannelMic].freq[0], 20.0f);
    QCOMPARE(AllData::MicHCurve, 0);
}

void ImageTest::bandValidity_data()
{
    // Each row writes bytes at an offset in the start-up image and says whether holdsValidBands
    // should accept the result.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    // Q bytes: first and last band of each equaliser's Q field.
    QTest::newRow("music Q band 0 is 0") << 10 << QByteArray(1, '\0') << false;
    QTest::newRow("music Q band 6 is 0") << 16 << QByteArray(1, '\0') << false;
    // Music and microphone use seven of their ten bands; the rest is not looked at.
    QTest::newRow("music Q band 9, past its seven, is 0") << 19 << QByteArray(1, '\0') << true;
    QTest::newRow("microphone Q band 7, past its seven, is 0") << 105 << QByteArray(1, '\0') << true;
    QTest::newRow("centre Q band 2 is 0") << 62 << QByteArray(1, '\0') << false;
    QTest::newRow("subwoofer Q band 0 is 0") << 74 << QByteArray(1, '\0') << false;
    QTest::newRow("microphone Q band 5 is 0") << 103 << QByteArray(1, '\0') << false;
    QTest::newRow("effect Q band 2 is 0") << 135 << QByteArray(1, '\0') << false;
    QTest::newRow("Q 0.1 is fine") << 10 << QByteArray(1, '\x01') << true;
    QTest::newRow("Q byte 255 is fine") << 10 << QByteArray(1, '\xFF') << true;
    // Frequency indices, high byte first.
    QTest::newRow("music band 6 index 2856") << 32 << QByteArray::fromHex("0B28") << false;
    QTest::newRow("music band 9, past its seven, index FFFF") << 38 << QByteArray::fromHex("FFFF") << true;
    QTest::newRow("effect band 2 index 2856") << 140 << QByteArray::fromHex("0B28") << false;
    QTest::newRow("subwoofer band 0 index FFFF") << 77 << QByteArray::fromHex("FFFF") << false;
    QTest::newRow("microphone band 0 index 2855") << 108 << QByteArray::fromHex("0B27") << true;
    QTest::newRow("centre band 0 index 0") << 63 << QByteArray::fromHex("0000") << true;
    // Bytes outside the bands do not count, even where a 0 would be odd.
    QTest::newRow("gain byte 0") << 0 << QByteArray(1, '\0') << true;
    QTest::newRow("subwoofer low pass 0") << 70 << QByteArray(1, '\0') << true;
    QTest::newRow("filler FF FF") << 171 << QByteArray::fromHex("FFFF") << true;
}

void ImageTest::bandValidity()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QByteArray image = defaultImage();
    // The start-up image passes, so each row's result depends only on the bytes it replaced.
    QVERIFY(ImageLayout::holdsValidBands(image));
    image.replace(offset, bytes.size(), bytes);
    // The size must stay the same, since a 212-byte image fails on its length alone, as the last
    // line checks.
    QCOMPARE(image.size(), 213);
    QCOMPARE(ImageLayout::holdsValidBands(image), valid);
    QVERIFY(!ImageLayout::holdsValidBands(defaultImage().left(212)));
}

void ImageTest::fileWriteAndRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mode.vm");
    const QByteArray image = AllData::saveImage();
    QVERIFY(AllData::writeFile(path, image));
    QByteArray back;
    // The read limit of 214 is one byte above an image, so a 213-byte image comes back whole.
    QVERIFY(AllData::readFile(path, &back, 214));
    QCOMPARE(back, image);

    // Overwriting replaces the whole file.
    QVERIFY(AllData::writeFile(path, QByteArray(5, 'x')));
    QVERIFY(AllData::readFile(path, &back, 214));
    QCOMPARE(back, QByteArray(5, 'x'));

    // A read stops at the limit, enough to tell a file that is too long.
    QVERIFY(AllData::writeFile(path, QByteArray(4096, 'y')));
    QVERIFY(AllData::readFile(path, &back, 214));
    QCOMPARE(back.size(), 214);
}

void ImageTest::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.vm");
    const QByteArray old = AllData::saveImage();
    QVERIFY(AllData::writeFile(path, old));

    // A folder that is not a folder can never be written.
    QVERIFY(!AllData::writeFile(path + "/inside.vm", old));

    // A write that stops part way, as on a full disk: not even root gets
    // past the file-size limit.
    {
        // The limit object lives only in this block; the read after the block runs once it is
        // gone.
        FileSizeLimit limit(100);
        QVERIFY(limit.isActive());
        // 213 bytes exceed the 100-byte limit, so the write fails part way.
        QVERIFY(!AllData::writeFile(path, QByteArray(213, '\x55')));
    }
    QByteArray back;
    QVERIFY(AllData::readFile(path, &back, 214));
    QCOMPARE(back, old);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.vm"});
}

void ImageTest::readNeverCreatesAFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.vm");
    QByteArray back("stale");
    // A failed read empties the buffer instead of leaving "stale" in it, and it does not create
    // the missing file.
    QVERIFY(!AllData::readFile(path, &back, 214));
    QVERIFY(back.isEmpty());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!AllData::readFile(dir.path(), &back, 214)); // a folder is no file
}

void ImageTest::settingsRoundTrip()
{
    QTemporaryDir dir;
    // The translations subfolder does not exist yet: the read finds no file, succeeds with an
    // empty value and creates nothing, and the write then has to create the folder as well as the
    // file.
    const QString file = dir.filePath("translations/user.ini");
    QString value("x");
    QVERIFY(AllData::readSetting(file, "language", &value));
    QCOMPARE(value, QString());
    QVERIFY(!QFile::exists(file));

    QVERIFY(AllData::writeSetting(file, "language", "1"));
    QVERIFY(AllData::readSetting(file, "language", &value));
    QCOMPARE(value, QString("1"));
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The value is stored under a [config] group as language=1.
    QVERIFY2(text.contains("[config]") && text.contains("language=1"), text.constData());
}

void ImageTest::settingsRejectEmptyNamesAndUnwritableFiles()
{
    QString value("x");
    // An empty key or file name makes both calls fail, and a failed read still clears the value.
    QVERIFY(!AllData::readSetting("some.ini", "", &value));
    QCOMPARE(value, QString());
    value = "x";
    QVERIFY(!AllData::readSetting("", "language", &value));
    QCOMPARE(value, QString());
    QVERIFY(!AllData::writeSetting("", "language", "0"));
    QVERIFY(!AllData::writeSetting("some.ini", "", "0"));

    QTemporaryDir dir;
    QVERIFY(AllData::writeFile(dir.filePath("plain"), "a file, not a folder"));
    // A path whose parent is a plain file cannot take a settings file.
    QVERIFY(!AllData::writeSetting(dir.filePath("plain/user.ini"), "language", "0"));
}

PANEL_TEST_MAIN(ImageTest)
#include "tst_image.moc"
