#pragma once

#include "fakedeviceserver.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QThread;

// A stand-in for the audio processor, for tests that drive the real link.
// It serves a pseudo-terminal (hand ptyPath() to the link's port lister) and a
// loopback TCP port (point AllData::DeviceIp/DevicePort at 127.0.0.1 and
// tcpPort()) from a thread of its own, and behaves as the device does:
//  - answers the probe byte with the serial answer on the terminal and the
//    network answer on TCP;
//  - acknowledges every frame with its marker: 35 82 group item, 35 82 13 D5
//    for the image load, 35 82 08 FF for the factory reset, 35 82 01 7F and
//    35 82 01 00 for the link messages, 35 82 07 01 for the keep-alive;
//  - answers block reads 1 to 4 with 10 k and the image's bytes 0..87,
//    88..129, 130..170 and 171..212, and block 5 with the block-5 record;
//  - answers a mode recall of mode m with 35 82 09 m and the image's first
//    171 bytes, and an effect-mode select with 35 82 04 1B and the ten
//    values of the chosen programme (image bytes 142.. for 0, 152.. for 4);
//  - records every frame it receives, whether it answers or not.
// Close the link's port before the device goes away: a terminal whose master
// closes under an open port floods the port with read errors.
class FakeDevice
{
public:
    FakeDevice();
    ~FakeDevice();
    FakeDevice(const FakeDevice &) = delete;
    FakeDevice &operator=(const FakeDevice &) = delete;

    // Opens the terminal and the TCP port and starts serving; false when
    // either could not be opened.
    bool start();
    void stop();

    QString ptyPath() const;
    quint16 tcpPort() const;

    // The 213-byte parameter image behind block reads 1 to 4 and mode
    // recalls (zeros until set; padded or cut to 213 bytes).
    void setImage(const QByteArray &image);
    // The 32-byte block-5 reply, indexed as it goes out: bytes 0 and 1
    // are always 10 05, byte 2 the music volume, and so on (zeros until set).
    void setBlock5(const QByteArray &block);

    // A silent device still records what it receives but answers nothing,
    // not even the probe.
    void setSilent(bool silent);
    // Every answer (probe answers too) leaves this many ms late.
    void setReplyDelay(int ms);
    // Each frame's answer goes out in this many writes of about equal size
    // (1: whole), each gapMs after the one before; the default gap is longer
    // than the link's poll. Answers keep their order on a line: the next
    // starts once the last piece of the one before has gone.
    void setReplyPieces(int pieces, int gapMs = 120);
    // Each frame's answer stops after this many bytes (0: whole answers), as
    // a device that breaks off in the middle of a reply.
    void setReplyLimit(int bytes);
    // Bytes put before each frame's answer (not before probe answers).
    void setStrayPrefix(const QByteArray &bytes);
    // Answer probes with these bytes instead of the transport's own answer;
    // a null array puts the right answer back.
    void setProbeReply(const QByteArray &bytes);

    // Every frame received so far, in order.
    QList<QByteArray> received() const;
    // Probe bytes received so far.
    int probeCount() const;
    // When the last probe byte arrived: std::chrono::steady_clock time in ns
    // since its epoch; 0 before the first.
    qint64 lastProbeAt() const;
    void clearReceived();
    // TCP clients connected right now.
    int tcpClients() const;

    // Writes bytes to the terminal and every TCP client as they are, e.g. a
    // notice such as 35 82 01 00 (the device closed the link) or 35 82 12 ..
    // (mode stored). Returns once they are written. The link reads only while
    // a frame is in flight and hands on only a chunk holding that frame's
    // marker (or the block it asked for); a serial link throws away what
    // waits before it sends a new frame. So send a notice while the frame it
    // answers is in flight, e.g. with the device silent. Bytes written while
    // the link's port is closed wait in the terminal for its next opening.
    void sendUnsolicited(const QByteArray &bytes);

    // The answer this device gives to a frame (empty when none).
    QByteArray replyTo(const QByteArray &frame) const;

private:
    FakeDeviceState state;
    QThread *thread = nullptr;
    FakeDeviceServer *server = nullptr;
    QString path;
    quint16 port = 0;
};
