#pragma once

#include <QByteArray>
#include <QString>

// The process a fuzz target runs in: one offscreen GUI application with the
// resource bundle, quiet debug output, a link that can never reach a port,
// and a way to stop with the reason when a check fails (libFuzzer keeps the
// input that got there).
class FuzzApplication
{
public:
    // Creates the application once; later calls do nothing.
    static void start();

    // From now on a warning from Qt is a finding: Qt saying that it was
    // handed something it cannot use (a painter given coordinates it cannot
    // draw, a widget given a size it cannot have). Called once the target
    // has built what it drives, since building the forms may warn.
    static void failOnWarnings();

    // Writes the reason and aborts.
    [[noreturn]] static void fail(const QString &reason);
    static void require(bool holds, const QString &reason)
    {
        if (!holds)
            fail(reason);
    }

    // Bytes as a failed check names them: the first ones in hex.
    static QString hex(const QByteArray &bytes);

    // Delivers the events the last input posted (layouts, deferred deletes),
    // but fires no timer: nothing that the next input would meet is left
    // waiting.
    static void settle();
};
