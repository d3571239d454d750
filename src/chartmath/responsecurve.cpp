/*
 * Keeps the band and section values the curve maths needs, guarded and precomputed, and evaluates
 * responses from them. setParams fills everything and has to come first, since it sets the band
 * count that setBand checks; setBand then refreshes one band. The grid curves work on squared
 * magnitudes: they multiply every band's and section's |H|^2 and take one logarithm per point.
 * bandDb and filterDb go through FilterMath's dB forms instead. Squared grid frequencies and their
 * inverses are computed once per grid and shared by all curves.
 */
#include "responsecurve.h"

#include "chartguards.h"
#include "filtermath.h"

#include <cmath>

namespace {

// Moves the nonzero Qs to the front and returns how many there are; Butterworth 24's {1.306,
// 0.5412, 0, 0} gives two sections. 1/Q^2 is kept for summedAt.
int takeSections(const float in[FilterSections], double out[FilterSections],
                 double invQSquared[FilterSections])
{
    int n = 0;
    for (int k = 0; k < FilterSections; ++k) {
        if (in[k] != 0.0f) {
            out[n] = in[k];
            invQSquared[n] = 1.0 / (out[n] * out[n]);
            ++n;
        }
    }
    return n;
}

// A product of squared magnitudes is kept within double's range by moving
// it into a running sum of logarithms whenever it strays far from 1.
struct PowerProduct {
    double product = 1;
    double log10Sum = 0;

    void multiply(double power)
    {
        product *= power;
        // With up to 31 bands and eight sections, a raw product of powers could leave double's
        // range; folding it into log10Sum keeps it within range.
        if (product > 1e150 || product < 1e-150) {
            log10Sum += std::log10(product);
            product = 1;
        }
    }
    double db() const { return 10.0 * (log10Sum + std::log10(product)); }
};

// Squared frequencies of a grid and their inverses.
struct SquaredGrid {
    // The arrays are sized for the larger total grid; the band grid fills only its first
    // BandPoints entries.
    double squared[FrequencyGrid::TotalPoints];
    double inverse[FrequencyGrid::TotalPoints];

    SquaredGrid(const double *grid, int points)
    {
        for (int n = 0; n < points; ++n) {
            squared[n] = grid[n] * grid[n];
            inverse[n] = 1.0 / squared[n];
        }
    }
};

const SquaredGrid &totalGrid()
{
    static const SquaredGrid grid(FrequencyGrid::totalCurveGrid(), FrequencyGrid::TotalPoints);
    return grid;
}

const SquaredGrid &bandGrid()
{
    static const SquaredGrid grid(FrequencyGrid::bandCurveGrid(), FrequencyGrid::BandPoints);
    return grid;
}

} // namespace

void ResponseCurve::setParams(const EqChartParams &params, const float hpfQ[FilterSections],
                              const float lpfQ[FilterSections])
{
    // Set before the loop, because setBand ignores bands at or above count.
    count = ChartGuards::bandsOf(params.bandCount);
    for (int j = 0; j < count; ++j)
        setBand(params, j);
    hpfF0 = ChartGuards::clampedFreq(params.hpfFreq, ChartGuards::LowestFreq,
                                     ChartGuards::HighestFreq);
    lpfF0 = ChartGuards::clampedFreq(params.lpfFreq, ChartGuards::LowestFreq,
                                     ChartGuards::HighestFreq);
    hpfSections = takeSections(hpfQ, hpfQs, hpfInvQSquared);
    lpfSections = takeSections(lpfQ, lpfQs, lpfInvQSquared);
}

void ResponseCurve::setBand(const EqChartParams &params, int band)
{
    if (band < 0 || band >= count)
        return;
    Band &b = bands[band];
    // Only band 0 can be a low shelf and only band 3 a high shelf; any other type is peaking.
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
    b.f0Squared = b.f0 * b.f0;
    b.invF0Squared = 1.0 / b.f0Squared;
    b.aSquared = b.a * b.a;
    // Precomputed so bandPower needs only w^2 per point. The peaking terms are (w*a/q)^2 and
    // (w/(a*q))^2 with w^2 factored out, and the shelf's squared imaginary part is w^2*A/Q^2 in
    // both numerator and denominator.
    if (b.shape == Peaking) {
        // Written so that A = 1 gives the same two terms, bit for bit.
        b.numImag = b.a * b.a / (b.q * b.q);
        b.denImag = 1.0 / (b.a * b.a * b.q * b.q);
    } else {
        b.numImag = b.denImag = b.a / (b.q * b.q);
    }
}

