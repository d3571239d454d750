#pragma once

#include <QByteArray>
#include <QList>

// Whether what the link has read since a frame went out answers that frame,
// and which bytes are the reply. A reply may come in pieces, one per poll:
// the reads are matched joined. Pure: no port, no state, so anything can be
// thrown at it.
//
// A reply begins at the first copy of the frame's marker in the joined reads
// or, for a download block, where a read begins with the block's head 10 k
// (its data cannot be known in advance, so its marker is the head and filler
// up to the block's length). A reply whose length is known (a download block,
// a mode recall, the effect-mode reply) is complete once every byte of it has
// arrived; any other acknowledgement once its marker has. A later read that
// begins with the marker again is the device answering a re-sent frame: it
// ends the reply before it, so two answers broken off never add up to one.
struct ReplyMatch {
    // Where the reply begins in the joined reads; -1 when none begins there.
    int from = -1;
    // How many bytes the reply takes from `from` on.
    int length = 0;
    // Every one of them has arrived.
    bool complete = false;

    static ReplyMatch find(const QByteArray &flag, const QList<QByteArray> &reads);

    // How many bytes a reply to this marker takes from its first byte on.
    static int expectedLength(const QByteArray &flag);
};
