/*
 * Tests the two level meters, OneVumeter and Vumeter, and the MeterScale arithmetic they share.
 * Values are clamped to a range whose ends swap when they are set crossed. MeterScale turns a
 * value into the unlit height of a 480-unit bar and gives the y of each of the 51 separator lines.
 * The render tests sample pixels between separator lines to see whether a bar is lit there, and
 * the last test fixes the order of each meter's own meta-object methods.
 */
#include "meterscale.h"
#include "onevumeter.h"
#include "vumeter.h"
#include "widgetprobe.h"
#include "widgettesthelpers.h"
#include "messagelog.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Colour expected wherever a bar is not lit.
const QColor Unlit(50, 50, 50);

// A y in the middle between two separator lines, so a sample there shows
// the bar itself.
int betweenLines(int k)
{
    // Example: k 25 gives lines at 260 and 251 (26 times 9.6 is 249.6, truncated to 249), so the
    // middle is 255 by integer division.
    return (MeterScale::separatorY(k) + MeterScale::separatorY(k + 1)) / 2;
}

} // namespace

class MetersTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesClampToRange_data();
    void valuesClampToRange();
    void crossedEndsSwap();
    void unlitHeight_data();
    void unlitHeight();
    void separatorRows_data();
    void separatorRows();
    void oneMeterLightsLowerPart();
    void stereoMeterLightsEachBar();
    void methodOrder_data();
    void methodOrder();
};

void MetersTest::valuesClampToRange_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("stored");
    QTest::newRow("above maximum") << 150.0 << 100.0;
    QTest::newRow("below minimum") << -5.0 << 0.0;
    QTest::newRow("inside") << 42.5 << 42.5;
    QTest::newRow("at maximum") << 100.0 << 100.0;
}

void MetersTest::valuesClampToRange()
{
    QFETCH(double, input);
    QFETCH(double, stored);

    // Both meter types clamp both channels alike to the default range of 0 to 100.
    OneVumeter one(nullptr);
    one.setLeftValue(input);
    one.setRightValue(input);
    QCOMPARE(one.getLeftValue(), stored);
    QCOMPARE(one.getRightValue(), stored);

    Vumeter two(nullptr);
    two.setLeftValue(input);
    two.setRightValue(input);
    QCOMPARE(two.getLeftValue(), stored);
    QCOMPARE(two.getRightValue(), stored);
}

void MetersTest::crossedEndsSwap()
{
    OneVumeter one(nullptr);
    // A minimum above the maximum swaps the ends. Setting the minimum to 120 against a maximum of
    // 100 gives 100 to 120, and then setting the maximum to 90 against a minimum of 100 gives 90
    // to 100.
    one.setMinValue(120);
    QCOMPARE(one.getMinValue(), 100.0);
    QCOMPARE(one.getMaxValue(), 120.0);
    one.setMaxValue(90);
    QCOMPARE(one.getMinValue(), 90.0);
    QCOMPARE(one.getMaxValue(), 100.0);
    one.setMinValue(95);
    QCOMPARE(one.getMinValue(), 95.0);
    QCOMPARE(one.getMaxValue(), 100.0);

    Vumeter two(nullptr);
    // The two-bar meter does the same from 0 to 100: a maximum of -10 gives -10 to 0, then a
    // minimum of 5 gives 0 to 5.
    two.setMaxValue(-10);
    QCOMPARE(two.getMinValue(), -10.0);
    QCOMPARE(two.getMaxValue(), 0.0);
    two.setMinValue(5);
    QCOMPARE(two.getMinValue(), 0.0);
    QCOMPARE(two.getMaxValue(), 5.0);
    // The new range clamps the next value, not the stored one.
    two.setLeftValue(-3);
    QCOMPARE(two.getLeftValue(), 0.0);
}

void MetersTest::unlitHeight_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("unlit");
    // The unlit height is 480 times the share of the range above the value. For example, -30 in
    // -60 to 0 leaves half, 240, and a zero-width range counts as empty, 480.
    QTest::newRow("half") << 50.0 << 0.0 << 100.0 << 240.0;
    QTest::newRow("empty") << 0.0 << 0.0 << 100.0 << 480.0;
    QTest::newRow("full") << 100.0 << 0.0 << 100.0 << 0.0;
    QTest::newRow("offset range") << -30.0 << -60.0 << 0.0 << 240.0;
    QTest::newRow("collapsed range reads empty") << 100.0 << 100.0 << 100.0 << 480.0;
}

