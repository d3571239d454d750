#ifndef METERSCALE_H
#define METERSCALE_H

#include <QtGlobal>

// Value arithmetic shared by the two bar meters, kept free of any widget so
// it can be reasoned about (and tested) on its own.
namespace MeterScale {

// Logical drawing space of a meter: bars run from y 20 (top) to y 500.
constexpr double BarTop = 20.0;
constexpr double BarHeight = 480.0;

inline double clampToRange(double value, double minValue, double maxValue)
{
    if (value > maxValue)
        return maxValue;
    if (value < minValue)
        return minValue;
    return value;
}

// Height of the dark (unlit) top part of a bar. A collapsed range (both ends
// equal) would divide by zero; the bar then reads as empty.
inline double unlitHeight(double value, double minValue, double maxValue)
{
    const double span = maxValue - minValue;
    if (span == 0.0)
        return BarHeight;
    return BarHeight - qAbs((minValue - value) * BarHeight / span);
}

// y of separator line k (0..50), from the bottom of the bar upwards.
inline int separatorY(int k)
{
    return 500 + static_cast<int>(-480.0 * k / 50.0);
}

} // namespace MeterScale

#endif // METERSCALE_H
