/*
 * Maps values the chart cannot draw onto drawable ones; each function returns a new value and
 * leaves the stored data alone.
 */
#include "chartguards.h"

#include "eqchartparams.h"

#include <climits>
#include <cmath>

namespace ChartGuards {

float drawableQ(float q)
{
    // NaN fails q > 0, so the negation catches it; +infinity passes that test and is caught by
    // isfinite.
    if (!(q > 0.0f) || !std::isfinite(q))
        return LowestQ;
    return q;
}

float drawableGain(float gainDb)
{
    if (!std::isfinite(gainDb))
        return 0.0f;
    if (gainDb > GainLimitDb)
        return GainLimitDb;
    if (gainDb < -GainLimitDb)
        return -GainLimitDb;
    return gainDb;
}

float clampedFreq(double hz, int lo, int hi)
{
    if (!(hz >= lo))
        return float(lo);
    if (hz > hi)
        return float(hi);
    return float(hz);
}

int bandsOf(int bandCount)
{
    if (bandCount < 0)
        return 0;
    return bandCount > ChartBandSlots ? ChartBandSlots : bandCount;
}

int truncated(double v)
{
    if (!std::isfinite(v))
        return 0;
    // The limits are checked before the cast, since converting a double outside int's range is
    // undefined behaviour.
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(std::trunc(v));
}

} // namespace ChartGuards
