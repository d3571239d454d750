#pragma once

#include "alldata.h"
#include "chartview.h"

// A real response chart registered as a channel's chart for as long as it
// lives, as the equaliser page registers its own.
class RegisteredChart
{
public:
    explicit RegisteredChart(int channel)
        : channel(channel)
    {
        AllData::Charts[channel] = &chart;
    }
    ~RegisteredChart() { AllData::Charts[channel] = nullptr; }
    RegisteredChart(const RegisteredChart &) = delete;
    RegisteredChart &operator=(const RegisteredChart &) = delete;

    // Where filter handle 0 (high pass) or 1 (low pass) stands, in Hz.
    float handleHz(int which) const
    {
        EqChartParams held;
        chart.copyParams(&held);
        return which == 0 ? held.hpfFreq : held.lpfFreq;
    }

    Chartview chart;

private:
    int channel;
};
