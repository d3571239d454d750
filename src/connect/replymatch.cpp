#include "replymatch.h"

#include "deviceaddress.h"
#include "replylength.h"

#include <algorithm>

namespace {

constexpr unsigned char AckFirst = 0x35;
constexpr unsigned char AckSecond = 0x82;
constexpr unsigned char BlockHead = 0x10;

unsigned char byteAt(const QByteArray &bytes, int i)
{
    return static_cast<unsigned char>(bytes.at(i));
}

// The block number whose head and length this marker is, or 0.
int blockOf(const QByteArray &flag)
{
    if (flag.size() < 2 || byteAt(flag, 0) != BlockHead)
        return 0;
    const int block = byteAt(flag, 1);
    return ReplyLength::block(block) == flag.size() ? block : 0;
}

bool isAcknowledgement(const QByteArray &flag, int group, int item = -1)
{
    return flag.size() == 4 && byteAt(flag, 0) == AckFirst && byteAt(flag, 1) == AckSecond
           && byteAt(flag, 2) == group && (item < 0 || byteAt(flag, 3) == item);
}

bool beginsWith(const QByteArray &bytes, int at, const QByteArray &prefix)
{
    return bytes.size() - at >= prefix.size()
           && std::equal(prefix.cbegin(), prefix.cend(), bytes.cbegin() + at);
}

ReplyMatch at(int from, int length, int available)
{
    ReplyMatch match;
    match.from = from;
    match.length = length;
    match.complete = available - from >= length;
    return match;
}

} // namespace

int ReplyMatch::expectedLength(const QByteArray &flag)
{
    if (const int block = blockOf(flag))
        return ReplyLength::block(block);
    if (isAcknowledgement(flag, GroupMode))
        return ReplyLength::ModeRecall;
    if (isAcknowledgement(flag, GroupEffect, EffectItemMode))
        return ReplyLength::EffectMode;
    return flag.size();
}

ReplyMatch ReplyMatch::find(const QByteArray &flag, const QList<QByteArray> &reads)
{
    QByteArray joined;
    QList<int> readStarts;
    for (const QByteArray &read : reads) {
        readStarts.append(joined.size());
        joined.append(read);
    }
    if (joined.isEmpty())
        return {};
    const int length = expectedLength(flag);

    // Where a reply may begin. The first copy of the marker begins one;
    // a download block begins only where a read does, its data being
    // unknown. A later read that begins with the marker (or the block's
    // head) again is the device answering a re-sent frame: it ends the
    // reply before it, so that two answers the device broke off never add
    // up to one.
    QList<int> starts;
    const int block = blockOf(flag);
    if (block) {
        const int whole = joined.indexOf(flag);
        if (whole >= 0)
            return at(whole, length, joined.size());
        const QByteArray head = flag.left(2);
        for (int start : qAsConst(readStarts)) {
            if (beginsWith(joined, start, head))
                starts.append(start);
        }
    } else {
        const int first = joined.indexOf(flag);
        if (first < 0)
            return {};
        starts.append(first);
        for (int start : qAsConst(readStarts)) {
            if (start > first && beginsWith(joined, start, flag))
                starts.append(start);
        }
    }
    if (starts.isEmpty())
        return {};

    for (int i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts.at(i + 1) : joined.size();
        if (end - starts.at(i) >= length)
            return at(starts.at(i), length, joined.size());
    }
    return at(starts.constLast(), length, joined.size());
}
