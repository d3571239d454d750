/*
 * Tests the AllData bridges that copy a channel's EqChannelRecord into that channel's Chartview
 * and pass band edits on to it. init resets the test environment and the shared selection. It then
 * gives each channel a freshly laid-out chart and registers that chart in AllData::Charts. cleanup
 * deletes the charts and empties the table, so no test sees another test's charts. Each test edits
 * AllData::EqChannels, calls updateChart or a setChartBand function, and reads back what the chart
 * holds through heldBy, its read-out or its rendered image.
 */
#include "alldata.h"
#include "charttesthelpers.h"
#include "testmain.h"

#include <QtTest>

class ChartBridgesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void updateCopiesTheRecord();
    void updateSetsTheDisplaySwitches_data();
    void updateSetsTheDisplaySwitches();
    void updateShowsTheBypass();
    void bandBridgesSelectAndSet();
    void withoutApplyOnlyTheSelectionMoves();
    void aSecondChartRebuildsItsOwnBackground();

private:
    // One chart per channel, owned by the fixture between init and cleanup; AllData::Charts points
    // at the same objects while a test runs.
    Chartview *charts[ChannelCount] = {};
};

void ChartBridgesTest::init()
{
    TestEnvironment::reset();
    // Chartview::selected is static and shared by every chart, so a selection left by an earlier
    // test would change what the band bridges act on.
    Chartview::selected = Chartview::NoSelection;
    for (int ch = 0; ch < ChannelCount; ++ch) {
        charts[ch] = new Chartview;
        layOut(*charts[ch]);
        AllData::Charts[ch] = charts[ch];
    }
}

void ChartBridgesTest::cleanup()
{
    for (Chartview *&chart : charts) {
        delete chart;
        chart = nullptr;
    }
    // Without this, AllData::Charts would keep pointers to deleted charts into the next test.
    std::fill(std::begin(AllData::Charts), std::end(AllData::Charts), nullptr);
}

void ChartBridgesTest::updateCopiesTheRecord()
{
    EqChannelRecord &rec = AllData::EqChannels[ChannelCentre];
    rec.freq[1] = 1234;
    rec.gain[1] = -35;
    rec.q[1] = 2.5f;
    rec.hpfFreq = 80;
    rec.lpfFreq = 12000;
    // Beyond the band count the record holds values the chart never gets.
    rec.gain[3] = 90;
    rec.q[3] = 7;
    // The record keeps gain in tenths of a dB, so -35 arrives on the chart as -3.5 dB; freq, q and
    // both filter frequencies arrive unchanged.
    AllData::updateChart(ChannelCentre);
    EqChartParams block = heldBy(*charts[ChannelCentre]);
    QCOMPARE(block.bandCount, 3);
    QCOMPARE(block.freq[1], 1234.0f);
    QCOMPARE(block.gainDb[1], -3.5f);
    QCOMPARE(block.q[1], 2.5f);
    // Band 0's 100 Hz is not set here; it comes from the record as init leaves it.
    QCOMPARE(block.freq[0], 100.0f);
    for (int b = 3; b < MaxBands; ++b) {
        QCOMPARE(block.freq[b], 0.0f);
        QCOMPARE(block.gainDb[b], 0.0f);
        QCOMPARE(block.q[b], 0.0f);
    }
    for (int b = 0; b < MaxBands; ++b)
        QVERIFY(block.type[b] != ShelfBandType);
    QCOMPARE(block.hpfFreq, 80.0f);
    QCOMPARE(block.lpfFreq, 12000.0f);
    // Neither filter type is set in the record, yet both are expected on the chart as
    // Butterworth12.
    QCOMPARE(block.hpfType, int(Butterworth12));
    QCOMPARE(block.lpfType, int(Butterworth12));
    // Only this channel's chart changed.
    EqChartParams other = heldBy(*charts[ChannelMusic]);
    // The music chart got no updateChart call in this test, so it still reports a bandCount of -1.
    QCOMPARE(other.bandCount, -1);
}

void ChartBridgesTest::updateSetsTheDisplaySwitches_data()
{
    QTest::addColumn<int>("hpfOn");
    QTest::addColumn<int>("lpfOn");
    // Each row sets the two filter switches and flag byte 1; bytes holds all four flag bytes
    // expected in the record after the update.
    QTest::addColumn<int>("byte1");
    QTest::addColumn<QVector<int>>("bytes");
    QTest::newRow("high-pass only") << 1 << 0 << 1 << QVector<int>{1, 1, 1, 0};
    QTest::newRow("both") << 1 << 1 << 0 << QVector<int>{1, 0, 1, 1};
    QTest::newRow("low-pass only") << 0 << 1 << 1 << QVector<int>{1, 1, 0, 1};
    QTest::newRow("neither") << 0 << 0 << 1 << QVector<int>{0, 1, 0, 0};
}

void ChartBridgesTest::updateSetsTheDisplaySwitches()
{
    QFETCH(int, hpfOn);
    QFETCH(int, lpfOn);
    QFETCH(int, byte1);
    QFETCH(QVector<int>, bytes);
    EqChannelRecord &rec = AllData::EqChannels[ChannelSub];
    rec.hpfOn = hpfOn;
    rec.lpfOn = lpfOn;
    // Bytes 0, 2 and 3 start at 7, so each expected 0 or 1 shows that the update rewrote them.
    rec.showFlags[0] = rec.showFlags[2] = rec.showFlags[3] = 7;
    rec.showFlags[1] = static_cast<unsigned char>(byte1);
    Chartview &chart = *charts[ChannelSub];
    // The low-pass handle is hidden beforehand so the last check shows that every row's update
    // makes it visible again.
    chart.setLpfHandleVisible(false);
    AllData::updateChart(ChannelSub);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(int(rec.showFlags[k]), bytes[k]);
    // Flag byte 0 must match the high-pass handle's selectability, byte 1 the low-pass handle's
    // selectability and byte 2 the high-pass handle's visibility; byte 3 is checked only in the
    // record.
    QCOMPARE(chart.isHandleSelectable(0), bytes[0] != 0);
    QCOMPARE(chart.isHandleSelectable(1), bytes[1] != 0);
    QCOMPARE(chart.isHandleVisible(0), bytes[2] != 0);
    QVERIFY(chart.isHandleVisible(1));
}

