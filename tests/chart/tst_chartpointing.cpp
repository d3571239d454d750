/*
 * Drives a laid-out Chartview with synthetic presses, moves, releases and wheel turns. Each test
 * checks what the chart reports through ChartReports (selections and GEQ_Param values), what it
 * then holds (heldBy), its read-out and its images. Presses hit-test small squares around band
 * points and filter handles; repeated presses cycle through points stacked on one another, and a
 * press on empty plot clears the static selection shared by all charts. Left drags move a band's
 * frequency and gain, right drags change its Q, and handle drags move a filter frequency within
 * ranges set per chart. The wheel steps the gain of whichever band Chartview::selected names; init
 * clears that selection before each test.
 */
#include "charttesthelpers.h"
#include "testmain.h"

#include <QLineEdit>
#include <QtTest>

#include <cmath>

namespace {

// The microphone's and the subwoofer's handle setups on a laid-out chart,
// and a crossover whose handles have drag ranges of their own.
enum Setup { Subwoofer, Microphone, Crossover };

// Three bands at 2, 4 and 8 kHz keep band points away from the low-frequency handles, so presses
// there hit only a handle.
void setUpHandles(Chartview &chart, Setup setup, float hpf, float lpf)
{
    EqChartParams p = chartParams(3);
    p.freq[0] = 2000;
    p.freq[1] = 4000;
    p.freq[2] = 8000;
    p.hpfFreq = hpf;
    p.lpfFreq = lpf;
    chart.setParams(p);
    if (setup == Subwoofer) {
        chart.hpfDragMax = 400;
        chart.lpfDragMax = 400;
        chart.setHandlesSelectable(true, true);
    } else if (setup == Microphone) {
        chart.hpfDragMax = 200;
        chart.setHandlesSelectable(true, false);
        chart.setLpfHandleVisible(false);
    } else {
        chart.hpfDragMax = 200;
        chart.lpfDragMin = 100;
        chart.lpfDragMax = 1000;
        chart.setHandlesSelectable(true, true);
    }
    chart.setSelected(Chartview::NoSelection); // draws the handles
}

QPoint handleAt(const Chartview &chart, float hz)
{
    // Handles stand 48 px below the 0 dB line, which is y 85 on the default 710 x 245 layout, so
    // every handle's y is 133.
    return QPoint(pointOf(chart, hz, 0).x(), 85 + 48);
}

// Frequency at pixel x of a 710 px chart: three decades over 670 px from 20 Hz.
double freqAtPixel(int x)
{
    // Example: x 360 gives 335 * 3 / 670 = 1.5 decades, and 20 * 10^1.5 is about 632 Hz; x 25
    // gives 20 Hz and x 695 gives 20000 Hz.
    return 20 * std::pow(10.0, (x - 25) * 3.0 / 670);
}

} // namespace

class ChartPointingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pressesCycleThroughStackedBands();
    void stackAreaGrowsByOneEdgePerItem();
    void pressHitsTheSquareAroundAPoint();
    void pressRebuildsTheBackground();
    void pressOnEmptyPlotSelectsNothingAndTakesTheFocus();
    void handleWinsOverTheBandItCovers();
    void leftDragMovesABand_data();
    void leftDragMovesABand();
    void lockedFrequenciesLeaveOnlyTheGain();
    void dragOnAPlotWithoutHeightKeepsTheGain();
    void rightDragSetsTheQ_data();
    void rightDragSetsTheQ();
    void handleDrags_data();
    void handleDrags();
    void handlesThatMeetKeepFollowingThePointer();
    void movesActOnlyWhileDraggingWithOneButton();
    void wheelStepsTheGainWithinItsRange_data();
    void wheelStepsTheGainWithinItsRange();
    void wheelActsOnTheSharedSelection();
};

void ChartPointingTest::init()
{
    // The selection is static and shared by every chart, so each test starts with none.
    Chartview::selected = Chartview::NoSelection;
}

