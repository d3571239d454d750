/*
 * Tests Chartview's drawing and setters apart from pointer drags. It covers when images exist, the
 * grid and its layout, and where band points, handles, the summed curve, the read-out and the
 * bypass text appear. It also covers how out-of-range or non-finite values are drawn, the enable
 * switch, the layout signals, the range and handle-position setters, and how drawChartText handles
 * text bigger than its box. MessageLog collects Qt warnings so tests can require that none were
 * issued. Many checks compare against a reference chart reached by another order of calls, so the
 * order of setParams, setSelected and the first resize must not change the pixels.
 */
#include "charttesthelpers.h"
#include "charttext.h"
#include "messagelog.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

class ChartviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nothingIsDrawnBeforeTheFirstResize();
    void resizeWithASelectionDrawsIt();
    void tinySizesDrawWithoutWarnings();
    void withoutDataOnlyTheGridIsShown();
    void gridLinesStandOnTheLayout();
    void bandFrequenciesAreClamped();
    void handleFrequenciesStayInTheirRange();
    void enablingClearsTheSelectionOfEveryChart();
    void aDisabledChartKeepsItsLastImage();
    void bandPointsInTheirColours();
    void summedCurveIsCutAtTheTopEdge();
    void summedCurveEntersAtTheBottomEdge();
    void selectedLowPassHandleIsDrawnOnTop();
    void bandReadout();
    void bypassTextIsCentredAndGrowsWithTheChart();
    void selectionBeyondTheBandCountIsNoBand();
    void unusableValuesAreDrawnAsUsableOnes_data();
    void unusableValuesAreDrawnAsUsableOnes();
    void layoutAndSizeSignals();
    void rangeSetters();
    void handlePositions();
    void textBiggerThanItsPlaceIsDrawnWhole_data();
    void textBiggerThanItsPlaceIsDrawnWhole();
};

void ChartviewTest::init()
{
    // The selection is static and shared by every chart, so each test starts with none.
    Chartview::selected = Chartview::NoSelection;
}

void ChartviewTest::nothingIsDrawnBeforeTheFirstResize()
{
    MessageLog warnings;
    Chartview chart;
    ChartReports reports(chart);
    chart.setParams(chartParams(7));
    chart.setSelected(2);
    chart.setSelectedGain(3.0f);
    chart.setHpfType(LinkwitzRiley24);
    chart.setBypass(true);
    // No image exists before the first resize, so these calls can only store state.
    chart.redraw();
    chart.redrawSelection();
    QVERIFY(wheel(chart, 120));
    EqChartParams held = heldBy(chart);
    // The wheel acts on nothing yet; the band edit is kept for later.
    QCOMPARE(held.gainDb[2], 3.0f);
    QVERIFY(reports.values.isEmpty());
    QVERIFY(reports.selections.isEmpty());
    QVERIFY(chart.gridImage().isNull());
    QVERIFY(chart.backgroundImage().isNull());
    QVERIFY(chart.outputImage().isNull());
    QCOMPARE(warnings.lines(), QStringList());

    // The first resize draws, and shows the selection made before it.
    layOut(chart);
    QCOMPARE(chart.outputImage().size(), QSize(710, 245));
    // The selection made before the resize is used when the background is first built.
    QCOMPARE(chart.backgroundSelection(), 2);
    // chartParams(7) puts band 2 at 200 Hz with Q 1.0.
    QCOMPARE(chart.readoutTexts(), (QStringList{"F:200", "Q:1.0"}));
    QCOMPARE(warnings.lines(), QStringList());
}

