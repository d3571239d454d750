#pragma once

#include <cmath>

// Where a drag on the response chart lands, worked out from the chart's axes
// alone: on a chart w pixels wide, 20 Hz lies at x 25 and three decades
// span w - 40 pixels, and a drag at pixel x reads 2.71828^((x - 25) /
// pxPerLn + 2.9957323) Hz (pxPerLn = (w - 40) / 3 / ln 10), truncated to
// whole Hz; on a chart h pixels high, +12 dB lies at y 15, 36 dB span
// h - 35 pixels, and a drag at pixel y reads 12 - (y - 15) / pxPerDb dB.
//
// A pixel grid rarely meets a chosen value; the fitting functions find a
// chart size with a pixel on which it does, well inside the value, so the
// chart's single-precision arithmetic lands on it too.
namespace ChartPixels {

inline double freqAt(int width, int x)
{
    const double pxPerLn = (width - 40) / 3.0 / std::log(10.0);
    return std::pow(2.71828, (x - 25) / pxPerLn + 2.9957323);
}

inline double gainAt(int height, int y)
{
    const double pxPerDb = (height - 35) / 36.0;
    return 12 - (y - 15) / pxPerDb;
}

struct Spot {
    int size = 0; // the chart's width or height; 0 when none was found
    int at = 0;   // the pixel's x or y
};

// A width within [from, to] and an x on it that reads hz and a fraction
// between 0.25 and 0.75 of a Hz more.
inline Spot widthFor(int hz, int from, int to)
{
    for (int w = from; w <= to; ++w) {
        for (int x = 26; x < w - 15; ++x) {
            const double f = freqAt(w, x) - hz;
            if (f >= 0.25 && f <= 0.75)
                return {w, x};
        }
    }
    return {};
}

// A height within [from, to] and a y on it whose gain, in tenths of a dB,
// lies within 0.3 of tenths.
inline Spot heightFor(int tenths, int from, int to)
{
    for (int h = from; h <= to; ++h) {
        for (int y = 16; y < h - 20; ++y) {
            if (std::fabs(gainAt(h, y) * 10 - tenths) <= 0.3)
                return {h, y};
        }
    }
    return {};
}

} // namespace ChartPixels
