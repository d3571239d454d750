#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// A fuzz input read from the front, as a target takes its values from it.
// Past the end every read gives zeros (or no bytes), so a target never has
// to check how much is left before it reads.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : data(data), size(size) {}

    bool atEnd() const { return at >= size; }
    int byte() { return at < size ? data[at++] : 0; }
    // Little-endian, signed.
    int word();
    qint32 int32();
    // Four bytes as the bits of a float: any value, NaN and infinities too.
    float real();
    // The next n bytes, or as many as are left.
    QByteArray bytes(int n);

private:
    const uint8_t *data;
    size_t size;
    size_t at = 0;
};
