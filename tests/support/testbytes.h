#pragma once

#include <QByteArray>
#include <QList>

#include <initializer_list>

// Bytes written out by hand in tests, in the forms the device speaks.

// "A5 01 ff" style hexadecimal text as bytes.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A framed message: the start byte and the identifier, then the length byte
// and the body as written out in hexadecimal.
inline QByteArray framed(const char *lenAndBody)
{
    return QByteArray("\xA5t6093") + hex(lenAndBody);
}

// The values as bytes, each cut to its low 8 bits.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Download block k as the device sends it: 10 k, then data, padded with
// zeros to length bytes.
inline QByteArray downloadBlock(int k, int length, const QByteArray &data = {})
{
    QByteArray out = bytes({0x10, k}) + data;
    if (out.size() < length)
        out.append(QByteArray(length - out.size(), '\0'));
    return out;
}

// What the device saw, with the link's re-sends of one frame counted once
// (the link re-sends a frame whose answer is slow on a loaded machine).
inline QList<QByteArray> withoutResends(const QList<QByteArray> &frames)
{
    QList<QByteArray> distinct;
    for (const QByteArray &frame : frames) {
        if (distinct.isEmpty() || distinct.constLast() != frame)
            distinct << frame;
    }
    return distinct;
}
