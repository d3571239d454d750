/*
 * Exercises the Tumbler picker through its setters, mouse clicks, drags, wheel events and
 * painting. SignalLog turns currentIndexChanged, currentValueChanged and clicked into text lines
 * in the order they arrive. Each test can then compare both the value it ends on and the exact
 * signal sequence. As the data rows expect, the default list holds twelve items, "1" to "12",
 * where index i shows i + 1. The pointer tests mostly use a 50x150 vertical picker pressed at its
 * centre, (25, 75).
 */
#include "tumbler.h"
#include "widgetprobe.h"
#include "widgettesthelpers.h"
#include "messagelog.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Records the picker's signals in the order they arrive.
struct SignalLog
{
    // The lambdas hold this with no context object, so a SignalLog must outlive any signal the
    // picker emits while it is connected.
    explicit SignalLog(Tumbler *picker)
    {
        QObject::connect(picker, &Tumbler::currentIndexChanged,
                         [this](int index) { entries << QStringLiteral("index %1").arg(index); });
        QObject::connect(picker, &Tumbler::currentValueChanged,
                         [this](const QString &value) { entries << QStringLiteral("value ") + value; });
        QObject::connect(picker, &Tumbler::clicked, [this] { entries << QStringLiteral("clicked"); });
    }
    // Lines look like "index 4", "value 5" or "clicked".
    QStringList entries;
};

} // namespace

class TumblerTest : public QObject
{
    Q_OBJECT

private slots:
    void setCurrentIndex_data();
    void setCurrentIndex();
    void setCurrentValue_data();
    void setCurrentValue();
    void setListValue();
    void clickInThirds_data();
    void clickInThirds();
    void dragReportsEachItemOnce();
    void releaseSnaps_data();
    void releaseSnaps();
    void wheel_data();
    void wheel();
    void painting_data();
    void painting();
    void singleItemPaintsNothing();
};

void TumblerTest::setCurrentIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("log");
    // -1 and 12 fall outside the twelve items and leave "1" without signals; index 0 is already
    // current, so it emits nothing either.
    QTest::newRow("negative") << -1 << "1" << QStringList();
    QTest::newRow("past the end") << 12 << "1" << QStringList();
    QTest::newRow("unchanged") << 0 << "1" << QStringList();
    // A real change emits the index signal before the value signal.
    QTest::newRow("last") << 11 << "12" << QStringList{"index 11", "value 12"};
    QTest::newRow("middle") << 4 << "5" << QStringList{"index 4", "value 5"};
}

void TumblerTest::setCurrentIndex()
{
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(QStringList, log);

    Tumbler picker(nullptr);
    SignalLog signalLog(&picker);
    picker.setCurrentIndex(index);
    QCOMPARE(picker.getCurrentValue(), value);
    // Ties the index to the value's position in the list, so the two stay in step.
    QCOMPARE(picker.getCurrentIndex(), picker.getListValue().indexOf(value));
    QCOMPARE(signalLog.entries, log);
}

void TumblerTest::setCurrentValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("log");
    // "13" is not in the list, so the index stays 0 and no signal is sent.
    QTest::newRow("not in list") << "13" << 0 << QStringList();
    QTest::newRow("unchanged") << "1" << 0 << QStringList();
    QTest::newRow("in list") << "7" << 6 << QStringList{"index 6", "value 7"};
}

void TumblerTest::setCurrentValue()
{
    QFETCH(QString, input);
    QFETCH(int, index);
    QFETCH(QStringList, log);

    Tumbler picker(nullptr);
    SignalLog signalLog(&picker);
    picker.setCurrentValue(input);
    QCOMPARE(picker.getCurrentIndex(), index);
    QCOMPARE(picker.getCurrentValue(), picker.getListValue().at(index));
    QCOMPARE(signalLog.entries, log);
}

