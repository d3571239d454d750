#pragma once

#include <QByteArray>
#include <QList>
#include <QSignalSpy>
#include <QVariant>

// One message a page handed to the link.
struct SentMessage {
    QByteArray flag;
    QByteArray frame;
    bool operator==(const SentMessage &o) const { return flag == o.flag && frame == o.frame; }
};

inline char *toString(const SentMessage &m)
{
    return qstrdup(QByteArray("flag " + m.flag.toHex(' ') + " frame " + m.frame.toHex(' ')).constData());
}

// The messages a CommunicationWrite spy has recorded, in order.
inline QList<SentMessage> sentMessages(const QSignalSpy &spy)
{
    QList<SentMessage> out;
    for (const QList<QVariant> &args : spy)
        out.append({args.at(0).toByteArray(), args.at(1).toByteArray()});
    return out;
}

// A byte-value message written out by hand: A5 "t6093" 04, group, item,
// value, the low byte of their sum; marker 35 82 group item.
inline SentMessage byteValueMessage(int group, int item, int value)
{
    const char body[] = {char(group), char(item), char(value), char(group + item + value)};
    return {QByteArray("\x35\x82", 2) + char(group) + char(item),
            QByteArray("\xA5t6093\x04", 7) + QByteArray(body, 4)};
}
