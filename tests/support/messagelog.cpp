/*
 * Registers itself with MessageGuard for its lifetime and keeps, under its own lock, the text of
 * either debug and info messages or warnings and worse.
 */
#include "messagelog.h"

#include "messageguard.h"
#include "testenvironment.h"

MessageLog::MessageLog(Kind kind)
    : kind(kind)
{
    // A debug-line log turns the panel's debug lines on while it lives, and its destructor
    // silences them again.
    if (kind == DebugLines)
        TestEnvironment::showDebugLines(true);
    MessageGuard::attach(this);
}

MessageLog::~MessageLog()
{
    MessageGuard::detach(this);
    if (kind == DebugLines)
        TestEnvironment::showDebugLines(false);
}

QStringList MessageLog::lines() const
{
    std::lock_guard<std::mutex> locker(mutex);
    return seen;
}

void MessageLog::clear()
{
    std::lock_guard<std::mutex> locker(mutex);
    seen.clear();
}

void MessageLog::add(QtMsgType type, const QString &text)
{
    const bool debugLine = type == QtDebugMsg || type == QtInfoMsg;
    // Keeps only messages of its own kind: a Warnings log drops debug and info, and a DebugLines
    // log drops everything else.
    if (debugLine != (kind == DebugLines))
        return;
    std::lock_guard<std::mutex> locker(mutex);
    seen << text;
}
