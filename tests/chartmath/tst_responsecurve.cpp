/*
 * Checks ResponseCurve, which setParams fills from EqChartParams plus the high-pass and low-pass
 * section Qs. It gives the summed dB of bands and sections, and each band's own dB, at one
 * frequency or over the FrequencyGrid tables. The tests compare it with sums of FilterMath terms
 * and check shelf types on bands 0 and 3, a negative band count read as no bands, and the
 * replacement of non-finite or out-of-range inputs. They also check the count held to
 * ChartBandSlots and rebuilding a single band with setBand.
 */
#include "filtermath.h"
#include "responsecurve.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Q 0 in every section switches both filters off, leaving only the bands.
const float kNoSections[FilterSections] = {0, 0, 0, 0};

// Value-initialised, so every gain and type starts at 0. Every slot, used or not, gets 1000 Hz and
// Q 1, with the high-pass at 50 Hz and the low-pass at 20000 Hz.
EqChartParams bands(int count)
{
    EqChartParams p{};
    p.bandCount = count;
    for (int j = 0; j < ChartBandSlots; ++j) {
        p.freq[j] = 1000;
        p.q[j] = 1;
    }
    p.hpfFreq = 50;
    p.lpfFreq = 20000;
    return p;
}

// Returns true only if every summed point and every point of each of the bandCount() band curves
// is finite.
bool allFinite(const ResponseCurve &curve)
{
    double total[FrequencyGrid::TotalPoints];
    curve.summedCurve(total);
    for (double v : total) {
        if (!std::isfinite(v))
            return false;
    }
    for (int j = 0; j < curve.bandCount(); ++j) {
        double band[FrequencyGrid::BandPoints];
        curve.bandCurve(j, band);
        for (double v : band) {
            if (!std::isfinite(v))
                return false;
        }
    }
    return true;
}

} // namespace

class ResponseCurveTest : public QObject
{
    Q_OBJECT

private slots:
    void summedResponseAddsBandsAndSections();
    void flatBandsAndSwitchedOffSectionsGiveZero();
    void shelfTypesOnlyOnBandsZeroAndThree();
    void noDataMeansNoBands();
    void unusableValuesAreDrawnAsTheNearestUsableOnes_data();
    void unusableValuesAreDrawnAsTheNearestUsableOnes();
    void bandCountBeyondTheArraysReadsOnlyTheArrays();
    void oneBandCanBeTakenAgain();
};

void ResponseCurveTest::summedResponseAddsBandsAndSections()
{
    EqChartParams p = bands(2);
    p.gainDb[0] = 6;
    p.freq[1] = 4000;
    p.gainDb[1] = -3;
    p.q[1] = 2;
    p.hpfFreq = 80;
    p.lpfFreq = 8000;
    float lr24[FilterSections];
    filterSectionQs(LinkwitzRiley24, lr24);
    float bessel12[FilterSections];
    filterSectionQs(Bessel12, bessel12);
    ResponseCurve curve;
    // lr24 goes in as the high-pass sections and Bessel 12 as the low-pass one. That matches the
    // two high-pass terms at Q 0.707 and the one low-pass term at 0.577 below.
    curve.setParams(p, lr24, bessel12);
    for (double f : {30.0, 80.0, 1000.0, 3000.0, 8000.0, 16000.0}) {
        const double expected = FilterMath::peakingDb(f, 1000, 1, FilterMath::amplitude(6))
                                + FilterMath::peakingDb(f, 4000, 2, FilterMath::amplitude(-3))
                                + 2 * FilterMath::hpfSectionDb(f, 80, 0.707)
                                + FilterMath::lpfSectionDb(f, 8000, 0.577);
        QVERIFY(qAbs(curve.summedDb(f) - expected) < 1e-6);
    }
    // Each band's own curve leaves the sections out.
    QVERIFY(qAbs(curve.bandDb(0, 1000) - 6) < 1e-6);
    double band[FrequencyGrid::BandPoints];
    curve.bandCurve(0, band);
    const double *grid = FrequencyGrid::bandCurveGrid();
    // Entry n of a band curve is that band's dB at bandCurveGrid()[n].
    QCOMPARE(band[100], curve.bandDb(0, grid[100]));
}

