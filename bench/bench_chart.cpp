#include "benchfigures.h"
#include "chartview.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <cstdio>
#include <functional>

// The response chart at the size the equaliser tab gives it, with seven
// bands, both filter sections on and a band selected: a full redraw, one
// drag step (a move event through to the selection redraw) and the summed
// curve's maths alone. Baseline: filling an empty image of the chart's size.
namespace {

constexpr int Runs = 500;
constexpr int WarmUp = 20;
constexpr int Width = 710;
constexpr int Height = 245;

// Median microseconds of one call of work over Runs runs.
double timed(const std::function<void(int)> &work)
{
    for (int n = 0; n < WarmUp; ++n)
        work(n);
    std::vector<double> us;
    us.reserve(Runs);
    for (int n = 0; n < Runs; ++n) {
        const qint64 start = nowNs();
        work(n);
        us.push_back((nowNs() - start) / 1e3);
    }
    return median(us);
}

void sendMouse(Chartview &chart, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(chart.mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    Chartview chart;
    chart.resize(Width, Height);
    chart.show();
    EqChartParams p{};
    p.bandCount = 7;
    const float freqs[7] = {57, 134, 400, 1000, 2500, 6300, 16000};
    const float gains[7] = {3, -4.5f, 6, -2, 4, -6, 2.5f};
    for (int j = 0; j < 7; ++j) {
        p.freq[j] = freqs[j];
        p.gainDb[j] = gains[j];
        p.q[j] = 1.4f;
    }
    p.hpfFreq = 40;
    p.lpfFreq = 15000;
    p.hpfType = LinkwitzRiley24;
    p.lpfType = LinkwitzRiley24;
    chart.setParams(p);
    chart.setHandlesSelectable(true, true);

    // Select band 3 by pressing on it, as a drag starts.
    const QPoint band = chart.pointAt(1000, -2).toPoint();
    sendMouse(chart, QEvent::MouseButtonPress, band, Qt::LeftButton, Qt::LeftButton);
    if (Chartview::selectedIndex() != 3) {
        std::fprintf(stderr, "bench_chart: the press did not select band 3\n");
        return 1;
    }

    QImage blank(Width, Height, QImage::Format_ARGB32_Premultiplied);
    const double baseline = timed([&](int n) { blank.fill(n % 2 ? Qt::black : Qt::white); });

    const double redraw = timed([&](int) { chart.redraw(); });
    // Restore the selection's background and emphasis after the full redraws.
    chart.setSelected(3);

    // A drag back and forth around the band, one pixel a step.
    const double drag = timed([&](int n) {
        const QPoint at = band + QPoint((n % 40) - 20, (n % 30) - 15);
        sendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    });

    EqChartParams held;
    chart.copyParams(&held);
    float hpfQ[FilterSections];
    float lpfQ[FilterSections];
    filterSectionQs(held.hpfType, hpfQ);
    filterSectionQs(held.lpfType, lpfQ);
    ResponseCurve response;
    double curve[FrequencyGrid::TotalPoints];
    double sink = 0;
    const double maths = timed([&](int) {
        response.setParams(held, hpfQ, lpfQ);
        response.summedCurve(curve);
        sink += curve[FrequencyGrid::TotalPoints / 2];
    });
    if (sink != sink)
        return 1;

    report("response chart 710x245: full redraw (us)", redraw, baseline, "us");
    report("response chart 710x245: one drag step (us)", drag, baseline, "us");
    report("response chart 710x245: summed-curve maths (us)", maths, baseline, "us");
    return 0;
}
