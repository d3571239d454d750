// The test main's message guard: a broken connection or an unreadable
// style sheet fails the test run, an ordinary warning does not.

#include "testmain.h"

#include <QProcess>
#include <QtTest>

class TestMessageGuard : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
};

void TestMessageGuard::outcome_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("reported");
    // Each row names a GuardProbe function, whether its process must exit non-zero, and a text its
    // merged output must contain.
    QTest::newRow("broken connection") << "brokenConnection" << true
                                       << "FAIL!  : GuardProbe::brokenConnection() Qt warned: "
                                          "QObject::connect: No such signal";
    QTest::newRow("unreadable style sheet")
        << "unreadableStyleSheet" << true
        << "FAIL!  : GuardProbe::unreadableStyleSheet() Qt warned: QCssParser";
    // An ordinary warning is only passed on, so the probe exits with zero and the text shows up in
    // its log.
    QTest::newRow("ordinary warning") << "ordinaryWarning" << false << "an ordinary warning";
    // The warning comes off the main thread, so it counts as a stray and the non-zero exit comes
    // from finish() rather than a failed function.
    QTest::newRow("broken connection in another thread")
        << "brokenConnectionInAnotherThread" << true
        << "guarded warning outside a test function: QObject::connect: No such signal";
}

void TestMessageGuard::outcome()
{
    QFETCH(QString, function);
    QFETCH(bool, fails);
    QFETCH(QString, reported);
    QProcess probe;
    // Merged, so the stray line printed to stderr is searched together with Qt Test's log.
    probe.setProcessChannelMode(QProcess::MergedChannels);
    // The function name as the only argument makes Qt Test run just that probe function.
    probe.start(QStringLiteral(GUARD_PROBE), {function});
    QVERIFY(probe.waitForFinished(60000));
    const QString output = QString::fromUtf8(probe.readAll());
    // A crashed probe fails here, before its exit code is looked at.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2((probe.exitCode() != 0) == fails, qPrintable(output));
    QVERIFY2(output.contains(reported), qPrintable(output));
}

PANEL_TEST_MAIN(TestMessageGuard)
#include "tst_messageguard.moc"
