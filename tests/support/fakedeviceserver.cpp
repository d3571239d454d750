/*
 * Emulates the device's wire side on a pseudo-terminal master and a loopback TCP listener. Bytes
 * read from either land in a per-line buffer; process() peels off probe bytes and whole frames,
 * records them in the shared FakeDeviceState, and asks replyTo() for the answer. answer() turns
 * each answer into timed pieces in the outgoing queue, which sendDue() and writeTo() write out as
 * they fall due. The shared state is touched only under its mutex; buffers, queue and timers are
 * used only on the server's own thread. open() must run first, and shutdown() closes everything
 * before the object is deleted.
 */
#include "fakedeviceserver.h"

#include "probe.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int ImageSize = 213;
constexpr int Block5Size = 32;
constexpr int MarkerOffset = 7; // group, then item: the first body bytes
constexpr unsigned char FrameStart = 0xA5;
constexpr unsigned char KeepAliveStart = 0xA8;
constexpr unsigned char ImageLoadLen = 0xD5;
// An image-load frame is one byte longer than its length byte says: 7 + 0xD5 is 220, but the frame
// read is 8 + 213 = 221 bytes.
constexpr int ImageLoadSize = 8 + ImageSize;

// Positions past the end read as 0, so short frames and short records are treated as zero-filled.
unsigned char byteAt(const QByteArray &bytes, int i)
{
    return i < bytes.size() ? static_cast<unsigned char>(bytes.at(i)) : 0;
}

// For example, ack(9, 3) gives 35 82 09 03.
QByteArray ack(int group, int item)
{
    QByteArray bytes("\x35\x82", 2);
    bytes.append(static_cast<char>(group));
    bytes.append(static_cast<char>(item));
    return bytes;
}

// Pads with zero bytes or cuts to exactly size: a 100-byte image becomes those 100 bytes and 113
// zeros.
QByteArray fitted(const QByteArray &bytes, int size)
{
    QByteArray out = bytes.left(size);
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}

// Download block k: 10 k and its share of the parameter image (blocks 1 to
// 4), or the system record (block 5).
QByteArray downloadBlock(int block, const QByteArray &image, const QByteArray &block5)
{
    // The four slices cover the image without gaps: 88 + 42 + 41 + 42 = 213. Block 2 gives 10 02
    // and image bytes 88..129.
    static const int from[] = {0, 88, 130, 171};
    static const int length[] = {88, 42, 41, 42};
    QByteArray bytes;
    if (block >= 1 && block <= 4) {
        bytes.append('\x10');
        bytes.append(static_cast<char>(block));
        bytes.append(fitted(image, ImageSize).mid(from[block - 1], length[block - 1]));
    } else if (block == 5) {
        bytes = fitted(block5, Block5Size);
        bytes[0] = '\x10';
        bytes[1] = '\x05';
    }
    return bytes;
}

} // namespace

FakeDeviceServer::FakeDeviceServer(FakeDeviceState *state)
    : state(state)
{
}

QByteArray FakeDeviceServer::replyTo(const QByteArray &frame, const QByteArray &image,
                                     const QByteArray &block5)
{
    // Group and item sit at bytes 7 and 8, so a frame must have at least nine bytes; frames from
    // process() with a length byte below 2 get no answer.
    if (frame.size() <= MarkerOffset + 1)
        return QByteArray();
    const unsigned char start = byteAt(frame, 0);
    const int len = byteAt(frame, 6);
    const int group = byteAt(frame, MarkerOffset);
    const int item = byteAt(frame, MarkerOffset + 1);

    // The image load is acknowledged with a fixed item, whatever byte 8 holds.
    if (start == FrameStart && len == ImageLoadLen && group == 0x13)
        return ack(0x13, 0xD5);
    // A length of 5 with 0x10 at byte 9 is a read: group 0, item 0 asks for the block named in
    // byte 10.
    if (start == FrameStart && len == 5 && byteAt(frame, 9) == 0x10) {
        if (group == 0 && item == 0)
            return downloadBlock(byteAt(frame, 10), image, block5);
        if (group == 9) // mode recall: the stored mode's settings follow
            return ack(9, item) + fitted(image, ImageSize).left(171);
    }
    // Byte 9 chooses the programme: 0 gives image bytes 142..151, 4 gives 152..161, and any other
    // value gives ten zero bytes.
    if (start == FrameStart && len == 4 && group == 4 && item == 27) {
        // Effect-mode select: the chosen programme's ten values follow.
        const int mode = byteAt(frame, 9);
        const QByteArray values = mode == 0   ? fitted(image, ImageSize).mid(142, 10)
                                  : mode == 4 ? fitted(image, ImageSize).mid(152, 10)
                                              : QByteArray(10, '\0');
        return ack(4, 27) + values;
    }
    // Every other frame, keep-alive frames included, is acknowledged with its own group and item.
    return ack(group, item);
}

