// Device replies through the main view's reply dispatcher. An input is a
// run of reply chunks, each one length byte followed by that many bytes
// (the last one cut short where the input ends), handed to the view one
// after the other as the link would. After each chunk the model must hold
// exactly what the reply allows, and the view must have asked the link,
// prompted and closed the link exactly as the reply allows; a reply that
// carries no meaning leaves everything untouched.

#include "devicereply.h"
#include "fuzzapplication.h"
#include "mainview.h"
#include "testenvironment.h"
#include "modelsnapshot.h"
#include "panelfixture.h"
#include "replyexpectation.h"

#include <cstddef>
#include <cstdint>

namespace {

PanelFixture *panel = nullptr;
ModelSnapshot *startState = nullptr;

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.left(24).toHex(' ')) + (bytes.size() > 24 ? " ..." : "");
}

void check(const QByteArray &chunk, const ModelSnapshot &before)
{
    const ReplyExpectation expected(before, chunk);
    const QString where = QStringLiteral("after the reply %1 (%2 bytes): ").arg(hex(chunk)).arg(chunk.size());

    // The dispatcher's own writes into the model, exactly.
    DeviceReply::apply(chunk);
    QString difference = ModelSnapshot::take().differenceFrom(expected.model);
    FuzzApplication::require(difference.isEmpty(), where + difference);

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
    difference = after.differenceFrom(expected.model, &refreshed);
    FuzzApplication::require(difference.isEmpty(), where + difference);
    FuzzApplication::require(panel->sent.size() == expected.sent.size(),
                             where + QStringLiteral("%1 messages sent, not %2")
                                         .arg(panel->sent.size()).arg(expected.sent.size()));
    for (int i = 0; i < expected.sent.size(); ++i) {
        FuzzApplication::require(panel->sent[i].flag == expected.sent[i].flag
                                     && panel->sent[i].frame == expected.sent[i].frame,
                                 where + QStringLiteral("sent %1").arg(hex(panel->sent[i].frame)));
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
    FuzzApplication::start();
    TestEnvironment::resetModel();
    panel = new PanelFixture;
    startState = new ModelSnapshot(ModelSnapshot::take());
    FuzzApplication::failOnWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startState->restore();
    const char *bytes = reinterpret_cast<const char *>(data);
    size_t i = 0;
    while (i < size) {
        const size_t length = qMin<size_t>(static_cast<unsigned char>(bytes[i]), size - i - 1);
        const QByteArray chunk(bytes + i + 1, int(length));
        i += 1 + length;

        check(chunk, ModelSnapshot::take());
    }
    return 0;
}
