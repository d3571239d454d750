#include "imagelayout.h"

#include "alldata.h"
#include "deviceaddress.h"
#include "eqaddress.h"
#include "frametype.h"

#include <cmath>

namespace {

enum class Kind {
    Gains,     // one gain byte per band
    Qs,        // one Q byte per band
    Freqs,     // one 16-bit frequency index per band, high byte first
    Byte,      // a single-byte static
    IndexByte, // a frequency index that travels as one byte
    Word,      // a 16-bit static, high byte first
    Effect1,   // AllData::Effect1Values
    Effect2,   // AllData::Effect2Values
    Mode,      // AllData::EffectMode
};

struct Field {
    int offset;
    Kind kind;
    int channel; // for the band fields
    int count;   // bands, or bytes of an effect table
    int *value;  // for the single statics
    // Where the device takes a single value or a table's elements: items
    // item .. item + items - 1 of group (none for the bands, which travel
    // by channel).
    int group = 0;
    int item = 0;
    int items = 0;
};

const Field kFields[] = {
    {0, Kind::Gains, ChannelMusic, 10, nullptr},
    {10, Kind::Qs, ChannelMusic, 10, nullptr},
    {20, Kind::Freqs, ChannelMusic, 10, nullptr},
    {40, Kind::Byte, 0, 1, &AllData::MusicOutLimit, GroupMusic, MusicItemOutLimit, 1},
    {54, Kind::Byte, 0, 1, &AllData::CentreMusicVolume, GroupCentre, CentreItemMusicVolume, 1},
    {55, Kind::Byte, 0, 1, &AllData::CentreMicVolume, GroupCentre, CentreItemMicVolume, 1},
    {56, Kind::Byte, 0, 1, &AllData::CentreEffectIn, GroupCentre, CentreItemEffectIn, 1},
    {57, Kind::Gains, ChannelCentre, 3, nullptr},
    {60, Kind::Qs, ChannelCentre, 3, nullptr},
    {63, Kind::Freqs, ChannelCentre, 3, nullptr},
    {69, Kind::IndexByte, 0, 1, &AllData::SubHighPass, GroupSub, SubItemHighPass, 1},
    {70, Kind::IndexByte, 0, 1, &AllData::SubLowPass, GroupSub, SubItemLowPass, 1},
    {71, Kind::Gains, ChannelSub, 3, nullptr},
    {74, Kind::Qs, ChannelSub, 3, nullptr},
    {77, Kind::Freqs, ChannelSub, 3, nullptr},
    {83, Kind::Byte, 0, 1, &AllData::SubVolume, GroupSub, SubItemVolume, 1},
    {84, Kind::Byte, 0, 1, &AllData::SubMicOnVolume, GroupSub, SubItemMicOnVolume, 1},
    {85, Kind::Byte, 0, 1, &AllData::SubInvert, GroupSub, SubItemInvert, 1},
    {88, Kind::Gains, ChannelMic, 10, nullptr},
    {98, Kind::Qs, ChannelMic, 10, nullptr},
    {108, Kind::Freqs, ChannelMic, 10, nullptr},
    {128, Kind::IndexByte, 0, 1, &AllData::MicLowCut, GroupMic, MicItemLowCut, 1},
    {129, Kind::Byte, 0, 1, &AllData::MicHCurve, GroupMic, MicItemHCurve, 1},
    {130, Kind::Gains, ChannelEffect, 3, nullptr},
    {133, Kind::Qs, ChannelEffect, 3, nullptr},
    {136, Kind::Freqs, ChannelEffect, 3, nullptr},
    // The first panel sets only the table's first eight values.
    {ImageLayout::Effect1Offset, Kind::Effect1, 0, ImageLayout::EffectTableSize, nullptr,
     GroupEffect, EffectItemEcho1First, EffectItemEcho2First - EffectItemEcho1First},
    {ImageLayout::Effect2Offset, Kind::Effect2, 0, ImageLayout::EffectTableSize, nullptr,
     GroupEffect, EffectItemEcho2First, ImageLayout::EffectTableSize},
    {162, Kind::Word, 0, 1, &AllData::EchoLowCut, GroupEffect, EffectItemEchoLowCut, 1},
    {164, Kind::Word, 0, 1, &AllData::EchoHighCut, GroupEffect, EffectItemEchoHighCut, 1},
    {166, Kind::Word, 0, 1, &AllData::ReverbLowCut, GroupEffect, EffectItemReverbLowCut, 1},
    {168, Kind::Word, 0, 1, &AllData::ReverbHighCut, GroupEffect, EffectItemReverbHighCut, 1},
    {170, Kind::Mode, 0, 1, &AllData::EffectMode, GroupEffect, EffectItemMode, 1},
};

class Source
{
public:
    Source(const QByteArray &bytes, int offset) : bytes_(bytes), offset_(offset) {}