bool FakeDeviceServer::open()
{
    // On the early returns below, masterFd stays set, so a later shutdown() still closes it.
    masterFd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd < 0)
        return false;
    if (::grantpt(masterFd) != 0 || ::unlockpt(masterFd) != 0)
        return false;
    const char *name = ::ptsname(masterFd);
    if (!name)
        return false;
    // The master is made non-blocking so the read loop in onPtyReadable ends once the terminal is
    // drained instead of blocking the thread.
    slavePath = QString::fromLocal8Bit(name);
    ::fcntl(masterFd, F_SETFL, ::fcntl(masterFd, F_GETFL) | O_NONBLOCK);

    // Holding the terminal side open keeps the master readable while the
    // link has the port closed; raw mode keeps the line discipline from
    // echoing or translating anything before the link sets its own mode.
    slaveFd = ::open(name, O_RDWR | O_NOCTTY);
    if (slaveFd < 0)
        return false;
    // If the terminal's attributes cannot be read, it keeps its default mode.
    termios tio{};
    if (::tcgetattr(slaveFd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slaveFd, TCSANOW, &tio);
    }

    ptyNotifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(ptyNotifier, &QSocketNotifier::activated, this, &FakeDeviceServer::onPtyReadable);

    server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, &FakeDeviceServer::onNewConnection);
    // Port 0 lets the system choose a free port; the chosen port is read back once listening.
    if (!server->listen(QHostAddress::LocalHost, 0))
        return false;
    listenPort = server->serverPort();
    return true;
}

void FakeDeviceServer::shutdown()
{
    // Pending pieces are dropped, so timers that still fire call sendDue() on an empty queue.
    outgoing.clear();
    lineFreeAt.clear();
    delete ptyNotifier;
    ptyNotifier = nullptr;
    if (server) {
        // The keys are copied first, and each socket's signals are disconnected before abort, so
        // its disconnected handler cannot edit socketBuffers during this loop or schedule a second
        // delete.
        const auto sockets = socketBuffers.keys();
        for (QTcpSocket *socket : sockets) {
            disconnect(socket, nullptr, this, nullptr);
            socket->abort();
            delete socket;
        }
        socketBuffers.clear();
        {
            std::lock_guard<std::mutex> locker(state->mutex);
            state->tcpClients = 0;
        }
        delete server;
        server = nullptr;
    }
    if (slaveFd >= 0)
        ::close(slaveFd);
    if (masterFd >= 0)
        ::close(masterFd);
    // Setting both to -1 makes writePty() a no-op and keeps a second shutdown() from closing them
    // again.
    slaveFd = masterFd = -1;
}

void FakeDeviceServer::broadcast(const QByteArray &bytes)
{
    // Written at once, outside the timed queue and lineFreeAt, so such bytes ignore the delay and
    // may land between pieces of an answer still pending.
    writePty(bytes);
    for (auto it = socketBuffers.cbegin(); it != socketBuffers.cend(); ++it) {
        it.key()->write(bytes);
        it.key()->flush();
    }
}

void FakeDeviceServer::onPtyReadable()
{
    // Reads until the terminal has nothing more (read returns 0 or fails), then parses everything
    // gathered; a partial frame stays in ptyBuffer for the next call.
    char chunk[512];
    for (;;) {
        const ssize_t n = ::read(masterFd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        ptyBuffer.append(chunk, static_cast<int>(n));
    }
    process(ptyBuffer, Target{});
}

void FakeDeviceServer::onNewConnection()
{
    // One signal may stand for several pending connections, so all are taken.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        socketBuffers.insert(socket, QByteArray());
        {
            std::lock_guard<std::mutex> locker(state->mutex);
            state->tcpClients = socketBuffers.size();
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onSocketReadable(socket); });
        // A gone client's buffer and line schedule are dropped and the client count updated.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            socketBuffers.remove(socket);
            lineFreeAt.remove(socket);
            socket->deleteLater();
            std::lock_guard<std::mutex> locker(state->mutex);
            state->tcpClients = socketBuffers.size();
        });
    }
}

void FakeDeviceServer::onSocketReadable(QTcpSocket *socket)
{
    auto it = socketBuffers.find(socket);
    if (it == socketBuffers.end())
        return;
    // The buffer is processed as a copy and stored back after a fresh lookup, because
    // socketBuffers may change while processing writes answers; a socket removed meanwhile keeps
    // no leftovers.
    it.value().append(socket->readAll());
    Target target;
    target.pty = false;
    target.socket = socket;
    QByteArray buffer = it.value();
    process(buffer, target);
    it = socketBuffers.find(socket);
    if (it != socketBuffers.end())
        it.value() = buffer;
}

