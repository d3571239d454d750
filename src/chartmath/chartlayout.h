#pragma once

// Where the plot lies inside the chart and how frequencies and gains map to
// pixels: 20 Hz to 20000 Hz (three decades, logarithmic) across the plot's
// width, topDb at its top edge and bottomDb at its bottom edge.
class ChartLayout
{
public:
    struct Margins {
        float left = 20;
        float right = 10;
        float top = 10;
        float bottom = 15;
    };

    // The layout of a chart of the given size. dbMax and dbMin give the
    // plot's dB span (|dbMax| + |dbMin|); topDb is the gain at its top edge.
    static ChartLayout compute(float width, float height, const Margins &margins, int dbMax,
                               int dbMin, int topDb);

    double xAtFreq(double hz) const;
    double yAtDb(double db) const;
    // Inverse of xAtFreq as the chart's pointing uses it.
    double freqAtX(double x) const;

    int bottomEdge() const;

    float x0 = 0;
    float y0 = 0;
    float plotW = 0;
    float plotH = 0;
    float pxPerDb = 0;
    float pxPerLn = 0;
    float zeroDbY = 0;
    double readoutY = 0;
    int rightEdge = 0;
    int topDb = 12;

    // Gain of the line the read-out text stands on.
    static constexpr int ReadoutDb = -21;
};
