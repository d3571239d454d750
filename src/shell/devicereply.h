#pragma once

#include <QByteArray>

// Byte 2 of an acknowledgement or notice: the group of the message the
// device answers, which decides what the answer means.
enum DeviceReplyKind {
    ReplyLink = 1,
    ReplyEffectMode = 4,
    ReplyIgnored = 7,
    ReplyFactoryReset = 8,
    ReplyModeRecall = 9,
    ReplyModeStored = 18,
};

// The download blocks: a reply 0x10 k, k = 1..5, requested one after the
// other once the link is open.
enum DownloadBlock {
    BlockFirst = 1,
    BlockLast = 5,
};

// Turns one reply chunk that the link accepted into model values. It writes
// the parameter model (values and the pending-command flags) and tells the
// main view what is left to do on screen and on the link; it shows nothing
// and sends nothing itself.
class DeviceReply
{
public:
    enum Step {
        Nothing,             // an acknowledgement that carries no meaning here
        RequestBlock,        // ask for download block `block`
        LinkClosed,          // the device closed the link
        EffectModeRecalled,  // the effect page's table changed
        FactoryResetStarted, // the device confirmed the reset; recall after a pause
        ModeRecalled,        // a mode recall from the control strip completed
        ModeStored,          // the device stored a mode
        FactoryRestored,     // the last block after a factory reset arrived
        DownloadComplete,    // the last block of the connect download arrived
        NoResponse,          // a reply too short to hold its data
    };

    struct Outcome {
        Step step = Nothing;
        int block = 0; // for RequestBlock
        // The chunk answers a request whose answer carries values: a mode
        // recall, an effect programme's choice or a download block, whether
        // it came whole or short.
        bool answersValueRequest = false;
    };

    // kept: the image bytes (marked as ImageLayout::changedSince marks them)
    // whose model values a value-carrying answer leaves alone, because the
    // device got them after the request this reply answers; empty for none.
    // programme: the effect programme whose choice an effect-programme
    // answer answers, whose table it brings; CurrentProgramme when not known.
    static constexpr int CurrentProgramme = -1;
    static Outcome apply(const QByteArray &chunk, const QByteArray &kept = QByteArray(),
                         int programme = CurrentProgramme);

private:
    static Outcome applyAcknowledgement(const QByteArray &chunk, const QByteArray &kept,
                                        int programme);
    static Outcome applyBlock(const QByteArray &chunk, const QByteArray &kept);
    static void applyBlock5(const QByteArray &chunk);
};
