// The response chart widget with any band values and any handling. An
// input is the chart's values word for word (any float: Q 0, NaN,
// infinities, frequencies far off the scale, any band count and filter
// types), then a run of operations, one byte each followed by its
// arguments: sizes, selections, band and handle edits from the host page,
// the model's bridges fed from device bytes (a Q byte 0, a frequency index
// above the scale), presses, drags and wheel steps. Whatever they are, the
// chart must not divide by zero or convert a value it cannot hold (the
// sanitizers stop it), Qt must not warn about anything it was asked to
// paint, the layout stays finite, and every value the chart reports names a
// band or a handle. As long as it was only given finite values (all that a
// device, a file or a typed number can give), the read-out never shows
// "nan" or "inf" and every value it reports is finite.

#include "alldata.h"
#include "chartview.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "testenvironment.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Enough for a select, drag, wheel and edit sequence; more only slows the
// search down.
constexpr int MaxOperations = 24;

bool fedNonFinite = false;

float finiteOrNoted(float v)
{
    fedNonFinite = fedNonFinite || !std::isfinite(v);
    return v;
}

void checkParams(const EqChartParams &p)
{
    const int bands = qBound(0, p.bandCount, ChartBandSlots);
    for (int j = 0; j < bands; ++j) {
        finiteOrNoted(p.freq[j]);
        finiteOrNoted(p.gainDb[j]);
        finiteOrNoted(p.q[j]);
    }
    finiteOrNoted(p.hpfFreq);
    finiteOrNoted(p.lpfFreq);
}

int selection(FuzzInput &in)
{
    const int b = in.byte() % 35;
    if (b <= 31)
        return b - 1;
    return b == 32 ? Chartview::HpfHandle : b == 33 ? Chartview::LpfHandle : in.int32();
}

void mouse(Chartview &chart, QEvent::Type type, FuzzInput &in)
{
    const QPoint pos(in.word(), in.word());
    const int b = in.byte();
    const Qt::MouseButton button = b & 1 ? Qt::RightButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                     : b & 2                            ? Qt::LeftButton | Qt::RightButton
                                                                        : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

void wheel(Chartview &chart, FuzzInput &in)
{
    const QPoint delta(0, in.word());
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &event);
}

// The model's record as a download block leaves it: gains, Qs (a Q byte of
// 0 included) and frequencies from any 16-bit index (above 2855 included).
void fromDevice(FuzzInput &in)
{
    EqChannelRecord &rec = AllData::EqChannels[ChannelMusic];
    rec.bandCount = in.byte() % 33 - 1;
    for (int b = 0; b < 10; ++b) {
        rec.gain[b] = float(AllData::gainFromByte(in.byte()));
        rec.q[b] = float(in.byte()) / 10.0f;
        rec.freq[b] = float(AllData::freqFromIndex(in.byte() << 8 | in.byte()));
    }
    rec.hpfFreq = float(AllData::freqFromIndex(in.byte()));
    rec.lpfFreq = float(AllData::freqFromIndex(in.byte() << 8 | in.byte()));
    rec.hpfOn = in.byte() & 1;
    rec.lpfOn = in.byte() & 1;
    rec.bypass = in.byte() & 1 ? 255 : 0;
    AllData::updateChart(ChannelMusic);
}

