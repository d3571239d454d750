#pragma once

// The two frequency grids on which the chart samples its curves. Both count
// from 15.625 Hz; a value of 20000 Hz or more becomes 20000 Hz.
namespace FrequencyGrid {

// Summed curve: 72 points per octave, i = 27..743, about 20.3 to 19963 Hz.
constexpr int TotalFirst = 27;
constexpr int TotalLast = 743;
constexpr int TotalPoints = TotalLast - TotalFirst + 1;

// Band curves: 20 points per octave, k = 8..212, about 20.6 to 20000 Hz.
constexpr int BandFirst = 8;
constexpr int BandLast = 212;
constexpr int BandPoints = BandLast - BandFirst + 1;

double totalCurveFreq(int i);
double bandCurveFreq(int k);

// Both grids worked out once: entry n is point First + n.
const double *totalCurveGrid();
const double *bandCurveGrid();

} // namespace FrequencyGrid
