#include "firstpaintquit.h"
#include "startup.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

// The program's own start-up (resource bundle, single-instance application,
// main window, translator, show), ended after the window's first paint. Run
// it as a whole process beside bench_bare (bench/run.sh does).
namespace {

// Outlives the application object, so it can still be asked afterwards.
std::unique_ptr<FirstPaintQuit> watch;

// Runs while the application object is built, before the entry function
// goes on to the main window.
void watchFirstPaint()
{
    watch = std::make_unique<FirstPaintQuit>();
    qApp->installEventFilter(watch.get());
}

} // namespace

int main(int argc, char *argv[])
{
    qAddPreRoutine(watchFirstPaint);
    const int code = Startup::run(argc, argv);
    if (!watch || !watch->painted()) {
        // E.g. another instance was running and this one left at once.
        std::fprintf(stderr, "bench_startup: the main window was never painted\n");
        return 2;
    }
    return code;
}