    int unsignedAt(int imageByte) const
    {
        const int i = offset_ + imageByte;
        return i >= 0 && i < bytes_.size() ? static_cast<unsigned char>(bytes_.at(i)) : 0;
    }
    int signedAt(int imageByte) const { return static_cast<signed char>(unsignedAt(imageByte)); }
    int wordAt(int imageByte) const { return unsignedAt(imageByte) << 8 | unsignedAt(imageByte + 1); }

private:
    const QByteArray &bytes_;
    int offset_;
};

int *effectTable(int mode)
{
    if (mode == EchoPlusEcho)
        return AllData::Effect1Values;
    if (mode == EchoPlusRev)
        return AllData::Effect2Values;
    return nullptr;
}

// Where a table of the model lies in the image.
int tableOffset(const int *table)
{
    return table == AllData::Effect1Values ? ImageLayout::Effect1Offset : ImageLayout::Effect2Offset;
}

// Whether the model keeps the value held at image bytes [at, at + width).
bool isKept(const QByteArray &kept, int at, int width)
{
    for (int i = at; i < at + width; ++i) {
        if (i < kept.size() && kept.at(i) != 0)
            return true;
    }
    return false;
}

// One message sets a band's frequency, Q and gain together, so a band is
// kept whole when any of the three is.
bool isBandKept(const QByteArray &kept, int channel, int band)
{
    for (const Field &f : kFields) {
        if (f.channel != channel || band >= f.count)
            continue;
        if ((f.kind == Kind::Gains || f.kind == Kind::Qs) && isKept(kept, f.offset + band, 1))
            return true;
        if (f.kind == Kind::Freqs && isKept(kept, f.offset + 2 * band, 2))
            return true;
    }
    return false;
}

void readField(const Field &f, const Source &src, ImageLayout::Reading reading,
               const QByteArray &kept)
{
    EqChannelRecord &rec = AllData::EqChannels[f.channel];
    const auto single = [&](int at) {
        return reading.signedBytes ? src.signedAt(at) : src.unsignedAt(at);
    };
    const auto read = [&](int at, int width) { return !isKept(kept, at, width); };
    const auto readBand = [&](int band) { return !isBandKept(kept, f.channel, band); };
    switch (f.kind) {
    case Kind::Gains:
        for (int b = 0; b < f.count; ++b) {
            if (readBand(b))
                rec.gain[b] = static_cast<float>(AllData::gainFromByte(src.unsignedAt(f.offset + b)));
        }
        break;
    case Kind::Qs:
        for (int b = 0; b < f.count; ++b) {
            if (readBand(b))
                rec.q[b] = static_cast<float>(src.unsignedAt(f.offset + b)) / 10.0f;
        }
        break;
    case Kind::Freqs:
        for (int b = 0; b < f.count; ++b) {
            if (readBand(b))
                rec.freq[b] = static_cast<float>(AllData::freqFromIndex(src.wordAt(f.offset + 2 * b)));
        }
        break;
    case Kind::Byte:
    case Kind::Mode:
        if (read(f.offset, 1))
            *f.value = single(f.offset);
        break;
    case Kind::IndexByte:
        if (read(f.offset, 1))
            *f.value = src.unsignedAt(f.offset);
        break;
    case Kind::Word:
        if (read(f.offset, 2))
            *f.value = src.wordAt(f.offset);
        break;
    case Kind::Effect1:
    case Kind::Effect2: {
        int *table = f.kind == Kind::Effect1 ? AllData::Effect1Values : AllData::Effect2Values;
        if (reading.effectTableOfMode) {
            // Only the first table's bytes are carried, for the mode's table.
            table = f.kind == Kind::Effect1 ? effectTable(AllData::EffectMode) : nullptr;
        }
        if (table) {
            // Kept or not by where the table itself lies in the image.
            const int at = tableOffset(table);
            for (int i = 0; i < f.count; ++i) {
                if (read(at + i, 1))
                    table[i] = single(f.offset + i);
            }
        }
        break;
    }
    }
}

int fieldEnd(const Field &f)
{
    switch (f.kind) {
    case Kind::Freqs:
        return f.offset + 2 * f.count;
    case Kind::Word:
        return f.offset + 2;
    default:
        return f.offset + f.count;
    }
}

// Marks image bytes [at, at + width).
void mark(QByteArray &marks, int at, int width)
{
    for (int i = at; i < at + width && i < marks.size(); ++i)
        marks[i] = 1;
}

// Marks a band of a channel at its gain byte: a band is kept whole when any
// of its three values is.
void markBand(QByteArray &marks, int channel, int band)
{
    for (const Field &f : kFields) {
        if (f.kind == Kind::Gains && f.channel == channel && band >= 0 && band < f.count)
            mark(marks, f.offset + band, 1);
    }
}

int fieldWidth(const Field &f)
{
    return f.kind == Kind::Word ? 2 : 1;
}

} // namespace

