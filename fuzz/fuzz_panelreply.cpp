// Device replies through the whole panel: the main view takes each chunk as
// the link hands it over, writes the model, asks the link for the next
// block, prompts, closes the link and refreshes every page (the equaliser
// pages with their band tables and charts included). An input is a run of
// reply chunks (ReplyExpectation::chunksOf), the seeds those of the
// devicereply target. After each chunk the model holds exactly what the
// reply allows, except for values a page's control bounded as the refresh
// filled it; the view asked, prompted and closed exactly as the reply
// allows; a reply that carries no meaning leaves everything untouched; and
// refreshing once more changes nothing and sends nothing. Each chunk costs
// up to three refreshes of every page: slow, but the pages meet every value
// a device can send.

#include "communicationthread.h"
#include "fuzzapplication.h"
#include "mainview.h"
#include "modelsnapshot.h"
#include "panelfixture.h"
#include "replyexpectation.h"

#include <cstddef>
#include <cstdint>

namespace {

PanelFixture *panel = nullptr;

void check(const QByteArray &chunk, const ModelSnapshot &before)
{
    const ReplyExpectation expected(before, chunk);
    const QString where = QStringLiteral("after the reply %1 (%2 bytes): ")
                              .arg(FuzzApplication::hex(chunk)).arg(chunk.size());

    // What the pages make of that model when the reply refreshes them.
    const ModelSnapshot refreshed =
        expected.refreshes ? panel->refreshedFrom(expected.model) : expected.model;

    // The whole way, through the view: the model as written, with any value
    // the refresh bounded; the link, prompts and close as the reply allows.
    before.restore();
    panel->clearRecords();
    panel->view()->CommunicationData(chunk);
    FuzzApplication::settle();
    const ModelSnapshot after = ModelSnapshot::take();
    QString difference = after.differenceFrom(expected.model, &refreshed);
    FuzzApplication::require(difference.isEmpty(), where + difference);
    FuzzApplication::require(panel->sent.size() == expected.sent.size(),
                             where + QStringLiteral("%1 messages sent, not %2")
                                         .arg(panel->sent.size()).arg(expected.sent.size()));
    for (int i = 0; i < expected.sent.size(); ++i) {
        FuzzApplication::require(panel->sent[i].flag == expected.sent[i].flag
                                     && panel->sent[i].frame == expected.sent[i].frame,
                                 where + QStringLiteral("sent %1").arg(FuzzApplication::hex(panel->sent[i].frame)));
    }
    FuzzApplication::require(panel->prompts == expected.prompts,
                             where + QStringLiteral("%1 prompts, not %2").arg(panel->prompts).arg(expected.prompts));
    FuzzApplication::require(panel->linkCloses == expected.linkCloses,
                             where + QStringLiteral("%1 link closes").arg(panel->linkCloses));
    FuzzApplication::require(panel->messageBoxes.isEmpty(), where + QStringLiteral("a message box"));

    // Refreshing again changes nothing and sends nothing.
    if (expected.refreshes) {
        panel->clearRecords();
        panel->view()->refreshPages();
        FuzzApplication::settle();
        difference = ModelSnapshot::take().differenceFrom(after);
        FuzzApplication::require(difference.isEmpty(), where + QStringLiteral("a second refresh: ") + difference);
        FuzzApplication::require(panel->sent.isEmpty() && panel->prompts == 0,
                                 where + QStringLiteral("a second refresh sent or prompted"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    panel = PanelFixture::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each input is a session of its own: as when a link opens, the view
    // forgets a request that an earlier input left unanswered.
    panel->view()->CommunicationCheckout(SerialConnected);
    panel->startState.restore();
    for (const QByteArray &chunk : ReplyExpectation::chunksOf(data, size))
        check(chunk, ModelSnapshot::take());
    return 0;
}
