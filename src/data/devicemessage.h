#pragma once

#include <QByteArray>

// One message for the device: the reply marker that completes it and the
// frame itself, handed to the link as a pair (marker first). Each builder
// names a message once and takes both halves from AllData::makeFlag and
// AllData::makeFrame, so no sender pairs them by hand.
struct DeviceMessage {
    QByteArray flag;
    QByteArray frame;

    // A one-byte parameter (group, item); marker 35 82 group item.
    static DeviceMessage byteValue(int group, int item, int value);
    // A 16-bit parameter, high byte first; marker 35 82 group item.
    static DeviceMessage wordValue(int group, int item, int value);
    // One band of a channel's equaliser (band 0..30, gain in tenths of a
    // dB, frequency in Hz); every band of a channel has the marker
    // 35 82 group 01.
    static DeviceMessage eqBand(int group, int band, float q, float gainTenths, int freqHz);
    // Chooses the effect programme (EffectModeKind); marker 35 82 04 1B.
    static DeviceMessage effectModeSelect(int mode);
    // Recalls a stored mode; marker 35 82 09 mode.
    static DeviceMessage modeRecall(int mode);
    // Marker 35 82 08 FF.
    static DeviceMessage factoryReset();
    // Pushes AllData::ImageBuffer as it is now; marker 35 82 13 D5.
    static DeviceMessage imageLoad();
    // Marker 35 82 01 7F.
    static DeviceMessage linkOpen();
    // Marker 35 82 01 00.
    static DeviceMessage linkClose();
    // Requests download block 1..5; the marker is the block's head and its
    // length.
    static DeviceMessage blockRead(int block);

    // Read back from a frame built here: the programme an effect-programme
    // choice chooses, or -1 for any other frame; and whether it recalls a
    // stored mode. Both ask for an answer that carries values.
    static int effectModeChosen(const QByteArray &frame);
    static bool isModeRecall(const QByteArray &frame);
};