void ChartviewTest::resizeWithASelectionDrawsIt()
{
    // Values with filter types, and a band selected, before the first
    // resize; then the same on a chart that has its size already.
    EqChartParams p = chartParams(7);
    p.hpfType = LinkwitzRiley24;
    p.lpfType = LinkwitzRiley24;
    p.lpfFreq = 8000;
    Chartview resized;
    resized.setParams(p);
    resized.setSelected(2);
    // resized gets its parameters and selection before its size, and reference gets them after;
    // both must draw the same pixels.
    layOut(resized);
    Chartview reference;
    layOut(reference);
    reference.setParams(p);
    reference.setSelected(2);

    QCOMPARE(resized.backgroundSelection(), 2);
    QCOMPARE(outputOf(resized), outputOf(reference));
    QCOMPARE(resized.backgroundImage().toImage(), reference.backgroundImage().toImage());
}

void ChartviewTest::tinySizesDrawWithoutWarnings()
{
    MessageLog warnings;
    Chartview chart;
    EqChartParams p = chartParams(7);
    p.hpfType = LinkwitzRiley24;
    p.lpfType = LinkwitzRiley24;
    chart.setParams(p);
    chart.setBypass(true);
    chart.setHandlesSelectable(true, true);
    // The sizes are empty, one pixel, smaller than the margins, and narrower than them; each round
    // also wheels, presses and drags the low-pass handle.
    for (const QSize &size : {QSize(0, 0), QSize(1, 1), QSize(40, 35), QSize(30, 300)}) {
        layOut(chart, size.width(), size.height());
        chart.setSelected(2);
        QVERIFY(wheel(chart, 120));
        press(chart, QPoint(0, 0));
        chart.setSelected(Chartview::LpfHandle);
        press(chart, QPoint(size.width() / 2, size.height() / 2));
        moveTo(chart, QPoint(size.width(), 0));
        release(chart, QPoint(size.width(), 0));
    }
    QCOMPARE(warnings.lines(), QStringList());
}

void ChartviewTest::withoutDataOnlyTheGridIsShown()
{
    Chartview chart;
    layOut(chart);
    // With no parameters the output is the grid alone, converted to RGB32 to match outputOf's
    // format.
    QCOMPARE(outputOf(chart), chart.gridImage().toImage().convertToFormat(QImage::Format_RGB32));
    chart.setSelected(2);
    // Neither a selection nor bypass adds anything while there is no data.
    chart.setBypass(true);
    QCOMPARE(outputOf(chart), chart.gridImage().toImage().convertToFormat(QImage::Format_RGB32));
}

void ChartviewTest::gridLinesStandOnTheLayout()
{
    Chartview chart;
    layOut(chart);
    const QImage grid = chart.gridImage().toImage();
    QCOMPARE(grid.size(), QSize(710, 245));
    // Background (45,45,45); white lines (0.8 px wide) at +12, 0 and -24 dB
    // and on the borders; faint ones (white at alpha 100) between them.
    auto strong = [&](int x, int y) { return qRed(grid.pixel(x, y)) >= 200; };
    auto faint = [&](int x, int y) {
        return qRed(grid.pixel(x, y)) > 90 && qRed(grid.pixel(x, y)) < 160;
    };
    QCOMPARE(grid.pixel(300, 100), qRgb(45, 45, 45));
    // y 15, 85 and 225 are the +12, 0 and -24 dB lines: 210 px over 36 dB is 5.833 px per dB, so
    // 85 + 24 * 5.833 = 225.
    for (int y : {15, 85, 225})
        QVERIFY(strong(300, y));
    QVERIFY(faint(300, 32)); // +9 dB
    // +9 dB's line is at y 32.5; the row above it must be bare background.
    QCOMPARE(grid.pixel(300, 31), qRgb(45, 45, 45));
    QVERIFY(strong(25, 100));
    QVERIFY(strong(695, 100));
    // The faint line of 1000 Hz.
    const int x1000 = 25 + int(std::log(1000.0 / 20) * 670 / 3 / std::log(10.0));
    QVERIFY(faint(x1000, 100));
    QCOMPARE(grid.pixel(x1000 + 2, 100), qRgb(45, 45, 45));
    // Labels left of the plot and below it.
    auto text = [](QRgb c, int, int) { return qRed(c) > 150; };
    // Columns 0..23 hold the dB labels and rows 227..244 the frequency labels.
    QVERIFY(!pixelBox(grid.copy(0, 0, 24, 245), text).isEmpty());
    QVERIFY(!pixelBox(grid.copy(0, 227, 710, 18), text).isEmpty());
}

