/*
 * Works out the plot rectangle once for a given chart size, inset 5 px inside the margins on every
 * side, and converts frequencies and gains to pixels and back.
 */
#include "chartlayout.h"

#include "chartguards.h"

#include <cmath>
#include <cstdlib>

namespace {

// Natural log of 20 Hz as the pointing has always used it, rounded to single
// precision, and e as the same code writes it.
constexpr double kLn20 = 2.9957323;
constexpr double kE = 2.71828;

} // namespace

ChartLayout ChartLayout::compute(float width, float height, const Margins &margins, int dbMax,
                                 int dbMin, int topDb)
{
    ChartLayout l;
    l.topDb = topDb;
    l.x0 = margins.left + 5;
    l.y0 = margins.top + 5;
    l.plotW = width - margins.left - margins.right - 10;
    l.plotH = height - margins.top - margins.bottom - 10;
    l.rightEdge = ChartGuards::truncated(double(l.x0) + double(l.plotW));
    // Example: dbMax 12 and dbMin -12 give 24 dB, so a plotH of 240 gives 10 px per dB. A span of
    // 0 leaves pxPerDb at 0, and every gain then lands on y0.
    const int span = std::abs(dbMax) + std::abs(dbMin);
    l.pxPerDb = span > 0 ? l.plotH / float(span) : 0.0f;
    // plotW is spread over ln(1000), the three decades, so 20 Hz lands at x0 and 20000 Hz at x0 +
    // plotW.
    l.pxPerLn = float(l.plotW / 3.0 / std::log(10.0));
    l.zeroDbY = float(l.yAtDb(0));
    l.readoutY = l.yAtDb(ReadoutDb);
    return l;
}

double ChartLayout::xAtFreq(double hz) const
{
    if (!(hz > 0))
        hz = ChartGuards::LowestFreq;
    else if (!std::isfinite(hz))
        hz = ChartGuards::HighestFreq;
    return (std::log(hz) - std::log(double(ChartGuards::LowestFreq))) * pxPerLn + x0;
}

double ChartLayout::yAtDb(double db) const
{
    return y0 + (topDb - db) * pxPerDb;
}

double ChartLayout::freqAtX(double x) const
{
    if (!(pxPerLn > 0))
        return ChartGuards::LowestFreq;
    // The rounded constants make this close to the inverse of xAtFreq, but not exactly it.
    return std::pow(kE, (x - x0) / pxPerLn + kLn20);
}

int ChartLayout::bottomEdge() const
{
    return ChartGuards::truncated(double(y0) + double(plotH));
}
