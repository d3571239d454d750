/*
 * Closed-form dB magnitudes of the prototypes at normalised frequency; each builds squared real
 * and imaginary parts and takes one logarithm.
 */
#include "filtermath.h"

#include <cmath>

namespace {

// 20*log10 of |num| / |den| from squared magnitudes: one logarithm instead of two.
double ratioDb(double numSquared, double denSquared)
{
    return 10.0 * std::log10(numSquared / denSquared);
}

double shelfDb(double w, double q, double a)
{
    const double rootA = std::sqrt(a);
    const double imag = w * rootA / q;
    const double numReal = a - w * w;
    const double denReal = 1.0 - a * w * w;
    // Example at w = 1: both real parts are ±(a - 1) with equal squares, so the result is
    // 10*log10(a^2), half the band gain; a 12 dB shelf gives 6 dB there.
    return ratioDb(a * a * (numReal * numReal + imag * imag), denReal * denReal + imag * imag);
}

double sectionDb(double u, double q)
{
    const double real = 1.0 - u * u;
    const double imag = u / q;
    // At u = 1 this is 20*log10(q); a q of 0.707 gives about -3 dB.
    return -10.0 * std::log10(real * real + imag * imag);
}

} // namespace

namespace FilterMath {

double amplitude(double gainDb)
{
    return std::pow(10.0, gainDb / 40.0);
}

double peakingDb(double f, double f0, double q, double a)
{
    // At w = 1 the real part vanishes and the ratio is (a/q)^2 * (a*q)^2 = a^4, so the peak equals
    // the band gain.
    const double w = f / f0;
    const double real = 1.0 - w * w;
    const double numImag = w * a / q;
    const double denImag = w / (a * q);
    return ratioDb(real * real + numImag * numImag, real * real + denImag * denImag);
}

double lowShelfDb(double f, double f0, double q, double a)
{
    return shelfDb(f / f0, q, a);
}

double highShelfDb(double f, double f0, double q, double a)
{
    return shelfDb(f0 / f, q, a);
}

double hpfSectionDb(double f, double f0, double q)
{
    return sectionDb(f0 / f, q);
}

double lpfSectionDb(double f, double f0, double q)
{
    return sectionDb(f / f0, q);
}

} // namespace FilterMath
