#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QTcpSocket;
class QThread;
class QTimer;

// Which transport the link has open (the value of CommunicationThread::linkType).
enum LinkType {
    LinkNone = 0,
    LinkSerial = 1,
    LinkNetwork = 2,
};

// Link status codes carried by CommunicationThread::CommunicationCheckout.
enum CheckoutStatus {
    NetConnected = 1,
    SerialConnected = 2,
    SerialNoReply = -1,
    SerialFailed = -2,
    NetFailed = -3,
    NetNoReply = -11,
    SerialLost = 404,
};

// The device link. There is exactly one; it lives in a thread of its own and
// is only ever called through queued signal/slot connections, so every slot
// runs in that thread (each asserts it). It keeps one message in flight at a
// time, polls for the reply that completes it, re-sends and finally gives up.
// Its timers, port and socket are its children in that thread; at the end of
// the application it closes, lets go of them, and its thread is stopped and
// joined.
class CommunicationThread : public QObject
{
    Q_OBJECT

public:
    static CommunicationThread *getInstance();

    // Where the serial port scan gets its port names from. The default lists
    // the machine's ports; an empty function puts the default back.
    using PortLister = std::function<QStringList()>;
    static void setPortLister(PortLister lister);

    // Written in the link thread, read by the GUI thread.
    std::atomic<bool> connected{false};
    std::atomic<int> linkType{LinkNone};

signals:
    void CommunicationCheckout(int num);
    void ReadyRead(QByteArray);
    // A frame (a first sending or a re-send; never a probe) has been handed
    // to the port or socket and flushed: a caller can wait, bounded, until a
    // message it queued has really left.
    void FrameWritten(QByteArray frame);

public slots:
    void init(int tyle);
    bool NetworkInit();
    bool SerialPortInit();
    void Close();
    void Write(QByteArray flag, QByteArray data);
    void timerRead();
    void timeSend();
    void timer_RP_slot();
    void SerialError(QSerialPort::SerialPortError error);
    // Forgets every message, waiting or in flight, and leaves the link open:
    // the application is ending, and only its link-close message, written
    // next, is to go. Declared last, so the link's other slots keep their
    // places in the meta-object.
    void DropPending();

public:
    // Messages waiting, the one in flight included; asked in the link's
    // thread (e.g. through a blocking queued call), as its slots are.
    int queuedMessages() const;

private:
    CommunicationThread();

    // Runs once the application object goes, in the thread that made it.
    static void stopAtExit();
    void release();
    void assertInLinkThread() const;

    bool openSerial();
    void refreshPorts();
    void appendFlag(QByteArray flag);
    void transmit();
    void forgetMessages();
    void sendHead(QIODevice *device);

    QSerialPort *serialPort = nullptr;
    QTcpSocket *tcpSocket = nullptr;
    bool idle = true;
    int tick = 1;
    int readInterval = 80;
    int sendDelay = 50;
    bool rescan = false;
    QByteArray lastSent;
    QList<QByteArray> flagQueue;
    QTimer *readTimer = nullptr;
    QTimer *sendTimer = nullptr;
    QList<QByteArray> dataQueue;
    QStringList portNames;
    QByteArray rpData;
    QByteArray rpFlag;
    QString portName;
    // What the polls have read since the frame in flight first went out.
    QList<QByteArray> reads;

    bool serialErrorHooked = false;
    // Read errors since the port last delivered a byte; at HangUpReadErrors
    // the terminal has hung up (see SerialError).
    int readErrorsInARow = 0;
    static constexpr int HangUpReadErrors = 64;
    QThread *linkThread = nullptr;

    static CommunicationThread *instance;
};
