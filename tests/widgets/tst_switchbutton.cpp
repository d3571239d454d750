/*
 * Checks a SwitchButton through what it paints. Each test builds a Fixture, which puts the switch
 * in a shown window with distinct track, knob and text colours. It then reads pixels of renderOwn
 * images to find the knob, the text or the image. The slide is watched through the switch's child
 * QTimer: a sample is taken on each timeout, and the QTRY_ macros run the event loop until the
 * timer stops. A QSignalSpy on checkedChanged tells clicks, which report, apart from setChecked,
 * which does not.
 */
#include "switchbutton.h"
#include "widgettesthelpers.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Pure primaries keep the knob, the text and both track colours apart under the thresholds below.
const QColor trackOff(0, 0, 255);
const QColor trackOn(0, 255, 0);
const QColor knob(255, 0, 0);
const QColor textColour(255, 255, 0);

// Red with little green or blue. The green limit keeps the yellow text out, and the loose limits
// still accept antialiased pixels that are mostly knob.
bool isKnob(QRgb p)
{
    return qAlpha(p) > 127 && qRed(p) > 127 && qGreen(p) < 100 && qBlue(p) < 100;
}

// Red and green both high with little blue, so neither the red knob nor the green track counts as
// text.
bool isText(QRgb p)
{
    return qAlpha(p) > 127 && qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) < 100;
}

// Left edge of the knob along the middle row.
int knobLeft(SwitchButton *sw)
{
    // Only the middle row is scanned, so the rounded ends of a knob still cross it; -1 means no
    // knob pixel lies on that row.
    const QImage image = renderOwn(sw);
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x)
        if (isKnob(image.pixel(x, y)))
            return x;
    return -1;
}

// Where the knob's left edge lies for a knob offset, per style.
int knobEdge(SwitchButton::ButtonStyle style, int offset, int space)
{
    // For CircleOut the offset is the knob's own edge; the other styles inset the knob by space,
    // e.g. Rect at offset 50 with space 2 gives 52.
    return style == SwitchButton::ButtonStyle_CircleOut ? offset : offset + space;
}

// A switch inside a shown window; child geometry changes apply at once.
struct Fixture {
    QWidget window;
    SwitchButton *sw;
    QTimer *timer;

    Fixture(SwitchButton::ButtonStyle style, QSize size)
    {
        sw = new SwitchButton(&window);
        sw->setButtonStyle(style);
        sw->setBgColor(trackOff, trackOn);
        sw->setSliderColor(knob, knob);
        sw->setTextColor(textColour, textColour);
        // The window is 40 pixels larger each way, so the switch placed at (10, 10) fits with a
        // margin.
        window.resize(size + QSize(40, 40));
        sw->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        // This is null if the switch has no QTimer child; clickEmitsAtOnceThenSlides checks it
        // before use.
        timer = sw->findChild<QTimer *>();
    }
};

} // namespace

// Lets the enum serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(SwitchButton::ButtonStyle)

class TestSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void clickEmitsAtOnceThenSlides_data();
    void clickEmitsAtOnceThenSlides();
    void doubleClickTogglesTwice();
    void setCheckedBeforeChangeBugMovesNothing();
    void setCheckedAfterChangeBugSlidesSilently();
    void textsSitInTheirHalves();
    void imageStyleDrawsOnlyAnExistingImage();
};

void TestSwitchButton::clickEmitsAtOnceThenSlides_data()
{
    QTest::addColumn<SwitchButton::ButtonStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("endOffset");
    QTest::addColumn<int>("step");

    QTest::newRow("rect 100") << SwitchButton::ButtonStyle_Rect << QSize(100, 30) << 50 << 2;
    QTest::newRow("rect 30, one pixel per tick") << SwitchButton::ButtonStyle_Rect << QSize(30, 20) << 15 << 1;
    QTest::newRow("rect odd width") << SwitchButton::ButtonStyle_Rect << QSize(161, 30) << 81 << 3;
    // endOffset 67 is odd while the step is 2, so the ticks run 2 … 66, 68, and the final tick
    // puts the knob back to 67.
    QTest::newRow("capsule, last step taken back") << SwitchButton::ButtonStyle_CircleIn << QSize(100, 33) << 67 << 2;
    QTest::newRow("outer knob") << SwitchButton::ButtonStyle_CircleOut << QSize(120, 30) << 92 << 2;
}

