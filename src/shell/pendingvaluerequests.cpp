#include "pendingvaluerequests.h"

#include "imagelayout.h"

namespace {

void markAlso(QByteArray &kept, const QByteArray &more)
{
    if (kept.size() < more.size())
        kept.append(QByteArray(more.size() - kept.size(), '\0'));
    for (int i = 0; i < more.size(); ++i) {
        if (more.at(i) != 0)
            kept[i] = 1;
    }
}

} // namespace

void PendingValueRequests::requested(int programme)
{
    if (!linkOpen)
        return;
    pending.append({ImageLayout::build(), QByteArray(ImageLayout::Size, '\0'), programme});
}

void PendingValueRequests::sent(const QByteArray &flag, const QByteArray &frame)
{
    for (Request &request : pending)
        ImageLayout::markSetBy(flag, frame, request.kept);
}

QByteArray PendingValueRequests::keptByOldest()
{
    if (pending.isEmpty())
        return QByteArray();
    // Every request takes in the user's changes now, before the answer's
    // values change the model too.
    for (Request &request : pending)
        markAlso(request.kept, ImageLayout::changedSince(request.image));
    return pending.constFirst().kept;
}

int PendingValueRequests::programmeOfOldest() const
{
    return pending.isEmpty() ? DeviceReply::CurrentProgramme : pending.constFirst().programme;
}

void PendingValueRequests::answered()
{
    if (pending.isEmpty())
        return;
    pending.removeFirst();
    // What the answer wrote is the device's, not the user's: later changes
    // count from the model as it is now.
    const QByteArray now = ImageLayout::build();
    for (Request &request : pending)
        request.image = now;
}

void PendingValueRequests::clear()
{
    pending.clear();
}

void PendingValueRequests::linkOpened()
{
    pending.clear();
    linkOpen = true;
}

void PendingValueRequests::linkClosed()
{
    pending.clear();
    linkOpen = false;
}
