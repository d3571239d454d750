/*
 * Works out what one reply chunk should do, starting from a copy of the snapshot taken before it.
 * The constructor picks the handler from the chunk's first bytes: a 0x35 first byte or a 0x82
 * second byte goes to acknowledgement(), otherwise a 0x10 first byte goes to block(), and any
 * other chunk changes nothing. acknowledgement() reads bytes 2 and 3 as kind and sub; block()
 * reads byte 1 as the block number. Blocks 1 to 4 each queue a read of the next block, so a full
 * download runs from block 1 to block 5, and block 5 ends it. chunksOf() splits a fuzz input into
 * the chunks fed to the constructor.
 */
#include "replyexpectation.h"

#include "alldata.h"
#include "imageexpectation.h"

namespace {

constexpr int ModeRecallLength = 175; // head and the image's first 171 bytes
constexpr int EffectRecallLength = 14; // head and ten table values

} // namespace

ReplyExpectation::ReplyExpectation(const ModelSnapshot &before, const QByteArray &chunk)
    : model(before)
    , chunk(chunk)
{
    // A 0x82 second byte alone is enough, whatever the first byte is.
    if (at(0) == 0x35 || at(1) == 0x82)
        acknowledgement(chunk);
    else if (at(0) == 0x10)
        block(chunk);
}

QList<QByteArray> ReplyExpectation::chunksOf(const uint8_t *data, size_t size)
{
    QList<QByteArray> chunks;
    const char *bytes = reinterpret_cast<const char *>(data);
    size_t i = 0;
    while (i < size) {
        // The length is clipped to what is left. For example, input {5, 'a', 'b'} gives length
        // min(5, 2) = 2, so one chunk "ab". A zero length byte gives an empty chunk and moves on
        // by one byte.
        const size_t length = qMin<size_t>(static_cast<unsigned char>(bytes[i]), size - i - 1);
        chunks << QByteArray(bytes + i + 1, int(length));
        i += 1 + length;
    }
    return chunks;
}

int ReplyExpectation::at(int i) const
{
    // Missing bytes read as 0, so a three-byte chunk {0x35, 0x82, 1} counts as kind 1, sub 0.
    return i < chunk.size() ? static_cast<unsigned char>(chunk[i]) : 0;
}

void ReplyExpectation::acknowledgement(const QByteArray &chunk)
{
    const int kind = at(2);
    const int sub = at(3);
    if (kind == 1 && sub == 0x7F) {
        // This starts the download chain that block() continues.
        sent << DeviceMessage::blockRead(1);
    } else if (kind == 1 && sub == 0x00) {
        model.commandPending = false;
        model.factoryResetPending = false;
        ++linkCloses;
    } else if (kind == 4 && sub == 27) {
        ++prompts; // done, or no response when the values are missing
        // A short reply still counts its prompt, but it only clears the command flag and writes no
        // values.
        if (chunk.size() < EffectRecallLength) {
            model.commandPending = false;
            return;
        }
        refreshes = true;
        const int mode = model.value(&AllData::EffectMode);
        // Only effect modes 0 and 4 have a table. In any other mode the reply refreshes the pages
        // without writing values. Bytes 4 to 13 go into the table as unsigned values.
        int *table = mode == 0 ? AllData::Effect1Values : mode == 4 ? AllData::Effect2Values : nullptr;
        for (int i = 0; table && i < 10; ++i)
            model.value(&table[i]) = at(4 + i);
    } else if (kind == 8 && sub == 0xFF) {
        model.factoryResetPending = true;
    } else if (kind == 9) {
        model.commandPending = false;
        if (chunk.size() < ModeRecallLength) {
            model.factoryResetPending = false;
            ++prompts;
            return;
        }
        // The offset argument is always 2 or 4 minus the range's first image index, so each
        // reply's image data starts at a fixed chunk byte (here byte 4).
        ImageExpectation::read(model, chunk, 4, 0, 171, ImageExpectation::From::Device);
        // During a factory reset the recall goes on with a block 5 read, which later clears both
        // flags; otherwise the pages refresh now.
        if (model.factoryResetPending)
            sent << DeviceMessage::blockRead(5);
        else
            refreshes = true;
        if (!model.factoryResetPending
            && (model.value(&AllData::Language) == 0 || model.value(&AllData::Language) == 1))
            ++prompts;
    } else if (kind == 18) {
        ++prompts;
    }
}

void ReplyExpectation::block(const QByteArray &chunk)
{
    const int k = at(1);
    switch (k) {
    case 1:
        ImageExpectation::read(model, chunk, 2, 0, 88, ImageExpectation::From::Device);
        break;
    case 2:
        ImageExpectation::read(model, chunk, 2 - 88, 88, 130, ImageExpectation::From::Device);
        break;
    case 3:
        ImageExpectation::read(model, chunk, 2 - 130, 130, 171, ImageExpectation::From::Device, true);
        break;
    case 4:
        break;
    case 5: {
        // These bytes are read as signed, so 255 becomes -1. PanelLock at byte 24 is read
        // unsigned.
        const auto s = [this](int i) { return static_cast<signed char>(at(i)); };
        int *const inOrder[] = {
            &AllData::MusicVolume,  &AllData::MusicMaxVolume,  &AllData::MusicPowerOnVolume,
            &AllData::MicVolume,    &AllData::MicMaxVolume,    &AllData::MicPowerOnVolume,
            &AllData::EffectVolume, &AllData::EffectMaxVolume, &AllData::EffectPowerOnVolume,
            &AllData::CurrentMode,  &AllData::SystemValue1,    &AllData::SystemValue2,
            &AllData::SystemValue3, &AllData::SystemValue4,    &AllData::SystemValue5,
            &AllData::SystemValue6, &AllData::Mute,            &AllData::MicFeedback,
            &AllData::MusicInput,   &AllData::MusicExciter,
        };
        // The 20 statics take bytes 2 to 21 in table order. Byte 22 is then every record's eqMode,
        // and byte 23 is MusicKey.
        int byte = 2;
        for (int *value : inOrder)
            model.value(value) = s(byte++);
        for (EqChannelRecord &rec : model.records)
            rec.eqMode = s(22);
        model.value(&AllData::MusicKey) = s(23);
        model.value(&AllData::PanelLock) = at(24);
        model.commandPending = false;
        model.factoryResetPending = false;
        refreshes = true;
        ++prompts; // the factory prompt or the connection prompt
        return;
    }
    default:
        return;
    }
    // Each of blocks 1 to 4 asks for the next one. For example, k = 3 queues blockRead(4).
    sent << DeviceMessage::blockRead(k + 1);
}
