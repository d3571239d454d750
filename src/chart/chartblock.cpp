/*
 * Copies a channel record into a chart block: only bands up to its band count clamped to
 * 0..MaxBands, gains divided by ten.
 */
#include "chartblock.h"

#include "filtertype.h"

#include <QtGlobal>

EqChartParams chartBlockOf(const EqChannelRecord &record)
{
    EqChartParams block{};
    const int bands = qBound(0, record.bandCount, int(MaxBands));
    for (int b = 0; b < bands; ++b) {
        block.freq[b] = record.freq[b];
        block.gainDb[b] = record.gain[b] / 10;
        block.q[b] = record.q[b];
    }
    block.hpfFreq = record.hpfFreq;
    block.lpfFreq = record.lpfFreq;
    block.hpfType = Butterworth12;
    block.lpfType = Butterworth12;
    // Stored unclamped, so a count of -1 reaches the chart, which treats a negative count as no
    // data.
    block.bandCount = record.bandCount;
    return block;
}
