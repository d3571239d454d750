/*
 * Copies the model's global state into a value that can be edited, put back and compared. One
 * lazily built table pairs a name with the address of each plain int static and each effect-table
 * slot. take, restore, value and differenceFrom all index ints by position in that table, so the
 * vector and the table must stay in the same order. Channel records, the two pending flags and the
 * image buffer are kept beside it.
 */
#include "modelsnapshot.h"

#include "alldata.h"
#include "fuzzapplication.h"

#include <array>
#include <cstring>
#include <iterator>

namespace {

struct NamedStatic {
    QString name;
    int *value;
};

const std::vector<NamedStatic> &statics()
{
    // Built on first use and then shared, so every snapshot in the process sees the same order.
    static const std::vector<NamedStatic> table = [] {
        std::vector<NamedStatic> t = {
            {"MusicVolume", &AllData::MusicVolume},
            {"MusicOutLimit", &AllData::MusicOutLimit},
            {"MusicExciter", &AllData::MusicExciter},
            {"MusicKey", &AllData::MusicKey},
            {"MusicInput", &AllData::MusicInput},
            {"MicVolume", &AllData::MicVolume},
            {"MicLowCut", &AllData::MicLowCut},
            {"MicFeedback", &AllData::MicFeedback},
            {"MicHCurve", &AllData::MicHCurve},
            {"EffectVolume", &AllData::EffectVolume},
            {"ReverbLowCut", &AllData::ReverbLowCut},
            {"ReverbHighCut", &AllData::ReverbHighCut},
            {"EchoLowCut", &AllData::EchoLowCut},
            {"EchoHighCut", &AllData::EchoHighCut},
            {"EffectMode", &AllData::EffectMode},
            {"CentreMusicVolume", &AllData::CentreMusicVolume},
            {"CentreMicVolume", &AllData::CentreMicVolume},
            {"CentreEffectIn", &AllData::CentreEffectIn},
            {"SubHighPass", &AllData::SubHighPass},
            {"SubLowPass", &AllData::SubLowPass},
            {"SubMicOnVolume", &AllData::SubMicOnVolume},
            {"SubVolume", &AllData::SubVolume},
            {"SubInvert", &AllData::SubInvert},
            {"MusicPowerOnVolume", &AllData::MusicPowerOnVolume},
            {"MusicMaxVolume", &AllData::MusicMaxVolume},
            {"MicPowerOnVolume", &AllData::MicPowerOnVolume},
            {"MicMaxVolume", &AllData::MicMaxVolume},
            {"EffectPowerOnVolume", &AllData::EffectPowerOnVolume},
            {"EffectMaxVolume", &AllData::EffectMaxVolume},
            {"Mute", &AllData::Mute},
            {"PanelLock", &AllData::PanelLock},
            {"CurrentMode", &AllData::CurrentMode},
            {"SystemValue1", &AllData::SystemValue1},
            {"SystemValue2", &AllData::SystemValue2},
            {"SystemValue3", &AllData::SystemValue3},
            {"SystemValue4", &AllData::SystemValue4},
            {"SystemValue5", &AllData::SystemValue5},
            {"SystemValue6", &AllData::SystemValue6},
            {"CurrentChannel", &AllData::CurrentChannel},
            {"Language", &AllData::Language},
            {"WindowState", &AllData::WindowState},
            {"MainFormCount", &AllData::MainFormCount},
        };
        // Effect slots are named by index, so a failure reads like Effect2Values[3].
        for (int i = 0; i < int(std::size(AllData::Effect1Values)); ++i)
            t.push_back({QStringLiteral("Effect1Values[%1]").arg(i), &AllData::Effect1Values[i]});
        for (int i = 0; i < int(std::size(AllData::Effect2Values)); ++i)
            t.push_back({QStringLiteral("Effect2Values[%1]").arg(i), &AllData::Effect2Values[i]});
        return t;
    }();
    return table;
}

// Linear search by address; an address not in the table aborts the run, so value() never returns a
// stray reference.
int indexOf(const int *modelStatic)
{
    const std::vector<NamedStatic> &table = statics();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].value == modelStatic)
            return int(i);
    }
    FuzzApplication::fail(QStringLiteral("not a static of the model"));
}

} // namespace

