#include "fakedevice.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

FakeDevice::FakeDevice() = default;

FakeDevice::~FakeDevice()
{
    stop();
}

bool FakeDevice::start()
{
    if (thread)
        return true;
    thread = new QThread;
    server = new FakeDeviceServer(&state);
    server->moveToThread(thread);
    thread->start();

    bool opened = false;
    QMetaObject::invokeMethod(server, "open", Qt::BlockingQueuedConnection,
                              Q_RETURN_ARG(bool, opened));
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
    QMetaObject::invokeMethod(server, "shutdown", Qt::BlockingQueuedConnection);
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

void FakeDevice::setImage(const QByteArray &image)
{
    QMutexLocker locker(&state.mutex);
    state.image = image;
}

void FakeDevice::setBlock5(const QByteArray &block)
{
    QMutexLocker locker(&state.mutex);
    state.block5 = block;
}

void FakeDevice::setSilent(bool silent)
{
    QMutexLocker locker(&state.mutex);
    state.silent = silent;
}

void FakeDevice::setReplyDelay(int ms)
{
    QMutexLocker locker(&state.mutex);
    state.replyDelayMs = ms;
}

void FakeDevice::setReplyPieces(int pieces, int gapMs)
{
    QMutexLocker locker(&state.mutex);
    state.replyPieces = pieces;
    state.pieceGapMs = gapMs;
}

void FakeDevice::setReplyLimit(int bytes)
{
    QMutexLocker locker(&state.mutex);
    state.replyLimit = bytes;
}

void FakeDevice::setStrayPrefix(const QByteArray &bytes)
{
    QMutexLocker locker(&state.mutex);
    state.strayPrefix = bytes;
}

void FakeDevice::setProbeReply(const QByteArray &bytes)
{
    QMutexLocker locker(&state.mutex);
    state.probeReply = bytes;
}

QList<QByteArray> FakeDevice::received() const
{
    QMutexLocker locker(&state.mutex);
    return state.received;
}

int FakeDevice::probeCount() const
{
    QMutexLocker locker(&state.mutex);
    return state.probes;
}

qint64 FakeDevice::lastProbeAt() const
{
    QMutexLocker locker(&state.mutex);
    return state.lastProbeNs;
}

void FakeDevice::clearReceived()
{
    QMutexLocker locker(&state.mutex);
    state.received.clear();
    state.probes = 0;
    state.lastProbeNs = 0;
}

int FakeDevice::tcpClients() const
{
    QMutexLocker locker(&state.mutex);
    return state.tcpClients;
}

void FakeDevice::sendUnsolicited(const QByteArray &bytes)
{
    if (!server)
        return;
    QMetaObject::invokeMethod(server, "broadcast", Qt::BlockingQueuedConnection,
                              Q_ARG(QByteArray, bytes));
}

QByteArray FakeDevice::replyTo(const QByteArray &frame) const
{
    QMutexLocker locker(&state.mutex);
    return FakeDeviceServer::replyTo(frame, state.image, state.block5);
}
