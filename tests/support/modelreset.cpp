/*
 * Writes a fixed start value into each listed AllData static. It then puts every equaliser record
 * back to its default and calls AllData::init(), which sets up the rest of the start state.
 */
#include "modelreset.h"

#include "alldata.h"

#include <algorithm>

void ModelReset::resetAll()
{
    // Most start values are zero. The exceptions are key 5, input 1, low cuts and high pass 10,
    // maximum volumes 80, low pass and panel lock 255, mode 1 and the fourth system value 1.
    AllData::MusicVolume = 0;
    AllData::MusicOutLimit = 0;
    AllData::MusicExciter = 0;
    AllData::MusicKey = 5;
    AllData::MusicInput = 1;
    AllData::MicVolume = 0;
    AllData::MicLowCut = 10;
    AllData::MicFeedback = 0;
    AllData::MicHCurve = 0;
    AllData::EffectVolume = 0;
    AllData::ReverbLowCut = 0;
    AllData::ReverbHighCut = 0;
    AllData::EchoLowCut = 0;
    AllData::EchoHighCut = 0;
    AllData::EffectMode = 0;
    // The effect arrays are zeroed whole, whatever their length.
    std::fill(std::begin(AllData::Effect1Values), std::end(AllData::Effect1Values), 0);
    std::fill(std::begin(AllData::Effect2Values), std::end(AllData::Effect2Values), 0);
    AllData::CentreMusicVolume = 0;
    AllData::CentreMicVolume = 0;
    AllData::CentreEffectIn = 0;
    AllData::SubHighPass = 10;
    AllData::SubLowPass = 255;
    AllData::SubMicOnVolume = 0;
    AllData::SubVolume = 0;
    AllData::SubInvert = 0;
    AllData::MusicPowerOnVolume = 0;
    AllData::MusicMaxVolume = 80;
    AllData::MicPowerOnVolume = 0;
    AllData::MicMaxVolume = 80;
    AllData::EffectPowerOnVolume = 0;
    AllData::EffectMaxVolume = 80;
    AllData::Mute = 0;
    AllData::PanelLock = 255;
    AllData::CurrentMode = 1;
    AllData::SystemValue1 = 0;
    AllData::SystemValue2 = 0;
    AllData::SystemValue3 = 0;
    AllData::SystemValue4 = 1;
    AllData::SystemValue5 = 0;
    AllData::SystemValue6 = 0;

    AllData::CurrentChannel = 0;
    AllData::Language = 0;
    // Cleared so that no test begins with a command or factory reset still marked pending.
    AllData::CommandPending = false;
    AllData::FactoryResetPending = false;
    AllData::WindowState = 3;
    AllData::MainFormCount = 0;
    // The chart pointers are only set to null; nothing they pointed to is deleted here.
    std::fill(std::begin(AllData::Charts), std::end(AllData::Charts), nullptr);
    AllData::ImageBuffer.clear();
    // Tests talk to loopback only, never to the device's own address.
    AllData::DeviceIp = QStringLiteral("127.0.0.1");
    AllData::DevicePort = QStringLiteral("8080");

    // The records' start-up values are what init() gives them.
    for (EqChannelRecord &rec : AllData::EqChannels)
        rec = EqChannelRecord{};
    // Runs last so that it starts from the defaulted records; it needs the GUI application object.
    AllData::init();
}
