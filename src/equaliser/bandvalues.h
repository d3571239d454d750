#pragma once

#include <QString>

// The band table's arithmetic, as pure functions: reading typed band values,
// their display texts, the gain slider's scale and the steps of the wheel
// and arrow keys. Gains are in tenths of a dB, as the model keeps them.
//
// Every function takes whatever a record may hold (a device or a file can
// deliver a Q of 0, a frequency far beyond 20000 Hz or a gain past ±12 dB)
// and still gives a value in range.
class BandValues
{
public:
    static constexpr int MinFreq = 20;
    static constexpr int MaxFreq = 20000;
    static constexpr float MinQ = 0.3f;
    static constexpr float MaxQ = 15.0f;
    static constexpr int MinGain = -120;
    static constexpr int MaxGain = 120;
    // One step of the gain slider, 0.2 dB.
    static constexpr int GainStep = 2;

    // Typed values, read as the decimal numbers written, in any locale; a
    // trailing unit ("Hz", "dB") may be written in any letter case. False,
    // and nothing written, when the text is no number.
    // Rounded to whole Hz and clamped to 20..20000.
    static bool typedFreq(const QString &text, int *hz);
    // Clamped to 0.3..15.
    static bool typedQ(const QString &text, float *q);
    // Rounded to tenths of a dB and clamped to -12.0..+12.0 dB.
    static bool typedGain(const QString &text, int *tenths);

    // How the fields show a value: "1000Hz", "1.5", "-3.5dB".
    static QString freqText(float hz);
    static QString qText(float q);
    static QString gainText(float tenths);

    // Slider value v stands for 2v − 120 tenths, 0..120 for ±12 dB; a gain
    // puts the slider at the step at or below it.
    static int sliderValue(float tenths);
    static int sliderTenths(int value);

    // A frequency truncated to whole Hz, held within what an int can carry.
    static int wholeHz(float hz);

    // One step up or down: the next point of the device's frequency scale,
    // 0.1 of Q (rounded to one decimal), or one slider step of gain; each
    // clamped to its range.
    static int freqStep(float hz, bool up);
    static float qStep(float q, bool up);
    static int gainStep(float tenths, bool up);
};
