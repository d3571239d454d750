/*
 * Supplies each test's main() as macros. The environment is prepared before the application object
 * exists, the application is created with a fixed 96 DPI, and the model and hooks are reset. The
 * test object is then built in its own scope and run under the MessageGuard, and the exit code is
 * the failed functions plus the stray guarded warnings.
 */
#pragma once

#include "testenvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

// The main() of every test: use PANEL_TEST_MAIN(TestClass) for a test that
// needs widgets, PANEL_TEST_GUILESS_MAIN(TestClass) for one that does not,
// in place of QTEST_MAIN / QTEST_GUILESS_MAIN. See TestEnvironment.

#define PANEL_TEST_RUN(TestObject)                                                         \
    TestEnvironment::reset();                                                              \
    int failures = 0;                                                                      \
    {                                                                                      \
        TestObject tc;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        failures = TestEnvironment::run(&tc, argc, argv);                                  \
    }                                                                                      \
    return TestEnvironment::finish(failures);

// prepare() comes before QApplication so the empty port list and logging rules hold from the
// start. reset() runs before the test object is built, so its constructor sees the start model.
// The inner scope destroys the test object before finish(), so guarded warnings from its
// destructor still count as strays.
#define PANEL_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char *argv[])                                                       \
    {                                                                                      \
        TestEnvironment::prepare();                                                        \
        QApplication app(argc, argv);                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        PANEL_TEST_RUN(TestObject)                                                         \
    }

// Same sequence with a QCoreApplication; resetModel() then skips AllData::init(), which needs a
// GUI application.
#define PANEL_TEST_GUILESS_MAIN(TestObject)                                                \
    int main(int argc, char *argv[])                                                       \
    {                                                                                      \
        TestEnvironment::prepare();                                                        \
        QCoreApplication app(argc, argv);                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        PANEL_TEST_RUN(TestObject)                                                         \
    }