void ChartviewTest::bandFrequenciesAreClamped()
{
    Chartview chart;
    EqChartParams p = chartParams(2);
    p.freq[0] = 25000;
    p.freq[1] = 5;
    p.freq[2] = 25000; // not a band of this chart: kept as it is
    chart.setParams(p);
    EqChartParams held = heldBy(chart);
    // Band frequencies clamp to 20..20000 Hz, but only for indices below bandCount.
    QCOMPARE(held.freq[0], 20000.0f);
    QCOMPARE(held.freq[1], 20.0f);
    QCOMPARE(held.freq[2], 25000.0f);
}

void ChartviewTest::handleFrequenciesStayInTheirRange()
{
    Chartview chart;
    chart.setParams(chartParams(1));
    // Index 0 is the high-pass handle and index 1 the low-pass; both clamp to 20..20000 Hz.
    chart.setHandleFreq(0, 10);
    chart.setHandleFreq(1, 30000);
    EqChartParams held = heldBy(chart);
    QCOMPARE(held.hpfFreq, 20.0f);
    QCOMPARE(held.lpfFreq, 20000.0f);
    // Indices other than 0 and 1 are ignored.
    chart.setHandleFreq(2, 100);
    chart.setHandleFreq(-1, 100);
    held = heldBy(chart);
    QCOMPARE(held.hpfFreq, 20.0f);
    QCOMPARE(held.lpfFreq, 20000.0f);
}

void ChartviewTest::enablingClearsTheSelectionOfEveryChart()
{
    Chartview music;
    Chartview centre;
    layOut(music);
    music.setParams(chartParams(7));
    music.setSelected(3);
    QCOMPARE(Chartview::selectedIndex(), 3);
    centre.setChartEnabled(true); // no size yet: clears, draws nothing
    // Enabling any chart clears the shared selection, even a chart that has no size.
    QCOMPARE(Chartview::selectedIndex(), Chartview::NoSelection);
    QVERIFY(centre.outputImage().isNull());
}

void ChartviewTest::aDisabledChartKeepsItsLastImage()
{
    Chartview chart;
    layOut(chart);
    chart.setParams(chartParams(3));
    const QImage before = outputOf(chart);
    // While the chart is disabled, parameters and selection are stored and the shared selection
    // still moves, but the output image stays as it was.
    chart.setChartEnabled(false);
    EqChartParams p = chartParams(3);
    p.gainDb[1] = 9;
    chart.setParams(p);
    chart.setSelected(1);
    QCOMPARE(Chartview::selectedIndex(), 1);
    QCOMPARE(outputOf(chart), before);
    // Enabling again clears the selection and redraws with the stored parameters.
    chart.setChartEnabled(true);
    QVERIFY(chart.isChartEnabled());
    QCOMPARE(Chartview::selectedIndex(), Chartview::NoSelection);
    QVERIFY(outputOf(chart) != before);
}

