#pragma once

#include "communicationthread.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <mutex>

// Drives the one link the way the GUI does, through queued calls into its
// thread, and records what it reports. Statuses are recorded at the moment of
// emission, together with the flags the receivers would read then.
class LinkHarness
{
public:
    struct Status {
        int code;
        bool connected;
        int linkType;
    };

    LinkHarness();
    ~LinkHarness();
    LinkHarness(const LinkHarness &) = delete;
    LinkHarness &operator=(const LinkHarness &) = delete;

    static CommunicationThread *link();

    // Runs f in the link's thread and returns once it has run.
    static void call(const std::function<void()> &f);
    // Queues f for the link's thread, as a signal of the GUI would.
    static void post(const std::function<void()> &f);

    void init(int type);
    void close();
    void write(const QByteArray &flag, const QByteArray &frame);

    // The port scan sees exactly these names; counts how often it asked.
    void usePorts(const QStringList &names);
    int listings() const;

    QList<int> statuses() const;
    QList<Status> statusDetails() const;
    QList<QByteArray> chunks() const;
    // Every frame the link reported written, in order.
    QList<QByteArray> written() const;
    void clear();

private:
    mutable std::mutex mutex;
    QList<Status> seenStatuses;
    QList<QByteArray> seenChunks;
    QList<QByteArray> seenWritten;
    int listingCount = 0;
    QMetaObject::Connection statusConnection;
    QMetaObject::Connection chunkConnection;
    QMetaObject::Connection writtenConnection;
};
