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
    // bury a finding in it.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    CommunicationThread::setPortLister([] { return QStringList(); });
}

void FuzzApplication::failOnWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        // The prompt dialogs' forms give their translucent layer as
        // rgb(176,196,222,80); Qt takes the alpha and says so whenever one is
        // polished. A fixed text of a form, not something an input made.
        if (text.startsWith(QLatin1String("QCssParser::parseColorValue: Specified color without alpha value but alpha given")))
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

void FuzzApplication::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
