/*
 * Exercises GaugeProgressBar, a round gauge whose value lies between a minimum and a maximum (0 to
 * 100 by default). The value can be set by setValue, the mouse wheel, or pointer clicks and drags.
 * Each path is checked both for the stored value and for the valueChanged emissions recorded by a
 * QSignalSpy, which must fire only when the value really changes. The painting tests render the
 * gauge off-screen and sample fixed pixels on its ring, and the hover test waits for an animation
 * that shrinks the inner discs.
 */
#include "gaugeprogressbar.h"
#include "widgetprobe.h"
#include "widgettesthelpers.h"
#include "messagelog.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Expected colours of the filled and the unfilled part of the ring.
const QColor Progress(100, 184, 255);
const QColor ProgressBg(50, 50, 50);

// Turns each recorded emission into its first argument as an int, so that rows can state the
// expected signals as a plain list.
QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

class GaugeProgressBarTest : public QObject
{
    Q_OBJECT

private slots:
    void setValue_data();
    void setValue();
    void ranges();
    void precision();
    void wheel_data();
    void wheel();
    void pointerSetsValue_data();
    void pointerSetsValue();
    void dragFollowsOnlyWhilePressed();
    void painting_data();
    void painting();
    void hoverShrinksDiscs();
};

void GaugeProgressBarTest::setValue_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<int>>("signals_");
    // The gauge starts at 0 in the range 0 to 100. Out-of-range input and NaN are refused and
    // leave 0, and setting 0 again emits nothing.
    QTest::newRow("above range") << 150.0 << 0.0 << QList<int>();
    QTest::newRow("below range") << -1.0 << 0.0 << QList<int>();
    QTest::newRow("unchanged") << 0.0 << 0.0 << QList<int>();
    QTest::newRow("not a number") << qQNaN() << 0.0 << QList<int>();
    // The stored value keeps its fraction while the signal reports 42.
    QTest::newRow("truncated in the signal") << 42.9 << 42.9 << QList<int>{42};
    QTest::newRow("top end") << 100.0 << 100.0 << QList<int>{100};
}

void GaugeProgressBarTest::setValue()
{
    QFETCH(double, input);
    QFETCH(double, stored);
    QFETCH(QList<int>, signals_);

    GaugeProgressBar gauge(nullptr);
    QSignalSpy spy(&gauge, &GaugeProgressBar::valueChanged);
    gauge.setValue(input);
    QCOMPARE(gauge.getValue(), stored);
    QCOMPARE(emitted(spy), signals_);
}

void GaugeProgressBarTest::ranges()
{
    GaugeProgressBar gauge(nullptr);
    // Every call in this group is refused because its minimum would not be below its maximum, with
    // each single setter checked against the other end. So the range stays 0 to 100.
    gauge.setRange(50, 50);
    gauge.setRange(60.0, 10.0);
    gauge.setMinValue(100);
    gauge.setMaxValue(0);
    QCOMPARE(gauge.getMinValue(), 0.0);
    QCOMPARE(gauge.getMaxValue(), 100.0);

    gauge.setMaxValue(200);
    QCOMPARE(gauge.getMaxValue(), 200.0);
    gauge.setMinValue(-5.5);
    QCOMPARE(gauge.getMinValue(), -5.5);

    // A value left outside a new range moves to the nearest end.
    gauge.setValue(150);
    QSignalSpy spy(&gauge, &GaugeProgressBar::valueChanged);
    // This clamps 150 to 100 and emits. The wider range after it leaves 100 alone and emits
    // nothing, and raising the minimum to 500 clamps and emits again.
    gauge.setRange(0, 100);
    QCOMPARE(gauge.getValue(), 100.0);
    gauge.setRange(20, 20000);
    QCOMPARE(gauge.getValue(), 100.0);
    gauge.setMinValue(500);
    QCOMPARE(gauge.getValue(), 500.0);
    QCOMPARE(emitted(spy), (QList<int>{100, 500}));
}

