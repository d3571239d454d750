// What the pages share beyond what the strip and settings tests show: reading
// a typed value with a unit or a typed decimal, the flag scope that clears on
// every way out, and sending a value unless the page is refreshing.

#include "decimaltext.h"
#include "pagepattern.h"
#include "testmain.h"

#include <QtTest>

#include <stdexcept>

namespace {

// A page reduced to the pattern: what it hands to the link is recorded.
class RecordingPage : public PagePattern
{
public:
    // The constructor hands PagePattern a callback that appends each flag and frame pair to
    // `sent`, in call order, so a test sees exactly what would have gone to the link.
    RecordingPage()
        : PagePattern([this](const QByteArray &flag, const QByteArray &frame) {
            sent.append({flag, frame});
        })
    {
    }

    using PagePattern::noSend;
    using PagePattern::sendByteValue;
    // Grows by one pair for each message the page hands on; it stays empty while nothing is sent.
    QList<QPair<QByteArray, QByteArray>> sent;
};

// How a slot leaves while it holds a flag scope.
enum WayOut { ToTheEnd, EarlyReturn, Exception };

} // namespace

class TestPagePattern : public QObject
{
    Q_OBJECT

private slots:
    void typedValue_data();
    void typedValue();
    void decimalText_data();
    void decimalText();
    void flagScopeClearsOnEveryWayOut_data();
    void flagScopeClearsOnEveryWayOut();
    void sendByteValueUnlessRefreshing();
};

// Each row gives the typed text, the unit the page expects, and the integer typedValue must
// return. Text that carries a unit which was not named, or that has no number at all, yields 0.
void TestPagePattern::typedValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "40" << "" << 40;
    QTest::newRow("with unit") << "1200Hz" << "Hz" << 1200;
    QTest::newRow("unit after a blank") << "-6 dB" << "dB" << -6;
    QTest::newRow("unit not given") << "35ms" << "" << 0;
    // A leading zero must not switch to octal: "010" reads as 10, not 8.
    QTest::newRow("leading zeros stay decimal") << "010" << "" << 10;
    QTest::newRow("no number") << "OFF" << "" << 0;
    QTest::newRow("empty") << "" << "Hz" << 0;
}

void TestPagePattern::typedValue()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(int, value);
    // typedValue is static, so no page is needed to read a value.
    QCOMPARE(PagePattern::typedValue(text, unit), value);
}

// `places` is how many decimal digits are kept. `scaled` is the number times ten to that power,
// truncated. `cut` says whether nonzero digits were dropped. For example, "4.295" with 2 places
// gives 429 with a cut, while "18.000" gives 1800 with none.
void TestPagePattern::decimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("number");
    QTest::addColumn<qint64>("scaled");
    QTest::addColumn<bool>("cut");

    // As binary floats these come out a hundredth short.
    QTest::newRow("4.29") << "4.29" << 2 << true << qint64(429) << false;
    QTest::newRow("4.1") << "4.1" << 2 << true << qint64(410) << false;
    QTest::newRow("17.99") << "17.99" << 2 << true << qint64(1799) << false;
    QTest::newRow("finer digits cut") << "4.295" << 2 << true << qint64(429) << true;
    QTest::newRow("trailing zeros are no cut") << "18.000" << 2 << true << qint64(1800) << false;
    QTest::newRow("whole number") << "18" << 2 << true << qint64(1800) << false;
    QTest::newRow("point first") << ".5" << 2 << true << qint64(50) << false;
    QTest::newRow("point last") << "5." << 2 << true << qint64(500) << false;
    QTest::newRow("blanks and plus") << " +10.5 " << 2 << true << qint64(1050) << false;
    QTest::newRow("negative truncates toward zero") << "-3.999" << 2 << true << qint64(-399) << true;
    QTest::newRow("exponent") << "1.05e1" << 2 << true << qint64(1050) << false;
    QTest::newRow("negative exponent") << "429E-2" << 2 << true << qint64(429) << false;
    QTest::newRow("tiny") << "1e-9999999" << 2 << true << qint64(0) << true;
    // Values too large are held at fifteen nines and count as cut, both for a huge exponent and
    // for too many digits.
    QTest::newRow("huge held") << "1e9999999" << 2 << true << qint64(999999999999999) << true;
    QTest::newRow("many digits held") << "12345678901234567" << 0 << true << qint64(999999999999999) << true;
    // With no places, 7.9 truncates to 7 rather than rounding to 8, and the lost .9 is a cut.
    QTest::newRow("no places") << "7.9" << 0 << true << qint64(7) << true;
    // Only a point separates decimals. Commas, a unit, NaN, infinity and non-ASCII digits are all
    // refused.
    QTest::newRow("comma") << "10,5" << 2 << false << qint64(0) << false;
    QTest::newRow("group separator") << "1,001" << 0 << false << qint64(0) << false;
    QTest::newRow("two points") << "1.2.3" << 2 << false << qint64(0) << false;
    QTest::newRow("point alone") << "." << 2 << false << qint64(0) << false;
    QTest::newRow("empty") << "" << 2 << false << qint64(0) << false;
    QTest::newRow("NaN") << "nan" << 2 << false << qint64(0) << false;
    QTest::newRow("infinity") << "inf" << 2 << false << qint64(0) << false;
    QTest::newRow("unit") << "4KHz" << 2 << false << qint64(0) << false;
    QTest::newRow("other digits") << QString::fromUtf8("٤") << 2 << false << qint64(0) << false;
}