ModelSnapshot ModelSnapshot::take()
{
    ModelSnapshot s;
    // Pushed in table order, which is the order restore and differenceFrom read back.
    for (const NamedStatic &entry : statics())
        s.ints.push_back(*entry.value);
    std::copy(std::begin(AllData::EqChannels), std::end(AllData::EqChannels), s.records);
    s.commandPending = AllData::CommandPending;
    s.factoryResetPending = AllData::FactoryResetPending;
    s.imageBuffer = AllData::ImageBuffer;
    return s;
}

void ModelSnapshot::restore() const
{
    const std::vector<NamedStatic> &table = statics();
    // Assumes ints came from take in this process and so has one entry per table row.
    for (size_t i = 0; i < table.size(); ++i)
        *table[i].value = ints[i];
    std::copy(std::begin(records), std::end(records), AllData::EqChannels);
    AllData::CommandPending = commandPending;
    AllData::FactoryResetPending = factoryResetPending;
    AllData::ImageBuffer = imageBuffer;
}

// The non-const form lets an expectation be written into the copy, as ImageExpectation::read does.
int &ModelSnapshot::value(const int *modelStatic)
{
    return ints[indexOf(modelStatic)];
}

int ModelSnapshot::value(const int *modelStatic) const
{
    return ints[indexOf(modelStatic)];
}

QString ModelSnapshot::differenceFrom(const ModelSnapshot &expected,
                                      const ModelSnapshot *alternative) const
{
    // Without an alternative, other is expected itself and each test reduces to equality with it;
    // with one, a value may match either.
    const ModelSnapshot &other = alternative ? *alternative : expected;
    const std::vector<NamedStatic> &table = statics();
    // Only the first mismatch is reported, ints before records, records before flags, flags before
    // the buffer.
    for (size_t i = 0; i < table.size(); ++i) {
        if (ints[i] != expected.ints[i] && ints[i] != other.ints[i])
            return QStringLiteral("%1 is %2, not %3").arg(table[i].name).arg(ints[i]).arg(expected.ints[i]);
    }
    // Records are compared as raw 32-bit words, so floats match only when their bits do: 0.0 and
    // -0.0 differ, and a NaN equals a NaN with the same bits.
    constexpr int words = sizeof(EqChannelRecord) / 4;
    const auto wordsOf = [](const EqChannelRecord &rec) {
        std::array<quint32, words> out;
        std::memcpy(out.data(), &rec, sizeof rec);
        return out;
    };
    for (int c = 0; c < ChannelCount; ++c) {
        const auto mine = wordsOf(records[c]);
        const auto wanted = wordsOf(expected.records[c]);
        const auto otherwise = wordsOf(other.records[c]);
        for (int w = 0; w < words; ++w) {
            // The message shows each word as 8 hex digits, so a word holding 1.0f appears as
            // 3f800000.
            if (mine[w] != wanted[w] && mine[w] != otherwise[w])
                return QStringLiteral("EqChannels[%1] word %2 is %3, not %4")
                    .arg(c).arg(w).arg(mine[w], 8, 16, QLatin1Char('0'))
                    .arg(wanted[w], 8, 16, QLatin1Char('0'));
        }
    }
    const auto flag = [](bool mine, bool wanted, bool otherwise) { return mine == wanted || mine == otherwise; };
    if (!flag(commandPending, expected.commandPending, other.commandPending))
        return QStringLiteral("CommandPending is %1").arg(commandPending);
    if (!flag(factoryResetPending, expected.factoryResetPending, other.factoryResetPending))
        return QStringLiteral("FactoryResetPending is %1").arg(factoryResetPending);
    // The message gives sizes only, so two buffers of equal length but different bytes report the
    // same numbers.
    if (imageBuffer != expected.imageBuffer && imageBuffer != other.imageBuffer)
        return QStringLiteral("ImageBuffer is %1 bytes, not %2").arg(imageBuffer.size()).arg(expected.imageBuffer.size());
    // An empty string means the snapshot matched.
    return QString();
}
