#pragma once

// The device's 16-bit frequency index: 0..2855 stands for 20..20000 Hz,
// piecewise linear with breakpoints at 150, 500, 1400 and 4000 Hz. Pure
// arithmetic, kept apart from the model so that a control can step along
// the scale without pulling in the whole model.
class FrequencyScale
{
public:
    static int freqFromIndex(int index);
    static int indexFromFreq(int hz);
};
