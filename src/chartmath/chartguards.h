#pragma once

// What the chart's maths and painter can hold. The device can deliver a Q of
// 0 or frequencies beyond the scale; the model keeps them, the chart draws a
// value it can hold instead. Nothing here changes what is stored.
namespace ChartGuards {

// The lowest Q the editor allows; a Q at or below 0, or not a number, is
// drawn as this.
constexpr float LowestQ = 0.3f;

// Beyond this a band's gain has no meaning on the plot; the limit keeps
// 10^(gain/40) finite.
constexpr float GainLimitDb = 1000.0f;

constexpr int LowestFreq = 20;
constexpr int HighestFreq = 20000;

float drawableQ(float q);
// Non-finite gains count as 0 dB.
float drawableGain(float gainDb);
// hz clamped into [lo, hi]; not a number gives lo.
float clampedFreq(double hz, int lo, int hi);
// Number of bands that may be read: bandCount -1 (no data) gives 0.
int bandsOf(int bandCount);
// v truncated towards zero into an int; non-finite values give 0.
int truncated(double v);

} // namespace ChartGuards
