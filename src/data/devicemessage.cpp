/*
 * Builds each device message as a marker and frame pair from AllData::makeFlag and makeFrame, and
 * reads back the head of a frame built here. Most markers are makeFlag(1, kind, group, item);
 * factory reset, image load and block read pass other arguments. headOf takes the length byte and
 * the first three body bytes at FrameBodyOffset, so both readers depend on makeFrame's layout.
 */
#include "devicemessage.h"

#include "alldata.h"
#include "deviceaddress.h"
#include "eqaddress.h"
#include "frametype.h"

namespace {

constexpr int LinkOpenItem = 127;
constexpr int LinkCloseItem = 0;
constexpr int ModeRecallValue = 1;

} // namespace

DeviceMessage DeviceMessage::byteValue(int group, int item, int value)
{
    return {AllData::makeFlag(1, ByteValue, group, item),
            AllData::makeFrame(ByteValue, group, item, static_cast<float>(value))};
}

// Word frames use the WordValue body but share the ByteValue marker, so a 16-bit parameter
// completes on the same 35 82 group item reply as a one-byte one.
DeviceMessage DeviceMessage::wordValue(int group, int item, int value)
{
    return {AllData::makeFlag(1, ByteValue, group, item),
            AllData::makeFrame(WordValue, group, item, static_cast<float>(value))};
}

DeviceMessage DeviceMessage::eqBand(int group, int band, float q, float gainTenths, int freqHz)
{
    // The marker carries BandItem rather than the band, so any band reply in the group completes
    // it; the band itself goes in the frame's item slot.
    return {AllData::makeFlag(1, ByteValue, group, EqAddress::BandItem),
            AllData::makeFrame(EqBand, group, band, q, gainTenths, freqHz)};
}

DeviceMessage DeviceMessage::effectModeSelect(int mode)
{
    // Here makeFrame gets item 27 in the group slot and the programme in the item slot;
    // effectModeChosen reads the resulting body as 04, 27, programme.
    return {AllData::makeFlag(1, EffectModeSelect, GroupEffect, EffectItemMode),
            AllData::makeFrame(EffectModeSelect, EffectItemMode, mode, 0)};
}

DeviceMessage DeviceMessage::modeRecall(int mode)
{
    return {AllData::makeFlag(1, ModeRecall, GroupMode, mode),
            AllData::makeFrame(ModeRecall, GroupMode, mode, ModeRecallValue)};
}

DeviceMessage DeviceMessage::factoryReset()
{
    return {AllData::makeFlag(GroupSystem, FactoryReset, -1, -1),
            AllData::makeFrame(FactoryReset, GroupSystem, SystemItemFactoryReset, -1)};
}

DeviceMessage DeviceMessage::imageLoad()
{
    return {AllData::makeFlag(0, ImageLoad, -1, -1), AllData::makeFrame(ImageLoad, -1, -1, -1)};
}

DeviceMessage DeviceMessage::linkOpen()
{
    return {AllData::makeFlag(1, LinkControl, LinkOpenItem, -1),
            AllData::makeFrame(LinkControl, GroupLink, LinkOpenItem, 0)};
}

DeviceMessage DeviceMessage::linkClose()
{
    return {AllData::makeFlag(1, LinkControl, LinkCloseItem, -1),
            AllData::makeFrame(LinkControl, GroupLink, LinkCloseItem, 0)};
}

namespace {

// A frame's length byte and the first three bytes of its body, or -1 each
// where the frame is too short to hold them.
struct FrameHead {
    int length = -1;
    int first = -1;
    int second = -1;
    int third = -1;
};

FrameHead headOf(const QByteArray &frame)
{
    const auto at = [&frame](int i) {
        // Bytes past the end read as -1, so a short frame fails every comparison below instead of
        // being read out of range.
        return i < frame.size() ? static_cast<unsigned char>(frame.at(i)) : -1;
    };
    // The length byte sits just before the body, at offset 6.
    const int body = AllData::FrameBodyOffset;
    return {at(body - 1), at(body), at(body + 1), at(body + 2)};
}

} // namespace

int DeviceMessage::effectModeChosen(const QByteArray &frame)
{
    // Body: 04, item 27, the programme, checksum.
    const FrameHead head = headOf(frame);
    // Example: a frame with length 4 and body 04 1B 04 yields programme 4, EchoPlusRev.
    if (head.length == 4 && head.first == GroupEffect && head.second == EffectItemMode)
        return head.third;
    return -1;
}

bool DeviceMessage::isModeRecall(const QByteArray &frame)
{
    // Body: group 9, the mode, 10, 01, 08.
    const FrameHead head = headOf(frame);
    // Only the length and group are checked; any mode byte is accepted.
    return head.length == 5 && head.first == GroupMode;
}

DeviceMessage DeviceMessage::blockRead(int block)
{
    return {AllData::makeFlag(block, BlockRead, -1, -1), AllData::makeFrame(BlockRead, block, -1, 0)};
}