void ChartviewTest::bandPointsInTheirColours()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(11);
    // Distinct frequencies keep the points from covering one another.
    const float freqs[11] = {30, 45, 60, 90, 120, 180, 250, 350, 500, 700, 5000};
    for (int j = 0; j < 11; ++j)
        p.freq[j] = freqs[j];
    p.gainDb[10] = 12;
    chart.setParams(p);
    const QImage image = outputOf(chart);
    // Band 10 at +12 dB: its point is centred on the top grid line, a disc
    // of (85,170,0) with its number in white.
    const QPoint centre = pointOf(chart, 5000, 12);
    // +12 dB maps to y 15, the top grid line.
    QCOMPARE(centre.y(), 15);
    // A 16 px box centred on the point; more than 60 pixels of the band's exact colour show a
    // filled disc.
    const QRect disc(centre - QPoint(8, 8), QSize(16, 16));
    int own = 0;
    int white = 0;
    for (int y = disc.top(); y <= disc.bottom(); ++y) {
        for (int x = disc.left(); x <= disc.right(); ++x) {
            own += image.pixel(x, y) == qRgb(85, 170, 0);
            white += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) > 200;
        }
    }
    QVERIFY2(own > 60, qPrintable(QString::number(own)));
    QVERIFY(white > 5);
    // Band 0's colour is (170,0,0).
    const QPoint first = pointOf(chart, 30, 0);
    int firstOwn = 0;
    for (int dy = -6; dy <= 6; ++dy)
        firstOwn += image.pixel(first.x() - 6, first.y() + dy) == qRgb(170, 0, 0);
    QVERIFY(firstOwn > 5);
}

void ChartviewTest::summedCurveIsCutAtTheTopEdge()
{
    Chartview chart;
    layOut(chart);
    chart.setHpfHandleVisible(false);
    chart.setLpfHandleVisible(false);
    EqChartParams p = chartParams(2);
    p.freq[0] = p.freq[1] = 1000;
    p.gainDb[0] = p.gainDb[1] = 12; // 24 dB together, 12 above the plot
    chart.setParams(p);
    const QImage image = outputOf(chart);
    const int cx = pointOf(chart, 1000, 0).x();
    auto green = [](QRgb c, int, int) { return isCurveGreen(c); };
    // Rows 0..12 must hold no curve pixel; rows 13..16 straddle the top line at y 15.
    QVERIFY(pixelBox(image.copy(0, 0, 710, 13), green).isEmpty());
    // It leaves through the top edge left of the band and comes back right of it.
    const QRect atTop = pixelBox(image.copy(0, 13, 710, 4), green);
    QVERIFY(atTop.left() < cx - 20);
    QVERIFY(atTop.right() > cx + 20);
    // Within 15 px of the band's centre the curve is above the plot and so not drawn.
    QVERIFY(pixelBox(image.copy(cx - 15, 13, 30, 4), green).isEmpty());
}

void ChartviewTest::summedCurveEntersAtTheBottomEdge()
{
    Chartview chart;
    layOut(chart);
    chart.setHpfHandleVisible(false);
    chart.setLpfHandleVisible(false);
    EqChartParams p = chartParams(0);
    p.hpfFreq = 400;
    p.hpfType = LinkwitzRiley24; // about -104 dB at 20 Hz
    chart.setParams(p);
    const QImage image = outputOf(chart);
    auto green = [](QRgb c, int, int) { return isCurveGreen(c); };
    const QRect curve = pixelBox(image, green);
    // Nothing below y 227, two pixels under the -24 dB line at y 225.
    QVERIFY(curve.bottom() <= 227);
    // Nothing of it left of 100 Hz, where it lies below -24 dB; it starts
    // on the bottom edge.
    const int x100 = pointOf(chart, 100, 0).x();
    QVERIFY(curve.left() > x100);
    // Curve pixels near the bottom line in the curve's first columns show that it comes in through
    // the bottom edge.
    QVERIFY(pixelBox(image.copy(curve.left(), 222, 3, 6), green).isValid());
    // A type set afterwards is drawn at once.
    Chartview later;
    layOut(later);
    later.setHpfHandleVisible(false);
    later.setLpfHandleVisible(false);
    p.hpfType = FilterOff;
    later.setParams(p);
    // Setting the type after the parameters must give the same pixels as passing it within them.
    later.setHpfType(LinkwitzRiley24);
    QCOMPARE(outputOf(later), image);
}

