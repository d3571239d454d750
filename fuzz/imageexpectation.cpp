/*
 * Spells out, apart from the model, where each field sits in the parameter image and how its bytes
 * become values. Tables of equaliser band runs and single fields give the offsets, and Bytes reads
 * them with zeros outside the array. read writes each field whose bytes lie in a window into a
 * ModelSnapshot. acceptableFile applies the file checks to the bands each channel uses.
 */
#include "imageexpectation.h"

#include "alldata.h"
#include "modelsnapshot.h"

namespace {

// The equaliser bands each channel keeps in the image: gain bytes, Q bytes,
// then two bytes (high first) of frequency index per band; and how many of
// them the channel uses (music and microphone seven of their ten).
struct BandRun {
    int channel;
    int bands;
    int gains;
    int qs;
    int freqs;
    int used;
};
// Music takes gains at 0..9, Qs at 10..19 and frequency pairs at 20..39, so the next field,
// MusicOutLimit, sits at 40.
const BandRun kBandRuns[] = {
    {ChannelMusic, 10, 0, 10, 20, 7},   {ChannelCentre, 3, 57, 60, 63, 3},
    {ChannelSub, 3, 71, 74, 77, 3},     {ChannelMic, 10, 88, 98, 108, 7},
    {ChannelEffect, 3, 130, 133, 136, 3},
};

enum class Width { Byte, FilterByte, Word };
struct Single {
    int offset;
    Width width;
    int *value;
};
const Single kSingles[] = {
    {40, Width::Byte, &AllData::MusicOutLimit},
    {54, Width::Byte, &AllData::CentreMusicVolume},
    {55, Width::Byte, &AllData::CentreMicVolume},
    {56, Width::Byte, &AllData::CentreEffectIn},
    {69, Width::FilterByte, &AllData::SubHighPass},
    {70, Width::FilterByte, &AllData::SubLowPass},
    {83, Width::Byte, &AllData::SubVolume},
    {84, Width::Byte, &AllData::SubMicOnVolume},
    {85, Width::Byte, &AllData::SubInvert},
    {128, Width::FilterByte, &AllData::MicLowCut},
    {129, Width::Byte, &AllData::MicHCurve},
    {162, Width::Word, &AllData::EchoLowCut},
    {164, Width::Word, &AllData::EchoHighCut},
    {166, Width::Word, &AllData::ReverbLowCut},
    {168, Width::Word, &AllData::ReverbHighCut},
};
constexpr int kFirstTable = 142;
constexpr int kSecondTable = 152;
constexpr int kTableLength = 10;
constexpr int kModeByte = 170;

// 20..20000 Hz in five straight pieces of 1, 2, 3, 4 and 10 Hz per step.
int hertz(int index)
{
    if (index <= 130)
        return 20 + index;
    if (index <= 305)
        return 150 + 2 * (index - 130);
    if (index <= 605)
        return 500 + 3 * (index - 305);
    if (index <= 1255)
        return 1400 + 4 * (index - 605);
    return 4000 + 10 * (index - 1255);
}

class Bytes
{
public:
    Bytes(const QByteArray &bytes, int offset) : bytes(bytes), offset(offset) {}
    int u(int n) const
    {
        const int i = offset + n;
        // Offsets outside the array read as 0, including negative ones.
        return i >= 0 && i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    }
    int s(int n) const { return static_cast<signed char>(u(n)); }
    // High byte first: 0x0B then 0x27 give 2855.
    int word(int n) const { return u(n) * 256 + u(n + 1); }

private:
    const QByteArray &bytes;
    int offset;
};

} // namespace

void ImageExpectation::read(ModelSnapshot &model, const QByteArray &bytes, int offset,
                            int first, int end, From from, bool oneEffectTable)
{
    const Bytes in(bytes, offset);
    // With first 0 and end 100, the music frequencies at 20..39 are read but the microphone
    // frequencies from 108 on are not.
    const auto within = [first, end](int at, int length) { return at >= first && at + length <= end; };
    // A byte FF reads as -1 from the device and as 255 from a file.
    const auto single = [&](int n) { return from == From::Device ? in.s(n) : in.u(n); };

    for (const BandRun &run : kBandRuns) {
        EqChannelRecord &rec = model.records[run.channel];
        for (int b = 0; b < run.bands; ++b) {
            if (within(run.gains + b, 1))
                rec.gain[b] = float(in.u(run.gains + b) - 120);
            if (within(run.qs + b, 1))
                rec.q[b] = float(in.u(run.qs + b)) / 10.0f;
            if (within(run.freqs + 2 * b, 2))
                rec.freq[b] = float(hertz(in.word(run.freqs + 2 * b)));
        }
    }
    for (const Single &field : kSingles) {
        const int length = field.width == Width::Word ? 2 : 1;
        if (!within(field.offset, length))
            continue;
        switch (field.width) {
        // model.value aborts the run if a pointer in the tables is not among the snapshot's
        // statics.
        case Width::Byte: model.value(field.value) = single(field.offset); break;
        case Width::FilterByte: model.value(field.value) = in.u(field.offset); break;
        case Width::Word: model.value(field.value) = in.word(field.offset); break;
        }
    }
    if (within(kModeByte, 1))
        model.value(&AllData::EffectMode) = single(kModeByte);

    const auto fillTable = [&](int *table, int at) {
        for (int i = 0; i < kTableLength; ++i)
            model.value(&table[i]) = single(at + i);
    };
    if (oneEffectTable) {
        // The mode comes from byte 170 when that byte lay in the window, otherwise from whatever
        // the snapshot already held.
        const int mode = model.value(&AllData::EffectMode);
        // Mode 0 fills Effect1Values and mode 4 fills Effect2Values from the first table's bytes;
        // any other mode fills nothing.
        int *table = mode == 0 ? AllData::Effect1Values : mode == 4 ? AllData::Effect2Values : nullptr;
        if (table && within(kFirstTable, kTableLength))
            fillTable(table, kFirstTable);
    } else {
        if (within(kFirstTable, kTableLength))
            fillTable(AllData::Effect1Values, kFirstTable);
        if (within(kSecondTable, kTableLength))
            fillTable(AllData::Effect2Values, kSecondTable);
    }
}

bool ImageExpectation::acceptableFile(const QByteArray &file)
{
    // The size is checked first, so a short or long file is refused before any byte is read.
    if (file.size() != ImageSize)
        return false;
    const Bytes in(file, 0);
    for (const BandRun &run : kBandRuns) {
        // Only the bands in use are checked, so music bands 7 to 9 may hold Q 0 or an index above
        // the scale.
        for (int b = 0; b < run.used; ++b) {
            if (in.u(run.qs + b) == 0 || in.word(run.freqs + 2 * b) > TopFrequencyIndex)
                return false;
        }
    }
    return true;
}
