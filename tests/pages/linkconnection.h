#pragma once

#include "alldata.h"
#include "communicationthread.h"
#include "fakedevice.h"
#include "linkharness.h"

#include <QStringList>

#include <functional>

// The link as pages meet it in end-to-end tests: opened to a fake device on
// a pseudo-terminal or loopback TCP, never to the machine's own ports.

inline CommunicationThread *link()
{
    return LinkHarness::link();
}

// Runs f in the link's thread and returns once it has run.
inline void onLink(const std::function<void()> &f)
{
    LinkHarness::call(f);
}

// The scan never sees the machine's own ports.
inline void noPorts()
{
    CommunicationThread::setPortLister([] { return QStringList(); });
}

// The real link, opened to a fake device and closed again before the device
// goes away.
class Connection
{
public:
    bool openSerial()
    {
        if (!device.start())
            return false;
        const QString path = device.ptyPath();
        CommunicationThread::setPortLister([path] { return QStringList{path}; });
        onLink([] { link()->init(LinkSerial); });
        return link()->connected && link()->linkType == LinkSerial;
    }
    bool openNetwork()
    {
        if (!device.start())
            return false;
        AllData::DeviceIp = QStringLiteral("127.0.0.1");
        AllData::DevicePort = QString::number(device.tcpPort());
        onLink([] { link()->init(LinkNetwork); });
        return link()->connected && link()->linkType == LinkNetwork;
    }
    void drop()
    {
        onLink([] { link()->Close(); });
    }
    ~Connection()
    {
        drop();
        noPorts();
        device.stop();
    }

    FakeDevice device;
};
