#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <mutex>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

// What a test sets on the fake device and what the device recorded; shared
// between the test's thread and the device's own thread, always under the lock.
struct FakeDeviceState {
    mutable std::mutex mutex;
    QByteArray image = QByteArray(213, '\0');
    QByteArray block5;
    QByteArray strayPrefix;
    QByteArray probeReply; // null: the transport's own answer
    bool silent = false;
    int replyPieces = 1;
    int pieceGapMs = 120;
    int replyLimit = 0; // 0: whole answers
    int replyDelayMs = 0;
    QList<QByteArray> received;
    int probes = 0;
    qint64 lastProbeNs = 0; // steady clock
    int tcpClients = 0;
};

// The device end of the fake device, living in the device's own thread: the
// master side of a pseudo-terminal and a loopback TCP server. It splits what
// arrives into probe bytes and frames, records them and answers each one.
class FakeDeviceServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeDeviceServer(FakeDeviceState *state);

    QString ptyPath() const { return slavePath; }
    quint16 tcpPort() const { return listenPort; }

    // The device's answer to one frame, from its image and block-5 record;
    // empty when the device gives none.
    static QByteArray replyTo(const QByteArray &frame, const QByteArray &image,
                              const QByteArray &block5);

public slots:
    bool open();
    void shutdown();
    void broadcast(const QByteArray &bytes);

private:
    // Where an answer goes: the pseudo-terminal, or one TCP client.
    struct Target {
        bool pty = true;
        QPointer<QTcpSocket> socket;
    };

    void onPtyReadable();
    void onNewConnection();
    void onSocketReadable(QTcpSocket *socket);
    void process(QByteArray &buffer, const Target &target);
    void answer(const Target &target, QByteArray bytes, bool frameReply);
    void sendDue();
    void writeTo(const Target &target, const QByteArray &bytes);
    void writePty(const QByteArray &bytes);

    FakeDeviceState *state;
    int masterFd = -1;
    int slaveFd = -1;
    QString slavePath;
    quint16 listenPort = 0;
    QSocketNotifier *ptyNotifier = nullptr;
    QTcpServer *server = nullptr;
    QByteArray ptyBuffer;
    QHash<QTcpSocket *, QByteArray> socketBuffers;

    // Answers on their way, in the order they go out; each line (the
    // terminal, or one TCP client, keyed by its socket, null for the
    // terminal) carries one answer after the other.
    struct Outgoing {
        Target target;
        qint64 due;
        QByteArray bytes;
    };
    QList<Outgoing> outgoing;
    QHash<QTcpSocket *, qint64> lineFreeAt;
    QElapsedTimer clock;
};
