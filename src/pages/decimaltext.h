#pragma once

#include <QString>
#include <QtGlobal>

// A typed decimal number read exactly as it is written, never through a
// binary float: as binary, 4.29 is a shade under 4.29, and a hundredth
// count taken from it comes out one short (28 instead of 29).
//
// The text reads as the C locale reads a number: blanks around it, an
// optional sign, digits with at most one point as the decimal separator and
// an optional exponent ("1.05e1"). No group separators, no NaN, no infinity.
class DecimalText
{
public:
    // The number times 10^places, truncated toward zero, in *scaled; whether
    // truncating dropped anything other than zeros in *cut. A magnitude too
    // large for 15 digits is held at ±(10^15 − 1) with *cut set. False, and
    // nothing written, when the text is no number.
    static bool scaled(const QString &text, int places, qint64 *scaled, bool *cut);
};
