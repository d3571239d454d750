/*
 * Sets up the single process-wide QApplication a fuzz target drives, turns Qt warnings into aborts
 * with a reason, names input bytes for failure messages and drains posted events between inputs.
 */
#include "fuzzapplication.h"

#include "resourcebundle.h"
#include "testenvironment.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

void FuzzApplication::start()
{
    if (QCoreApplication::instance())
        return;
    // The platform is picked when the application is built, so it must be set before that; a value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication holds on to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    TestEnvironment::prepare();
    new QApplication(argc, argv); // lives as long as the process
    initResourceBundle();
    // The model and the link trace what they do; millions of inputs would
    // bury a finding in it.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
}

void FuzzApplication::failOnWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Debug and info pass; warnings, criticals and fatals all end the run.
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        fail(QStringLiteral("Qt says: ") + text);
    });
}

void FuzzApplication::fail(const QString &reason)
{
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::abort();
}

QString FuzzApplication::hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.left(24).toHex(' ')) + (bytes.size() > 24 ? " ..." : "");
}

void FuzzApplication::settle()
{
    // The plain call leaves deferred deletes undelivered, so the second call sends those too.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