void ResponseCurveTest::flatBandsAndSwitchedOffSectionsGiveZero()
{
    // Seven bands at gain 0 with both filters off must give 0 at each of the 717 summed points.
    const EqChartParams p = bands(7);
    float off[FilterSections];
    filterSectionQs(FilterOff, off);
    ResponseCurve curve;
    curve.setParams(p, off, off);
    double total[FrequencyGrid::TotalPoints];
    curve.summedCurve(total);
    for (double v : total)
        QCOMPARE(v, 0.0);
}

void ResponseCurveTest::shelfTypesOnlyOnBandsZeroAndThree()
{
    // All five bands get ShelfBandType at +6 dB, yet only band 0 acts as a low shelf and band 3 as
    // a high shelf.
    EqChartParams p = bands(5);
    for (int j = 0; j < 5; ++j) {
        p.gainDb[j] = 6;
        p.type[j] = ShelfBandType;
    }
    ResponseCurve curve;
    curve.setParams(p, kNoSections, kNoSections);
    // Far below 1000 Hz the low shelf passes its gain, the others nothing.
    QVERIFY(qAbs(curve.bandDb(0, 20) - 6) < 0.01);
    QVERIFY(qAbs(curve.bandDb(0, 20000)) < 0.01);
    QVERIFY(qAbs(curve.bandDb(3, 20000) - 6) < 0.01);
    QVERIFY(qAbs(curve.bandDb(3, 20)) < 0.01);
    for (int j : {1, 2, 4}) {
        // At their 1000 Hz centre, bands 1, 2 and 4 give the full 6 dB as peaking bands would, not
        // the half gain a shelf gives at its corner.
        QVERIFY(qAbs(curve.bandDb(j, 1000) - 6) < 1e-9);
        QVERIFY(qAbs(curve.bandDb(j, 20)) < 0.01);
    }
    // Each band reads its own type: band 3 a shelf, band 0 still peaking.
    EqChartParams highOnly = bands(4);
    highOnly.gainDb[0] = highOnly.gainDb[3] = 6;
    highOnly.type[3] = ShelfBandType;
    curve.setParams(highOnly, kNoSections, kNoSections);
    QVERIFY(qAbs(curve.bandDb(3, 20000) - 6) < 0.01);
    QVERIFY(qAbs(curve.bandDb(0, 20)) < 0.01);
    QVERIFY(qAbs(curve.bandDb(0, 1000) - 6) < 1e-9);
}

void ResponseCurveTest::noDataMeansNoBands()
{
    // A count of -1 reads as 0 bands, so the 12 dB in slot 0 reaches neither curve and an index
    // past the count gives 0.
    EqChartParams p = bands(-1);
    p.gainDb[0] = 12;
    ResponseCurve curve;
    curve.setParams(p, kNoSections, kNoSections);
    QCOMPARE(curve.bandCount(), 0);
    QCOMPARE(curve.summedDb(1000), 0.0);
    QCOMPARE(curve.bandDb(0, 1000), 0.0);
}

