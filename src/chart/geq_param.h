#pragma once

#include <QtGlobal>

// What the response chart reports after a drag or wheel step. Passed by
// value through direct connections only (it is not a registered meta-type).
// For a filter handle only freq and index carry meaning.
struct GEQ_Param {
    float gain = 0;  // dB
    float q = 0;
    qint16 freq = 0; // Hz, truncated towards zero
    qint16 index = 0; // band 0..30, 100 the high-pass handle, 200 the low-pass handle
};