void ChartviewTest::selectedLowPassHandleIsDrawnOnTop()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(1);
    p.freq[0] = 10000;
    p.hpfFreq = 999;
    p.lpfFreq = 1000;
    chart.setParams(p);
    // Handles stand 48 px under the 0 dB line at y 85.
    const QPoint centre(pointOf(chart, 1000, 0).x(), 85 + 48);

    chart.setSelected(Chartview::LpfHandle);
    QImage image = outputOf(chart);
    // The disc's gradient runs from white to green for the low-pass handle.
    QVERIFY(qGreen(image.pixel(centre.x() + 5, centre.y()))
            > qRed(image.pixel(centre.x() + 5, centre.y())) + 50);
    // A green ring (the 22 px emphasis) around it.
    QVERIFY(isCurveGreen(image.pixel(centre.x(), centre.y() - 11)));
    // A selected handle's read-out shows its frequency only.
    QCOMPARE(chart.readoutTexts(), QStringList{"F:1000"});

    // The handles at 999 and 1000 Hz nearly coincide, so the selected one must be drawn on top for
    // its colour to show at centre + 5 px.
    chart.setSelected(Chartview::HpfHandle);
    image = outputOf(chart);
    QVERIFY(qRed(image.pixel(centre.x() + 5, centre.y()))
            > qGreen(image.pixel(centre.x() + 5, centre.y())) + 50);
    QCOMPARE(chart.readoutTexts(), QStringList{"F:999"});

    // A handle that is not shown has no read-out.
    chart.setHpfHandleVisible(false);
    QVERIFY(chart.readoutTexts().isEmpty());
}

void ChartviewTest::bandReadout()
{
    Chartview chart;
    layOut(chart);
    EqChartParams p = chartParams(3);
    // The read-out truncates the frequency (1234.9 to 1234) and rounds Q to a tenth (2.46 to 2.5).
    p.freq[1] = 1234.9f;
    p.q[1] = 2.46f;
    chart.setParams(p);
    const QImage unselected = outputOf(chart);
    chart.setSelected(1);
    QCOMPARE(chart.readoutTexts(), (QStringList{"F:1234", "Q:2.5"}));
    // The text stands on the -21 dB line, from 25 Hz on.
    const QImage image = outputOf(chart);
    const int x25 = pointOf(chart, 25, 0).x();
    auto changed = [&](QRgb c, int x, int y) {
        // Read-out pixels are those from x25 rightwards in rows 181..208 that are bright and
        // changed when band 1 was selected.
        return x >= x25 && y > 180 && y <= 208 && c != unselected.pixel(x, y) && qRed(c) > 150;
    };
    const QRect text = pixelBox(image, changed);
    QVERIFY(text.isValid());
    QVERIFY(text.left() >= x25 && text.left() < x25 + 4);
    // The text's bottom sits near readoutY, 207.5 at this size.
    QVERIFY(text.bottom() >= 205 && text.bottom() <= 208);
}

void ChartviewTest::bypassTextIsCentredAndGrowsWithTheChart()
{
    int heights[2] = {};
    int n = 0;
    for (int h : {245, 425}) {
        Chartview chart;
        layOut(chart, 710, h);
        chart.setParams(chartParams(3));
        const QImage plain = outputOf(chart);
        chart.setBypass(true);
        QVERIFY(chart.isBypassShown());
        const QImage bypassed = outputOf(chart);
        const QRect text = pixelBox(bypassed, [&](QRgb c, int x, int y) {
            return c != plain.pixel(x, y) && qRed(c) > 200 && qGreen(c) > 200;
        });
        QVERIFY(text.isValid());
        // The plot starts at x 25 and runs 670 px; it runs from y 15 down to h - 20, so its height
        // is h - 35.
        const QPointF plotCentre(25 + 670 / 2.0, 15 + (h - 35) / 2.0);
        QVERIFY(qAbs(text.center().x() - plotCentre.x()) < 4);
        // The vertical tolerance is a fifth of the text's own height.
        QVERIFY(qAbs(text.center().y() - plotCentre.y()) < 0.2 * text.height());
        heights[n++] = text.height();
    }
    // Its pixel size is 20 dB worth of pixels: 116 and 218 px.
    QVERIFY(heights[1] > heights[0] * 3 / 2);
}

