#pragma once

// Body layout selector for AllData::makeFrame; the value doubles as the
// marker kind passed to AllData::makeFlag.
enum FrameType {
    ByteValue = 19,
    WordValue = 20,
    EqBand = 3,
    EffectModeSelect = 23,
    ModeRecall = 24,
    FactoryReset = 21,
    ImageLoad = 16,
    LinkControl = -1,
    BlockRead = -2,
};
