#include "responsecurve.h"

#include "chartguards.h"
#include "filtermath.h"

namespace {

int takeSections(const float in[FilterSections], double out[FilterSections])
{
    int n = 0;
    for (int k = 0; k < FilterSections; ++k) {
        if (in[k] != 0.0f)
            out[n++] = in[k];
    }
    return n;
}

} // namespace

void ResponseCurve::setParams(const EqChartParams &params, const float hpfQ[FilterSections],
                              const float lpfQ[FilterSections])
{
    count = ChartGuards::bandsOf(params.bandCount);
    for (int j = 0; j < count; ++j)
        setBand(params, j);
    hpfF0 = ChartGuards::clampedFreq(params.hpfFreq, ChartGuards::LowestFreq,
                                     ChartGuards::HighestFreq);
    lpfF0 = ChartGuards::clampedFreq(params.lpfFreq, ChartGuards::LowestFreq,
                                     ChartGuards::HighestFreq);
    hpfSections = takeSections(hpfQ, hpfQs);
    lpfSections = takeSections(lpfQ, lpfQs);
}

void ResponseCurve::setBand(const EqChartParams &params, int band)
{
    if (band < 0 || band >= count)
        return;
    Band &b = bands[band];
    if (band == 0 && params.type[0] == ShelfBandType)
        b.shape = LowShelf;
    else if (band == 3 && params.type[3] == ShelfBandType)
        b.shape = HighShelf;
    else
        b.shape = Peaking;
    b.f0 = ChartGuards::clampedFreq(params.freq[band], ChartGuards::LowestFreq,
                                    ChartGuards::HighestFreq);
    b.q = ChartGuards::drawableQ(params.q[band]);
    b.a = FilterMath::amplitude(ChartGuards::drawableGain(params.gainDb[band]));
}

double ResponseCurve::bandDb(int band, double f) const
{
    if (band < 0 || band >= count)
        return 0.0;
    const Band &b = bands[band];
    switch (b.shape) {
    case LowShelf:
        return FilterMath::lowShelfDb(f, b.f0, b.q, b.a);
    case HighShelf:
        return FilterMath::highShelfDb(f, b.f0, b.q, b.a);
    case Peaking:
        break;
    }
    return FilterMath::peakingDb(f, b.f0, b.q, b.a);
}

double ResponseCurve::filterDb(double f) const
{
    double db = 0.0;
    for (int k = 0; k < hpfSections; ++k)
        db += FilterMath::hpfSectionDb(f, hpfF0, hpfQs[k]);
    for (int k = 0; k < lpfSections; ++k)
        db += FilterMath::lpfSectionDb(f, lpfF0, lpfQs[k]);
    return db;
}

double ResponseCurve::summedDb(double f) const
{
    double db = filterDb(f);
    for (int j = 0; j < count; ++j)
        db += bandDb(j, f);
    return db;
}

void ResponseCurve::summedCurve(double out[FrequencyGrid::TotalPoints]) const
{
    const double *grid = FrequencyGrid::totalCurveGrid();
    for (int n = 0; n < FrequencyGrid::TotalPoints; ++n)
        out[n] = summedDb(grid[n]);
}

void ResponseCurve::bandCurve(int band, double out[FrequencyGrid::BandPoints]) const
{
    const double *grid = FrequencyGrid::bandCurveGrid();
    for (int n = 0; n < FrequencyGrid::BandPoints; ++n)
        out[n] = bandDb(band, grid[n]);
}