void GaugeProgressBarTest::precision()
{
    GaugeProgressBar gauge(nullptr);
    gauge.setPrecision(2);
    QCOMPARE(gauge.getPrecision(), 2);
    gauge.setPrecision(4);
    // 4 is refused and 2 is kept, while 2 and 3 are both accepted.
    QCOMPARE(gauge.getPrecision(), 2);
    gauge.setPrecision(3);
    QCOMPARE(gauge.getPrecision(), 3);
}

void GaugeProgressBarTest::wheel_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("result");

    // On the 20 to 20000 range the step depends on both the value and the direction. From 150, one
    // notch up gives 152 but down gives 149; from 1000, up gives 1001 but down gives 995; from
    // 4000, up gives 4010. Steps clamp at the ends.
    QTest::newRow("150 Hz up") << 20.0 << 20000.0 << 150.0 << 120 << 152.0;
    QTest::newRow("150 Hz down") << 20.0 << 20000.0 << 150.0 << -120 << 149.0;
    QTest::newRow("between steps up") << 20.0 << 20000.0 << 1000.0 << 120 << 1001.0;
    QTest::newRow("between steps down") << 20.0 << 20000.0 << 1000.0 << -120 << 995.0;
    QTest::newRow("4000 Hz up") << 20.0 << 20000.0 << 4000.0 << 120 << 4010.0;
    QTest::newRow("bottom stays") << 20.0 << 20000.0 << 20.0 << -120 << 20.0;
    QTest::newRow("top stays") << 20.0 << 20000.0 << 20000.0 << 120 << 20000.0;
    QTest::newRow("last step reaches the top") << 20.0 << 20000.0 << 19995.0 << 120 << 20000.0;
    // Any other range steps by exactly 1, keeping fractions (50.5 goes to 49.5) and clamping at 0
    // and 100. Even 20 to 19999 counts as such a range.
    QTest::newRow("plain range up") << 0.0 << 100.0 << 50.0 << 120 << 51.0;
    QTest::newRow("plain range down") << 0.0 << 100.0 << 50.5 << -120 << 49.5;
    QTest::newRow("plain range top") << 0.0 << 100.0 << 99.5 << 120 << 100.0;
    QTest::newRow("plain range bottom") << 0.0 << 100.0 << 0.5 << -120 << 0.0;
    QTest::newRow("frequency-like range steps by one") << 20.0 << 19999.0 << 150.0 << 120 << 151.0;
}

void GaugeProgressBarTest::wheel()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, start);
    QFETCH(int, delta);
    QFETCH(double, result);

    GaugeProgressBar gauge(nullptr);
    gauge.resize(200, 200);
    gauge.setRange(minValue, maxValue);
    gauge.setValue(start);
    QCOMPARE(gauge.getValue(), start);

    QSignalSpy spy(&gauge, &GaugeProgressBar::valueChanged);
    // Sends one notch of 120 units; a positive delta raises the value.
    sendWheel(&gauge, QPoint(0, delta));
    QCOMPARE(gauge.getValue(), result);
    // A wheel notch that leaves the value unchanged must not emit.
    QCOMPARE(spy.count(), result == start ? 0 : 1);
}

void GaugeProgressBarTest::pointerSetsValue_data()
{
    // On a 200x200 gauge the centre point is (99, 99).
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("straight above") << QPoint(99, 20) << 50.0 << 50.0;
    QTest::newRow("level left") << QPoint(20, 99) << 25.0 << 25.0;
    QTest::newRow("level right") << QPoint(180, 99) << 75.0 << 75.0;
    // The scale starts and ends at the bottom and runs clockwise through left (25), top (50) and
    // right (75). A click one pixel either side of the bottom therefore lands near 0 or near 100,
    // and the low and high bounds allow for that.
    QTest::newRow("just left of the bottom") << QPoint(98, 190) << 0.0 << 0.5;
    QTest::newRow("just right of the bottom") << QPoint(100, 190) << 99.5 << 100.0;
}

