/*
 * Checks the equaliser records that AllData starts with and how AllData::resetChannelBands
 * restores them, both for the current tab and for a channel given by number. It also checks that
 * AllData::init leaves the icon font alone when no resource bundle is linked, and that the two
 * button style sheets parse and draw their colours. Each slot starts from
 * TestEnvironment::reset().
 */
#include "alldata.h"
#include "testmain.h"
#include "messagelog.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void channelDefaults();
    void resetRestoresActiveBandsOfTheCurrentChannel();
    void resetOfTheOtherChannels_data();
    void resetOfTheOtherChannels();
    void iconFontStaysDefaultWithoutTheBundle();
    void styleSheetsParse();
};

void ModelTest::init()
{
    TestEnvironment::reset();
}

void ModelTest::channelDefaults()
{
    const EqChannelRecord &sub = AllData::EqChannels[ChannelSub];
    QCOMPARE(sub.bandCount, 3);
    QCOMPARE(sub.freq[0], 63.0f);
    QCOMPARE(sub.freq[1], 120.0f);
    QCOMPARE(sub.freq[2], 250.0f);
    // Every band up to MaxBands, used or not, starts at gain 0 and Q 1.
    for (int b = 0; b < MaxBands; ++b) {
        QCOMPARE(sub.gain[b], 0.0f);
        QCOMPARE(sub.q[b], 1.0f);
    }
    QCOMPARE(sub.hpfFreq, 50.0f);
    QCOMPARE(sub.hpfOn, 1);
    QCOMPARE(sub.lpfFreq, 20000.0f);
    QCOMPARE(sub.lpfOn, 0);
    QCOMPARE(sub.eqMode, 127);
    QCOMPARE(sub.bypass, 0);
    QCOMPARE(sub.channel, 4);

    const EqChannelRecord &music = AllData::EqChannels[ChannelMusic];
    QCOMPARE(music.bandCount, 7);
    QCOMPARE(music.freq[6], 16000.0f);
    // Music uses 7 bands, yet indices 9, 10 and 30 show the frequency table goes past the bands in
    // use.
    QCOMPARE(music.freq[9], 16000.0f);
    QCOMPARE(music.freq[10], 200.0f);
    QCOMPARE(music.freq[30], 20000.0f);
    QCOMPARE(AllData::EqChannels[ChannelCentre].freq[4], 629.0f);
    for (int ch = 0; ch < ChannelCount; ++ch) {
        for (unsigned char flag : AllData::EqChannels[ch].showFlags)
            QCOMPARE(int(flag), 1);
    }
}

void ModelTest::resetRestoresActiveBandsOfTheCurrentChannel()
{
    EqChannelRecord &music = AllData::EqChannels[ChannelMusic];
    for (int b = 0; b < MaxBands; ++b) {
        music.freq[b] = 777;
        music.gain[b] = 55;
        music.q[b] = 3.5f;
    }
    AllData::CurrentChannel = ChannelMusic;
    // −1 picks CurrentChannel; only its bandCount bands (7 for music) are reset, so bands 7 onward
    // keep 777, 55 and 3.5.
    AllData::resetChannelBands(-1);
    const float expected[7] = {57, 134, 400, 1000, 2500, 6300, 16000};
    for (int b = 0; b < 7; ++b) {
        QCOMPARE(music.freq[b], expected[b]);
        QCOMPARE(music.gain[b], 0.0f);
        QCOMPARE(music.q[b], 1.0f);
    }
    for (int b = 7; b < MaxBands; ++b) {
        QCOMPARE(music.freq[b], 777.0f);
        QCOMPARE(music.gain[b], 55.0f);
        QCOMPARE(music.q[b], 3.5f);
    }
}

void ModelTest::resetOfTheOtherChannels_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QList<float>>("freqs"); // bands 0..9 after the reset

    // With 3 bands, frequencies 0..6 are rewritten and bands 7..9 keep 777; with 10 bands all ten
    // are rewritten.
    QTest::newRow("effect, 3 bands") << 2 << 3 << QList<float>{100, 1001, 6300, 400, 630, 1000, 2500, 777, 777, 777};
    QTest::newRow("centre, 10 bands") << 3 << 10 << QList<float>{100, 1001, 6300, 400, 630, 1000, 2500, 6300, 10000, 16000};
    QTest::newRow("sub, 3 bands") << 4 << 3 << QList<float>{63, 120, 250, 400, 630, 1000, 2500, 777, 777, 777};
}

void ModelTest::resetOfTheOtherChannels()
{
    QFETCH(int, channel);
    QFETCH(int, bands);
    QFETCH(QList<float>, freqs);
    EqChannelRecord &rec = AllData::EqChannels[channel];
    // The reset follows the record's bandCount: gains are reset only below it, as gain[bands − 1]
    // = 0 and gain[bands] = 55 show.
    rec.bandCount = bands;
    for (int b = 0; b < MaxBands; ++b) {
        rec.freq[b] = 777;
        rec.gain[b] = 55;
    }
    AllData::CurrentChannel = ChannelMusic; // an explicit channel ignores the tab
    AllData::resetChannelBands(channel);
    for (int b = 0; b < 10; ++b)
        QCOMPARE(rec.freq[b], freqs.at(b));
    QCOMPARE(rec.gain[bands - 1], 0.0f);
    QCOMPARE(rec.gain[bands], 55.0f);
    // Music's band 0 still has its default, so the explicit channel did not also reset the current
    // tab's channel.
    QCOMPARE(AllData::EqChannels[ChannelMusic].freq[0], 57.0f);
}

void ModelTest::iconFontStaysDefaultWithoutTheBundle()
{
    // This test links no resource bundle, so the font cannot be registered.
    const QFont before = AllData::IconFont;
    AllData::init();
    QCOMPARE(AllData::IconFont, before);
    QVERIFY(AllData::IconFont.family() != "iconfont");
}

void ModelTest::styleSheetsParse()
{
    // A fixed style keeps the rendered pixels from depending on the platform's default style.
    QApplication::setStyle("Fusion");
    MessageLog log;
    QPushButton normal("A");
    normal.setStyleSheet(AllData::StyleNormal);
    normal.resize(60, 30);
    const QImage normalImage = normal.grab().toImage();
    QPushButton chosen("B");
    chosen.setStyleSheet(AllData::StyleSelected);
    chosen.resize(60, 30);
    const QImage chosenImage = chosen.grab().toImage();
    // Any line the log holds after the two buttons render fails the slot, which is how a style
    // sheet that does not parse shows up.
    QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));

    // The border and the two halves of the background come through.
    QCOMPARE(normalImage.pixelColor(30, 0), QColor("#0097FB"));
    // On the 30-pixel-high button, y 8 lies in the upper half and y 22 in the lower; the test
    // accepts either half holding either colour.
    const QColor a = normalImage.pixelColor(10, 8), b = normalImage.pixelColor(10, 22);
    QVERIFY2((a == QColor(69, 155, 237) && b == QColor(99, 184, 255)) || (a == QColor(99, 184, 255) && b == QColor(69, 155, 237)),
             qPrintable(a.name() + " " + b.name()));
    QCOMPARE(chosenImage.pixelColor(30, 0), QColor("#FA8C00"));
    QCOMPARE(chosenImage.pixelColor(10, 8), QColor(250, 140, 0));
}

PANEL_TEST_MAIN(ModelTest)
#include "tst_model.moc"
