#include "handover.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace {

// Held by the caller until its call is queued, and taken by the target's
// thread before it touches anything of the call. It exists before any
// thread starts (constant-initialised), so taking it reads nothing the
// caller has just made.
std::mutex &gate()
{
    static std::mutex mutex;
    return mutex;
}

struct Return {
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
};

} // namespace

void runInThread(QObject *target, const std::function<void()> &f)
{
    Q_ASSERT(target->thread() != QThread::currentThread());
    Return back;
    std::unique_lock<std::mutex> queued(gate());
    QMetaObject::invokeMethod(
        target,
        [&back, &f] {
            {
                std::lock_guard<std::mutex> handedOver(gate());
            }
            f();
            // Notified under the lock: the caller, and with it `back`, can
            // only go once the lock is let go.
            std::lock_guard<std::mutex> finished(back.mutex);
            back.done = true;
            back.ran.notify_all();
        },
        Qt::QueuedConnection);
    queued.unlock();
    std::unique_lock<std::mutex> waiting(back.mutex);
    back.ran.wait(waiting, [&back] { return back.done; });
}
