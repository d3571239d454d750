#pragma once

// Order of the channel tabs, equaliser pages, records and charts.
enum ChannelIndex {
    ChannelMusic = 0,
    ChannelMic = 1,
    ChannelEffect = 2,
    ChannelCentre = 3,
    ChannelSub = 4,
};

constexpr int ChannelCount = 5;
constexpr int MaxBands = 31;

// One channel's equaliser: 133 four-byte words, laid out in this order.
struct EqChannelRecord {
    float freq[MaxBands];       // Hz
    float gain[MaxBands];       // tenths of a dB, whole numbers -120..120
    float q[MaxBands];
    float hpfFreq;              // Hz
    float lpfFreq;              // Hz
    int hpfOn;
    int lpfOn;
    int bandCount;              // number of active bands
    unsigned char showFlags[4]; // display switches handed to the chart
    int channel;                // the record's own ChannelIndex
    int bypass;                 // 0 or 255
    int eqMode;                 // 127 parametric, 0 graphic
    float bandFlags[MaxBands];  // carried along, never read
};

static_assert(sizeof(EqChannelRecord) == 133 * 4, "EqChannelRecord must stay 133 words");
