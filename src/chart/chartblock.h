#pragma once

#include "alldata.h"
#include "eqchartparams.h"

// The block a chart draws a channel from: the record's bands up to its band
// count (the rest, and every band type, value-initialised: peaking), its
// gains in dB, its filter frequencies as second-order Butterworth sections.
EqChartParams chartBlockOf(const EqChannelRecord &record);