void GaugeProgressBarTest::pointerSetsValue()
{
    QFETCH(QPoint, pos);
    QFETCH(double, low);
    QFETCH(double, high);

    GaugeProgressBar gauge(nullptr);
    gauge.resize(200, 200);
    QTest::mouseClick(&gauge, Qt::LeftButton, Qt::NoModifier, pos);
    QVERIFY2(gauge.getValue() >= low && gauge.getValue() <= high,
             qPrintable(QString::number(gauge.getValue())));
}

void GaugeProgressBarTest::dragFollowsOnlyWhilePressed()
{
    GaugeProgressBar gauge(nullptr);
    gauge.resize(200, 200);

    // A right-button press sets the value just like a click, and moving with the button held keeps
    // setting it.
    QTest::mousePress(&gauge, Qt::RightButton, Qt::NoModifier, QPoint(99, 20));
    QCOMPARE(gauge.getValue(), 50.0);
    dragTo(&gauge, QPoint(20, 99));
    QCOMPARE(gauge.getValue(), 25.0);
    QTest::mouseRelease(&gauge, Qt::RightButton, Qt::NoModifier, QPoint(20, 99));
    // After release, movement alone must leave the value at 25.
    dragTo(&gauge, QPoint(180, 99));
    QCOMPARE(gauge.getValue(), 25.0);
}

void GaugeProgressBarTest::painting_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("showPointer");
    QTest::addColumn<bool>("showValue");
    QTest::newRow("circle") << int(GaugeProgressBar::PointerStyle_Circle) << true << false;
    QTest::newRow("indicator") << int(GaugeProgressBar::PointerStyle_Indicator) << true << true;
    QTest::newRow("indicator with needle") << int(GaugeProgressBar::PointerStyle_IndicatorR) << true << true;
    QTest::newRow("triangle") << int(GaugeProgressBar::PointerStyle_Triangle) << true << false;
    QTest::newRow("value only") << int(GaugeProgressBar::PointerStyle_Circle) << false << true;
}

void GaugeProgressBarTest::painting()
{
    QFETCH(int, style);
    QFETCH(bool, showPointer);
    QFETCH(bool, showValue);

    GaugeProgressBar gauge(nullptr);
    gauge.resize(gauge.sizeHint());
    gauge.setPointerStyle(GaugeProgressBar::PointerStyle(style));
    gauge.setShowPointer(showPointer);
    gauge.setShowValue(showValue);
    gauge.setPrecision(2);
    gauge.setValue(50);

    // Collects messages logged while rendering; each pointer style must draw without producing
    // any.
    MessageLog watch;
    const QImage image = renderOwn(&gauge);
    // Half the scale is filled clockwise from the bottom: the left side.
    // Probes sit on the ring below the value text.
    QCOMPARE(QColor(image.pixel(36, 164)), Progress);
    QCOMPARE(QColor(image.pixel(164, 164)), ProgressBg);
    QCOMPARE(watch.lines(), QStringList());
}

void GaugeProgressBarTest::hoverShrinksDiscs()
{
    GaugeProgressBar gauge(nullptr);
    gauge.resize(200, 200);
    gauge.setValue(100); // the whole ring is filled
    // 78 units above the centre: under the inner disc at rest, on the ring
    // once hovering has shrunk the discs.
    const QPoint probe(100, 22);
    QVERIFY(QColor(renderOwn(&gauge).pixel(probe)) != Progress);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&gauge, &enter);
    QTRY_COMPARE(QColor(renderOwn(&gauge).pixel(probe)), Progress);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&gauge, &leave);
    QTRY_VERIFY(QColor(renderOwn(&gauge).pixel(probe)) != Progress);
    // Back at rest once the 300 ms have passed: 82 units above the centre
    // lies between the inner disc (radius 80) and the covering disc (radius
    // 85), showing the background colour; 88 units above it the ring shows.
    QTest::qWait(400);
    // The comparison retries, since the leave animation may still be finishing after the wait.
    QTRY_COMPARE(QColor(renderOwn(&gauge).pixel(QPoint(100, 18))), QColor(30, 30, 30));
    QCOMPARE(QColor(renderOwn(&gauge).pixel(QPoint(100, 12))), Progress);
}

PANEL_TEST_MAIN(GaugeProgressBarTest)
#include "tst_gaugeprogressbar.moc"
