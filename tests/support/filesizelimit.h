#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no regular file of this process can grow past `bytes`:
// a write beyond the limit fails with EFBIG instead of raising SIGXFSZ.
// Unlike folder permissions this holds for root as well, so a test can make
// a save fail wherever it runs. Keep the scope around the one write under
// test: the limit is the whole process's.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False when the limit could not be set; the caller then has no failing
    // write to test with.
    bool isActive() const { return active; }

private:
    struct rlimit previous = {};
    struct sigaction previousAction = {};
    bool active = false;
};
