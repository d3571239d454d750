#pragma once

#include "eqchartparams.h"
#include "filtertype.h"
#include "frequencygrid.h"

// The chart's curves in dB: each band's own response and the summed
// response of all bands with the high-pass and low-pass sections. Holds the
// values the maths needs, already guarded (ChartGuards), so a curve can be
// worked out again cheaply after one band changes.
class ResponseCurve
{
public:
    // Takes every band below bandCount and both sections' frequencies and Qs.
    void setParams(const EqChartParams &params, const float hpfQ[FilterSections],
                   const float lpfQ[FilterSections]);
    // Takes one band again after an edit; a band not below bandCount is ignored.
    void setBand(const EqChartParams &params, int band);

    int bandCount() const { return count; }

    double bandDb(int band, double f) const;
    // The high-pass and low-pass sections together.
    double filterDb(double f) const;
    double summedDb(double f) const;

    // The curves on their grids (FrequencyGrid): out[n] belongs to grid point n.
    void summedCurve(double out[FrequencyGrid::TotalPoints]) const;
    void bandCurve(int band, double out[FrequencyGrid::BandPoints]) const;

private:
    enum Shape { Peaking, LowShelf, HighShelf };
    // A band as the curves need it, worked out once per change: the squared
    // magnitudes of numerator and denominator are sums of these terms.
    struct Band {
        Shape shape = Peaking;
        double f0 = 1000;
        double q = 1;
        double a = 1;
        double f0Squared = 1.0e6;
        double invF0Squared = 1.0e-6;
        double numImag = 1;  // peaking: (A/Q)^2; shelves: A/Q^2
        double denImag = 1;  // peaking: 1/(A*Q)^2; shelves: A/Q^2
        double aSquared = 1;
    };

    // |H|^2 of a band at frequency f, given f^2 and 1/f^2.
    static double bandPower(const Band &b, double fSquared, double invFSquared);
    // The summed response in dB at f, given f^2 and 1/f^2.
    double summedAt(double fSquared, double invFSquared) const;

    Band bands[ChartBandSlots];
    int count = 0;
    double hpfF0 = 20;
    double lpfF0 = 20000;
    double hpfQs[FilterSections] = {};
    double lpfQs[FilterSections] = {};
    double hpfInvQSquared[FilterSections] = {};
    double lpfInvQSquared[FilterSections] = {};
    int hpfSections = 0;
    int lpfSections = 0;
};
