/*
 * Runs a FakeDeviceServer on a QThread of its own and gives tests a blocking, thread-crossing
 * handle to it. Work on the server's sockets and terminal is handed to its thread through
 * runInThread. Settings and records live in the shared FakeDeviceState and are read or written
 * directly under its mutex. start() must succeed before ptyPath(), tcpPort() and sendUnsolicited()
 * mean anything; stop() undoes it.
 */
#include "fakedevice.h"

#include "handover.h"

#include <QThread>

FakeDevice::FakeDevice() = default;

FakeDevice::~FakeDevice()
{
    // Destruction stops a running server, so its thread is joined before the server object is
    // freed.
    stop();
}

bool FakeDevice::start()
{
    // A second start() on a running device does nothing and reports success.
    if (thread)
        return true;
    thread = new QThread;
    server = new FakeDeviceServer(&state);
    // The server is moved before the thread runs, so the notifier, listener and sockets that
    // open() creates belong to the serving thread.
    server->moveToThread(thread);
    thread->start();

    bool opened = false;
    FakeDeviceServer *s = server;
    // opened is a local read on the next lines, so this relies on runInThread returning only after
    // the lambda has run.
    runInThread(server, [s, &opened] { opened = s->open(); });
    // Both values are copied before stop() can delete the server, so after a failed start they
    // keep whatever open() got to.
    path = server->ptyPath();
    port = server->tcpPort();
    if (!opened)
        stop();
    return opened;
}

void FakeDevice::stop()
{
    if (!thread)
        return;
    FakeDeviceServer *s = server;
    // The terminal and sockets are closed on the thread that owns them; only after the thread has
    // quit and been waited for is deletion possible.
    runInThread(server, [s] { s->shutdown(); });
    thread->quit();
    thread->wait();
    delete server;
    delete thread;
    server = nullptr;
    thread = nullptr;
}

QString FakeDevice::ptyPath() const
{
    return path;
}

quint16 FakeDevice::tcpPort() const
{
    return port;
}

// Each setter takes the state mutex because the serving thread reads these fields while it parses
// and answers.
void FakeDevice::setImage(const QByteArray &image)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.image = image;
}

void FakeDevice::setBlock5(const QByteArray &block)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.block5 = block;
}

void FakeDevice::setSilent(bool silent)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.silent = silent;
}

void FakeDevice::setReplyDelay(int ms)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.replyDelayMs = ms;
}

void FakeDevice::setReplyPieces(int pieces, int gapMs)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.replyPieces = pieces;
    state.pieceGapMs = gapMs;
}

void FakeDevice::setReplyLimit(int bytes)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.replyLimit = bytes;
}

void FakeDevice::setStrayPrefix(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.strayPrefix = bytes;
}

void FakeDevice::setProbeReply(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.probeReply = bytes;
}

QList<QByteArray> FakeDevice::received() const
{
    std::lock_guard<std::mutex> locker(state.mutex);
    return state.received;
}

int FakeDevice::probeCount() const
{
    std::lock_guard<std::mutex> locker(state.mutex);
    return state.probes;
}

qint64 FakeDevice::lastProbeAt() const
{
    std::lock_guard<std::mutex> locker(state.mutex);
    return state.lastProbeNs;
}

// Also resets the probe count and the last probe time, so tests can count afresh.
void FakeDevice::clearReceived()
{
    std::lock_guard<std::mutex> locker(state.mutex);
    state.received.clear();
    state.probes = 0;
    state.lastProbeNs = 0;
}

int FakeDevice::tcpClients() const
{
    std::lock_guard<std::mutex> locker(state.mutex);
    return state.tcpClients;
}

void FakeDevice::sendUnsolicited(const QByteArray &bytes)
{
    if (!server)
        return;
    FakeDeviceServer *s = server;
    // bytes is captured by value; nothing is sent when the device is not started.
    runInThread(server, [s, bytes] { s->broadcast(bytes); });
}

QByteArray FakeDevice::replyTo(const QByteArray &frame) const
{
    std::lock_guard<std::mutex> locker(state.mutex);
    // Computes the answer on the caller's thread from the current image and block-5 record, with
    // the same function the server uses; delay, pieces, limit and prefix are not applied.
    return FakeDeviceServer::replyTo(frame, state.image, state.block5);
}
