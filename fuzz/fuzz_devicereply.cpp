// Device replies through the reply dispatcher (DeviceReply), which turns
// each chunk the link accepts into model values and tells the main view
// what is left to do. An input is a run of reply chunks
// (ReplyExpectation::chunksOf), applied one after the other from the model
// as the program starts. After each chunk the model holds exactly what the
// reply allows and nothing else moved (a reply that carries no meaning
// leaves it untouched), and what the dispatcher asks of the view is what
// the reply calls for: the next block, the link closed, the pages refreshed
// and a prompt, or nothing. The panelreply target takes the same replies
// through the whole panel.

#include "alldata.h"
#include "devicereply.h"
#include "fuzzapplication.h"
#include "modelsnapshot.h"
#include "replyexpectation.h"
#include "testenvironment.h"

#include <cstddef>
#include <cstdint>

namespace {

ModelSnapshot *startState = nullptr;

// What the dispatcher asks of the view, as the expectation words it.
struct Asked {
    QList<DeviceMessage> sent;
    int prompts = 0;
    int linkCloses = 0;
    bool refreshes = false;
};

Asked askedBy(const DeviceReply::Outcome &outcome, int language)
{
    Asked asked;
    switch (outcome.step) {
    case DeviceReply::Nothing:
    case DeviceReply::FactoryResetStarted: // the recall follows after a pause
        break;
    case DeviceReply::RequestBlock:
        asked.sent << DeviceMessage::blockRead(outcome.block);
        break;
    case DeviceReply::LinkClosed:
        asked.linkCloses = 1;
        break;
    case DeviceReply::ModeRecalled:
        asked.refreshes = true;
        asked.prompts = language == 0 || language == 1 ? 1 : 0;
        break;
    case DeviceReply::EffectModeRecalled:
    case DeviceReply::FactoryRestored:
    case DeviceReply::DownloadComplete:
        asked.refreshes = true;
        asked.prompts = 1;
        break;
    case DeviceReply::ModeStored:
    case DeviceReply::NoResponse:
        asked.prompts = 1;
        break;
    }
    return asked;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzApplication::start();
    TestEnvironment::resetModel();
    startState = new ModelSnapshot(ModelSnapshot::take());
    FuzzApplication::failOnWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startState->restore();
    for (const QByteArray &chunk : ReplyExpectation::chunksOf(data, size)) {
        const ReplyExpectation expected(ModelSnapshot::take(), chunk);
        const QString where = QStringLiteral("after the reply %1 (%2 bytes): ")
                                  .arg(FuzzApplication::hex(chunk)).arg(chunk.size());
        const DeviceReply::Outcome outcome = DeviceReply::apply(chunk);
        const QString difference = ModelSnapshot::take().differenceFrom(expected.model);
        FuzzApplication::require(difference.isEmpty(), where + difference);

        const Asked asked = askedBy(outcome, AllData::Language);
        bool sameMessages = asked.sent.size() == expected.sent.size();
        for (int i = 0; sameMessages && i < asked.sent.size(); ++i)
            sameMessages = asked.sent[i].flag == expected.sent[i].flag && asked.sent[i].frame == expected.sent[i].frame;
        FuzzApplication::require(sameMessages && asked.prompts == expected.prompts
                                     && asked.linkCloses == expected.linkCloses
                                     && asked.refreshes == expected.refreshes,
                                 where + QStringLiteral("the dispatcher asks for step %1 (block %2)")
                                             .arg(int(outcome.step)).arg(outcome.block));
    }
    return 0;
}
