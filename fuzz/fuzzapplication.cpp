#include "fuzzapplication.h"

#include "communicationthread.h"
#include "resourcebundle.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

void FuzzApplication::start()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    initResourceBundle();
    // The model and the link trace what they do; millions of inputs would
    // bury a finding in it. A warning, though, is Qt saying that it was
    // handed something it cannot use (a painter given no coordinates it can
    // draw, a widget given a size it cannot have): a finding.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fail(QStringLiteral("Qt says: ") + text);
    });
    CommunicationThread::setPortLister([] { return QStringList(); });
}

void FuzzApplication::fail(const QString &reason)
{
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::abort();
}

void FuzzApplication::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
