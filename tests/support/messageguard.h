#pragma once

#include <QtGlobal>

class MessageLog;

// The message handler every test runs under. A warning that shows a broken
// signal/slot connection ("QObject::connect: ...") or a style sheet Qt
// could not read ("QCss...") fails the test function that is running; one
// that comes outside a test function, or from another thread, fails the
// whole test run when it ends. Every message then goes on to the handler
// that was in place before (Qt Test's own, which logs it and knows the
// messages a test said to expect), and every message is shown to the
// MessageLogs that are alive.
class MessageGuard
{
public:
    // Puts the guard in front of whatever handler is installed now.
    static void install();
    // Puts back the handler the guard was installed in front of.
    static void uninstall();
    // How many guarded warnings no test function took the blame for.
    static int strayCount();

private:
    friend class MessageLog;
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static void attach(MessageLog *log);
    static void detach(MessageLog *log);
};
