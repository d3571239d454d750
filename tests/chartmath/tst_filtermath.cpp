/*
 * Checks FilterMath's dB responses: peaking and shelving bands against worked values, an exact
 * zero for every 0 dB band, and a Linkwitz-Riley 24 high-pass summed from its section Qs. It also
 * checks that a low-pass section mirrors a high-pass one. Finally it checks the Q table
 * filterSectionQs fills for type codes 0 to 9, and that it rejects codes outside that range
 * without writing.
 */
#include "filtermath.h"
#include "filtertype.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>

using namespace FilterMath;

class FilterMathTest : public QObject
{
    Q_OBJECT

private slots:
    void peakingBand_data();
    void peakingBand();
    void flatBandsAreExactlyZero();
    void shelvesReachHalfTheirGainAtTheCorner();
    void linkwitzRiley24HighPass();
    void lowPassSectionMirrorsHighPass();
    void sectionQsOfEveryType_data();
    void sectionQsOfEveryType();
    void unknownTypeLeavesTheSectionsAlone();
};

void FilterMathTest::peakingBand_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("expected");
    // 1000 Hz, Q 1, +6 dB. At an octave either side:
    // w = 0.5: (0.75^2 + (0.5 A)^2) / (0.75^2 + (0.5/A)^2) with A = 10^(6/40).
    QTest::newRow("centre") << 1000.0 << 6.000;
    // Traced with A = 1.4125: (0.5625 + 0.4988) / (0.5625 + 0.1253) = 1.543, and 10*log10(1.543) =
    // 1.884 dB.
    QTest::newRow("octave below") << 500.0 << 1.884;
    // The band is symmetric on a log axis, so one octave above gives the same value as one octave
    // below.
    QTest::newRow("octave above") << 2000.0 << 1.884;
    // Three decades away or more, the band has fallen back to 0 dB within the tolerance.
    QTest::newRow("far below") << 1.0 << 0.000;
    QTest::newRow("far above") << 1.0e6 << 0.000;
}

void FilterMathTest::peakingBand()
{
    QFETCH(double, f);
    QFETCH(double, expected);
    // The 0.0005 tolerance is half the last shown digit of each expected value.
    QVERIFY(qAbs(peakingDb(f, 1000, 1, amplitude(6)) - expected) < 0.0005);
}

void FilterMathTest::flatBandsAreExactlyZero()
{
    for (double f : {20.0, 57.3, 999.0, 1000.0, 1001.0, 19999.0, 20000.0}) {
        for (double q : {0.3, 1.0, 15.0}) {
            // Covers all three band shapes at frequencies on, near and far from the centre, with Q
            // from 0.3 to 15.
            QCOMPARE(peakingDb(f, 1000, q, amplitude(0)), 0.0);
            QCOMPARE(lowShelfDb(f, 1000, q, amplitude(0)), 0.0);
            QCOMPARE(highShelfDb(f, 1000, q, amplitude(0)), 0.0);
        }
    }
}

void FilterMathTest::shelvesReachHalfTheirGainAtTheCorner()
{
    // A shelf of g dB passes g dB on its own side, 0 dB on the other and
    // g/2 dB at its corner frequency.
    const double a = amplitude(8);
    QVERIFY(qAbs(lowShelfDb(1000, 1000, 0.707, a) - 4.0) < 1e-9);
    QVERIFY(qAbs(lowShelfDb(1, 1000, 0.707, a) - 8.0) < 0.001);
    QVERIFY(qAbs(lowShelfDb(1.0e6, 1000, 0.707, a)) < 0.001);
    QVERIFY(qAbs(highShelfDb(1000, 1000, 0.707, a) - 4.0) < 1e-9);
    QVERIFY(qAbs(highShelfDb(1.0e6, 1000, 0.707, a) - 8.0) < 0.001);
    QVERIFY(qAbs(highShelfDb(1, 1000, 0.707, a)) < 0.001);
}

