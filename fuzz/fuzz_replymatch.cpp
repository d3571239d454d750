// The link's reply matching: does what has been read since a frame went
// out (one read per poll, joined) answer that frame, and which bytes are
// the reply. The input picks a marker, then gives the reads. The first byte
// picks the kind of marker (each the panel really sends, or any bytes at
// all), the next ones its parameters; then come the reads, each one length
// byte followed by that many bytes. Whatever the bytes:
//  - a reply begins where its marker (a download block: its head 10 k, at
//    the start of a read) stands in the reads, and only there;
//  - it is as long as the reply to that marker is (the blocks, the mode
//    recall and the effect-mode reply carry their data), and complete
//    exactly when that many bytes have arrived from its start;
//  - an answer that arrives whole in the latest read completes it,
//    whatever was read before.

#include "devicemessage.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "replymatch.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace {

// How long the reply to a marker the panel sends is, stated on its own: a
// download block's head and data, a mode recall's head and the image's
// first 171 bytes, the effect-mode reply's head and ten values; any other
// acknowledgement is its marker.
int replyLength(const QByteArray &flag, bool fromPanel)
{
    const auto u = [&flag](int i) { return static_cast<unsigned char>(flag[i]); };
    if (!fromPanel)
        return -1; // any bytes: no length of its own to compare
    if (u(0) == 0x10) {
        static const int blocks[] = {0, 90, 44, 43, 44, 32};
        return u(1) >= 1 && u(1) <= 5 ? blocks[u(1)] : flag.size();
    }
    if (u(2) == 0x09)
        return 175;
    if (u(2) == 0x04 && u(3) == 0x1B)
        return 14;
    return flag.size();
}

QByteArray pickFlag(FuzzInput &in, bool *fromPanel)
{
    *fromPanel = true;
    switch (in.byte() % 9) {
    case 0: return DeviceMessage::byteValue(in.byte(), in.byte(), 0).flag;
    case 1: return DeviceMessage::blockRead(in.byte() % 7).flag; // 0 and 6: no block
    case 2: return DeviceMessage::modeRecall(in.byte()).flag;
    case 3: return DeviceMessage::effectModeSelect(in.byte() % 2 ? 4 : 0).flag;
    case 4: return DeviceMessage::imageLoad().flag;
    case 5: return DeviceMessage::linkOpen().flag;
    case 6: return DeviceMessage::linkClose().flag;
    case 7: return DeviceMessage::factoryReset().flag;
    default:
        *fromPanel = false;
        return in.bytes(1 + in.byte() % 8);
    }
}

bool isBlockMarker(const QByteArray &flag)
{
    if (flag.size() < 2 || static_cast<unsigned char>(flag[0]) != 0x10)
        return false;
    static const int blocks[] = {0, 90, 44, 43, 44, 32};
    const int k = static_cast<unsigned char>(flag[1]);
    return k >= 1 && k <= 5 && flag.size() == blocks[k];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    bool fromPanel = false;
    const QByteArray flag = pickFlag(in, &fromPanel);
    if (flag.isEmpty())
        return 0; // no sender pairs a frame with an empty marker
    QList<QByteArray> reads;
    while (!in.atEnd())
        reads << in.bytes(in.byte());

    QByteArray joined;
    QList<int> readStarts;
    for (const QByteArray &read : qAsConst(reads)) {
        readStarts << joined.size();
        joined += read;
    }
    const ReplyMatch match = ReplyMatch::find(flag, reads);
    const QString where = QStringLiteral("marker %1, %2 reads, %3 bytes: ")
                              .arg(FuzzApplication::hex(flag)).arg(reads.size()).arg(joined.size());

    const int length = ReplyMatch::expectedLength(flag);
    const int stated = replyLength(flag, fromPanel);
    FuzzApplication::require(stated < 0 || length == stated,
                             where + QStringLiteral("a reply of %1 bytes, not %2").arg(length).arg(stated));

    // Whatever came before, an answer that arrives whole in the latest read
    // completes the match: a late or broken-off answer never keeps the
    // link waiting for one that is there.
    const QByteArray answer = flag + QByteArray(qMax(0, length - flag.size()), '\0');
    const ReplyMatch answered = ReplyMatch::find(flag, QList<QByteArray>(reads) << answer);
    FuzzApplication::require(answered.complete && answered.from >= 0 && answered.length == length,
                             where + QStringLiteral("a whole answer after these reads leaves the match open"));

    const bool block = isBlockMarker(flag);
    bool begins = joined.contains(flag);
    for (int start : qAsConst(readStarts))
        begins = begins || (block && joined.mid(start, 2) == flag.left(2));
    FuzzApplication::require((match.from >= 0) == begins,
                             where + QStringLiteral("a reply found at %1").arg(match.from));
    if (match.from < 0) {
        FuzzApplication::require(!match.complete, where + QStringLiteral("complete without a reply"));
        return 0;
    }
    FuzzApplication::require(match.from <= joined.size() && match.length == length,
                             where + QStringLiteral("reply at %1 of %2 bytes").arg(match.from).arg(match.length));
    const QByteArray head = block ? flag.left(2) : flag;
    FuzzApplication::require(joined.mid(match.from, head.size()) == head,
                             where + QStringLiteral("the reply at %1 does not begin with the marker").arg(match.from));
    FuzzApplication::require(match.complete == (joined.size() - match.from >= length),
                             where + QStringLiteral("complete is %1").arg(match.complete));

    return 0;
}