void TestPagePattern::decimalText()
{
    QFETCH(QString, text);
    QFETCH(int, places);
    QFETCH(bool, number);
    QFETCH(qint64, scaled);
    QFETCH(bool, cut);
    // The outputs start at values a correct call must overwrite. Here -1 matches no expected
    // result, and `dropped` starts as the opposite of the expected cut, so an untouched flag fails
    // the comparison.
    qint64 value = -1;
    bool dropped = !cut;
    QCOMPARE(DecimalText::scaled(text, places, &value, &dropped), number);
    if (number) {
        QCOMPARE(value, scaled);
        QCOMPARE(dropped, cut);
    } else {
        // A refused text must leave the output where it was, so scaled writes nothing when it
        // returns false.
        QCOMPARE(value, qint64(-1));
    }
}

void TestPagePattern::flagScopeClearsOnEveryWayOut_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("to the end") << int(ToTheEnd);
    QTest::newRow("early return") << int(EarlyReturn);
    QTest::newRow("exception") << int(Exception);
}

// The lambda plays a slot that holds a FlagScope on `flag`. Each row leaves it by one way, and the
// flag must be false afterwards in every case. Catching runtime_error keeps the exception row from
// ending the test.
void TestPagePattern::flagScopeClearsOnEveryWayOut()
{
    QFETCH(int, way);
    bool flag = false;
    bool setInside = false;
    bool reachedTheEnd = false;
    const auto slot = [&](int wayOut) {
        PagePattern::FlagScope scope(flag);
        // Shows that the scope set the flag while it was alive, not only that it is false at the
        // end.
        setInside = flag;
        if (wayOut == EarlyReturn)
            return;
        if (wayOut == Exception)
            throw std::runtime_error("slot failed");
        reachedTheEnd = true;
    };
    try {
        slot(way);
    } catch (const std::runtime_error &) {
    }
    QVERIFY(setInside);
    QCOMPARE(reachedTheEnd, way == ToTheEnd);
    QVERIFY(!flag);
}

// With noSend false, sendByteValue returns true and hands exactly one flag and frame pair on. With
// noSend set it returns false and records nothing.
void TestPagePattern::sendByteValueUnlessRefreshing()
{
    RecordingPage page;
    QVERIFY(page.sendByteValue(3, 4, 12));
    // The pair is compared byte for byte, so any change to how the flag or frame is built shows up
    // here.
    const QPair<QByteArray, QByteArray> message{QByteArray("\x35\x82\x03\x04", 4),
                                                QByteArray("\xA5t6093\x04\x03\x04\x0C\x13", 11)};
    QCOMPARE(page.sent, (QList<QPair<QByteArray, QByteArray>>{message}));

    // The same page and value arguments are used with only the last value changed, so the refusal
    // can come from noSend alone.
    page.noSend = true;
    QVERIFY(!page.sendByteValue(3, 4, 13));
    QCOMPARE(page.sent.size(), 1);
}

PANEL_TEST_MAIN(TestPagePattern)
#include "tst_pagepattern.moc"
