/*
 * Drives the CommunicationThread singleton from the test's thread. Calls block through
 * runInThread, writes are only queued, and three direct connections record statuses, chunks and
 * written frames under one mutex as they are emitted. The port scan is given a fixed list that
 * counts its uses, and on destruction it is set back to an empty list that captures nothing.
 */
#include "linkharness.h"

#include "handover.h"

#include <QMetaObject>

LinkHarness::LinkHarness()
{
    CommunicationThread *l = link();
    // DirectConnection runs each recorder in the emitting thread at the moment of emission, so
    // connected and linkType are read before any receiver could react. That thread differs from
    // the test's, hence the lock.
    statusConnection = QObject::connect(
        l, &CommunicationThread::CommunicationCheckout, l,
        [this, l](int code) {
            std::lock_guard<std::mutex> locker(mutex);
            seenStatuses.append(Status{code, l->connected.load(), l->linkType.load()});
        },
        Qt::DirectConnection);
    chunkConnection = QObject::connect(
        l, &CommunicationThread::ReadyRead, l,
        [this](const QByteArray &chunk) {
            std::lock_guard<std::mutex> locker(mutex);
            seenChunks.append(chunk);
        },
        Qt::DirectConnection);
    writtenConnection = QObject::connect(
        l, &CommunicationThread::FrameWritten, l,
        [this](const QByteArray &frame) {
            std::lock_guard<std::mutex> locker(mutex);
            seenWritten.append(frame);
        },
        Qt::DirectConnection);
    // A new harness shows the link no ports until a test calls usePorts.
    usePorts(QStringList());
}

LinkHarness::~LinkHarness()
{
    // Closed while the recorders are still connected, so statuses from closing are still recorded.
    close();
    // The lister set by usePorts captures this, so it is replaced before the harness goes.
    CommunicationThread::setPortLister([] { return QStringList(); });
    QObject::disconnect(statusConnection);
    QObject::disconnect(chunkConnection);
    QObject::disconnect(writtenConnection);
    // Anything still running in the link thread has finished after this.
    call([] {});
}

CommunicationThread *LinkHarness::link()
{
    return CommunicationThread::getInstance();
}

void LinkHarness::call(const std::function<void()> &f)
{
    runInThread(link(), f);
}

void LinkHarness::post(const std::function<void()> &f)
{
    // Returns at once: Qt copies the functor into the queued event, which runs later in the link's
    // thread.
    QMetaObject::invokeMethod(link(), f, Qt::QueuedConnection);
}

void LinkHarness::init(int type)
{
    call([type] { link()->init(type); });
}

void LinkHarness::close()
{
    call([] { link()->Close(); });
}

void LinkHarness::write(const QByteArray &flag, const QByteArray &frame)
{
    // flag and frame are captured by value, since the call runs after write has returned.
    post([flag, frame] { link()->Write(flag, frame); });
}

void LinkHarness::usePorts(const QStringList &names)
{
    // Never the machine's own ports: an empty list stands in for them.
    CommunicationThread::setPortLister([this, names] {
        std::lock_guard<std::mutex> locker(mutex);
        // Runs in whichever thread scans the ports, hence the lock around the count.
        ++listingCount;
        return names;
    });
}

int LinkHarness::listings() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return listingCount;
}

QList<int> LinkHarness::statuses() const
{
    std::lock_guard<std::mutex> locker(mutex);
    QList<int> codes;
    for (const Status &s : seenStatuses)
        codes << s.code;
    return codes;
}

QList<LinkHarness::Status> LinkHarness::statusDetails() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return seenStatuses;
}

QList<QByteArray> LinkHarness::chunks() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return seenChunks;
}

QList<QByteArray> LinkHarness::written() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return seenWritten;
}

void LinkHarness::clear()
{
    std::lock_guard<std::mutex> locker(mutex);
    seenStatuses.clear();
    seenChunks.clear();
    seenWritten.clear();
    // The count is reset too, so listings() counts scans since the last clear().
    listingCount = 0;
}