void MetersTest::unlitHeight()
{
    QFETCH(double, value);
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, unlit);
    QCOMPARE(MeterScale::unlitHeight(value, minValue, maxValue), unlit);
}

// Fifty-one lines from the bar's bottom (y 500) to its top (y 20), 9.6
// units apart, each offset truncated towards zero.
void MetersTest::separatorRows_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("y");
    QTest::newRow("bottom") << 0 << 500;
    QTest::newRow("9.6 up") << 1 << 491;
    QTest::newRow("28.8 up") << 3 << 472;
    QTest::newRow("middle") << 25 << 260;
    QTest::newRow("470.4 up") << 49 << 30;
    QTest::newRow("top") << 50 << 20;
}

void MetersTest::separatorRows()
{
    QFETCH(int, k);
    QFETCH(int, y);
    QCOMPARE(MeterScale::separatorY(k), y);
}

void MetersTest::oneMeterLightsLowerPart()
{
    // At its hinted size the logical space maps one to one onto pixels.
    OneVumeter meter(nullptr);
    meter.resize(meter.sizeHint());
    meter.setLeftValue(50);

    MessageLog watch;
    QImage image = renderOwn(&meter);
    QCOMPARE(QColor(image.pixel(50, betweenLines(26))), Unlit); // just above the half
    QVERIFY(QColor(image.pixel(50, betweenLines(24))) != Unlit); // just below it

    meter.setLeftValue(150); // clamped: full bar
    image = renderOwn(&meter);
    QVERIFY(QColor(image.pixel(50, betweenLines(48))) != Unlit);

    meter.setMinValue(100); // collapsed range: empty bar, no bogus geometry
    image = renderOwn(&meter);
    QCOMPARE(QColor(image.pixel(50, betweenLines(2))), Unlit);
    // No message may be logged while painting any of the three states.
    QCOMPARE(watch.lines(), QStringList());
}

void MetersTest::stereoMeterLightsEachBar()
{
    Vumeter meter(nullptr);
    meter.resize(meter.sizeHint());
    meter.setLeftValue(80);
    meter.setRightValue(20);

    MessageLog watch;
    const QImage image = renderOwn(&meter);
    const int y = betweenLines(50 / 2);
    QVERIFY(QColor(image.pixel(32, y)) != Unlit); // left bar lit at the half
    QCOMPARE(QColor(image.pixel(67, y)), Unlit);  // right bar not
    QVERIFY(QColor(image.pixel(67, betweenLines(5))) != Unlit); // right bar lit low down
    QCOMPARE(watch.lines(), QStringList());
}

void MetersTest::methodOrder_data()
{
    QTest::addColumn<bool>("oneBar");
    QTest::addColumn<QStringList>("ownMethods");
    const QStringList shared{"valueLChanged(double)", "valueRChanged(double)",
                             "setColorBg(QColor)",    "setColorValue(QColor)",
                             "setColorHigh(QColor)",  "setColorLow(QColor)",
                             "setValueDim(int)",      "setLeftValue(double)",
                             "setRightValue(double)", "setMinValue(double)",
                             "setMaxValue(double)"};
    // Only the one-bar meter adds setText, which comes after the shared methods.
    QTest::newRow("one bar") << true << (shared + QStringList{"setText(QString)"});
    QTest::newRow("two bars") << false << shared;
}

// The meters' meta-object methods follow QWidget's in a fixed order: the two
// signals, then the slots, the caption's setter last.
void MetersTest::methodOrder()
{
    QFETCH(bool, oneBar);
    QFETCH(QStringList, ownMethods);
    QScopedPointer<QWidget> meter(oneBar ? static_cast<QWidget *>(new OneVumeter(nullptr))
                                         : new Vumeter(nullptr));

    const QMetaObject *meta = meter->metaObject();
    // Methods inherited from QWidget come first, so the meter's own methods start at this index.
    const int first = QWidget::staticMetaObject.methodCount();
    QStringList methods;
    for (int i = first; i < meta->methodCount(); ++i)
        methods << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(methods, ownMethods);
    // The second own method is still a signal and the third is already a slot, which fixes the two
    // signals first.
    QCOMPARE(meta->method(first + 1).methodType(), QMetaMethod::Signal);
    QCOMPARE(meta->method(first + 2).methodType(), QMetaMethod::Slot);
    QCOMPARE(meta->method(meta->methodCount() - 1).methodType(), QMetaMethod::Slot);
}

PANEL_TEST_MAIN(MetersTest)
#include "tst_meters.moc"