void TumblerTest::setListValue()
{
    Tumbler picker(nullptr);
    picker.setCurrentIndex(4);
    const QStringList defaults = picker.getListValue();

    // An empty list is ignored: the defaults stay, and so does the value "5" from index 4.
    picker.setListValue(QStringList());
    QCOMPARE(picker.getListValue(), defaults);
    QCOMPARE(picker.getCurrentValue(), QStringLiteral("5"));

    SignalLog signalLog(&picker);
    // A new list resets the index to 0 and emits both signals, with the value taken from the new
    // list.
    picker.setListValue({"a", "b", "c"});
    QCOMPARE(picker.getCurrentIndex(), 0);
    QCOMPARE(picker.getCurrentValue(), QStringLiteral("a"));
    QCOMPARE(signalLog.entries, (QStringList{"index 0", "value a"}));

    // Index already 0: the value setter still moves the text onto the new list.
    signalLog.entries.clear();
    picker.setListValue({"x", "y"});
    QCOMPARE(picker.getCurrentValue(), QStringLiteral("x"));
    QCOMPARE(signalLog.entries, (QStringList{"index 0", "value x"}));
}

void TumblerTest::clickInThirds_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("clickEnable");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("log");
    // The picker is 150 high, so the thirds split at y 50 and 100. The rows show that both
    // boundaries belong to the outer thirds, while y 75 in the middle does nothing.
    QTest::newRow("first third steps back")
        << false << true << 4 << 20 << "4" << QStringList{"index 3", "value 4", "clicked"};
    QTest::newRow("end of the first third steps back")
        << false << true << 4 << 50 << "4" << QStringList{"index 3", "value 4", "clicked"};
    QTest::newRow("middle third does nothing") << false << true << 4 << 75 << "5" << QStringList();
    QTest::newRow("start of the last third steps on")
        << false << true << 4 << 100 << "6" << QStringList{"index 5", "value 6", "clicked"};
    QTest::newRow("last third steps on")
        << false << true << 4 << 130 << "6" << QStringList{"index 5", "value 6", "clicked"};
    // On the first item a step back has nowhere to go, yet clicked is still emitted; the same
    // holds for stepping on from the last item.
    QTest::newRow("first third on first item") << false << true << 0 << 20 << "1" << QStringList{"clicked"};
    QTest::newRow("last third on last item") << false << true << 11 << 100 << "12" << QStringList{"clicked"};
    // With clicks disabled the press does nothing at all: no step and no clicked.
    QTest::newRow("clicks disabled") << false << false << 4 << 20 << "5" << QStringList();
    QTest::newRow("horizontal first third")
        << true << true << 4 << 20 << "4" << QStringList{"index 3", "value 4", "clicked"};
}

void TumblerTest::clickInThirds()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, clickEnable);
    QFETCH(int, start);
    QFETCH(int, at);
    QFETCH(QString, value);
    QFETCH(QStringList, log);

    Tumbler picker(nullptr);
    picker.resize(horizontal ? QSize(150, 50) : QSize(50, 150));
    picker.setHorizontal(horizontal);
    picker.setClickEnable(clickEnable);
    picker.setCurrentIndex(start);
    picker.grab(); // lays the current item out, as on screen

    SignalLog signalLog(&picker);
    // 25 is the middle of the 50-pixel cross direction, so only the coordinate along the picker
    // varies.
    const QPoint pos = horizontal ? QPoint(at, 25) : QPoint(25, at);
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(picker.getCurrentValue(), value);
    QCOMPARE(signalLog.entries, log);
}

// A drag reports the item it starts on once, however many moves stay on it
// (the item reported last is shared by all pickers); the first item takes
// no drag towards the start, the last none towards the end.
void TumblerTest::dragReportsEachItemOnce()
{
    // This first drag, at index 2, leaves item 2 as the one last reported, so the drag at index 4
    // below counts as a new item.
    Tumbler picker(nullptr);
    picker.resize(50, 150);
    picker.setCurrentIndex(2);
    QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, 75));
    dragTo(&picker, QPoint(25, 72));
    QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, 72));

    picker.setCurrentIndex(4);
    SignalLog signalLog(&picker);
    QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, 75));
    dragTo(&picker, QPoint(25, 72));
    // A second move still on item 4 adds nothing, so the log holds exactly one pair.
    dragTo(&picker, QPoint(25, 70));
    QCOMPARE(signalLog.entries, (QStringList{"index 4", "value 5"}));
    QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, 70));

    for (const int end : {0, 11}) {
        picker.setCurrentIndex(end);
        signalLog.entries.clear();
        QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, 75));
        dragTo(&picker, QPoint(25, 75));
        // Dragging down moves towards earlier items, as releaseSnaps shows, so index 0 is dragged
        // down to y 100 and index 11 up to y 50.
        dragTo(&picker, QPoint(25, end == 0 ? 100 : 50));
        QCOMPARE(signalLog.entries, QStringList());
        QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, 75));
    }
}

