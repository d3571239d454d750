#include "testenvironment.h"

#include "alldata.h"
#include "communicationthread.h"
#include "messageguard.h"
#include "modalhooks.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QtTest>

void TestEnvironment::prepare()
{
    // Never the machine's own ports.
    CommunicationThread::setPortLister([] { return QStringList(); });
    showDebugLines(false);
}

void TestEnvironment::showDebugLines(bool shown)
{
    QLoggingCategory::setFilterRules(shown ? QStringLiteral("panel.debug=true")
                                           : QStringLiteral("panel.debug=false"));
}

void TestEnvironment::resetModel()
{
    AllData::setStartValues();
    // Tests talk to loopback only, never to the device's own address.
    AllData::DeviceIp = QStringLiteral("127.0.0.1");
    // The equaliser defaults and the icon font need the GUI application.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        AllData::init();
}

void TestEnvironment::reset()
{
    resetModel();
    ModalHooks::reset();
    CommunicationThread::setPortLister([] { return QStringList(); });
}

int TestEnvironment::run(QObject *test, int argc, char **argv)
{
    // Qt Test installs its own message handler when it starts; the guard
    // goes in front of it.
    QTest::qInit(test, argc, argv);
    MessageGuard::install();
    const int failures = QTest::qRun();
    MessageGuard::uninstall();
    QTest::qCleanup();
    MessageGuard::install();
    return failures;
}

int TestEnvironment::finish(int failures)
{
    return failures + MessageGuard::strayCount();
}
