#include "devicereply.h"

#include "alldata.h"
#include "imagelayout.h"
#include "paneldebug.h"
#include "replylength.h"


namespace {

// Replies are used as they arrive: a byte past the end of the chunk reads
// as 0.
int unsignedAt(const QByteArray &chunk, int i)
{
    return i >= 0 && i < chunk.size() ? static_cast<unsigned char>(chunk.at(i)) : 0;
}

int signedAt(const QByteArray &chunk, int i)
{
    return static_cast<signed char>(unsignedAt(chunk, i));
}

// Where each block's data sits in the parameter image: block k carries
// image bytes [first, end) from its byte 2 on.
struct BlockSpan {
    int first;
    int end;
};
constexpr BlockSpan kBlockSpans[] = {{0, 88}, {88, 130}, {130, 171}};

} // namespace

DeviceReply::Outcome DeviceReply::apply(const QByteArray &chunk, const QByteArray &kept,
                                        int programme)
{
    if (unsignedAt(chunk, 0) == 0x35 || unsignedAt(chunk, 1) == 0x82)
        return applyAcknowledgement(chunk, kept, programme);
    if (unsignedAt(chunk, 0) == 0x10)
        return applyBlock(chunk, kept);
    return {};
}

DeviceReply::Outcome DeviceReply::applyAcknowledgement(const QByteArray &chunk,
                                                       const QByteArray &kept, int programme)
{
    const int sub = unsignedAt(chunk, 3);
    switch (unsignedAt(chunk, 2)) {
    case ReplyLink:
        if (sub == 0x7F)
            return {RequestBlock, BlockFirst};
        if (sub == 0x00) {
            AllData::CommandPending = false;
            // A reset broken off here must not turn the next connect into a
            // factory-reset completion.
            AllData::FactoryResetPending = false;
            return {LinkClosed};
        }
        return {};

    case ReplyEffectMode: {
        if (sub != 27)
            return {};
        // The ten table bytes from byte 4 on.
        if (chunk.size() < ReplyLength::EffectMode) {
            // The link waits for the whole reply; a short one keeps the values we have.
            AllData::CommandPending = false;
            return {NoResponse, 0, true};
        }
        // The table of the programme asked for: the user may have chosen
        // another one since, whose own answer follows.
        if (programme == CurrentProgramme)
            programme = AllData::EffectMode;
        ImageLayout::readEffectTable(chunk, 4, programme, kept);
        return {EffectModeRecalled, 0, true};
    }

    case ReplyFactoryReset:
        if (sub != 0xFF)
            return {};
        AllData::FactoryResetPending = true;
        return {FactoryResetStarted};

    case ReplyModeRecall:
        // The image's first 171 bytes from byte 4 on.
        if (chunk.size() < ReplyLength::ModeRecall) {
            AllData::CommandPending = false;
            AllData::FactoryResetPending = false;
            return {NoResponse, 0, true};
        }
        ImageLayout::read(chunk, 4, 0, 171,
                          ImageLayout::Reading{true, false}, kept);
        AllData::CommandPending = false;
        if (AllData::FactoryResetPending)
            return {RequestBlock, BlockLast, true};
        return {ModeRecalled, 0, true};

    case ReplyModeStored:
        return {ModeStored};

    default:
        return {};
    }
}

DeviceReply::Outcome DeviceReply::applyBlock(const QByteArray &chunk, const QByteArray &kept)
{
    const int block = unsignedAt(chunk, 1);
    switch (block) {
    case 1:
    case 2:
        ImageLayout::read(chunk, 2 - kBlockSpans[block - 1].first, kBlockSpans[block - 1].first,
                          kBlockSpans[block - 1].end,
                          ImageLayout::Reading{true, false}, kept);
        if (block == 1)
            qCDebug(panelDebug, "get data :    %d", AllData::SubLowPass);
        return {RequestBlock, block + 1, true};
    case 3:
        // Block 3 carries one effect table, the one of the mode it carries.
        ImageLayout::read(chunk, 2 - kBlockSpans[2].first, kBlockSpans[2].first,
                          kBlockSpans[2].end,
                          ImageLayout::Reading{true, true}, kept);
        return {RequestBlock, 4, true};
    case 4:
        // The image's tail holds nothing the model keeps.
        return {RequestBlock, 5, true};
    case 5:
        applyBlock5(chunk);
        AllData::CommandPending = false;
        if (AllData::FactoryResetPending) {
            AllData::FactoryResetPending = false;
            return {FactoryRestored, 0, true};
        }
        return {DownloadComplete, 0, true};
    default:
        return {};
    }
}

void DeviceReply::applyBlock5(const QByteArray &chunk)
{
    const auto at = [&chunk](int i) { return signedAt(chunk, i); };
    AllData::MusicVolume = at(2);
    AllData::MusicMaxVolume = at(3);
    AllData::MusicPowerOnVolume = at(4);
    AllData::MicVolume = at(5);
    AllData::MicMaxVolume = at(6);
    AllData::MicPowerOnVolume = at(7);
    AllData::EffectVolume = at(8);
    AllData::EffectMaxVolume = at(9);
    AllData::EffectPowerOnVolume = at(10);
    AllData::CurrentMode = at(11);
    AllData::SystemValue1 = at(12);
    AllData::SystemValue2 = at(13);
    AllData::SystemValue3 = at(14);
    AllData::SystemValue4 = at(15);
    AllData::SystemValue5 = at(16);
    AllData::SystemValue6 = at(17);
    AllData::Mute = at(18);
    AllData::MicFeedback = at(19);
    AllData::MusicInput = at(20);
    AllData::MusicExciter = at(21);
    for (EqChannelRecord &rec : AllData::EqChannels)
        rec.eqMode = at(22);
    AllData::MusicKey = at(23);
    AllData::PanelLock = unsignedAt(chunk, 24);
}