QByteArray ImageLayout::build()
{
    QByteArray image(Size, '\0');
    const auto put = [&image](int at, int v) { image[at] = static_cast<char>(v & 0xFF); };
    for (const Field &f : kFields) {
        const EqChannelRecord &rec = AllData::EqChannels[f.channel];
        switch (f.kind) {
        case Kind::Gains:
            for (int b = 0; b < f.count; ++b)
                put(f.offset + b, AllData::gainToByte(static_cast<int>(rec.gain[b])));
            break;
        case Kind::Qs:
            for (int b = 0; b < f.count; ++b)
                put(f.offset + b, AllData::qToByte(rec.q[b]));
            break;
        case Kind::Freqs:
            for (int b = 0; b < f.count; ++b) {
                const int index = AllData::indexFromFreq(static_cast<int>(rec.freq[b]));
                put(f.offset + 2 * b, index >> 8);
                put(f.offset + 2 * b + 1, index);
            }
            break;
        case Kind::Byte:
        case Kind::IndexByte:
        case Kind::Mode:
            put(f.offset, *f.value);
            break;
        case Kind::Word:
            put(f.offset, *f.value >> 8);
            put(f.offset + 1, *f.value);
            break;
        case Kind::Effect1:
        case Kind::Effect2: {
            const int *table = f.kind == Kind::Effect1 ? AllData::Effect1Values : AllData::Effect2Values;
            for (int i = 0; i < f.count; ++i)
                put(f.offset + i, table[i]);
            break;
        }
        }
    }
    return image;
}

void ImageLayout::read(const QByteArray &source, int sourceOffset, int first, int end,
                       Reading reading, const QByteArray &kept)
{
    const Source src(source, sourceOffset);
    const auto inRange = [first, end](const Field &f) {
        return f.offset >= first && fieldEnd(f) <= end;
    };
    // The mode comes first: where only one effect table is carried, the
    // mode decides which table it is.
    for (const Field &f : kFields) {
        if (f.kind == Kind::Mode && inRange(f))
            readField(f, src, reading, kept);
    }
    for (const Field &f : kFields) {
        if (f.kind != Kind::Mode && inRange(f))
            readField(f, src, reading, kept);
    }
}

void ImageLayout::readEffectTable(const QByteArray &source, int sourceOffset, int programme,
                                  const QByteArray &kept)
{
    int *table = effectTable(programme);
    if (!table)
        return;
    const Source src(source, sourceOffset);
    const int at = tableOffset(table);
    for (int i = 0; i < EffectTableSize; ++i) {
        if (!isKept(kept, at + i, 1))
            table[i] = src.unsignedAt(i);
    }
}

QByteArray ImageLayout::changedSince(const QByteArray &before)
{
    if (before.isEmpty())
        return QByteArray();
    const QByteArray now = build();
    QByteArray changed(Size, '\0');
    for (int i = 0; i < Size; ++i) {
        if (i >= before.size() || before.at(i) != now.at(i))
            changed[i] = 1;
    }
    return changed;
}

void ImageLayout::markSetBy(const QByteArray &flag, const QByteArray &frame, QByteArray &marks)
{
    if (marks.size() < Size)
        marks.append(QByteArray(Size - marks.size(), '\0'));
    if (flag.size() != 4)
        return;
    if (flag == AllData::makeFlag(0, ImageLoad, -1, -1)) {
        mark(marks, 0, Size);
        return;
    }
    const int group = static_cast<unsigned char>(flag.at(2));
    const int item = static_cast<unsigned char>(flag.at(3));
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const EqAddress address = EqAddress::of(channel);
        if (group != address.group)
            continue;
        if (item == address.resetItem) {
            for (int band = 0; band < MaxBands; ++band)
                markBand(marks, channel, band);
        } else if (item == EqAddress::BandItem && frame.size() > AllData::FrameBodyOffset + 2) {
            markBand(marks, channel, static_cast<unsigned char>(frame.at(AllData::FrameBodyOffset + 2)));
        }
    }
    for (const Field &f : kFields) {
        if (f.items > 0 && group == f.group && item >= f.item && item < f.item + f.items)
            mark(marks, f.offset + (item - f.item) * fieldWidth(f), fieldWidth(f));
    }
}

bool ImageLayout::holdsValidBands(const QByteArray &image)
{
    if (image.size() < Size)
        return false;
    const Source src(image, 0);
    for (const Field &f : kFields) {
        // Music and microphone carry ten bands and use seven: what a device
        // keeps in the others is never shown, drawn or sent on its own, and a
        // file saved from that device must load again.
        const int inUse = f.kind == Kind::Qs || f.kind == Kind::Freqs
            ? qBound(0, AllData::EqChannels[f.channel].bandCount, f.count)
            : 0;
        for (int b = 0; b < inUse; ++b) {
            if (f.kind == Kind::Qs && src.unsignedAt(f.offset + b) == 0)
                return false;
            if (f.kind == Kind::Freqs && src.wordAt(f.offset + 2 * b) > MaxFreqIndex)
                return false;
        }
    }
    return true;
}
