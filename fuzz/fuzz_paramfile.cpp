// Parameter files of any size through the control strip's load path, with
// a device on the link. The input is the file. A file the panel refuses
// changes nothing in the model, sends nothing, refreshes nothing and is
// named in one message box; a file it takes is an image whose every band in
// use has a Q above 0 and a frequency on the scale, lands in the model as the
// image describes it and goes to the device in exactly one image-load
// message.

#include "alldata.h"
#include "devicemessage.h"
#include "fuzzapplication.h"
#include "imageexpectation.h"
#include "maincontrol.h"
#include "modelsnapshot.h"
#include "panelfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

PanelFixture *panel = nullptr;
QTemporaryDir *folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    panel = PanelFixture::start();
    PanelFixture::claimLinkOpen(true);
    folder = new QTemporaryDir;
    FuzzApplication::require(folder->isValid(), QStringLiteral("no temporary folder"));
    panel->openFileAnswer = folder->filePath(QStringLiteral("input.vm"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    {
        QFile out(panel->openFileAnswer);
        FuzzApplication::require(out.open(QIODevice::WriteOnly | QIODevice::Truncate)
                                     && out.write(file) == file.size(),
                                 QStringLiteral("cannot write the input file"));
    }
    const ModelSnapshot &before = panel->startState;
    const bool acceptable = ImageExpectation::acceptableFile(file);
    ModelSnapshot loaded = before;
    ImageExpectation::read(loaded, file, 0, 0, ImageExpectation::ImageSize, ImageExpectation::From::File);
    loaded.imageBuffer = file;
    // What the pages make of the loaded model.
    const ModelSnapshot refreshed = acceptable ? panel->refreshedFrom(loaded) : loaded;

    before.restore();
    panel->clearRecords();
    QSignalSpy refreshes(panel->strip(), &MainControl::refreshData);

    panel->strip()->on_pushButton_outDevice_clicked();
    FuzzApplication::settle();

    const ModelSnapshot after = ModelSnapshot::take();
    const QString where = QStringLiteral("a file of %1 bytes: ").arg(file.size());
    FuzzApplication::require(!AllData::CommandPending, where + QStringLiteral("the command stays pending"));
    if (!acceptable) {
        ModelSnapshot unchanged = before;
        unchanged.imageBuffer.clear(); // nothing of an old image may go out later
        const QString difference = after.differenceFrom(unchanged);
        FuzzApplication::require(difference.isEmpty(), where + QStringLiteral("refused, yet ") + difference);
        FuzzApplication::require(panel->sent.isEmpty(), where + QStringLiteral("refused, yet sent"));
        FuzzApplication::require(refreshes.isEmpty(), where + QStringLiteral("refused, yet refreshed"));
        FuzzApplication::require(panel->messageBoxes.size() == 1 && panel->prompts == 0,
                                 where + QStringLiteral("refused without saying so once"));
        return 0;
    }
    const QString difference = after.differenceFrom(loaded, &refreshed);
    FuzzApplication::require(difference.isEmpty(), where + QStringLiteral("taken, yet ") + difference);
    const DeviceMessage load = DeviceMessage::imageLoad();
    FuzzApplication::require(panel->sent.size() == 1 && panel->sent[0].flag == load.flag
                                 && panel->sent[0].frame == load.frame
                                 && panel->sent[0].frame.endsWith(file),
                             where + QStringLiteral("taken, but not sent once as it is"));
    FuzzApplication::require(refreshes.size() == 1 && panel->prompts == 1 && panel->messageBoxes.isEmpty(),
                             where + QStringLiteral("taken, but the pages or the user were not told once"));
    return 0;
}
