#include "firstpaintquit.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

// The baseline of bench_startup: the least a Qt program needs to put a window
// of the main window's size on screen, built by the same toolchain.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaintQuit watch;
    app.installEventFilter(&watch);
    QWidget window;
    window.resize(1100, 666);
    window.show();
    const int code = app.exec();
    if (!watch.painted()) {
        std::fprintf(stderr, "bench_bare: the window was never painted\n");
        return 2;
    }
    return code;
}