void ChartPointingTest::pressesCycleThroughStackedBands()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(7);
    // Bands 1, 4 and 5 all sit at 1000 Hz and 0 dB, so their points coincide.
    p.freq[1] = p.freq[4] = p.freq[5] = 1000;
    chart.setParams(p);
    ChartReports reports(chart);
    const QPoint stack = pointOf(chart, 1000, 0);
    for (int n = 0; n < 4; ++n) {
        press(chart, stack);
        release(chart, stack);
    }
    // Repeated presses on one spot go from the highest index down through the stack, then wrap
    // round to the top again.
    QCOMPARE(reports.selections, (QVector<int>{5, 4, 1, 5}));
    QCOMPARE(Chartview::selectedIndex(), 5);
    // A press beside the stack, then on it again, starts over.
    press(chart, stack + QPoint(3, 4));
    press(chart, pointOf(chart, 5000, -20));
    press(chart, stack);
    // The press beside the stack still falls in its area and carries the cycle on to band 4. The
    // empty-plot press reports -1, so the next press on the stack starts again at band 5.
    QCOMPARE(reports.selections.mid(4), (QVector<int>{4, -1, 5}));
    // A press only reports; values are reported by drags and wheel steps.
    QVERIFY(reports.values.isEmpty());
}

void ChartPointingTest::stackAreaGrowsByOneEdgePerItem()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(2);
    // Band 1's point 6 px right of and 6 px above band 0's.
    p.freq[0] = 1000;
    const int x0 = int(chart.xAtFreq(1000));
    int hz = 1000;
    // Smallest whole frequency whose point lies at least 6 px right of band 0's point.
    while (int(chart.xAtFreq(float(hz))) < x0 + 6)
        ++hz;
    p.freq[1] = float(hz);
    // Worked back from y 79.5: that is 64.5 px below the +12 dB line at y 15, and 64.5 / 5.833 is
    // about 11.06 dB, which leaves a gain of about 0.94 dB.
    p.gainDb[1] = 12 - (85 - 6 + 0.5f - 15) / (210.0f / 36); // y 79.5
    chart.setParams(p);
    ChartReports reports(chart);
    // Over both: band 1 on top. Band 1's square adds only its top edge to
    // the stack's area (the first edge that sticks out), not its right one.
    press(chart, QPoint(x0 + 3, 82));
    // Right of band 0's square, still on band 1's: a fresh hit, band 1 again.
    press(chart, QPoint(x0 + 14, 80));
    // If band 1's right edge had also grown the stack's area, the second press would count as a
    // repeat on the stack and move on to band 0.
    QCOMPARE(reports.selections, (QVector<int>{1, 1}));
}

void ChartPointingTest::pressHitsTheSquareAroundAPoint()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(1);
    p.freq[0] = 1000;
    chart.setParams(p);
    ChartReports reports(chart);
    const QPoint centre = pointOf(chart, 1000, 0);
    // Offsets of 9 px hit and offsets of 12 px miss, so the hit square reaches between 9 and 11 px
    // from the point's centre in each direction.
    for (QPoint offset : {QPoint(9, 0), QPoint(-9, 0), QPoint(0, 9), QPoint(0, -9), QPoint(12, 0),
                          QPoint(0, -12)})
        press(chart, centre + offset);
    QCOMPARE(reports.selections, (QVector<int>{0, 0, 0, 0, -1, -1}));
    // A band the chart no longer has is not hit where it was drawn.
    p.bandCount = 0;
    chart.setParams(p);
    press(chart, centre);
    QCOMPARE(reports.selections.last(), -1);
}

void ChartPointingTest::pressRebuildsTheBackground()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(7);
    chart.setParams(p);
    // The background is built with band 2 highlighted; changing band 4 afterwards leaves it stale,
    // as the inequality below confirms.
    chart.setSelected(2);
    // Band 4 changes while band 2 stays selected.
    p.gainDb[4] = 9;
    chart.setParams(p);
    Chartview reference;
    layOut(reference);
    reference.setParams(p);
    reference.setSelected(2);
    QVERIFY(chart.backgroundImage().toImage() != reference.backgroundImage().toImage());
    // Pressing band 2's point (200 Hz, 0 dB) re-selects it and must rebuild the background from
    // the current parameters.
    press(chart, pointOf(chart, 200, 0));
    QCOMPARE(Chartview::selectedIndex(), 2);
    QCOMPARE(chart.backgroundImage().toImage(), reference.backgroundImage().toImage());
}

