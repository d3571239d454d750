#pragma once

#include <functional>

class QObject;

// Runs f in target's thread, through that thread's event loop, and returns
// once f has run: what a blocking queued call does. Here both hand-overs go
// through a standard mutex, so a thread checker sees that everything the
// caller did before comes before f, and everything f did before the return.
// (Qt's own blocking call waits on a semaphore inside Qt, which the checker
// cannot see into.) Never call it from target's own thread.
void runInThread(QObject *target, const std::function<void()> &f);
