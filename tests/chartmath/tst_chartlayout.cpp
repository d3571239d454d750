/*
 * Checks ChartLayout's pixel geometry for a 710 by 245 px chart with default margins and a 12 to
 * -24 dB scale. It also checks the log frequency axis from 20 Hz to 20 kHz and its inverse, and
 * that results stay finite on plots with no area. The last two tests check the FrequencyGrid
 * tables that the summed and per-band curves are sampled on.
 */
#include "chartlayout.h"
#include "frequencygrid.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>

class ChartLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfA710By245Chart();
    void axesSpanThreeDecadesAndThePlotsDbRange();
    void pointingInvertsTheFrequencyAxis();
    void axesStayFiniteOnDegenerateSizes();
    void summedGrid();
    void bandGrid();
};

namespace {

// Builds every layout in this file with default margins. The yAtDb checks show the dB scale
// running from 12 at the top edge to -24 at the bottom.
ChartLayout chartAt(float w, float h)
{
    return ChartLayout::compute(w, h, ChartLayout::Margins(), 12, -24, 12);
}

} // namespace

void ChartLayoutTest::layoutOfA710By245Chart()
{
    const ChartLayout l = chartAt(710, 245);
    QCOMPARE(l.x0, 25.0f);
    QCOMPARE(l.y0, 15.0f);
    QCOMPARE(l.plotW, 670.0f);
    QCOMPARE(l.plotH, 210.0f);
    // 36 dB (12 down to -24) over 210 px gives 210 / 36 = 5.8333 px per dB.
    QVERIFY(qAbs(l.pxPerDb - 210.0 / 36) < 1e-5);
    QVERIFY(qAbs(l.pxPerDb - 5.8333) < 1e-4);
    // Three decades over 670 px, measured in natural log: 670 / (3 ln 10) ≈ 96.99 px per unit of
    // ln f.
    QVERIFY(qAbs(l.pxPerLn - 670.0 / 3 / std::log(10.0)) < 1e-3);
    // 0 dB lies 12 dB below the top: 15 + 12 * 5.8333 = 85.
    QVERIFY(qAbs(l.zeroDbY - 85.0f) < 1e-4);
    QVERIFY(qAbs(l.readoutY - 207.5) < 1e-4);
    QCOMPARE(l.rightEdge, 695);
    QCOMPARE(l.bottomEdge(), 225);
}

void ChartLayoutTest::axesSpanThreeDecadesAndThePlotsDbRange()
{
    const ChartLayout l = chartAt(710, 245);
    QVERIFY(qAbs(l.xAtFreq(20) - 25) < 1e-6);
    QVERIFY(qAbs(l.xAtFreq(20000) - 695) < 1e-3);
    // 200 Hz is one decade up, so it sits a third of the width in: 25 + 223.33.
    QVERIFY(qAbs(l.xAtFreq(200) - (25 + 670.0 / 3)) < 1e-3);
    QVERIFY(qAbs(l.yAtDb(12) - 15) < 1e-6);
    QVERIFY(qAbs(l.yAtDb(-24) - 225) < 1e-4);
    // -12 dB is 24 dB below the top: 15 + 24 * 5.8333 = 155.
    QVERIFY(qAbs(l.yAtDb(-12) - 155) < 1e-4);
}

void ChartLayoutTest::pointingInvertsTheFrequencyAxis()
{
    const ChartLayout l = chartAt(710, 245);
    // The pointing uses e and ln 20 rounded; it stays within 0.01 % of the axis.
    for (double hz : {20.0, 100.0, 1000.0, 12345.0, 20000.0})
        QVERIFY2(qAbs(l.freqAtX(l.xAtFreq(hz)) / hz - 1) < 1e-4, qPrintable(QString::number(hz)));
    // 3 decades over 670 px: x 360 is 10^(335 * 3 / 670) * 20 = 10^1.5 * 20.
    QVERIFY(qAbs(l.freqAtX(360) - 632.456) < 0.1);
}

void ChartLayoutTest::axesStayFiniteOnDegenerateSizes()
{
    // The margins take 40 by 35 px, so 40 by 35 leaves a plot of zero size and the smaller sizes
    // leave a negative one.
    for (const QSizeF &size : {QSizeF(40, 35), QSizeF(1, 1), QSizeF(0, 0)}) {
        const ChartLayout l = chartAt(size.width(), size.height());
        QVERIFY(std::isfinite(l.freqAtX(100)));
        // Frequency 0 and NaN lie outside the log domain, yet the x returned must still be finite.
        QVERIFY(std::isfinite(l.xAtFreq(0)));
        QVERIFY(std::isfinite(l.xAtFreq(std::nan(""))));
        QVERIFY(std::isfinite(l.yAtDb(0)));
    }
}

void ChartLayoutTest::summedGrid()
{
    using namespace FrequencyGrid;
    // The exponents in the comment below put TotalFirst at 27 and TotalLast at 720 + 23 = 743,
    // which spans 743 - 27 + 1 = 717 points.
    QCOMPARE(TotalPoints, 717);
    // 15.625 * 2^(27/72) and 15.625 * 2^10 * 2^(23/72).
    QVERIFY(qAbs(totalCurveFreq(TotalFirst) - 20.263) < 0.001);
    QVERIFY(qAbs(totalCurveFreq(TotalLast) - 19965.6) < 0.1);
    // One octave is 72 points.
    QVERIFY(qAbs(totalCurveFreq(100 + 72) / totalCurveFreq(100) - 2) < 1e-12);
    const double *grid = totalCurveGrid();
    // The table is indexed from TotalFirst: entry 0 holds the frequency of that index.
    QCOMPARE(grid[0], totalCurveFreq(TotalFirst));
    for (int n = 1; n < TotalPoints; ++n)
        QVERIFY(grid[n] > grid[n - 1]);
}

void ChartLayoutTest::bandGrid()
{
    using namespace FrequencyGrid;
    // 20 points per octave from k = 8, so BandLast is 8 + 205 - 1 = 212.
    QCOMPARE(BandPoints, 205);
    // 15.625 * 2^(8/20).
    QVERIFY(qAbs(bandCurveFreq(BandFirst) - 20.617) < 0.001);
    QVERIFY(qAbs(bandCurveFreq(206) - 19698.3) < 0.1);
    const double *grid = bandCurveGrid();
    // Rising up to k = 206, then held at 20000 Hz.
    for (int k = BandFirst + 1; k <= 206; ++k)
        QVERIFY(grid[k - BandFirst] > grid[k - BandFirst - 1]);
    // k = 207 would give 15.625 * 2^(207/20) ≈ 20394 Hz, which is past the 20 kHz axis end. The
    // six entries from 207 to 212 therefore equal 20000.
    for (int k = 207; k <= BandLast; ++k)
        QCOMPARE(grid[k - BandFirst], 20000.0);
}

PANEL_TEST_GUILESS_MAIN(ChartLayoutTest)
#include "tst_chartlayout.moc"