void FilterMathTest::linkwitzRiley24HighPass()
{
    float qs[FilterSections];
    // LinkwitzRiley24 fills two sections with Q 0.707 and zeroes the other two, as the data table
    // below lists.
    QVERIFY(filterSectionQs(LinkwitzRiley24, qs));
    auto response = [&](double f) {
        double db = 0;
        for (float q : qs) {
            // A Q of 0 marks a switched-off section and adds nothing to the sum.
            if (q != 0)
                db += hpfSectionDb(f, 50, q);
        }
        return db;
    };
    // Two sections of Q 0.707, each 10*log10(1/0.707^2) = 3.01 dB down at the corner.
    QVERIFY(qAbs(response(50) + 6.02) < 0.01);
    // Fourth order: 24 dB per octave (80*log10(2) = 24.08) well below the corner.
    QVERIFY(qAbs(response(50.0 / 16) - response(50.0 / 8) + 24.08) < 0.02);
    // One octave further down, the slope must still be 24.08 dB.
    QVERIFY(qAbs(response(50.0 / 32) - response(50.0 / 16) + 24.08) < 0.02);
    // Flat far above it.
    QVERIFY(qAbs(response(20000)) < 0.001);
}

void FilterMathTest::lowPassSectionMirrorsHighPass()
{
    // A low-pass section at k times the corner equals a high-pass section at 1/k times it, for
    // values of k on both sides of 1.
    for (double k : {0.1, 0.5, 1.0, 2.0, 30.0})
        QVERIFY(qAbs(lpfSectionDb(1000 * k, 1000, 0.577) - hpfSectionDb(1000 / k, 1000, 0.577))
                < 1e-9);
    // 8000 Hz is three octaves above the corner. A second-order section falls about 12 dB per
    // octave there, which gives roughly -36 dB.
    QVERIFY(lpfSectionDb(8000, 1000, 0.707) < -35);
}

void FilterMathTest::sectionQsOfEveryType_data()
{
    QTest::addColumn<int>("type");
    // Expected Qs per type code, with unused sections at 0.
    QTest::addColumn<QVector<float>>("qs");
    QTest::newRow("off") << 0 << QVector<float>{0, 0, 0, 0};
    QTest::newRow("Butterworth 12") << 1 << QVector<float>{0.707f, 0, 0, 0};
    QTest::newRow("Bessel 12") << 2 << QVector<float>{0.577f, 0, 0, 0};
    QTest::newRow("Linkwitz-Riley 12") << 3 << QVector<float>{0.5f, 0, 0, 0};
    QTest::newRow("Butterworth 24") << 4 << QVector<float>{1.306f, 0.5412f, 0, 0};
    QTest::newRow("Bessel 24") << 5 << QVector<float>{0.577f, 0.577f, 0, 0};
    QTest::newRow("Linkwitz-Riley 24") << 6 << QVector<float>{0.707f, 0.707f, 0, 0};
    QTest::newRow("Butterworth 48") << 7 << QVector<float>{2.536f, 0.9f, 0.601f, 0.51f};
    QTest::newRow("Bessel 48") << 8 << QVector<float>{0.577f, 0.577f, 0.577f, 0.577f};
    QTest::newRow("Linkwitz-Riley 48") << 9 << QVector<float>{0.5412f, 1.306f, 0.5412f, 1.306f};
}

void FilterMathTest::sectionQsOfEveryType()
{
    QFETCH(int, type);
    QFETCH(QVector<float>, qs);
    // Prefilled with 9, so any section that filterSectionQs leaves unwritten fails the comparison
    // instead of passing on a stray zero.
    float got[FilterSections] = {9, 9, 9, 9};
    QVERIFY(filterSectionQs(type, got));
    for (int k = 0; k < FilterSections; ++k)
        QCOMPARE(got[k], qs[k]);
}

void FilterMathTest::unknownTypeLeavesTheSectionsAlone()
{
    float got[FilterSections] = {1, 2, 3, 4};
    // Codes 10 and -1 lie outside 0 to 9: the call returns false and must not touch the array.
    QVERIFY(!filterSectionQs(10, got));
    QVERIFY(!filterSectionQs(-1, got));
    QCOMPARE(got[0], 1.0f);
    QCOMPARE(got[3], 4.0f);
}

PANEL_TEST_GUILESS_MAIN(FilterMathTest)
#include "tst_filtermath.moc"