void operate(Chartview &chart, int op, FuzzInput &in)
{
    switch (op) {
    case 0: chart.resize(in.byte() | (in.byte() & 3) << 8, in.byte() | (in.byte() & 1) << 8); break;
    case 1: chart.setSelected(selection(in)); break;
    case 2: chart.setSelectedFreq(finiteOrNoted(in.real())); break;
    case 3: chart.setSelectedGain(finiteOrNoted(in.real())); break;
    case 4: chart.setSelectedQ(finiteOrNoted(in.real())); break;
    case 5: chart.setHpfType(int8_t(in.byte())); break;
    case 6: chart.setLpfType(int8_t(in.byte())); break;
    case 7: chart.setBypass(in.byte() & 1); break;
    case 8: chart.setBandType(in.byte() % 6 - 1, in.byte() & 1 ? ShelfBandType : 0); break;
    case 9: chart.setSelectedHandleFreq(in.byte() % 3, in.int32()); break;
    case 10: mouse(chart, QEvent::MouseButtonPress, in); break;
    case 11: mouse(chart, QEvent::MouseMove, in); break;
    case 12: mouse(chart, QEvent::MouseButtonRelease, in); break;
    case 13: wheel(chart, in); break;
    case 14: {
        EqChartParams p;
        chart.copyParams(&p);
        const int band = in.byte() % ChartBandSlots;
        switch (in.byte() % 6) {
        case 0: p.freq[band] = in.real(); break;
        case 1: p.gainDb[band] = in.real(); break;
        case 2: p.q[band] = in.real(); break;
        case 3: p.hpfFreq = in.real(); break;
        case 4: p.lpfFreq = in.real(); break;
        default: p.bandCount = in.int32(); break;
        }
        checkParams(p);
        chart.setParams(p);
        break;
    }
    case 15: chart.setChartEnabled(in.byte() & 1); break;
    case 16: chart.setHandlePosition(in.byte() % 3, in.word()); break;
    case 17: chart.setHandleFreqAtX(in.byte() % 3, in.word()); break;
    case 18: chart.setBandFreqRange(in.word(), in.word()); break;
    case 19: chart.setHpfRange(in.word(), in.word()); break;
    case 20: chart.setLpfRange(in.word(), in.word()); break;
    case 21:
        chart.freqLocked = in.byte() & 1;
        chart.setHandlesSelectable(in.byte() & 1, in.byte() & 1);
        chart.setHpfHandleVisible(in.byte() & 1);
        break;
    case 22: fromDevice(in); break;
    case 23: AllData::setChartBandFreq(in.byte() % 32, in.int32(), ChannelMusic, true); break;
    case 24: AllData::setChartBandGain(in.byte() % 32, finiteOrNoted(in.real()), ChannelMusic, true); break;
    default: AllData::setChartBandQ(in.byte() % 32, finiteOrNoted(in.real()), ChannelMusic, true); break;
    }
}

void check(const Chartview &chart, int op, const QVector<GEQ_Param> &reports)
{
    const QString where = QStringLiteral("after operation %1: ").arg(op);
    const ChartLayout &g = chart.layout();
    for (double v : {double(g.x0), double(g.y0), double(g.plotW), double(g.plotH), double(g.pxPerDb),
                     double(g.pxPerLn), double(g.zeroDbY), g.readoutY}) {
        FuzzApplication::require(std::isfinite(v), where + QStringLiteral("a layout measure is %1").arg(v));
    }
    // The read-out shows the values as the chart holds them: a number, as
    // long as it was only given numbers.
    for (const QString &text : chart.readoutTexts()) {
        FuzzApplication::require(fedNonFinite
                                     || (!text.contains(QLatin1String("nan")) && !text.contains(QLatin1String("inf"))),
                                 where + QStringLiteral("the read-out shows ") + text);
    }
    for (const GEQ_Param &p : reports) {
        const bool named = (p.index >= 0 && p.index < ChartBandSlots) || p.index == Chartview::HpfHandle
                           || p.index == Chartview::LpfHandle;
        FuzzApplication::require(named, where + QStringLiteral("a value reported for index %1").arg(p.index));
        FuzzApplication::require(fedNonFinite || (std::isfinite(p.gain) && std::isfinite(p.q)),
                                 where + QStringLiteral("reported gain %1, Q %2").arg(p.gain).arg(p.q));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzApplication::start();
    TestEnvironment::resetModel();
    FuzzApplication::failOnWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    EqChartParams params;
    for (size_t i = 0; i < sizeof params; ++i)
        reinterpret_cast<uint8_t *>(&params)[i] = uint8_t(in.byte());
    fedNonFinite = false;
    checkParams(params);

    Chartview::selected = Chartview::NoSelection;
    Chartview chart;
    AllData::Charts[ChannelMusic] = &chart;
    QVector<GEQ_Param> reports;
    QObject::connect(&chart, &Chartview::valueChange, [&reports](GEQ_Param p) { reports.append(p); });
    chart.setParams(params);
    chart.resize(710, 245);
    chart.show();
    check(chart, -1, reports);
    for (int n = 0; n < MaxOperations && !in.atEnd(); ++n) {
        const int op = in.byte() % 26;
        reports.clear();
        operate(chart, op, in);
        check(chart, op, reports);
    }
    AllData::Charts[ChannelMusic] = nullptr;
    FuzzApplication::settle();
    return 0;
}
