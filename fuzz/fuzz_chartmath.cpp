// The response chart's maths and layout with any band values: the input's
// first bytes are one channel's chart values word for word (any float: Q 0,
// NaN, infinities, frequencies far off the scale, any band count and
// filter types), then the chart's size and dB span. Everything the chart
// hands its painter is worked out here as the chart does it (curves on
// their grids, their pixels, the clipped pieces, fills and stroke outlines,
// the band points) and must be a finite number.

#include "chartguards.h"
#include "chartlayout.h"
#include "curvegeometry.h"
#include "eqchartparams.h"
#include "filtertype.h"
#include "frequencygrid.h"
#include "fuzzapplication.h"
#include "responsecurve.h"

#include <QPointF>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

QString where;

void requireFinite(double v, const char *what)
{
    if (!std::isfinite(v))
        FuzzApplication::fail(where + QStringLiteral("%1 is %2").arg(QLatin1String(what)).arg(v));
}

void requireFinite(const QPointF &p, const char *what)
{
    requireFinite(p.x(), what);
    requireFinite(p.y(), what);
}

void requireFinite(const CurveGeometry::Polylines &shapes, const char *what)
{
    for (const QVector<QPointF> &shape : shapes) {
        for (const QPointF &p : shape)
            requireFinite(p, what);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EqChartParams params{};
    std::memcpy(&params, data, qMin(size, sizeof params));
    const uint8_t *rest = data + qMin(size, sizeof params);
    const size_t left = size - qMin(size, sizeof params);
    const auto at = [rest, left](size_t i) { return i < left ? rest[i] : uint8_t(0); };
    // A chart is drawn only once it has a size.
    const float width = float(1 + (at(0) | at(1) << 8) % 2000);
    const float height = float(1 + (at(2) | at(3) << 8) % 1200);
    const int dbMax = int8_t(at(4));
    const int dbMin = int8_t(at(5));
    const int topDb = int8_t(at(6));
    where = QStringLiteral("%1 bands, %2 x %3, dB %4..%5 top %6: ")
                .arg(params.bandCount).arg(width).arg(height).arg(dbMin).arg(dbMax).arg(topDb);

    float hpfQ[FilterSections] = {};
    float lpfQ[FilterSections] = {};
    filterSectionQs(params.hpfType, hpfQ);
    filterSectionQs(params.lpfType, lpfQ);
    ResponseCurve response;
    response.setParams(params, hpfQ, lpfQ);
    const ChartLayout layout = ChartLayout::compute(width, height, ChartLayout::Margins(), dbMax, dbMin, topDb);
    for (float v : {layout.x0, layout.y0, layout.plotW, layout.plotH, layout.pxPerDb, layout.pxPerLn, layout.zeroDbY})
        requireFinite(v, "a layout measure");
    requireFinite(layout.readoutY, "the read-out line");

    // The summed curve: its pixels, clipped to the plot, as stroked outlines.
    double summed[FrequencyGrid::TotalPoints];
    response.summedCurve(summed);
    QVector<QPointF> curve(FrequencyGrid::TotalPoints);
    for (int n = 0; n < FrequencyGrid::TotalPoints; ++n) {
        requireFinite(summed[n], "the summed curve");
        curve[n] = QPointF(layout.xAtFreq(FrequencyGrid::totalCurveGrid()[n]), layout.yAtDb(summed[n]));
        requireFinite(curve[n], "a point of the summed curve");
    }
    CurveGeometry::Polylines shapes;
    CurveGeometry::curvePieces(curve, layout.y0, layout.bottomEdge(), layout.rightEdge, &shapes);
    requireFinite(shapes, "a piece of the summed curve");
    QVector<QPointF> outline;
    for (const QVector<QPointF> &piece : qAsConst(shapes)) {
        CurveGeometry::strokeOutline(piece, 2.0, &outline);
        for (const QPointF &p : qAsConst(outline))
            requireFinite(p, "the summed curve's outline");
    }

    // Each band: its curve as a fill down to the 0 dB line, and its point.
    const int bands = ChartGuards::bandsOf(params.bandCount);
    for (int j = 0; j < bands; ++j) {
        double db[FrequencyGrid::BandPoints];
        response.bandCurve(j, db);
        QVector<QPointF> band(FrequencyGrid::BandPoints);
        for (int n = 0; n < FrequencyGrid::BandPoints; ++n) {
            requireFinite(db[n], "a band curve");
            band[n] = QPointF(layout.xAtFreq(FrequencyGrid::bandCurveGrid()[n]), layout.yAtDb(db[n]));
        }
        CurveGeometry::fillOutlines(band, layout.x0, layout.zeroDbY, layout.y0, layout.bottomEdge(),
                                    layout.rightEdge, &shapes);
        requireFinite(shapes, "a band's fill");
        const float hz = ChartGuards::clampedFreq(ChartGuards::truncated(params.freq[j]),
                                                  ChartGuards::LowestFreq, ChartGuards::HighestFreq);
        requireFinite(QPointF(layout.xAtFreq(hz), layout.yAtDb(ChartGuards::drawableGain(params.gainDb[j]))),
                      "a band's point");
    }
    // The two handles, and the pointing back from pixels to frequencies.
    for (float hz : {params.hpfFreq, params.lpfFreq})
        requireFinite(layout.xAtFreq(ChartGuards::clampedFreq(hz, ChartGuards::LowestFreq, ChartGuards::HighestFreq)),
                      "a handle");
    for (double x : {double(layout.x0), double(layout.x0) + layout.plotW / 2, double(layout.rightEdge)})
        requireFinite(layout.freqAtX(x), "the frequency under a pixel");
    return 0;
}
