#pragma once

// Bands a chart can hold.
constexpr int ChartBandSlots = 31;

// Band type that turns band 0 into a low shelf and band 3 into a high shelf.
constexpr int ShelfBandType = 127;

// One channel's equaliser values as the response chart receives them:
// 129 four-byte words, in this order. Only the first bandCount entries of
// the band arrays carry values; bandCount -1 means no data yet.
struct EqChartParams {
    float freq[ChartBandSlots];   // Hz
    float gainDb[ChartBandSlots]; // dB
    float q[ChartBandSlots];
    int type[ChartBandSlots];     // band shape (see ShelfBandType)
    float hpfFreq;                // Hz
    float lpfFreq;                // Hz
    int hpfType;                  // FilterType of the high-pass section
    int lpfType;                  // FilterType of the low-pass section
    int bandCount;
};

static_assert(sizeof(EqChartParams) == 129 * 4, "EqChartParams must stay 129 words");
