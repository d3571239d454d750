// What the pages share beyond what the strip and settings tests show: reading
// a typed value with a unit, the flag scope that clears on every way out, and
// sending a value unless the page is refreshing.

#include "pagepattern.h"

#include <QtTest>

namespace {

// A page reduced to the pattern: what it hands to the link is recorded.
class RecordingPage : public PagePattern
{
public:
    RecordingPage()
        : PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
            sent.append({flag, frame});
        })
    {
    }

    using PagePattern::noSend;
    using PagePattern::sendByteValue;
    QList<QPair<QByteArray, QByteArray>> sent;
};

} // namespace

class TestPagePattern : public QObject
{
    Q_OBJECT

private slots:
    void typedValue_data();
    void typedValue();
    void flagScopeClearsOnEveryWayOut();
    void sendByteValueUnlessRefreshing();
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

void TestPagePattern::sendByteValueUnlessRefreshing()
{
    RecordingPage page;
    QVERIFY(page.sendByteValue(3, 4, 12));
    const QPair<QByteArray, QByteArray> message{QByteArray("\x35\x82\x03\x04", 4),
                                                QByteArray("\xA5t6093\x04\x03\x04\x0C\x13", 11)};
    QCOMPARE(page.sent, (QList<QPair<QByteArray, QByteArray>>{message}));

    page.noSend = true;
    QVERIFY(!page.sendByteValue(3, 4, 13));
    QCOMPARE(page.sent.size(), 1);
}

QTEST_MAIN(TestPagePattern)
#include "tst_pagepattern.moc"
