#pragma once

// Magnitudes of the analog prototype filters the chart draws, evaluated at
// s = j*f/f0, in dB. No sample rate is involved. A is 10^(gain dB / 40).
namespace FilterMath {

// A for a band gain in dB.
double amplitude(double gainDb);

double peakingDb(double f, double f0, double q, double a);
double lowShelfDb(double f, double f0, double q, double a);
double highShelfDb(double f, double f0, double q, double a);
// One second-order section of the high-pass or low-pass filter.
double hpfSectionDb(double f, double f0, double q);
double lpfSectionDb(double f, double f0, double q);

} // namespace FilterMath
