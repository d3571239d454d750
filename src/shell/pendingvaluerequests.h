#pragma once

#include "devicereply.h"

#include <QByteArray>
#include <QList>

// The requests whose answers bring values into the model (mode recalls,
// effect programmes, download blocks) and are still to come, oldest first.
// The device handles messages in the order they are sent, so an answer
// holds the device's values from before every message sent after its
// request; the model fields those messages set must keep their values when
// the answer is read. Each request collects them: fields the user changed
// after it went out, and fields a message sent after it sets, changed or
// not (a field left after editing sends its value again).
class PendingValueRequests
{
public:
    // A request whose answer carries values is going out; for the choice of
    // an effect programme, the programme chosen.
    void requested(int programme = DeviceReply::CurrentProgramme);
    // Any other message is going out.
    void sent(const QByteArray &flag, const QByteArray &frame);
    // What the oldest request's answer must leave alone, as
    // ImageLayout::read takes it; empty when nothing is pending. Call it
    // just before the reply is read into the model.
    QByteArray keptByOldest();
    // The effect programme the oldest request chose, as DeviceReply::apply
    // takes it: CurrentProgramme when it chose none or nothing is pending.
    int programmeOfOldest() const;
    // The oldest request's answer has been read into the model.
    void answered();
    // Nothing sent so far will be answered (a link status came in).
    void clear();
    // The link opened: requests are awaited from now on, and nothing asked
    // before it opened is.
    void linkOpened();
    // The link failed, was lost or closed: nothing sent will be answered,
    // and until it opens again the link drops what is sent, so a request
    // then awaits no answer. (Awaited, every mode recall clicked while no
    // device is connected would stay here, and every later message would
    // be marked in each of them.)
    void linkClosed();

private:
    struct Request {
        QByteArray image; // the model's image since which changes count
        QByteArray kept;
        int programme;
    };
    QList<Request> pending;
    bool linkOpen = false;
};
