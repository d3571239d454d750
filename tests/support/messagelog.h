#pragma once

#include <QStringList>

#include <mutex>

// Records the messages Qt prints while it is alive, so a test can tell that
// something (painting a widget, applying a style sheet) ran cleanly, or see
// the debug lines the code wrote (a log of debug lines shows the panel's
// debug lines while it lives; the tests silence them otherwise). The
// messages still reach the test log.
class MessageLog
{
public:
    enum Kind {
        Warnings,   // warnings and worse
        DebugLines, // debug and info lines
    };

    explicit MessageLog(Kind kind = Warnings);
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList lines() const;
    void clear();

private:
    friend class MessageGuard;
    void add(QtMsgType type, const QString &text);

    const Kind kind;
    mutable std::mutex mutex;
    QStringList seen;
};