void ChartPointingTest::pressOnEmptyPlotSelectsNothingAndTakesTheFocus()
{
    QWidget page;
    QLineEdit field(&page);
    Chartview chart(&page);
    // The chart sits in a shown page next to a line edit, so focus can be seen moving from the
    // edit to the chart.
    chart.setGeometry(0, 30, 710, 245);
    page.resize(710, 280);
    page.show();
    chart.setParams(chartParams(7));
    field.setFocus();
    QCOMPARE(page.focusWidget(), &field);
    chart.setSelected(2);
    ChartReports reports(chart);
    // The point at 5000 Hz and -20 dB lies on the plot but is expected to be clear of every band
    // point of chartParams(7).
    press(chart, pointOf(chart, 5000, -20));
    QCOMPARE(reports.selections, QVector<int>{-1});
    QCOMPARE(Chartview::selectedIndex(), -1);
    QCOMPARE(page.focusWidget(), &chart);
    QVERIFY(chart.readoutTexts().isEmpty());
}

void ChartPointingTest::handleWinsOverTheBandItCovers()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(3);
    p.freq[0] = 100;
    // 48 px below the 0 dB line, where the high-pass handle stands.
    p.gainDb[0] = -48 / (210.0f / 36);
    p.hpfFreq = 100;
    chart.setParams(p);
    chart.setHandlesSelectable(true, false);
    chart.setSelected(Chartview::NoSelection);
    ChartReports reports(chart);
    press(chart, handleAt(chart, 100));
    press(chart, handleAt(chart, 100));
    // The first press on the shared spot picks the high-pass handle, reported as 100; the second
    // press moves on to band 0 beneath it.
    QCOMPARE(reports.selections, (QVector<int>{100, 0}));
    // Handles that are not selectable are not hit.
    chart.setHandlesSelectable(false, false);
    // A press 40 px lower hits nothing and ends the cycle. The next press on the spot is then a
    // fresh hit, and with the handle no longer hittable it lands on band 0.
    press(chart, handleAt(chart, 100) + QPoint(0, 40));
    press(chart, handleAt(chart, 100));
    QCOMPARE(reports.selections.last(), 0);
}

void ChartPointingTest::leftDragMovesABand_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("freq");
    QTest::addColumn<float>("gain");
    // 5.8333 px per dB; +12 dB at y 15.
    QTest::newRow("above the plot") << QPoint(430, 2) << int(freqAtPixel(430)) << 12.0f;
    QTest::newRow("below -12 dB") << QPoint(430, 200) << int(freqAtPixel(430)) << -12.0f;
    QTest::newRow("left of the plot") << QPoint(10, 85) << 20 << 0.0f;
    QTest::newRow("on the left edge") << QPoint(25, 85) << 20 << 0.0f;
    QTest::newRow("right of the plot") << QPoint(705, 50) << 20000 << 6.0f;
    QTest::newRow("inside") << QPoint(300, 50) << int(freqAtPixel(300)) << 6.0f;
}

void ChartPointingTest::leftDragMovesABand()
{
    QFETCH(QPoint, to);
    QFETCH(int, freq);
    QFETCH(float, gain);
    Chartview chart;
    layOut(chart);
    chart.setParams(chartParams(7));
    ChartReports reports(chart);
    // Band 3 of chartParams(7) sits at 400 Hz and 0 dB.
    press(chart, pointOf(chart, 400, 0));
    QCOMPARE(Chartview::selectedIndex(), 3);
    moveTo(chart, to);
    QCOMPARE(reports.values.size(), 1);
    const GEQ_Param got = reports.values.first();
    QCOMPARE(got.index, qint16(3));
    // Reported frequencies are whole hertz, so one hertz either way allows for truncation of the
    // pixel mapping.
    QVERIFY2(qAbs(got.freq - freq) <= 1, qPrintable(QString::number(got.freq)));
    QVERIFY(qAbs(got.gain - gain) < 1e-4);
    QCOMPARE(got.q, 1.0f);
    EqChartParams held = heldBy(chart);
    QCOMPARE(int(held.freq[3]), int(got.freq));
    QCOMPARE(held.gainDb[3], got.gain);
    QCOMPARE(chart.readoutTexts().first(), QStringLiteral("F:%1").arg(got.freq));
}

