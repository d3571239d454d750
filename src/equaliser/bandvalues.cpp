#include "bandvalues.h"

#include "decimaltext.h"
#include "frequencyscale.h"

#include <QtGlobal>

#include <cmath>

namespace {

// The text without its unit as a whole number of 10^-places, rounded half
// away from zero: read exactly to one more place, then rounded.
bool roundedScaled(QString text, const QString &unit, int places, qint64 *value)
{
    text = text.trimmed();
    if (!unit.isEmpty() && text.right(unit.size()).compare(unit, Qt::CaseInsensitive) == 0)
        text.chop(unit.size());
    qint64 finer = 0;
    bool cut = false;
    if (!DecimalText::scaled(text, places + 1, &finer, &cut))
        return false;
    *value = (finer + (finer < 0 ? -5 : 5)) / 10;
    return true;
}

} // namespace

bool BandValues::typedFreq(const QString &text, int *hz)
{
    qint64 value = 0;
    if (!roundedScaled(text, QStringLiteral("Hz"), 0, &value))
        return false;
    *hz = int(qBound<qint64>(MinFreq, value, MaxFreq));
    return true;
}

bool BandValues::typedQ(const QString &text, float *q)
{
    // Ten-thousandths: finer than a float Q in this range can tell apart.
    constexpr int Places = 4;
    qint64 value = 0;
    if (!roundedScaled(text, QString(), Places, &value))
        return false;
    *q = qBound(MinQ, float(double(value) / 1e4), MaxQ);
    return true;
}

bool BandValues::typedGain(const QString &text, int *tenths)
{
    qint64 value = 0;
    if (!roundedScaled(text, QStringLiteral("dB"), 1, &value))
        return false;
    *tenths = int(qBound<qint64>(MinGain, value, MaxGain));
    return true;
}

QString BandValues::freqText(float hz)
{
    return QString::number(double(hz), 'g', 6) + QStringLiteral("Hz");
}

QString BandValues::qText(float q)
{
    return QString::number(double(q), 'g', 6);
}

QString BandValues::gainText(float tenths)
{
    return QString::number(double(tenths) / 10, 'f', 1) + QStringLiteral("dB");
}

int BandValues::sliderValue(float tenths)
{
    const double v = (double(tenths) - MinGain) * 0.5;
    if (!(v > 0)) // also a gain that is no number
        return 0;
    return v >= MaxGain - MinGain ? (MaxGain - MinGain) / 2 : int(v);
}

int BandValues::sliderTenths(int value)
{
    return 2 * value + MinGain;
}

int BandValues::wholeHz(float hz)
{
    // Far beyond the scale; a step from here lands on its top all the same.
    constexpr double Ceiling = 1e7;
    if (!(hz > 0)) // also a frequency that is no number
        return 0;
    return hz >= Ceiling ? int(Ceiling) : int(hz);
}

int BandValues::freqStep(float hz, bool up)
{
    const int index = FrequencyScale::indexFromFreq(wholeHz(hz)) + (up ? 1 : -1);
    return qBound(MinFreq, FrequencyScale::freqFromIndex(index), MaxFreq);
}

float BandValues::qStep(float q, bool up)
{
    float stepped = q + (up ? 0.1f : -0.1f);
    if (!(stepped <= MaxQ)) // also a Q that is no number
        stepped = std::isnan(stepped) ? MinQ : MaxQ;
    if (stepped < MinQ)
        stepped = MinQ;
    return QString::number(double(stepped), 'f', 1).toFloat();
}

int BandValues::gainStep(float tenths, bool up)
{
    const double held = std::isnan(tenths) ? 0 : qBound<double>(MinGain, tenths, MaxGain);
    const double stepped = held + (up ? GainStep : -GainStep);
    return int(qBound<double>(MinGain, stepped, MaxGain));
}