void TumblerTest::releaseSnaps_data()
{
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<QString>("value");
    // Each row presses at y 75 on "5" and releases at moveTo: 15 pixels up takes the next item, 3
    // down keeps it, and 65 either way still moves only one item.
    QTest::newRow("short drag up takes the next item") << 60 << "6";
    QTest::newRow("drag down past half a line takes the previous") << 110 << "4";
    QTest::newRow("slight drag down keeps the item") << 78 << "5";
    QTest::newRow("drag down a whole slot") << 140 << "4";
    QTest::newRow("drag up a whole slot") << 10 << "6";
}

void TumblerTest::releaseSnaps()
{
    QFETCH(int, moveTo);
    QFETCH(QString, value);

    Tumbler picker(nullptr);
    picker.resize(50, 150);
    picker.setCurrentIndex(4);
    picker.grab();

    QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, 75));
    dragTo(&picker, QPoint(25, moveTo));
    picker.grab(); // the drag is painted before the button comes up
    QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(25, moveTo));
    QCOMPARE(picker.getCurrentValue(), value);
    QCOMPARE(picker.getCurrentIndex(), picker.getListValue().indexOf(value));
}

void TumblerTest::wheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QString>("value");
    // A positive y delta turns to earlier items and a negative one to later items, one item per
    // 120 units; past either end the value stays put.
    QTest::newRow("away on first item") << 0 << QPoint(0, 120) << "1";
    QTest::newRow("towards on first item") << 0 << QPoint(0, -120) << "2";
    QTest::newRow("away moves to the first") << 4 << QPoint(0, 120) << "4";
    // -240 is two notches, so index 4 ("5") moves to index 6 ("7").
    QTest::newRow("two notches") << 4 << QPoint(0, -240) << "7";
    QTest::newRow("towards on last item") << 11 << QPoint(0, -120) << "12";
    // 60 is half a notch and changes nothing.
    QTest::newRow("less than a notch") << 4 << QPoint(0, 60) << "5";
    QTest::newRow("sideways is swallowed") << 4 << QPoint(-240, 10) << "5";
}

void TumblerTest::wheel()
{
    QFETCH(int, start);
    QFETCH(QPoint, delta);
    QFETCH(QString, value);

    Tumbler picker(nullptr);
    picker.resize(50, 150);
    picker.setCurrentIndex(start);
    // With no position given, sendWheel delivers the event at the picker's centre.
    sendWheel(&picker, delta);
    QCOMPARE(picker.getCurrentValue(), value);
}

void TumblerTest::painting_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("clear"); // a pixel that neither lines nor items touch
    QTest::newRow("vertical") << false << QSize(50, 150) << QPoint(1, 1);
    QTest::newRow("horizontal") << true << QSize(150, 50) << QPoint(1, 1);
    QTest::newRow("smallest") << false << QSize(10, 10) << QPoint(9, 0);
}

void TumblerTest::painting()
{
    QFETCH(bool, horizontal);
    QFETCH(QSize, size);
    QFETCH(QPoint, clear);

    Tumbler picker(nullptr);
    picker.setHorizontal(horizontal);
    picker.resize(size);
    picker.setCurrentIndex(4);

    MessageLog watch;
    const QImage image = renderOwn(&picker);
    // The clear pixel must show the background colour (40, 40, 40), and watch must record no lines
    // while the picker paints, even at 10x10.
    QCOMPARE(QColor(image.pixel(clear)), QColor(40, 40, 40));
    QCOMPARE(watch.lines(), QStringList());
}

void TumblerTest::singleItemPaintsNothing()
{
    Tumbler picker(nullptr);
    picker.resize(50, 150);
    picker.setListValue({"only"});

    const QImage image = renderOwn(&picker);
    // Every fifth pixel is sampled each way; with a single item each sample must stay fully
    // transparent, so not even a background is drawn.
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

PANEL_TEST_MAIN(TumblerTest)
#include "tst_tumbler.moc"
