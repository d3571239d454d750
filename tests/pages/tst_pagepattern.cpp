// What the pages share beyond what the strip and settings tests show: reading
// a typed value with a unit, and the flag scope that clears on every way out.

#include "pagepattern.h"

#include <QtTest>

class TestPagePattern : public QObject
{
    Q_OBJECT

private slots:
    void typedValue_data();
    void typedValue();
    void flagScopeClearsOnEveryWayOut();
    void byteValueMessage();
};

void TestPagePattern::typedValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "40" << "" << 40;
    QTest::newRow("with unit") << "1200Hz" << "Hz" << 1200;
    QTest::newRow("unit after a blank") << "-6 dB" << "dB" << -6;
    QTest::newRow("unit not given") << "35ms" << "" << 0;
    QTest::newRow("leading zeros stay decimal") << "010" << "" << 10;
    QTest::newRow("no number") << "OFF" << "" << 0;
    QTest::newRow("empty") << "" << "Hz" << 0;
}

void TestPagePattern::typedValue()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(int, value);
    QCOMPARE(PagePattern::typedValue(text, unit), value);
}

void TestPagePattern::flagScopeClearsOnEveryWayOut()
{
    bool flag = false;
    const auto slot = [&flag](bool leaveEarly) {
        PagePattern::FlagScope scope(flag);
        if (leaveEarly)
            return flag;
        return flag;
    };
    QVERIFY(slot(true));
    QVERIFY(!flag);
    QVERIFY(slot(false));
    QVERIFY(!flag);
}

void TestPagePattern::byteValueMessage()
{
    const DeviceMessage m = PagePattern::byteValue(3, 4, 12);
    QCOMPARE(m.flag, QByteArray("\x35\x82\x03\x04", 4));
    QCOMPARE(m.frame, QByteArray("\xA5t6093\x04\x03\x04\x0C\x13", 11));
}

QTEST_MAIN(TestPagePattern)
#include "tst_pagepattern.moc"
