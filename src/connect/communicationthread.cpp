#include "communicationthread.h"

#include "alldata.h"
#include "devicemessage.h"
#include "paneldebug.h"
#include "probe.h"
#include "replymatch.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSemaphore>
#include <QSerialPortInfo>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace {

constexpr int ProbeAttempts = 5;
constexpr int SerialProbeWaitMs = 200;
constexpr int ConnectAttempts = 3;
constexpr int ConnectWaitMs = 500;
constexpr int NetworkProbeWaitMs = 300;
constexpr int PollMs = 80;
constexpr int SlowPollMs = 200;
constexpr int LongFlagBytes = 200;
constexpr int GiveUpTick = 100;
// A frame is a few dozen bytes at most; this only bounds a stuck port.
constexpr int FlushWaitMs = 100;

// Offsets in a DeviceFrame.
constexpr int LenOffset = 6;
constexpr int ItemOffset = 8;
constexpr int BandOffset = 9;
constexpr int EqBandLen = 8;

// A plain standard mutex: the thread checker sees its hand-over, which Qt's
// own mutex (outside the checked code) hides from it.
std::mutex listerMutex;

CommunicationThread::PortLister &portLister()
{
    static CommunicationThread::PortLister lister;
    return lister;
}

QStringList machinePorts()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names << info.portName();
    return names;
}

// Writes the probe up to ProbeAttempts times, waiting waitMs for each answer;
// true as soon as what has arrived starts with the transport's answer.
bool answersProbe(QIODevice *device, int waitMs, const QByteArray &answer)
{
    for (int i = 0; i < ProbeAttempts; ++i) {
        device->write(Probe::request());
        device->waitForReadyRead(waitMs);
        if (device->readAll().startsWith(answer))
            return true;
    }
    return false;
}

bool isEqBandFrame(const QByteArray &frame)
{
    return frame.size() > BandOffset && static_cast<unsigned char>(frame.at(0)) == 0xA5
           && frame.at(LenOffset) == EqBandLen;
}

// A waiting frame is replaced by a new one for the same parameter: same
// length, and LEN, group and item equal as a zero-terminated string (so every
// block request counts as the same, its group being 0). Each equaliser band is
// a parameter of its own: an edit of another band must not swallow this one.
bool sameParameter(const QByteArray &waiting, const QByteArray &incoming)
{
    if (waiting.size() != incoming.size())
        return false;
    for (int i = LenOffset; i <= ItemOffset; ++i) {
        if (waiting.at(i) != incoming.at(i))
            return false;
        if (waiting.at(i) == 0)
            return true;
    }
    if (isEqBandFrame(waiting) && waiting.at(BandOffset) != incoming.at(BandOffset))
        return false;
    return true;
}

// A mode recall or the choice of an echo/reverb programme. Its answer brings
// values, and the main view pairs every such answer with the request it
// handed on: a waiting request replaced by a later one would leave one
// request without an answer, and each later answer would be taken for the
// one before. So these are never replaced; they are clicked, not dragged.
bool asksForValues(const QByteArray &frame)
{
    return DeviceMessage::effectModeChosen(frame) >= 0 || DeviceMessage::isModeRecall(frame);
}

// The link thread's event loop needs the application object; until it
// exists (the link is created before main() runs) the thread waits for it.
QSemaphore &applicationReady()
{
    static QSemaphore ready;
    return ready;
}

void announceApplication()
{
    applicationReady().release();
}

// The one link, with its thread running, exists before main() starts.
struct StartupLink {
    StartupLink() { CommunicationThread::getInstance(); }
};
const StartupLink startupLink;

} // namespace

CommunicationThread *CommunicationThread::instance = nullptr;

CommunicationThread *CommunicationThread::getInstance()
{
    if (!instance)
        instance = new CommunicationThread;
    return instance;
}

void CommunicationThread::setPortLister(PortLister lister)
{
    std::lock_guard<std::mutex> locker(listerMutex);
    portLister() = std::move(lister);
}

CommunicationThread::CommunicationThread()
    : QObject(nullptr)
{
    // Everything the link thread reads is in place before that thread starts.
    rpData = QByteArray("\xA8" "t8093" "\x04\x07\x01\x00\x08", 11);
    rpFlag = QByteArrayLiteral("\x35\x82\x07\x01");
    sendDelay = 50;

    linkThread = new QThread;
    moveToThread(linkThread);
    qAddPreRoutine(announceApplication);
    connect(
        linkThread, &QThread::started, linkThread, [] { applicationReady().acquire(); },
        Qt::DirectConnection);
    linkThread->start(QThread::InheritPriority);

    qAddPostRoutine(stopAtExit);
}

void CommunicationThread::stopAtExit()
{
    CommunicationThread *link = instance;
    if (!link || !link->linkThread->isRunning())
        return;
    QMetaObject::invokeMethod(
        link,
        [link] {
            link->Close();
            link->release();
        },
        Qt::BlockingQueuedConnection);
    link->linkThread->quit();
    link->linkThread->wait();
}

