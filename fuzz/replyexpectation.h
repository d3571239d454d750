#pragma once

#include "devicemessage.h"
#include "modelsnapshot.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// What one reply chunk that the link accepted may do to the panel, worked
// out from the reply's description alone: the model as the reply leaves
// it, the block requests handed to the link, how many prompts are shown,
// whether the link is closed and whether pages are refreshed. A reply that
// carries no meaning leaves all of it as it was.
class ReplyExpectation
{
public:
    ReplyExpectation(const ModelSnapshot &before, const QByteArray &chunk);

    // The reply targets' inputs: a run of chunks, each one length byte and
    // then that many bytes (the last one cut short where the input ends).
    static QList<QByteArray> chunksOf(const uint8_t *data, size_t size);

    ModelSnapshot model;
    QList<DeviceMessage> sent;
    int prompts = 0;
    int linkCloses = 0;
    // The reply makes the view fill pages from the model; a refresh may
    // bound values the pages' controls cannot show.
    bool refreshes = false;

private:
    void acknowledgement(const QByteArray &chunk);
    void block(const QByteArray &chunk);
    int at(int i) const;

    QByteArray chunk;
};