void ChartPointingTest::lockedFrequenciesLeaveOnlyTheGain()
{
    Chartview chart;
    layOut(chart);
    chart.setParams(chartParams(7));
    chart.freqLocked = true;
    ChartReports reports(chart);
    press(chart, pointOf(chart, 400, 0));
    moveTo(chart, pointOf(chart, 1000, 6));
    QCOMPARE(reports.values.size(), 1);
    // With frequencies locked, the drag keeps 400 Hz and changes only the gain, which lands within
    // 0.2 dB of 6.
    QCOMPARE(reports.values[0].freq, qint16(400));
    QVERIFY(qAbs(reports.values[0].gain - 6) < 0.2);
    release(chart, pointOf(chart, 1000, 6));
    // The right press starts exactly on band 3's moved point.
    press(chart, pointOf(chart, 400, reports.values[0].gain), Qt::RightButton);
    moveTo(chart, pointOf(chart, 400, 6) + QPoint(20, 0), Qt::RightButton);
    // Still one value: the right drag reports nothing and band 3's Q stays 1.
    QCOMPARE(reports.values.size(), 1);
    EqChartParams held = heldBy(chart);
    QCOMPARE(held.q[3], 1.0f);
}

void ChartPointingTest::dragOnAPlotWithoutHeightKeepsTheGain()
{
    // 35 px high: margins and insets leave the plot no height, so no pixel
    // stands for a dB; a drag up or down still moves the frequency only.
    Chartview chart;
    // 710 by 35 instead of the default 710 by 245.
    layOut(chart, 710, 35);
    EqChartParams p = chartParams(1);
    p.freq[0] = 1000;
    p.gainDb[0] = 3;
    chart.setParams(p);
    ChartReports reports(chart);
    const QPoint band = pointOf(chart, 1000, 3);
    press(chart, band);
    QCOMPARE(Chartview::selectedIndex(), 0);
    for (int y : {0, 34, band.y()}) {
        moveTo(chart, QPoint(band.x() + 40, y));
        // The gain must stay exactly 3 at the top, at the bottom and at the press height.
        QCOMPARE(reports.values.last().gain, 3.0f);
        QVERIFY(reports.values.last().freq > 1000);
    }
    release(chart, band);
}

void ChartPointingTest::rightDragSetsTheQ_data()
{
    QTest::addColumn<float>("qAtPress");
    QTest::addColumn<int>("dx");
    QTest::addColumn<float>("q");
    // One pixel either way leaves Q unchanged; otherwise each pixel adds or removes a tenth, so 5
    // px gives 1.5. Results clamp to 0.3..15 and are truncated to tenths: 1.25 + 0.4 = 1.65 is
    // kept as 1.6. The last row expects 0.7 + 0.3 to land on 1.0 within 1e-5.
    QTest::newRow("no move") << 1.0f << 0 << 1.0f;
    QTest::newRow("1 px") << 1.0f << 1 << 1.0f;
    QTest::newRow("1 px left") << 1.0f << -1 << 1.0f;
    QTest::newRow("5 px") << 1.0f << 5 << 1.5f;
    QTest::newRow("30 px left, clamped") << 1.0f << -30 << 0.3f;
    QTest::newRow("200 px, clamped") << 1.0f << 200 << 15.0f;
    QTest::newRow("truncated to a tenth") << 1.25f << 4 << 1.6f;
    QTest::newRow("tenths that add up") << 0.7f << 3 << 1.0f;
}