void CommunicationThread::release()
{
    delete readTimer;
    delete sendTimer;
    delete serialPort;
    delete tcpSocket;
    readTimer = nullptr;
    sendTimer = nullptr;
    serialPort = nullptr;
    tcpSocket = nullptr;
    serialErrorHooked = false;
}

void CommunicationThread::assertInLinkThread() const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "CommunicationThread",
               "called outside the link's thread: reach the link through a queued connection");
}

void CommunicationThread::init(int tyle)
{
    assertInLinkThread();
    if (tyle == 100) {
        rescan = true;
        tyle = 1;
    } else if (tyle == 200) {
        rescan = true;
        tyle = 2;
    }

    if (!readTimer) {
        readTimer = new QTimer(this);
        connect(readTimer, &QTimer::timeout, this, &CommunicationThread::timerRead);
    }
    if (!sendTimer) {
        sendTimer = new QTimer(this);
        connect(sendTimer, &QTimer::timeout, this, &CommunicationThread::timeSend);
    }

    // The flags are set before the status goes out: its receivers read them.
    if (tyle == 1) {
        if (SerialPortInit()) {
            if (!serialErrorHooked) {
                connect(serialPort, &QSerialPort::errorOccurred, this,
                        &CommunicationThread::SerialError);
                connect(serialPort, &QIODevice::readyRead, this,
                        [this] { readErrorsInARow = 0; });
                serialErrorHooked = true;
            }
            readErrorsInARow = 0;
            connected = true;
            emit CommunicationCheckout(SerialConnected);
        } else {
            emit CommunicationCheckout(SerialFailed);
        }
    } else if (tyle == 2) {
        if (NetworkInit()) {
            connected = true;
            emit CommunicationCheckout(NetConnected);
        } else {
            emit CommunicationCheckout(NetFailed);
        }
    }
    idle = true;
}