double ResponseCurve::bandPower(const Band &b, double fSquared, double invFSquared)
{
    switch (b.shape) {
    case LowShelf:
    case HighShelf: {
        // w = f/f0 for the low shelf, f0/f for the high shelf.
        const double w2 = b.shape == LowShelf ? fSquared * b.invF0Squared
                                              : b.f0Squared * invFSquared;
        // For the high shelf, w2 comes from f0^2 times the grid's 1/f^2, so no division is needed
        // per point.
        const double numReal = b.a - w2;
        const double denReal = 1.0 - b.a * w2;
        return b.aSquared * (numReal * numReal + w2 * b.numImag)
               / (denReal * denReal + w2 * b.denImag);
    }
    case Peaking:
        break;
    }
    // Peaking falls through the switch to here; at w2 = 1 the real part vanishes and the ratio is
    // numImag/denImag = A^4.
    const double w2 = fSquared * b.invF0Squared;
    const double real = 1.0 - w2;
    const double real2 = real * real;
    return (real2 + w2 * b.numImag) / (real2 + w2 * b.denImag);
}

double ResponseCurve::summedAt(double fSquared, double invFSquared) const
{
    PowerProduct power;
    for (int j = 0; j < count; ++j)
        power.multiply(bandPower(bands[j], fSquared, invFSquared));
    // Sections: 1 / |1 - u^2 + j u/Q|^2, u = f0/f (high-pass) or f/f0 (low-pass).
    const double hpfU2 = hpfF0 * hpfF0 * invFSquared;
    for (int k = 0; k < hpfSections; ++k) {
        const double real = 1.0 - hpfU2;
        power.multiply(1.0 / (real * real + hpfU2 * hpfInvQSquared[k]));
    }
    const double lpfU2 = fSquared / (lpfF0 * lpfF0);
    for (int k = 0; k < lpfSections; ++k) {
        const double real = 1.0 - lpfU2;
        power.multiply(1.0 / (real * real + lpfU2 * lpfInvQSquared[k]));
    }
    // With no bands and no sections the product stays 1, which gives 0 dB.
    return power.db();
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
    // Adds the sections' dB, the same terms summedAt multiplies as powers.
    for (int k = 0; k < hpfSections; ++k)
        db += FilterMath::hpfSectionDb(f, hpfF0, hpfQs[k]);
    for (int k = 0; k < lpfSections; ++k)
        db += FilterMath::lpfSectionDb(f, lpfF0, lpfQs[k]);
    return db;
}

double ResponseCurve::summedDb(double f) const
{
    return summedAt(f * f, 1.0 / (f * f));
}

void ResponseCurve::summedCurve(double out[FrequencyGrid::TotalPoints]) const
{
    const SquaredGrid &grid = totalGrid();
    for (int n = 0; n < FrequencyGrid::TotalPoints; ++n)
        out[n] = summedAt(grid.squared[n], grid.inverse[n]);
}

void ResponseCurve::bandCurve(int band, double out[FrequencyGrid::BandPoints]) const
{
    // A band outside the count is drawn as a flat 0 dB line.
    if (band < 0 || band >= count) {
        for (int n = 0; n < FrequencyGrid::BandPoints; ++n)
            out[n] = 0.0;
        return;
    }
    const SquaredGrid &grid = bandGrid();
    // One band's power needs no PowerProduct, so its logarithm is taken directly.
    for (int n = 0; n < FrequencyGrid::BandPoints; ++n)
        out[n] = 10.0 * std::log10(bandPower(bands[band], grid.squared[n], grid.inverse[n]));
}