void TestSwitchButton::clickEmitsAtOnceThenSlides()
{
    QFETCH(SwitchButton::ButtonStyle, style);
    QFETCH(QSize, size);
    QFETCH(int, endOffset);
    QFETCH(int, step);
    const int space = 2;

    Fixture f(style, size);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(f.timer);
    QCOMPARE(knobLeft(f.sw), knobEdge(style, 0, space));

    QVector<int> lefts;
    // Records the knob edge at every tick, so lefts holds the whole path of the slide.
    connect(f.timer, &QTimer::timeout, f.sw, [&] { lefts << knobLeft(f.sw); });
    QSignalSpy spy(f.sw, SIGNAL(checkedChanged(bool)));
    // Starts true, so the check below also fails if the lambda never runs.
    bool slidingAtEmit = true;
    connect(f.sw, &SwitchButton::checkedChanged, f.sw, [&] { slidingAtEmit = f.timer->isActive(); });

    QTest::mouseClick(f.sw, Qt::LeftButton);
    // Reported synchronously, once, before the knob starts moving.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(!slidingAtEmit);
    QVERIFY(lefts.isEmpty());

    QTRY_VERIFY(!f.timer->isActive());
    QVector<int> expected;
    // For "rect 100" the offsets 2, 4 … 50 give edges 4 … 52, and the extra entry repeats 52. For
    // the capsule the loop stops at 68 (edge 70) and the extra entry is 67 (edge 69).
    for (int offset = step; ; offset += step) {
        expected << knobEdge(style, offset, space);
        if (offset >= endOffset)
            break;
    }
    expected << knobEdge(style, endOffset, space);
    QCOMPARE(lefts, expected);
    // The slide itself emits nothing more.
    QCOMPARE(spy.count(), 1);

    // And back home on the next click.
    QTest::mouseClick(f.sw, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QTRY_VERIFY(!f.timer->isActive());
    QCOMPARE(knobLeft(f.sw), knobEdge(style, 0, space));
}

void TestSwitchButton::doubleClickTogglesTwice()
{
    Fixture f(SwitchButton::ButtonStyle_Rect, QSize(100, 30));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy spy(f.sw, SIGNAL(checkedChanged(bool)));

    // Through the window, so Qt turns the second press into a double click.
    QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 25));
    // Window point (60, 25) is (50, 15) in the switch, its centre. Each press of the pair toggles,
    // so the state ends off and the knob back at edge 2.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QTRY_VERIFY(!f.timer->isActive());
    QCOMPARE(knobLeft(f.sw), 2);
}

void TestSwitchButton::setCheckedBeforeChangeBugMovesNothing()
{
    Fixture f(SwitchButton::ButtonStyle_Rect, QSize(100, 30));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy spy(f.sw, SIGNAL(checkedChanged(bool)));

    f.sw->setChecked(true);
    QVERIFY(!f.timer->isActive());
    QCOMPARE(spy.count(), 0);
    const QImage image = renderOwn(f.sw);
    // The on colours show at once; the knob stays at the left.
    QCOMPARE(QColor(image.pixel(97, 15)), trackOn);
    QCOMPARE(knobLeft(f.sw), 2);

    // The next resize puts the knob at its resting place.
    f.sw->resize(120, 30);
    // After resizing to 120 wide, the knob rests at half the width, 60, plus the inset of 2.
    QCOMPARE(knobLeft(f.sw), 60 + 2);
    QVERIFY(!f.timer->isActive());
}

void TestSwitchButton::setCheckedAfterChangeBugSlidesSilently()
{
    Fixture f(SwitchButton::ButtonStyle_Rect, QSize(100, 30));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy spy(f.sw, SIGNAL(checkedChanged(bool)));
    // After ChangeBug, setChecked slides the knob as a click does but still emits nothing, as the
    // final count of zero shows.
    f.sw->ChangeBug();

    f.sw->setChecked(true);
    QVERIFY(f.timer->isActive());
    QTRY_COMPARE(knobLeft(f.sw), 50 + 2);
    QTRY_VERIFY(!f.timer->isActive());

    // Setting the state the switch already has starts no slide.
    f.sw->setChecked(true);
    QVERIFY(!f.timer->isActive());
    QCOMPARE(knobLeft(f.sw), 50 + 2);

    f.sw->setChecked(false);
    QTRY_VERIFY(!f.timer->isActive());
    QCOMPARE(knobLeft(f.sw), 2);
    QCOMPARE(spy.count(), 0);
}

void TestSwitchButton::textsSitInTheirHalves()
{
    Fixture f(SwitchButton::ButtonStyle_Rect, QSize(100, 30));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.sw->setText("OFF", "ON");

    const QRect offText = boundingBox(renderOwn(f.sw), isText);
    QVERIFY(!offText.isEmpty());
    // The knob is on the left when off, so the text belongs in the right half, x 50 to 97, centred
    // near 74.
    QVERIFY(QRect(50, 0, 48, 30).contains(offText));
    QVERIFY(qAbs(offText.center().x() - 74) <= 2);

    f.sw->setChecked(true);
    const QRect onText = boundingBox(renderOwn(f.sw), isText);
    QVERIFY(!onText.isEmpty());
    // When checked, the text moves to the left half, x 0 to 53, centred near x 27 and near row 15
    // of the 30-pixel height.
    QVERIFY(QRect(0, 0, 54, 30).contains(onText));
    QVERIFY(qAbs(onText.center().x() - 27) <= 2);
    QVERIFY(qAbs(onText.center().y() - 15) <= 3);
}

void TestSwitchButton::imageStyleDrawsOnlyAnExistingImage()
{
    Fixture f(SwitchButton::ButtonStyle_Image, QSize(40, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    // The default images do not exist: nothing at all is drawn, in either state.
    const auto drawn = [](QRgb p) { return qAlpha(p) != 0; };
    QVERIFY(boundingBox(renderOwn(f.sw), drawn).isEmpty());
    f.sw->setChecked(true);
    QVERIFY(boundingBox(renderOwn(f.sw), drawn).isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage on(10, 6, QImage::Format_ARGB32);
    on.fill(Qt::red);
    const QString onPath = dir.filePath("on.png");
    QVERIFY(on.save(onPath));
    // Only the on image exists; missing.png is never written, so the off state must stay blank.
    f.sw->setImage(dir.filePath("missing.png"), onPath);
    // The 10x6 image is centred: the 40x20 rect's center() is (19, 9), so its top-left lands at
    // (14, 6).
    QCOMPARE(boundingBox(renderOwn(f.sw), drawn), QRect(19 - 5, 9 - 3, 10, 6));
    f.sw->setChecked(false);
    QVERIFY(boundingBox(renderOwn(f.sw), drawn).isEmpty());
}

PANEL_TEST_MAIN(TestSwitchButton)
#include "tst_switchbutton.moc"