void ResponseCurveTest::unusableValuesAreDrawnAsTheNearestUsableOnes_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<float>("freq");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("drawnFreq");
    QTest::addColumn<float>("drawnGain");
    QTest::addColumn<float>("drawnQ");
    // Each row pairs an unusable input with the value it is drawn as. A Q at or below 0, or NaN,
    // becomes 0.3, and a non-finite gain becomes 0 dB. A frequency above the scale becomes 20000
    // Hz, and a frequency of 0 or NaN becomes 20 Hz.
    QTest::newRow("Q 0") << 1000.f << 6.f << 0.f << 1000.f << 6.f << 0.3f;
    QTest::newRow("negative Q") << 1000.f << 6.f << -2.f << 1000.f << 6.f << 0.3f;
    QTest::newRow("Q not a number") << 1000.f << 6.f << nan << 1000.f << 6.f << 0.3f;
    QTest::newRow("gain not a number") << 1000.f << nan << 1.f << 1000.f << 0.f << 1.f;
    QTest::newRow("infinite gain") << 1000.f << -inf << 1.f << 1000.f << 0.f << 1.f;
    QTest::newRow("frequency above the scale") << 50000.f << 6.f << 1.f << 20000.f << 6.f << 1.f;
    QTest::newRow("frequency 0") << 0.f << 6.f << 1.f << 20.f << 6.f << 1.f;
    QTest::newRow("frequency not a number") << nan << 6.f << 1.f << 20.f << 6.f << 1.f;
}

void ResponseCurveTest::unusableValuesAreDrawnAsTheNearestUsableOnes()
{
    QFETCH(float, freq);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(float, drawnFreq);
    QFETCH(float, drawnGain);
    QFETCH(float, drawnQ);
    EqChartParams odd = bands(1);
    odd.freq[0] = freq;
    odd.gainDb[0] = gain;
    odd.q[0] = q;
    // The same frequency also feeds the high-pass, and Butterworth 12 switches that section on, so
    // summedDb checks its replacement too.
    odd.hpfFreq = freq;
    EqChartParams usable = bands(1);
    usable.freq[0] = drawnFreq;
    usable.gainDb[0] = drawnGain;
    usable.q[0] = drawnQ;
    usable.hpfFreq = drawnFreq;
    float bw12[FilterSections];
    filterSectionQs(Butterworth12, bw12);
    ResponseCurve got;
    got.setParams(odd, bw12, kNoSections);
    ResponseCurve expected;
    expected.setParams(usable, bw12, kNoSections);
    QVERIFY(allFinite(got));
    for (double f : {20.0, 500.0, 1000.0, 2000.0, 20000.0}) {
        QCOMPARE(got.bandDb(0, f), expected.bandDb(0, f));
        QCOMPARE(got.summedDb(f), expected.summedDb(f));
    }
}

void ResponseCurveTest::bandCountBeyondTheArraysReadsOnlyTheArrays()
{
    // 4000 bands exceed the arrays, so bandCount() is held to ChartBandSlots.
    EqChartParams p = bands(4000);
    ResponseCurve curve;
    curve.setParams(p, kNoSections, kNoSections);
    QCOMPARE(curve.bandCount(), ChartBandSlots);
    // Huge but finite gains stay finite too.
    p.bandCount = 2;
    // 3.0e38 is close to the float maximum, yet every curve point must still come out finite.
    p.gainDb[0] = 3.0e38f;
    p.gainDb[1] = -3.0e38f;
    curve.setParams(p, kNoSections, kNoSections);
    QVERIFY(allFinite(curve));
}

void ResponseCurveTest::oneBandCanBeTakenAgain()
{
    EqChartParams p = bands(3);
    ResponseCurve curve;
    curve.setParams(p, kNoSections, kNoSections);
    p.gainDb[1] = 9;
    p.gainDb[2] = 9;
    // setBand rebuilds band 1 alone from p. Band 2's new 9 dB is not picked up, so it stays at 0.
    curve.setBand(p, 1);
    QVERIFY(qAbs(curve.bandDb(1, 1000) - 9) < 1e-9);
    QCOMPARE(curve.bandDb(2, 1000), 0.0);
    p.gainDb[3] = 9;
    // Index 3 is past bandCount() 3, so setBand leaves the curve unchanged.
    curve.setBand(p, 3); // not a band of this curve
    QCOMPARE(curve.bandDb(3, 1000), 0.0);
}

PANEL_TEST_GUILESS_MAIN(ResponseCurveTest)
#include "tst_responsecurve.moc"