void ChartPointingTest::rightDragSetsTheQ()
{
    QFETCH(float, qAtPress);
    QFETCH(int, dx);
    QFETCH(float, q);
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(7);
    p.q[2] = qAtPress;
    chart.setParams(p);
    ChartReports reports(chart);
    const QPoint at = pointOf(chart, 200, 0);
    press(chart, at, Qt::RightButton);
    // The 30 px downward part is ignored: the reported gain stays 0 and only the horizontal
    // distance sets Q.
    moveTo(chart, at + QPoint(dx, 30), Qt::RightButton);
    QCOMPARE(reports.values.size(), 1);
    QVERIFY2(qAbs(reports.values[0].q - q) < 1e-5, qPrintable(QString::number(reports.values[0].q)));
    QCOMPARE(reports.values[0].index, qint16(2));
    QCOMPARE(reports.values[0].freq, qint16(200));
    QCOMPARE(reports.values[0].gain, 0.0f);
    EqChartParams held = heldBy(chart);
    QCOMPARE(held.q[2], reports.values[0].q);
}

void ChartPointingTest::handleDrags_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("which");
    QTest::addColumn<float>("hpf");
    QTest::addColumn<float>("lpf");
    QTest::addColumn<int>("toX"); // -1 left of the plot, 9999 right of it, else a frequency
    QTest::addColumn<int>("expected"); // 0: nothing happens
    // Setup 0 is the subwoofer, 1 the microphone and 2 the crossover; which 0 is the high-pass
    // handle and 1 the low-pass. On the subwoofer both handles stop at 400 Hz, and each stops at
    // the other's frequency.
    QTest::newRow("high-pass stops at the low-pass") << 0 << 0 << 30.f << 100.f << 300 << 100;
    QTest::newRow("high-pass stops at 400 Hz") << 0 << 0 << 30.f << 1000.f << 600 << 400;
    QTest::newRow("high-pass moves freely") << 0 << 0 << 30.f << 300.f << 250 << 250;
    QTest::newRow("high-pass past the edge, low-pass at 100 Hz") << 0 << 0 << 30.f << 100.f << 9999 << 100;
    QTest::newRow("high-pass past the edge, low-pass at 1000 Hz") << 0 << 0 << 30.f << 1000.f << 9999 << 400;
    QTest::newRow("high-pass to the left edge") << 0 << 0 << 60.f << 100.f << -1 << 20;
    QTest::newRow("high-pass already at 20 Hz") << 0 << 0 << 20.f << 100.f << -1 << 0;
    // With both handles at 100 Hz, the press on their shared spot picks the low-pass handle, which
    // may go right but not left of the high-pass handle.
    QTest::newRow("handles on one another: the low-pass parts to the right") << 0 << 1 << 100.f << 100.f << 9999 << 400;
    QTest::newRow("handles on one another, past the left edge") << 0 << 1 << 100.f << 100.f << -1 << 0;
    QTest::newRow("high-pass already at 400 Hz") << 0 << 0 << 400.f << 1000.f << 9999 << 0;
    QTest::newRow("low-pass stops at the high-pass") << 0 << 1 << 60.f << 100.f << 40 << 60;
    QTest::newRow("low-pass past the left edge") << 0 << 1 << 60.f << 100.f << -1 << 60;
    QTest::newRow("low-pass past the right edge") << 0 << 1 << 60.f << 100.f << 9999 << 400;
    QTest::newRow("microphone high-pass stops at 200 Hz") << 1 << 0 << 100.f << 20000.f << 1000 << 200;
    QTest::newRow("microphone high-pass past the edge") << 1 << 0 << 100.f << 20000.f << 9999 << 200;
    QTest::newRow("low-pass within its own range") << 2 << 1 << 60.f << 300.f << 2000 << 1000;
    QTest::newRow("high-pass within its own range") << 2 << 0 << 60.f << 1000.f << 500 << 200;
}

