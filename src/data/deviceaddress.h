/*
 * Numbers the device's parameter addresses. Each DeviceGroup value is the group byte of a frame or
 * marker, and each per-group enum gives the item bytes within that group. The frame builders, the
 * image layout and EqAddress all use these numbers, and every channel's equaliser bands share item
 * 1 of their group.
 */
#pragma once

// A device parameter is addressed by (group, item).
enum DeviceGroup {
    GroupLink = 1,
    GroupMusic = 2,
    GroupMic = 3,
    GroupEffect = 4,
    GroupCentre = 6,
    GroupSub = 7,
    GroupSystem = 8,
    GroupMode = 9,
};

enum MusicItem {
    MusicItemEqBand = 1,
    MusicItemOutLimit = 2,
    MusicItemExciter = 3,
    MusicItemEqReset = 4,
    MusicItemEqBypass = 5,
    MusicItemVolume = 6,
};

enum MicItem {
    MicItemEqBand = 1,
    MicItemLowCut = 2,
    MicItemFeedback = 3,
    MicItemHCurve = 4,
    MicItemEqReset = 5,
    MicItemEqBypass = 6,
    MicItemVolume = 7,
};

enum EffectItem {
    EffectItemEqBand = 1,
    EffectItemReverbLowCut = 2,
    EffectItemReverbHighCut = 3,
    EffectItemEchoLowCut = 4,
    EffectItemEchoHighCut = 5,
    EffectItemEcho1First = 6,  // items 6..13, the first echo/reverb panel
    EffectItemEcho2First = 14, // items 14..23, the second panel
    EffectItemEqReset = 24,
    EffectItemEqBypass = 25,
    EffectItemVolume = 26,
    EffectItemMode = 27,
};

enum CentreItem {
    CentreItemEqBand = 1,
    CentreItemMusicVolume = 2,
    CentreItemMicVolume = 3,
    CentreItemEffectIn = 4,
    CentreItemEqReset = 5,
    CentreItemEqBypass = 6,
};

enum SubItem {
    SubItemEqBand = 1,
    SubItemHighPass = 2,
    SubItemLowPass = 3,
    SubItemMicOnVolume = 4,
    SubItemVolume = 5,
    SubItemInvert = 6,
    SubItemEqReset = 7,
    SubItemEqBypass = 8,
};

enum SystemItem {
    SystemItemMusicPowerOnVolume = 1,
    SystemItemMusicMaxVolume = 2,
    SystemItemMicPowerOnVolume = 3,
    SystemItemMicMaxVolume = 4,
    SystemItemEffectPowerOnVolume = 5,
    SystemItemEffectMaxVolume = 6,
    // The key, input, mute and lock items are numbered apart from the six volume items above them.
    SystemItemMusicKey = 10,
    SystemItemMusicInput = 11,
    SystemItemMute = 12,
    SystemItemPanelLock = 13,
    // 255 is also the last byte of the factory-reset marker, 35 82 08 FF.
    SystemItemFactoryReset = 255,
};

// Values of AllData::EffectMode: which echo/reverb programme is active.
enum EffectModeKind {
    // Each programme has its own table. EchoPlusEcho uses AllData::Effect1Values and EchoPlusRev
    // uses Effect2Values; any other value has no table in the image layout.
    EchoPlusEcho = 0,
    EchoPlusRev = 4,
};
