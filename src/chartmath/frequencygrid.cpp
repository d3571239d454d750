/*
 * Both grids are computed on first use and cached in function-local statics; later calls return
 * the same arrays.
 */
#include "frequencygrid.h"

#include <array>
#include <cmath>

namespace {

constexpr double kBase = 15.625;
constexpr double kTop = 20000.0;

double capped(double hz)
{
    return hz >= kTop ? kTop : hz;
}

} // namespace

namespace FrequencyGrid {

double totalCurveFreq(int i)
{
    // i / 72 is integer division and picks the octave; for example, i = 72 gives 31.25 Hz.
    return capped(kBase * std::exp2(i / 72) * std::exp2((i % 72) / 72.0));
}

double bandCurveFreq(int k)
{
    // Example: k = 212 gives about 24250 Hz, which is capped to 20000.
    return capped(kBase * std::exp2(k / 20.0));
}

const double *totalCurveGrid()
{
    static const std::array<double, TotalPoints> grid = [] {
        std::array<double, TotalPoints> g{};
        for (int n = 0; n < TotalPoints; ++n)
            g[n] = totalCurveFreq(TotalFirst + n);
        return g;
    }();
    return grid.data();
}

const double *bandCurveGrid()
{
    static const std::array<double, BandPoints> grid = [] {
        std::array<double, BandPoints> g{};
        for (int n = 0; n < BandPoints; ++n)
            g[n] = bandCurveFreq(BandFirst + n);
        return g;
    }();
    return grid.data();
}

} // namespace FrequencyGrid
