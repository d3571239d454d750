// The panel's debug lines: their category writes unless a rule silences it,
// and a marked line begins with where it was written.

#include "messagelog.h"
#include "paneldebug.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QtTest>

class TestPanelDebug : public QObject
{
    Q_OBJECT

private slots:
    void writesUntilARuleSilencesIt();
    void markedLineBeginsWithFileAndLine();
};

void TestPanelDebug::writesUntilARuleSilencesIt()
{
    // This process set no logging rule yet: the program's own start.
    QCOMPARE(QByteArray(panelDebug().categoryName()), QByteArray("panel"));
    QVERIFY(panelDebug().isDebugEnabled());

    MessageLog log(MessageLog::DebugLines);
    qCDebug(panelDebug, "selected: %d", 1);
    QCOMPARE(log.lines(), QStringList{QStringLiteral("selected: 1")});

    TestEnvironment::showDebugLines(false);
    QVERIFY(!panelDebug().isDebugEnabled());
    qCDebug(panelDebug, "selected: %d", 2);
    markedDebug(__FILE__, __LINE__) << "EQ增益转换：" << 3;
    QCOMPARE(log.lines(), QStringList{QStringLiteral("selected: 1")});
}

void TestPanelDebug::markedLineBeginsWithFileAndLine()
{
    MessageLog log(MessageLog::DebugLines);
    const int line = __LINE__ + 1;
    markedDebug(__FILE__, line) << "发送：" << QByteArray("\x35\x82", 2).toHex(' ') << "data" << 7;
    const QString expected = QStringLiteral("【") + QString::fromUtf8(__FILE__) + QLatin1Char(':')
                             + QString::number(line) + QStringLiteral("】 发送： 35 82 data 7");
    QCOMPARE(log.lines(), QStringList{expected});
}

// Without the test main's preparation, which silences the lines first.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    {
        TestPanelDebug test;
        failures = TestEnvironment::run(&test, argc, argv);
    }
    return TestEnvironment::finish(failures);
}

#include "tst_paneldebug.moc"