void ChartviewTest::selectionBeyondTheBandCountIsNoBand()
{
    Chartview centre;
    layOut(centre);
    centre.setParams(chartParams(3));
    ChartReports reports(centre);
    const QImage plain = outputOf(centre);
    EqChartParams before = heldBy(centre);

    Chartview::selected = 5; // picked on a chart with more bands
    // Selection 5 is beyond the centre chart's 3 bands: nothing is highlighted, there is no
    // read-out, and the setters and the wheel below must leave band 5 and the output alone.
    centre.redrawSelection();
    QCOMPARE(outputOf(centre), plain);
    QVERIFY(centre.readoutTexts().isEmpty());
    centre.setSelectedFreq(2000);
    centre.setSelectedGain(6);
    centre.setSelectedQ(4);
    QVERIFY(wheel(centre, 120));
    EqChartParams after = heldBy(centre);
    QCOMPARE(after.freq[5], before.freq[5]);
    QCOMPARE(after.gainDb[5], before.gainDb[5]);
    QCOMPARE(after.q[5], before.q[5]);
    QVERIFY(reports.values.isEmpty());
    QVERIFY(reports.selections.isEmpty());
    QCOMPARE(outputOf(centre), plain);

    // With no data nothing is a band.
    Chartview empty;
    layOut(empty);
    // Selection 0 on a chart with no parameters set: the gain setter finds no band.
    Chartview::selected = 0;
    empty.setSelectedGain(6);
    EqChartParams none = heldBy(empty);
    QCOMPARE(none.gainDb[0], 0.0f);
}

void ChartviewTest::unusableValuesAreDrawnAsUsableOnes_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<int>("field");
    QTest::addColumn<float>("odd");
    QTest::addColumn<float>("usable");
    // Field is 0 for band 1's Q, 1 for its gain, 2 for the high-pass frequency and 3 for the band
    // count. Q 0 or NaN draws like 0.3, a non-finite gain like 0, handle frequencies clamp to
    // 20..20000 Hz with NaN taken as 20, and a band count of 40 draws like 31.
    QTest::newRow("Q 0") << 0 << 0.0f << 0.3f;
    QTest::newRow("Q not a number") << 0 << nan << 0.3f;
    QTest::newRow("gain not a number") << 1 << nan << 0.0f;
    QTest::newRow("infinite gain") << 1 << inf << 0.0f;
    QTest::newRow("handle at 0 Hz") << 2 << 0.0f << 20.0f;
    QTest::newRow("handle not a number") << 2 << nan << 20.0f;
    QTest::newRow("handle beyond the scale") << 2 << 1.0e9f << 20000.0f;
    QTest::newRow("band count beyond the arrays") << 3 << 40.0f << 31.0f;
}

void ChartviewTest::unusableValuesAreDrawnAsUsableOnes()
{
    QFETCH(int, field);
    QFETCH(float, odd);
    QFETCH(float, usable);
    auto withValue = [field](float v) {
        EqChartParams p = chartParams(3);
        p.gainDb[1] = 6;
        p.hpfType = Butterworth24;
        switch (field) {
        case 0: p.q[1] = v; break;
        case 1: p.gainDb[1] = v; break;
        case 2: p.hpfFreq = v; break;
        default: p.bandCount = int(v); break;
        }
        return p;
    };
    MessageLog warnings;
    Chartview oddChart;
    Chartview usableChart;
    layOut(oddChart);
    layOut(usableChart);
    oddChart.setParams(withValue(odd));
    usableChart.setParams(withValue(usable));
    // Compared once as set, and again after both charts redraw with band 0 selected.
    QCOMPARE(outputOf(oddChart), outputOf(usableChart));
    Chartview::selected = 0;
    oddChart.redrawSelection();
    usableChart.redrawSelection();
    QCOMPARE(outputOf(oddChart), outputOf(usableChart));
    QCOMPARE(warnings.lines(), QStringList());
}

