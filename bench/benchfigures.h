#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Timing and reporting pieces every benchmark shares.

inline qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// One figure as bench/run.sh reads it: label, value, baseline, unit.
inline void report(const char *label, double value, double baseline, const char *unit)
{
    std::printf("figure|%s|%.1f|%.1f|%s\n", label, value, baseline, unit);
}