void ChartPointingTest::handleDrags()
{
    QFETCH(int, setup);
    QFETCH(int, which);
    QFETCH(float, hpf);
    QFETCH(float, lpf);
    QFETCH(int, toX);
    QFETCH(int, expected);
    Chartview chart;
    layOut(chart);
    setUpHandles(chart, Setup(setup), hpf, lpf);
    ChartReports reports(chart);
    press(chart, handleAt(chart, which == 0 ? hpf : lpf));
    const int selection = which == 0 ? Chartview::HpfHandle : Chartview::LpfHandle;
    QCOMPARE(reports.selections, QVector<int>{selection});
    // x 5 and x 700 lie left and right of the plot, which spans x 25 to 695.
    const int x = toX == -1 ? 5 : toX == 9999 ? 700 : pointOf(chart, toX, 0).x();
    moveTo(chart, QPoint(x, 60));
    EqChartParams held = heldBy(chart);
    const float now = which == 0 ? held.hpfFreq : held.lpfFreq;
    // A drag that cannot move the handle reports nothing and leaves the held frequency as it was
    // set.
    if (expected == 0) {
        QVERIFY(reports.values.isEmpty());
        QCOMPARE(now, which == 0 ? hpf : lpf);
        return;
    }
    QCOMPARE(reports.values.size(), 1);
    QCOMPARE(int(reports.values[0].index), selection);
    QVERIFY2(qAbs(reports.values[0].freq - expected) <= 1,
             qPrintable(QString::number(reports.values[0].freq)));
    QCOMPARE(int(now), int(reports.values[0].freq));
    QCOMPARE(chart.readoutTexts(), QStringList{QStringLiteral("F:%1").arg(reports.values[0].freq)});
}

// One drag on the subwoofer chart: the low-pass handle flicked past the left
// edge stops on the high-pass handle, and flicked on past the right edge
// goes to its limit instead of staying on the other handle.
void ChartPointingTest::handlesThatMeetKeepFollowingThePointer()
{
    Chartview chart;
    layOut(chart);
    setUpHandles(chart, Subwoofer, 30, 300);
    ChartReports reports(chart);
    press(chart, handleAt(chart, 300));
    moveTo(chart, QPoint(5, 60));
    // The second move reaches the 400 Hz limit: having met the high-pass handle does not hold the
    // low-pass handle there.
    moveTo(chart, QPoint(700, 60));
    QCOMPARE(reports.values.size(), 2);
    QCOMPARE(int(reports.values[0].freq), 30);
    QCOMPARE(int(reports.values[1].freq), 400);
    QCOMPARE(int(reports.values[1].index), int(Chartview::LpfHandle));
    QCOMPARE(heldBy(chart).lpfFreq, 400.f);
    QCOMPARE(heldBy(chart).hpfFreq, 30.f);
}

void ChartPointingTest::movesActOnlyWhileDraggingWithOneButton()
{
    Chartview chart;
    layOut(chart);
    chart.setParams(chartParams(7));
    ChartReports reports(chart);
    const QPoint band = pointOf(chart, 400, 0);
    // Moves are tried with no press, with two buttons, with the middle button and after the
    // release; none of them may report a value.
    moveTo(chart, band + QPoint(0, -20)); // no press
    press(chart, band);
    moveTo(chart, band + QPoint(0, -20), Qt::LeftButton | Qt::RightButton);
    moveTo(chart, band + QPoint(0, -20), Qt::MiddleButton);
    QVERIFY(reports.values.isEmpty());
    release(chart, band);
    moveTo(chart, band + QPoint(0, -20));
    QVERIFY(reports.values.isEmpty());
    // A press that selects nothing starts no drag.
    press(chart, pointOf(chart, 5000, -20));
    moveTo(chart, pointOf(chart, 5000, 0));
    QVERIFY(reports.values.isEmpty());
}

