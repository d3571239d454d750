/*
 * Lowers the process's soft file-size limit with SIGXFSZ ignored. The destructor puts back the old
 * limit and signal action, but only when both were changed.
 */
#include "filesizelimit.h"

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // The signal is ignored before the limit is lowered, so a write past the limit returns EFBIG
    // instead of ending the process.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &previousAction) != 0)
        return;
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0) {
        sigaction(SIGXFSZ, &previousAction, nullptr);
        return;
    }
    struct rlimit limited = previous;
    // Only the soft limit changes. A value above the hard limit makes setrlimit fail, which leaves
    // active false.
    limited.rlim_cur = bytes;
    active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    if (!active)
        sigaction(SIGXFSZ, &previousAction, nullptr);
}

FileSizeLimit::~FileSizeLimit()
{
    if (!active)
        return;
    setrlimit(RLIMIT_FSIZE, &previous);
    sigaction(SIGXFSZ, &previousAction, nullptr);
}
