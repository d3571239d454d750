/*
 * Builds wider values out of byte(), which yields 0 past the end, so a short input reads as if
 * padded with zeros.
 */
#include "fuzzinput.h"

#include <cstring>

int FuzzInput::word()
{
    // Read into its own variable so the low byte is surely taken first; bytes FF FF give -1.
    const int low = byte();
    return int16_t(low | byte() << 8);
}

qint32 FuzzInput::int32()
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(byte()) << (8 * i);
    return qint32(v);
}

float FuzzInput::real()
{
    const qint32 bits = int32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QByteArray FuzzInput::bytes(int n)
{
    const size_t left = size - qMin(at, size);
    const int taken = int(qMin<size_t>(size_t(qMax(n, 0)), left));
    const QByteArray out(reinterpret_cast<const char *>(data) + at, taken);
    at += size_t(taken);
    return out;
}