void ChartPointingTest::wheelStepsTheGainWithinItsRange_data()
{
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("delta");
    QTest::addColumn<float>("after");
    // A delta of 120 steps 0.2 dB, a delta of 0 counts as a step down, and results clamp to plus
    // or minus 12 dB.
    QTest::newRow("up") << 0.0f << 120 << 0.2f;
    QTest::newRow("down") << 0.0f << -120 << -0.2f;
    QTest::newRow("no turn counts as down") << 0.0f << 0 << -0.2f;
    QTest::newRow("up to the top") << 11.9f << 120 << 12.0f;
    QTest::newRow("at the top") << 12.0f << 120 << 12.0f;
    QTest::newRow("down to the bottom") << -11.9f << -120 << -12.0f;
    QTest::newRow("at the bottom") << -12.0f << -120 << -12.0f;
}

void ChartPointingTest::wheelStepsTheGainWithinItsRange()
{
    QFETCH(float, gain);
    QFETCH(int, delta);
    QFETCH(float, after);
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(7);
    p.gainDb[4] = gain;
    p.q[4] = 2.5f;
    chart.setParams(p);
    chart.setSelected(4);
    ChartReports reports(chart);
    // wheel returns whether the event was accepted; it must be accepted even where nothing
    // changes.
    QVERIFY(wheel(chart, delta));
    QCOMPARE(reports.selections, QVector<int>{4});
    QCOMPARE(reports.values.size(), 1);
    QVERIFY2(qAbs(reports.values[0].gain - after) < 1e-5,
             qPrintable(QString::number(double(reports.values[0].gain), 'g', 9)));
    QCOMPARE(reports.values[0].q, 2.5f);
    // Band 4's frequency and Q pass through unchanged; 800 Hz is band 4's frequency in
    // chartParams(7).
    QCOMPARE(reports.values[0].freq, qint16(800));
    QCOMPARE(reports.values[0].index, qint16(4));
    EqChartParams held = heldBy(chart);
    QCOMPARE(held.gainDb[4], reports.values[0].gain);
}

void ChartPointingTest::wheelActsOnTheSharedSelection()
{
    Chartview music;
    Chartview mic;
    Chartview centre;
    for (Chartview *chart : {&music, &mic, &centre})
        layOut(*chart);
    music.setParams(chartParams(7));
    mic.setParams(chartParams(7));
    centre.setParams(chartParams(3));
    ChartReports onMic(mic);
    ChartReports onCentre(centre);

    // Nothing selected: nothing to step.
    QVERIFY(wheel(mic, 120));
    QVERIFY(onMic.values.isEmpty());

    mic.setSelected(1);
    music.setSelected(3);
    // The mic chart selected band 1, but the music chart then overwrote the shared value with 3,
    // so the wheel on the mic chart steps band 3.
    QVERIFY(wheel(mic, 120));
    QCOMPARE(onMic.selections, QVector<int>{3});
    QCOMPARE(onMic.values.size(), 1);
    QVERIFY(qAbs(onMic.values[0].gain - 0.2f) < 1e-6);
    EqChartParams held = heldBy(music);
    // Only the mic chart changes; the music chart's band 3 keeps 0 dB.
    QCOMPARE(held.gainDb[3], 0.0f);
    // The microphone chart's background, built for band 1, is built again
    // for band 3: drawn as a chart that selected band 3 itself.
    QCOMPARE(mic.backgroundSelection(), 3);
    Chartview reference;
    layOut(reference);
    EqChartParams stepped = chartParams(7);
    stepped.gainDb[3] = onMic.values[0].gain;
    reference.setParams(stepped);
    reference.setSelected(3);
    QCOMPARE(outputOf(mic), outputOf(reference));

    // Band 3 is not a band of the centre chart.
    QVERIFY(wheel(centre, 120));
    QVERIFY(onCentre.values.isEmpty());
    QVERIFY(onCentre.selections.isEmpty());

    // A handle is no band either.
    music.setSelected(Chartview::HpfHandle);
    QVERIFY(wheel(mic, 120));
    // The count stays 1: with a handle selected, the wheel steps nothing.
    QCOMPARE(onMic.values.size(), 1);
}

PANEL_TEST_MAIN(ChartPointingTest)
#include "tst_chartpointing.moc"
