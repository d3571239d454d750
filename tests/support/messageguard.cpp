/*
 * Keeps a process-wide Qt message handler. It passes each message to the live MessageLogs and
 * turns guarded warnings either into a failure of the running test function or into a stray count.
 * It then hands the message on to the handler it replaced. All shared state is in statics behind
 * one recursive mutex, so a message raised on the same thread while the lock is held cannot
 * deadlock.
 */
#include "messageguard.h"

#include "messagelog.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <mutex>

namespace {

std::recursive_mutex &guardMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

QList<MessageLog *> &liveLogs()
{
    static QList<MessageLog *> logs;
    return logs;
}

// Guarded warnings that came outside a test function or off the main thread; read and written only
// under guardMutex().
int strays = 0;

bool isGuarded(const QString &text)
{
    // Guarded are texts that start with the connect prefix or contain QCss anywhere.
    return text.startsWith(QLatin1String("QObject::connect:")) || text.contains(QLatin1String("QCss"));
}

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // False before the application object exists, so warnings that early are counted as strays.
    return app && QThread::currentThread() == app->thread();
}

} // namespace

void MessageGuard::install()
{
    std::lock_guard<std::recursive_mutex> locker(guardMutex());
    previousHandler() = qInstallMessageHandler(&MessageGuard::handle);
}

void MessageGuard::uninstall()
{
    std::lock_guard<std::recursive_mutex> locker(guardMutex());
    qInstallMessageHandler(previousHandler());
    previousHandler() = nullptr;
}

int MessageGuard::strayCount()
{
    std::lock_guard<std::recursive_mutex> locker(guardMutex());
    return strays;
}

void MessageGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The previous handler is copied under the lock and called after it is released, so Qt Test's
    // handler never runs with the guard's mutex held.
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard<std::recursive_mutex> locker(guardMutex());
        previous = previousHandler();
        for (MessageLog *log : qAsConst(liveLogs()))
            log->add(type, text);
        // Debug and info lines are never guarded, only warnings and worse.
        if (type != QtDebugMsg && type != QtInfoMsg && isGuarded(text)) {
            if (onMainThread() && QTest::currentTestFunction()) {
                const QByteArray reason = "Qt warned: " + text.toUtf8();
                // A message without a source file is blamed on this line of the guard instead.
                QTest::qFail(reason.constData(), context.file ? context.file : __FILE__,
                             context.file ? context.line : __LINE__);
            } else {
                ++strays;
                std::fprintf(stderr, "FAIL! guarded warning outside a test function: %s\n",
                             qPrintable(text));
            }
        }
    }
    if (previous)
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void MessageGuard::attach(MessageLog *log)
{
    std::lock_guard<std::recursive_mutex> locker(guardMutex());
    liveLogs().append(log);
}

void MessageGuard::detach(MessageLog *log)
{
    std::lock_guard<std::recursive_mutex> locker(guardMutex());
    liveLogs().removeAll(log);
}
