#pragma once

// Slope of a chart's high-pass or low-pass section: a fixed list of up to
// four cascaded second-order sections, given by their Qs.
enum FilterType {
    FilterOff = 0,
    Butterworth12 = 1,
    Bessel12 = 2,
    LinkwitzRiley12 = 3,
    Butterworth24 = 4,
    Bessel24 = 5,
    LinkwitzRiley24 = 6,
    Butterworth48 = 7,
    Bessel48 = 8,
    LinkwitzRiley48 = 9,
};

constexpr int FilterSections = 4;

// Writes the section Qs of type into qs (0 for an unused section). A type
// outside FilterOff..LinkwitzRiley48 writes nothing and gives false.
bool filterSectionQs(int type, float qs[FilterSections]);
