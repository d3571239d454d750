#pragma once

#include "deviceaddress.h"
#include "eqchannelrecord.h"

// Where one channel's equaliser lives on the device: the group its band
// frames go to (every band of a channel under item 1) and the items that
// reset and bypass the whole equaliser.
struct EqAddress {
    int group;
    int resetItem;
    int bypassItem;

    // Every band frame of a channel goes to this item of its group.
    static constexpr int BandItem = 1;

    // The channel's address; channel is a ChannelIndex 0..4.
    static constexpr EqAddress of(int channel)
    {
        constexpr EqAddress table[ChannelCount] = {
            {GroupMusic, MusicItemEqReset, MusicItemEqBypass},
            {GroupMic, MicItemEqReset, MicItemEqBypass},
            {GroupEffect, EffectItemEqReset, EffectItemEqBypass},
            {GroupCentre, CentreItemEqReset, CentreItemEqBypass},
            {GroupSub, SubItemEqReset, SubItemEqBypass},
        };
        return table[channel];
    }
};
