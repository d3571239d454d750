#include "decimaltext.h"

#include <QRegularExpression>

namespace {

constexpr int MaxDigits = 15;
// Past this the value is held anyway; it keeps the shifts small.
constexpr int MaxShift = 64;

} // namespace

bool DecimalText::scaled(const QString &text, int places, qint64 *scaled, bool *cut)
{
    static const QRegularExpression number(QStringLiteral(
        "^\\s*([+-]?)([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0)
        return false;

    // The digits as one integer, and where the point goes after scaling.
    QString digits = m.captured(2) + m.captured(3);
    qint64 shift = places - m.capturedLength(3);
    if (m.capturedLength(4) > 0) {
        // An exponent of more than a few digits only pushes the shift past
        // either bound; its exact size then no longer matters.
        const QString exponent = m.captured(4);
        bool fits = false;
        const int e = exponent.length() <= 6 ? exponent.toInt(&fits) : 0;
        shift += fits ? e : (exponent.startsWith(QLatin1Char('-')) ? -MaxShift - digits.length() : MaxShift);
    }
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);

    bool dropped = false;
    if (shift < 0) {
        const int keep = qMax<qint64>(0, digits.length() + shift);
        for (const QChar c : digits.midRef(keep))
            dropped = dropped || c != QLatin1Char('0');
        digits.truncate(keep);
    } else if (!digits.isEmpty()) {
        digits.append(QString(int(qMin<qint64>(shift, MaxShift)), QLatin1Char('0')));
    }

    qint64 magnitude = 0;
    if (digits.length() > MaxDigits) {
        magnitude = 999999999999999LL;
        dropped = true;
    } else if (!digits.isEmpty()) {
        magnitude = digits.toLongLong();
    }
    *scaled = m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
    *cut = dropped;
    return true;
}