void ChartviewTest::layoutAndSizeSignals()
{
    Chartview chart;
    QSignalSpy range(&chart, &Chartview::RangeChange);
    QSignalSpy size(&chart, &Chartview::sizeChange);
    layOut(chart, 710, 245);
    // The first resize emits each signal once.
    QCOMPARE(range.count(), 1);
    QCOMPARE(size.count(), 1);
    // The plot spans x 25 to width - 15: 695 at 710 px wide, 385 at 400 px; pointAt(20, 0) is its
    // left end on the 0 dB line at y 85.
    QCOMPARE(chart.plotLeft(), 25);
    QCOMPARE(chart.plotRight(), 695);
    QVERIFY(qAbs(chart.pointAt(20, 0).x() - 25) < 1e-4);
    QVERIFY(qAbs(chart.pointAt(20, 0).y() - 85) < 1e-4);
    // 207.5 is the -21 dB line: 85 + 21 * 5.833.
    QVERIFY(qAbs(chart.layout().readoutY - 207.5) < 1e-4);
    chart.resize(400, 200);
    QCOMPARE(range.count(), 2);
    QCOMPARE(size.count(), 2);
    QCOMPARE(chart.plotRight(), 385);
    // The grid is rebuilt at the new size.
    QCOMPARE(chart.gridImage().size(), QSize(400, 200));
}

void ChartviewTest::rangeSetters()
{
    Chartview chart;
    chart.setParams(chartParams(1));
    // The range bounds later setBandFreq calls, so 10000 becomes 5000.
    chart.setBandFreqRange(100, 5000);
    chart.setBandFreq(0, 10000);
    EqChartParams held = heldBy(chart);
    QCOMPARE(held.freq[0], 5000.0f);
    // A minimum below 20 Hz only puts the minimum back to 20 Hz.
    chart.setBandFreqRange(10, 8000);
    chart.setBandFreq(0, 10000);
    held = heldBy(chart);
    // The maximum is still 5000 from the earlier range, and 30 Hz now passes.
    QCOMPARE(held.freq[0], 5000.0f);
    chart.setBandFreq(0, 30);
    held = heldBy(chart);
    QCOMPARE(held.freq[0], 30.0f);
    // A maximum above 20000 Hz only sets the maximum, to 20000 Hz.
    chart.setBandFreqRange(500, 30000);
    chart.setBandFreq(0, 25000);
    held = heldBy(chart);
    QCOMPARE(held.freq[0], 20000.0f);

    // The handles' ranges follow the same rule against the band range.
    chart.setHpfRange(100, 400);
    // The high-pass range caps its handle at 400 Hz.
    chart.setHandleFreq(0, 1000);
    held = heldBy(chart);
    QCOMPARE(held.hpfFreq, 400.0f);
    chart.setLpfRange(1000, 30000);
    chart.setHandleFreq(1, 30000);
    held = heldBy(chart);
    QCOMPARE(held.lpfFreq, 20000.0f);

    // Band shapes: only bands 0..4 take one.
    chart.setBandType(0, ShelfBandType);
    chart.setBandType(5, ShelfBandType);
    QCOMPARE(chart.bandType(0), ShelfBandType);
    // Indices 5 and up keep type 0.
    QCOMPARE(chart.bandType(5), 0);
    chart.freqLocked = true;
    chart.setBandFreqUnlocked(0, 800);
    held = heldBy(chart);
    QCOMPARE(held.freq[0], 20000.0f);
}

