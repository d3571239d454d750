#pragma once

#include <QByteArray>

// The handshake that proves a device of the right kind is at the other end of
// a freshly opened port or socket: the link writes the one request byte and the
// device answers with two bytes that depend on the transport it is reached by.
// The device (and its stand-in in the tests) answers from these same values.
namespace Probe {

constexpr char RequestByte = '\x5A';

inline QByteArray request()
{
    return QByteArray(1, RequestByte);
}

// What the device answers on its USB serial port.
inline QByteArray serialAnswer()
{
    return QByteArrayLiteral("\xA6\x51");
}

// What the device answers on its TCP port.
inline QByteArray networkAnswer()
{
    return QByteArrayLiteral("\xA6\x54");
}

} // namespace Probe
