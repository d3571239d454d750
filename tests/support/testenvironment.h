#pragma once

class QObject;

// What every test process does around its test object (see testmain.h):
// it never lets the link see the machine's own serial ports, starts each
// test from the model as the program starts with it (on loopback instead of
// the device's address) and with no modal hook set, and runs the test
// functions under the MessageGuard.
class TestEnvironment
{
public:
    // Before the application object exists: the link's port scan sees an
    // empty list until a test gives it ports of its own, and the panel's
    // debug lines are silenced.
    static void prepare();

    // Shows or silences the panel's debug lines (the logging category
    // "panel"), through the logging rules.
    static void showDebugLines(bool shown);

    // The model back to its start values (and, with a GUI application, its
    // equaliser defaults and icon font, as the main window sets them up),
    // with the device address on loopback.
    static void resetModel();

    // resetModel(), the modal hooks empty and the link's port list empty.
    // Runs before the test object is made; tests call it from their own
    // init() as well.
    static void reset();

    // Runs the test object's functions under the MessageGuard and returns
    // the number of failed functions. The guard stays in place afterwards,
    // while the test object goes away.
    static int run(QObject *test, int argc, char **argv);

    // The process's exit code: the failures, plus the guarded warnings that
    // no test function took the blame for.
    static int finish(int failures);
};
