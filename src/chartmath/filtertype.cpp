/*
 * Copies a filter type's section Qs from a fixed table whose row index is the FilterType value.
 */
#include "filtertype.h"

namespace {

// A 0 marks an unused section; ResponseCurve drops the zeros when it takes the sections.
const float kSectionQs[10][FilterSections] = {
    {0, 0, 0, 0},                // off
    {0.707f, 0, 0, 0},           // Butterworth 12
    {0.577f, 0, 0, 0},           // Bessel 12
    {0.5f, 0, 0, 0},             // Linkwitz-Riley 12
    {1.306f, 0.5412f, 0, 0},     // Butterworth 24
    {0.577f, 0.577f, 0, 0},      // Bessel 24
    {0.707f, 0.707f, 0, 0},      // Linkwitz-Riley 24
    {2.536f, 0.9f, 0.601f, 0.51f}, // Butterworth 48
    {0.577f, 0.577f, 0.577f, 0.577f}, // Bessel 48
    {0.5412f, 1.306f, 0.5412f, 1.306f}, // Linkwitz-Riley 48
};

} // namespace

bool filterSectionQs(int type, float qs[FilterSections])
{
    // Checking the range first keeps the row index within the ten rows.
    if (type < FilterOff || type > LinkwitzRiley48)
        return false;
    for (int k = 0; k < FilterSections; ++k)
        qs[k] = kSectionQs[type][k];
    return true;
}