void ChartBridgesTest::updateShowsTheBypass()
{
    Chartview &chart = *charts[ChannelMusic];
    // 255 turns the bypass display on and 0 turns it off; the rendered image must differ between
    // the two, not only the flag.
    AllData::EqChannels[ChannelMusic].bypass = 255;
    AllData::updateChart(ChannelMusic);
    QVERIFY(chart.isBypassShown());
    const QImage bypassed = outputOf(chart);
    AllData::EqChannels[ChannelMusic].bypass = 0;
    AllData::updateChart(ChannelMusic);
    QVERIFY(!chart.isBypassShown());
    QVERIFY(outputOf(chart) != bypassed);
}

void ChartBridgesTest::bandBridgesSelectAndSet()
{
    AllData::updateChart(ChannelMusic);
    Chartview &chart = *charts[ChannelMusic];
    // 25000 Hz is beyond the chart's scale and is held as 20000 Hz; the call also makes band 2 the
    // shared selection.
    AllData::setChartBandFreq(2, 25000, ChannelMusic, true);
    QCOMPARE(Chartview::selectedIndex(), 2);
    AllData::setChartBandGain(2, -4.5f, ChannelMusic, true);
    AllData::setChartBandQ(2, 3.5f, ChannelMusic, true);
    EqChartParams block = heldBy(chart);
    QCOMPARE(block.freq[2], 20000.0f);
    QCOMPARE(block.gainDb[2], -4.5f);
    QCOMPARE(block.q[2], 3.5f);
    // The read-out shows the selected band's frequency and its Q to one decimal.
    QCOMPARE(chart.readoutTexts(), (QStringList{"F:20000", "Q:3.5"}));
    // The model is the band table's business; the bridges leave it alone.
    QCOMPARE(AllData::EqChannels[ChannelMusic].gain[2], 0.0f);
    // In graphic mode the frequency stays; the gain still follows.
    chart.freqLocked = true;
    // With freqLocked set, this call leaves band 2 at 20000 Hz.
    AllData::setChartBandFreq(2, 1000, ChannelMusic, true);
    AllData::setChartBandGain(2, 2.0f, ChannelMusic, true);
    block = heldBy(chart);
    QCOMPARE(block.freq[2], 20000.0f);
    QCOMPARE(block.gainDb[2], 2.0f);
}

void ChartBridgesTest::withoutApplyOnlyTheSelectionMoves()
{
    AllData::updateChart(ChannelMic);
    Chartview &chart = *charts[ChannelMic];
    // With the apply flag false, each call moves the shared selection to band 4 and rebuilds the
    // background for it, but leaves band 4's values as chartParams(7) set them.
    AllData::setChartBandQ(4, 9.0f, ChannelMic, false);
    AllData::setChartBandGain(4, 9.0f, ChannelMic, false);
    AllData::setChartBandFreq(4, 9000, ChannelMic, false);
    QCOMPARE(Chartview::selectedIndex(), 4);
    QCOMPARE(chart.backgroundSelection(), 4);
    EqChartParams block = heldBy(chart);
    QCOMPARE(block.q[4], 1.0f);
    QCOMPARE(block.gainDb[4], 0.0f);
    QCOMPARE(block.freq[4], 2500.0f);
}

void ChartBridgesTest::aSecondChartRebuildsItsOwnBackground()
{
    AllData::updateChart(ChannelMusic);
    AllData::updateChart(ChannelMic);
    // Band 2 picked on the music chart: the shared selection is 2 already
    // when the microphone's band table sets its band 2.
    AllData::setChartBandGain(2, 6.0f, ChannelMusic, true);
    // The selection index is already 2, yet the mic chart must rebuild its own background;
    // otherwise that background would stay built for no selection.
    AllData::setChartBandGain(2, 6.0f, ChannelMic, true);
    QCOMPARE(charts[ChannelMic]->backgroundSelection(), 2);

    // Drawn as a chart that selected band 2 itself: band 2's fill once, at 6 dB.
    Chartview reference;
    layOut(reference);
    // The reference is swapped into AllData::Charts so that updateChart feeds it the same record
    // as the mic chart; the real chart is put back before the images are compared.
    AllData::Charts[ChannelMic] = &reference;
    AllData::updateChart(ChannelMic);
    reference.setSelected(2);
    reference.setSelectedGain(6.0f);
    AllData::Charts[ChannelMic] = charts[ChannelMic];
    QCOMPARE(outputOf(*charts[ChannelMic]), outputOf(reference));

    // Without the apply flag as well.
    charts[ChannelMusic]->setSelected(5);
    AllData::setChartBandFreq(5, 0, ChannelMusic, false);
    QCOMPARE(charts[ChannelMusic]->backgroundSelection(), 5);
    AllData::setChartBandFreq(5, 0, ChannelMic, false);
    QCOMPARE(charts[ChannelMic]->backgroundSelection(), 5);
}

PANEL_TEST_MAIN(ChartBridgesTest)
#include "tst_chartbridges.moc"