bool CommunicationThread::NetworkInit()
{
    assertInLinkThread();
    if (!tcpSocket)
        tcpSocket = new QTcpSocket(this);
    else if (tcpSocket->state() != QAbstractSocket::UnconnectedState)
        tcpSocket->abort();

    tcpSocket->connectToHost(AllData::DeviceIp, AllData::DevicePort.toUShort(nullptr, 10),
                             QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    bool up = false;
    for (int i = 0; i < ConnectAttempts && !up; ++i)
        up = tcpSocket->waitForConnected(ConnectWaitMs);
    if (!up || !answersProbe(tcpSocket, NetworkProbeWaitMs, Probe::networkAnswer()))
        return false;
    linkType = LinkNetwork;
    return true;
}

bool CommunicationThread::SerialPortInit()
{
    assertInLinkThread();
    if (serialPort && serialPort->isOpen() && !rescan) {
        linkType = LinkSerial;
        return true;
    }

    rescan = false;
    refreshPorts();
    while (!portNames.isEmpty()) {
        if (openSerial() && answersProbe(serialPort, SerialProbeWaitMs, Probe::serialAnswer())) {
            linkType = LinkSerial;
            return true;
        }
    }
    if (serialPort && serialPort->isOpen())
        serialPort->close();
    return false;
}

bool CommunicationThread::openSerial()
{
    if (portNames.isEmpty())
        return false;
    if (!serialPort)
        serialPort = new QSerialPort(this);
    if (serialPort->isOpen())
        serialPort->close();

    portName = portNames.takeFirst();
    serialPort->setPortName(portName);
    if (!serialPort->open(QIODevice::ReadWrite))
        return false;
    serialPort->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);
    serialPort->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void CommunicationThread::refreshPorts()
{
    PortLister lister;
    {
        std::lock_guard<std::mutex> locker(listerMutex);
        lister = portLister();
    }
    const QStringList names = lister ? lister() : machinePorts();
    portNames.clear();
    for (const QString &name : names) {
        portNames << name;
        qCDebug(panelDebug) << "portName:" << name;
    }
}

void CommunicationThread::appendFlag(QByteArray flag)
{
    flagQueue.append(flag);
}

void CommunicationThread::Close()
{
    assertInLinkThread();
    forgetMessages();

    // Both transports are let go: a TCP link opened after an earlier serial
    // attempt must not stay connected behind a closed link.
    bool hadTransport = false;
    if (serialPort) {
        if (serialPort->isOpen())
            serialPort->close();
        hadTransport = true;
    }
    if (tcpSocket && tcpSocket->state() != QAbstractSocket::UnconnectedState) {
        tcpSocket->abort();
        hadTransport = true;
    }
    if (hadTransport)
        linkType = LinkNone;
    connected = false;
}

void CommunicationThread::DropPending()
{
    assertInLinkThread();
    forgetMessages();
    sendDelay = 50;
    idle = true;
}

void CommunicationThread::forgetMessages()
{
    if (readTimer)
        readTimer->stop();
    if (sendTimer)
        sendTimer->stop();
    flagQueue.clear();
    dataQueue.clear();
    lastSent.clear();
    reads.clear();
    tick = 1;
}

void CommunicationThread::Write(QByteArray flag, QByteArray data)
{
    assertInLinkThread();
    markedDebug(__FILE__, __LINE__) << "发送：" << flag.toHex(' ') << "data" << data.toHex(' ');

    readInterval = flag.size() > LongFlagBytes ? SlowPollMs : PollMs;
    if (!connected)
        return;
    // A frame without LEN, group and item can be neither matched nor sent
    // sensibly; queueing it would only hold up everything behind it.
    if (data.size() <= ItemOffset)
        return;

    if (dataQueue.size() >= 2 && sameParameter(dataQueue.last(), data) && !asksForValues(data)) {
        dataQueue.removeLast();
        flagQueue.removeLast();
    }
    flagQueue.append(flag);
    dataQueue.append(data);

    // With a frame in flight the new one just waits its turn: sending the
    // head again here would throw away a reply that may already be on its way.
    if (lastSent.isEmpty())
        transmit();
}

void CommunicationThread::transmit()
{
    if (dataQueue.isEmpty() || dataQueue.first().isEmpty())
        return;

    if (tick == 20)
        sendDelay = 70;
    else if (tick == 50)
        sendDelay = 100;
    idle = false;

    const QByteArray head = dataQueue.first();
    if (head == lastSent && tick > GiveUpTick) {
        forgetMessages();
        idle = true;
        if (linkType == LinkSerial)
            emit CommunicationCheckout(SerialNoReply);
        else if (linkType == LinkNetwork)
            emit CommunicationCheckout(NetNoReply);
        qCDebug(panelDebug) << "error error error error error error error error error error error "
                               "error error error error !";
        return;
    }

    const bool firstTransmission = head != lastSent;
    if (firstTransmission) {
        lastSent = head;
        reads.clear();
    }

    if (serialPort && serialPort->isOpen()) {
        // Whatever waits in the input now belongs to an earlier exchange.
        if (firstTransmission)
            serialPort->readAll();
        if (sendTimer && !sendTimer->isActive())
            sendTimer->start(sendDelay);
    } else if (tcpSocket && tcpSocket->state() == QAbstractSocket::ConnectedState) {
        sendHead(tcpSocket);
    }

    if (readTimer && !readTimer->isActive())
        readTimer->start(readInterval);
}

void CommunicationThread::sendHead(QIODevice *device)
{
    if (device->write(lastSent) < 0)
        return;
    if (device->bytesToWrite() > 0)
        device->waitForBytesWritten(FlushWaitMs);
    emit FrameWritten(lastSent);
}

void CommunicationThread::timeSend()
{
    assertInLinkThread();
    if (sendTimer)
        sendTimer->stop();
    if (!lastSent.isEmpty() && serialPort && serialPort->isOpen())
        sendHead(serialPort);
}

void CommunicationThread::timerRead()
{
    assertInLinkThread();
    QByteArray chunk;
    if (serialPort && serialPort->isOpen() && linkType == LinkSerial)
        chunk = serialPort->readAll();
    else if (linkType == LinkNetwork && tcpSocket
             && tcpSocket->state() == QAbstractSocket::ConnectedState)
        chunk = tcpSocket->readAll();

    if (!lastSent.isEmpty())
        ++tick;

    // A reply may come in pieces: what the polls of this frame read is
    // matched joined, and handed on once the whole reply is there.
    if (!chunk.isEmpty() && !flagQueue.isEmpty()) {
        reads.append(chunk);
        const ReplyMatch match = ReplyMatch::find(flagQueue.first(), reads);
        if (match.complete) {
            QByteArray reply;
            for (const QByteArray &read : qAsConst(reads))
                reply.append(read);
            // Bytes before the reply are leftovers of an earlier exchange;
            // the receiver reads the reply from its first byte.
            reply.remove(0, match.from);
            reads.clear();
            lastSent.clear();
            tick = 1;
            idle = true;
            flagQueue.removeFirst();
            dataQueue.removeFirst();
            if (readTimer)
                readTimer->stop();
            sendDelay = 50;
            transmit();
            emit ReadyRead(reply);
        }
    }

    if (tick % 2 == 0) {
        idle = true;
        transmit();
    }
}

int CommunicationThread::queuedMessages() const
{
    assertInLinkThread();
    return dataQueue.size();
}

void CommunicationThread::timer_RP_slot()
{
    assertInLinkThread();
    Write(rpFlag, rpData);
}

void CommunicationThread::SerialError(QSerialPort::SerialPortError error)
{
    assertInLinkThread();
    // A lone read error passes. But an adapter unplugged while nothing is
    // being sent hangs its terminal up: on Linux every read of it then ends
    // at once, without a byte, and the port reports a read error each time,
    // thousands a second, busying a core while the panel still shows the
    // link as up. Read errors in that number with no byte read in between
    // are the hang-up, and end the link as the resource error of a failed
    // write does.
    if (error == QSerialPort::ReadError && ++readErrorsInARow >= HangUpReadErrors)
        error = QSerialPort::ResourceError;
    if (error != QSerialPort::ResourceError)
        return;
    Close();
    emit CommunicationCheckout(SerialLost);
}