void ChartviewTest::handlePositions()
{
    Chartview chart;
    layOut(chart);
    chart.setParams(chartParams(1));
    // Positions run 0..1000 across the plot: 632 Hz is position 499 once truncated, and position
    // 500 maps back to 632 Hz within a hertz.
    chart.setHandleFreq(0, 632);
    // 632 Hz is 1.5 of the 3 decades: half way across the plot.
    QCOMPARE(chart.handlePosition(0), 499);
    // Positions, x and frequencies set a handle only while one is selected.
    QCOMPARE(chart.setHandlePosition(0, 1000), 632);
    chart.setSelected(Chartview::HpfHandle);
    // Positions 1000 and 0 give the scale's ends, 20000 and 20 Hz.
    QCOMPARE(chart.setHandlePosition(0, 1000), 20000);
    QCOMPARE(chart.setHandlePosition(0, 0), 20);
    QVERIFY(qAbs(chart.setHandlePosition(0, 500) - 632) <= 1);
    // x 10 lies left of the plot and gives 20 Hz; x 360 is mid-plot and gives about 632 Hz.
    chart.setHandleFreqAtX(1, 10);
    EqChartParams held = heldBy(chart);
    QCOMPARE(held.lpfFreq, 20.0f);
    chart.setHandleFreqAtX(1, 360);
    held = heldBy(chart);
    QVERIFY(qAbs(held.lpfFreq - 632) <= 1);
    // Sets the low-pass handle directly while the high-pass handle is the selection.
    chart.setSelectedHandleFreq(1, 150);
    held = heldBy(chart);
    QCOMPARE(held.lpfFreq, 150.0f);
}

namespace {
// The box of the pixels a text lit on a black image; null when none.
QRect litBox(const QImage &image)
{
    // The null box grows by each pixel whose grey level is above 64.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage blackImage(qreal dotsPerInch)
{
    QImage image(120, 90, QImage::Format_RGB32);
    // The dot density is set from dpi so that QPainter renders the 8 pt font at that resolution.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::black);
    return image;
}
} // namespace

void ChartviewTest::textBiggerThanItsPlaceIsDrawnWhole_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    // A dB label left of the plot and a band number in its disc, with the
    // chart's 8 pt font on screens of 96 and 144 dots per inch.
    const QRectF label(50, 37, 20, 16);
    const QRectF disc(52, 37, 16, 16);
    QTest::newRow("dB label, 96 dpi") << qreal(96) << label << int(Qt::AlignHCenter) << "-12";
    QTest::newRow("dB label, 144 dpi") << qreal(144) << label << int(Qt::AlignHCenter) << "-12";
    QTest::newRow("band number, 144 dpi")
        << qreal(144) << disc << int(Qt::AlignHCenter | Qt::AlignTop) << "7";
}

void ChartviewTest::textBiggerThanItsPlaceIsDrawnWhole()
{
    QFETCH(qreal, dpi);
    QFETCH(QRectF, place);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    const QFont font(QStringLiteral("Norasi"), 8, QFont::Normal);

    // The text on its own, nowhere near an edge: its whole size.
    QImage free = blackImage(dpi);
    {
        QPainter painter(&free);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Baseline at (30, 60) on a 120 x 90 image, away from every edge, so no glyph is clipped.
        painter.drawText(QPointF(30, 60), text);
    }
    const QRect whole = litBox(free);
    QVERIFY(!whole.isNull());

    QImage placed = blackImage(dpi);
    {
        QPainter painter(&placed);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // drawChartText is given a place smaller than the text; the glyphs must still be drawn
        // whole.
        drawChartText(painter, place, alignment, text);
    }
    const QRect drawn = litBox(placed);
    // The same lit size as the free-standing text means nothing was cut off.
    QCOMPARE(drawn.size(), whole.size());
    // Still centred on its place.
    QVERIFY(qAbs(drawn.center().x() - place.center().x()) <= 2);
}

PANEL_TEST_MAIN(ChartviewTest)
#include "tst_chartview.moc"