void FakeDeviceServer::process(QByteArray &buffer, const Target &target)
{
    while (!buffer.isEmpty()) {
        const unsigned char first = byteAt(buffer, 0);
        // A probe byte is taken on its own wherever it appears between frames.
        if (first == static_cast<unsigned char>(Probe::RequestByte)) {
            buffer.remove(0, 1);
            QByteArray reply;
            {
                std::lock_guard<std::mutex> locker(state->mutex);
                ++state->probes;
                state->lastProbeNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count();
                // A silent device counts the probe but sends nothing; continue leaves the locked
                // block and so releases the mutex.
                if (state->silent)
                    continue;
                // A non-null but empty probeReply gives an empty answer, which answer() drops, so
                // the probe goes unanswered.
                reply = !state->probeReply.isNull() ? state->probeReply
                        : target.pty                ? Probe::serialAnswer()
                                                    : Probe::networkAnswer();
            }
            answer(target, reply, false);
            continue;
        }
        // Anything that cannot start a frame is skipped a byte at a time.
        if (first != FrameStart && first != KeepAliveStart) {
            buffer.remove(0, 1); // line noise between frames
            continue;
        }
        // Seven bytes (start, five ident bytes, length) are needed before the frame can be judged;
        // the partial frame waits for more input.
        if (buffer.size() < 7)
            return;
        const QByteArray ident = first == FrameStart ? QByteArrayLiteral("t6093")
                                                     : QByteArrayLiteral("t8093");
        // On a wrong ident only the start byte is dropped, so scanning resumes at the very next
        // byte.
        if (buffer.mid(1, 5) != ident) {
            buffer.remove(0, 1);
            continue;
        }
        // For example, a length byte of 5 gives a 12-byte frame.
        const int size = first == FrameStart && byteAt(buffer, 6) == ImageLoadLen
                             ? ImageLoadSize
                             : 7 + byteAt(buffer, 6);
        if (buffer.size() < size)
            return;
        const QByteArray frame = buffer.left(size);
        buffer.remove(0, size);

        QByteArray reply;
        {
            std::lock_guard<std::mutex> locker(state->mutex);
            // The frame is recorded before the silent check, so a silent device still records it.
            state->received.append(frame);
            if (state->silent)
                continue;
            reply = replyTo(frame, state->image, state->block5);
        }
        if (!reply.isEmpty())
            answer(target, reply, true);
    }
}

void FakeDeviceServer::answer(const Target &target, QByteArray bytes, bool frameReply)
{
    // Probe answers get only the delay; prefix, limit and pieces apply to frame answers alone.
    int delay = 0;
    int pieces = 1;
    int gap = 0;
    {
        std::lock_guard<std::mutex> locker(state->mutex);
        delay = state->replyDelayMs;
        if (frameReply) {
            bytes.prepend(state->strayPrefix);
            // The limit is applied after the prefix, so prefix bytes count toward it: a 2-byte
            // prefix with limit 4 on 35 82 09 03 sends the prefix and 35 82.
            if (state->replyLimit > 0)
                bytes.truncate(state->replyLimit);
            pieces = state->replyPieces;
            gap = state->pieceGapMs;
        }
    }
    if (bytes.isEmpty())
        return;
    // For example, pieces 0 becomes 1, and 10 pieces of a 4-byte answer become 4.
    pieces = qBound(1, pieces, bytes.size());

    // Like the device's own serial line, an answer starts only once the one
    // before it on the same line has gone out whole.
    if (!clock.isValid())
        clock.start();
    // Times are milliseconds on a clock started at the first answer.
    const qint64 now = clock.elapsed();
    // The terminal uses the null key and each TCP client its own socket, so each line keeps its
    // own order.
    QTcpSocket *line = target.pty ? nullptr : target.socket.data();
    // With now 100, delay 50 and the line busy until 300, the answer starts at 300; with the line
    // free it starts at 150.
    const qint64 start = qMax(now + delay, lineFreeAt.value(line, 0));
    for (int i = 0; i < pieces; ++i) {
        // A 10-byte answer in 3 pieces is split as bytes 0..2, 3..5 and 6..9.
        const int from = i * bytes.size() / pieces;
        const int to = (i + 1) * bytes.size() / pieces;
        const qint64 due = start + i * gap;
        outgoing.append(Outgoing{target, due, bytes.mid(from, to - from)});
        // Pieces already due are not given a timer; the sendDue() call below sends them. Each
        // timer sends everything due, so later timers may find nothing.
        if (due > now)
            QTimer::singleShot(static_cast<int>(due - now), this, &FakeDeviceServer::sendDue);
    }
    // The line counts as free from the due time of the last piece.
    lineFreeAt.insert(line, start + (pieces - 1) * gap);
    sendDue();
}

void FakeDeviceServer::sendDue()
{
    const qint64 now = clock.elapsed();
    // The queue is walked in insertion order, so pieces due together go out in the order they were
    // queued.
    for (auto it = outgoing.begin(); it != outgoing.end();) {
        if (it->due <= now) {
            writeTo(it->target, it->bytes);
            it = outgoing.erase(it);
        } else {
            ++it;
        }
    }
}

void FakeDeviceServer::writeTo(const Target &target, const QByteArray &bytes)
{
    if (target.pty) {
        writePty(bytes);
    } else if (target.socket) {
        target.socket->write(bytes);
        target.socket->flush();
    }
}

void FakeDeviceServer::writePty(const QByteArray &bytes)
{
    if (masterFd < 0)
        return;
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // Partial writes are continued and interrupted writes retried; any other failure drops the
        // rest of the bytes.
        const ssize_t n = ::write(masterFd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return; // nobody reads and the terminal is full: the bytes are lost
        }
        data += n;
        left -= n;
    }
}
