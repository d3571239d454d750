// The parameter model's bridges into the response charts. They belong to
// AllData but live here, beside the chart, so the model never links it.
#include "alldata.h"
#include "chartblock.h"
#include "chartview.h"

namespace {

// The channel's chart with band selected on it. The selection is shared by
// every chart, so it may already be band while this chart still shows (or
// has never built) the background of another selection: select it then too.
Chartview *chartWithBand(int band, int channel)
{
    Chartview *chart = AllData::Charts[channel];
    if (!chart)
        return nullptr;
    if (Chartview::selectedIndex() != band || chart->backgroundSelection() != band)
        chart->setSelected(band);
    return chart;
}

} // namespace

void AllData::updateChart(int channel)
{
    Chartview *chart = Charts[channel];
    if (!chart)
        return;
    EqChannelRecord &record = EqChannels[channel];
    const EqChartParams block = chartBlockOf(record);

    unsigned char *show = record.showFlags;
    if (record.hpfOn) {
        show[0] = 1;
        show[2] = 1;
        show[3] = record.lpfOn ? 1 : 0;
    } else if (record.lpfOn) {
        show[0] = 1;
        show[2] = 0;
        show[3] = 1;
    } else {
        show[0] = 0;
        show[2] = 0;
        show[3] = 0;
    }

    chart->setParams(block);
    chart->setHandlesSelectable(show[0] != 0, show[1] != 0);
    chart->setHpfHandleVisible(show[2] != 0);
    chart->setLpfHandleVisible(true);
    chart->setBypass(record.bypass == 255);
}

void AllData::setChartBandFreq(int band, int hz, int channel, bool apply)
{
    Chartview *chart = chartWithBand(band, channel);
    if (chart && apply)
        chart->setSelectedFreq(float(hz));
}

void AllData::setChartBandGain(int band, float db, int channel, bool apply)
{
    Chartview *chart = chartWithBand(band, channel);
    if (chart && apply)
        chart->setSelectedGain(db);
}

void AllData::setChartBandQ(int band, float q, int channel, bool apply)
{
    Chartview *chart = chartWithBand(band, channel);
    if (chart && apply)
        chart->setSelectedQ(q);
}
