/*
 * Tests two slider subclasses: HSlider as the horizontal page slider and DSlider as the vertical
 * gain slider. It covers wheel handling with and without focus, arrow-key reporting and focus
 * signals, and DSlider's wheel step and upper limit. It also checks the timed stepping that a
 * groove press starts, that the stepping ends when the release never arrives, dragging, and the
 * painted tick rows. Events go either straight to a widget or through the window handle, as real
 * input does. GainFixture sets up a plain QSlider beside the DSlider in the same way, so its style
 * geometry gives the press points and its behaviour is the reference. The Fusion style is set once
 * before any widget exists, so these pixel positions stay fixed.
 */
#include "dslider.h"
#include "hslider.h"
#include "widgettesthelpers.h"
#include "testmain.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// A plain QSlider that lends its style option, for finding where a value lies.
class PlainSlider : public QSlider
{
public:
    using QSlider::QSlider;
    using QSlider::initStyleOption;
};

// Counts the wheel events that reach it from its children.
class WheelCountingParent : public QWidget
{
public:
    // Counts only the events that the child left unaccepted, so zero means the slider took every
    // wheel event.
    int wheels = 0;

protected:
    // The base QWidget::wheelEvent ignores the event, so after it is counted it travels on up as
    // it would without this override.
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        QWidget::wheelEvent(event);
    }
};

// The band table's gain slider setup.
void configureGainSlider(QSlider *slider)
{
    // Range 0..120, value 60 in the middle, and single and page step 1, so each step the stepping
    // tests expect is one unit.
    slider->setOrientation(Qt::Vertical);
    slider->setMinimum(0);
    // QAbstractSlider::setMaximum is not virtual, so the call goes through a DSlider pointer to
    // reach whatever DSlider declares under that name.
    if (auto *gain = qobject_cast<DSlider *>(slider))
        gain->setMaximum(120);
    else
        slider->setMaximum(120);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setValue(60);
    slider->setTickPosition(QSlider::TicksBothSides);
}

// A shown window with a gain slider and, beside it, a plain slider of the same
// setup and size, the reference for where values lie and how Qt reacts.
struct GainFixture {
    QWidget window;
    DSlider *slider;
    PlainSlider *plain;

    GainFixture()
    {
        // Both sliders are 30x250 at the same height, so a widget-local point computed on the
        // plain one lands on the same value in the gain slider.
        window.resize(120, 300);
        slider = new DSlider(&window);
        plain = new PlainSlider(&window);
        configureGainSlider(slider);
        configureGainSlider(plain);
        slider->setGeometry(10, 20, 30, 250);
        plain->setGeometry(60, 20, 30, 250);
        window.show();
    }

    // Widget-local point at which a press puts the handle's centre on value.
    QPoint pointFor(int value) const
    {
        // Takes the groove and handle rectangles from the style and maps the value into the travel
        // span of groove height minus handle height. Vertical sliders run upside down, with the
        // maximum at the top. With a span of 240, value 70 lies 240 - 70*240/120 = 100 pixels
        // below the groove top, plus half the handle.
        QStyleOptionSlider opt;
        plain->initStyleOption(&opt);
        QStyle *style = plain->style();
        const QRect groove = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, plain);
        const QRect handle = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, plain);
        const int span = groove.height() - handle.height();
        const int y = groove.top()
            + QStyle::sliderPositionFromValue(plain->minimum(), plain->maximum(), value, span, opt.upsideDown)
            + handle.height() / 2;
        // Uses the groove's horizontal centre so the press falls inside the groove column and not
        // beside it.
        return QPoint(groove.center().x(), y);
    }

    // The same point in the window, for events sent through the window system.
    QPoint windowPoint(QWidget *w, QPoint local) { return w->mapTo(&window, local); }
};

// Collects the first argument of each captured emission, in emission order.
QList<int> intsOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}

} // namespace

class TestSliders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hsliderWheelStepsOnlyWithFocus();
    void arrowKeys_data();
    void arrowKeys();
    void focusIsReported_data();
    void focusIsReported();

    void dsliderWheel_data();
    void dsliderWheel();
    void dsliderEndKeyIgnoresUpperLimit();
    void dsliderWheelStepIgnoresZeroAndNegatives();
    void groovePressStepsToTarget_data();
    void groovePressStepsToTarget();
    void releaseStopsStepping();
    void steppingEndsWhenTheReleaseCannotCome_data();
    void steppingEndsWhenTheReleaseCannotCome();
    void groovePressBelowValueIsQtsOwn_data();
    void groovePressBelowValueIsQtsOwn();
    void dragFollowsHandleUpToUpperLimit();
    void tickRowsOnlyWithTicksOnBothSides_data();
    void tickRowsOnlyWithTicksOnBothSides();
};

void TestSliders::initTestCase()
{
    // Geometry below depends on the style; pin it.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

// HSlider reacts to the wheel only while it has the focus, moves one single step per event
// whatever the size of the turn, and never passes the event on to the scroll area.
void TestSliders::hsliderWheelStepsOnlyWithFocus()
{
    QScrollArea area;
    auto *page = new QWidget;
    page->setFixedSize(300, 2000);
    auto *slider = new HSlider(page);
    slider->setOrientation(Qt::Horizontal);
    slider->setGeometry(10, 10, 200, 24);
    slider->setRange(0, 10);
    slider->setValue(5);
    auto *other = new HSlider(page);
    other->setGeometry(10, 50, 200, 24);
    area.setWidget(page);
    area.resize(340, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    other->setFocus();
    QScrollBar *bar = area.verticalScrollBar();

    // The page scrolls with the wheel, so a leak would show.
    sendWheel(page, QPoint(0, -120), QPoint(250, 150));
    // Proves that a wheel on the page scrolls the area. Resetting to 0 then lets any later leak
    // show up as a nonzero value.
    QVERIFY(bar->value() > 0);
    bar->setValue(0);

    sendWheel(slider, QPoint(0, -120));
    sendWheel(slider, QPoint(0, 120));
    QCOMPARE(slider->value(), 5);
    QCOMPARE(bar->value(), 0);

    slider->setFocus();
    QVERIFY(slider->hasFocus());
    // 360 is three notches, yet the value goes from 5 only to 6.
    sendWheel(slider, QPoint(0, 360)); // one step, whatever the turn
    QCOMPARE(slider->value(), 6);
    // From 6, six steps up would reach 12. The last two are clamped, so the value stops at 10.
    for (int i = 0; i < 6; ++i)
        sendWheel(slider, QPoint(0, 120));
    QCOMPARE(slider->value(), 10);
    sendWheel(slider, QPoint(0, 0)); // zero counts as down
    // A zero delta is taken as down, so 10 becomes 9.
    QCOMPARE(slider->value(), 9);
    slider->setValue(1);
    sendWheel(slider, QPoint(0, -120));
    sendWheel(slider, QPoint(0, -120));
    QCOMPARE(slider->value(), 0);
    QCOMPARE(bar->value(), 0);

    // Once the focus moves away, the wheel is ignored again.
    other->setFocus();
    sendWheel(slider, QPoint(0, 120));
    QCOMPARE(slider->value(), 0);
}

// Arrow keys that run across the slider's orientation are reported by signal and leave the value
// alone. Keys along it move the value by the single step of 2 and emit no signal. The rows check
// this for both orientations.
void TestSliders::arrowKeys_data()
{
    QTest::addColumn<bool>("gainSlider");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("valueChange");

    // The page slider is horizontal, the gain slider vertical; single step 2.
    QTest::newRow("page Up") << false << int(Qt::Key_Up) << QByteArray("keyPressLeft") << 0;
    QTest::newRow("page Down") << false << int(Qt::Key_Down) << QByteArray("keyPressRight") << 0;
    QTest::newRow("page Left") << false << int(Qt::Key_Left) << QByteArray() << -2;
    QTest::newRow("page Right") << false << int(Qt::Key_Right) << QByteArray() << 2;
    QTest::newRow("gain Left") << true << int(Qt::Key_Left) << QByteArray("keyPressLeft") << 0;
    QTest::newRow("gain Right") << true << int(Qt::Key_Right) << QByteArray("keyPressRight") << 0;
    QTest::newRow("gain Up") << true << int(Qt::Key_Up) << QByteArray() << 2;
    QTest::newRow("gain Down") << true << int(Qt::Key_Down) << QByteArray() << -2;
}

void TestSliders::arrowKeys()
{
    QFETCH(bool, gainSlider);
    QFETCH(int, key);
    QFETCH(QByteArray, signal);
    QFETCH(int, valueChange);

    // Both branches are cast to QSlider so the conditional has one type. QScopedPointer then
    // deletes the parentless slider.
    QSlider *slider = gainSlider ? static_cast<QSlider *>(new DSlider(nullptr))
                                 : static_cast<QSlider *>(new HSlider(nullptr));
    QScopedPointer<QSlider> owner(slider);
    slider->setOrientation(gainSlider ? Qt::Vertical : Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setSingleStep(2);
    slider->setValue(50);
    QSignalSpy left(slider, SIGNAL(keyPressLeft()));
    QSignalSpy right(slider, SIGNAL(keyPressRight()));

    QTest::keyClick(slider, Qt::Key(key));

    // An empty signal column means neither spy may fire.
    QCOMPARE(left.count(), signal == "keyPressLeft" ? 1 : 0);
    QCOMPARE(right.count(), signal == "keyPressRight" ? 1 : 0);
    QCOMPARE(slider->value(), 50 + valueChange);
}

void TestSliders::focusIsReported_data()
{
    QTest::addColumn<bool>("gainSlider");
    QTest::newRow("page slider") << false;
    QTest::newRow("gain slider") << true;
}

void TestSliders::focusIsReported()
{
    QFETCH(bool, gainSlider);
    QWidget window;
    QSlider *slider = gainSlider ? static_cast<QSlider *>(new DSlider(&window))
                                 : static_cast<QSlider *>(new HSlider(&window));
    auto *other = new QSlider(&window);
    other->move(0, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Another widget takes the focus first, so that focusing the slider is a real change and emits
    // InSelected exactly once.
    other->setFocus();
    QSignalSpy in(slider, SIGNAL(InSelected()));
    QSignalSpy out(slider, SIGNAL(OutSelected()));

    slider->setFocus();
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 0);
    other->setFocus();
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 1);
}

// Each row does one wheel event with wheel step 5. For example, 118 + 5 is clamped to 120, 60
// becomes 65 whatever the delta, 2 - 5 clamps to 0, and with a limit of 100, 98 + 5 stops at 100.
void TestSliders::dsliderWheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("upperLimit");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("expected");

    // Range 0 to 120, wheel step 5; a limit of -1 keeps it at the maximum.
    QTest::newRow("stops at the maximum") << 118 << -1 << 120 << 120;
    QTest::newRow("stays at the maximum") << 120 << -1 << 120 << 120;
    QTest::newRow("one step up") << 60 << -1 << 120 << 65;
    QTest::newRow("stops at the minimum") << 2 << -1 << -120 << 0;
    QTest::newRow("zero counts as down") << 60 << -1 << 0 << 55;
    QTest::newRow("stops at a lower limit") << 98 << 100 << 120 << 100;
}

void TestSliders::dsliderWheel()
{
    QFETCH(int, start);
    QFETCH(int, upperLimit);
    QFETCH(int, turn);
    QFETCH(int, expected);

    WheelCountingParent parent;
    auto *slider = new DSlider(&parent);
    configureGainSlider(slider);
    slider->setWheelStep(5);
    if (upperLimit >= 0)
        slider->setUpperLimit(upperLimit);
    slider->setValue(start);
    // Unlike HSlider, DSlider steps with the wheel without the focus.
    QVERIFY(!slider->hasFocus());

    sendWheel(slider, QPoint(0, turn));
    QCOMPARE(slider->value(), expected);
    // Even at the maximum, where the value cannot change, the event is accepted and never reaches
    // the parent.
    QCOMPARE(parent.wheels, 0);
}

// End goes to the maximum of 120 past the limit of 100. The next wheel turn up then lowers it to
// 100, because the wheel result is clamped to the limit.
void TestSliders::dsliderEndKeyIgnoresUpperLimit()
{
    DSlider slider(nullptr);
    configureGainSlider(&slider);
    slider.setUpperLimit(100);
    QTest::keyClick(&slider, Qt::Key_End);
    QCOMPARE(slider.value(), 120);
    // The wheel brings it back within the limit.
    sendWheel(&slider, QPoint(0, 120));
    QCOMPARE(slider.value(), 100);
}

void TestSliders::dsliderWheelStepIgnoresZeroAndNegatives()
{
    DSlider slider(nullptr);
    configureGainSlider(&slider);
    slider.setWheelStep(4);
    slider.setWheelStep(0);
    slider.setWheelStep(-3);
    sendWheel(&slider, QPoint(0, 120));
    // Zero and negative steps are dropped, so the step stays 4 and 60 becomes 64.
    QCOMPARE(slider.value(), 64);
}

void TestSliders::groovePressStepsToTarget_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<int>("upperLimit");
    QTest::addColumn<int>("expected");

    // Pressing in the groove above the handle, at value 70, starts stepping towards it. Both the
    // left and the right button do this, and an upper limit of 65 stops it short.
    QTest::newRow("left button") << int(Qt::LeftButton) << -1 << 70;
    QTest::newRow("right button") << int(Qt::RightButton) << -1 << 70;
    QTest::newRow("capped at the upper limit") << int(Qt::LeftButton) << 65 << 65;
}

void TestSliders::groovePressStepsToTarget()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(int, upperLimit);
    QFETCH(int, expected);

    GainFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    if (upperLimit >= 0)
        f.slider->setUpperLimit(upperLimit);
    QSignalSpy changes(f.slider, SIGNAL(valueChanged(int)));
    QElapsedTimer clock;

    clock.start();
    QTest::mousePress(f.slider, button, Qt::NoModifier, f.pointFor(70));
    // The first step comes at once on the press, 60 to 61, before any timer tick.
    QCOMPARE(f.slider->value(), 61);
    QTRY_COMPARE_WITH_TIMEOUT(f.slider->value(), expected, 5000);
    // One page step per 100 ms tick after the first.
    QVERIFY2(clock.elapsed() >= (expected - 61) * 100 - 50, qPrintable(QString::number(clock.elapsed())));
    QList<int> steps;
    for (int v = 61; v <= expected; ++v)
        steps << v;
    // Each value from 61 up to the target is emitted exactly once, with no jumps.
    QCOMPARE(intsOf(changes), steps);

    // The timer keeps running at the target but changes nothing more.
    QTest::qWait(250);
    // 250 ms covers about two more ticks, and they must emit nothing.
    QCOMPARE(changes.count(), steps.count());
    QTest::mouseRelease(f.slider, button, Qt::NoModifier, f.pointFor(70));
    QCOMPARE(f.slider->value(), expected);
}

// Waits for at least three steps, to 63, then releases well short of 90. After that the value must
// not change over three tick periods.
void TestSliders::releaseStopsStepping()
{
    GainFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mousePress(f.slider, Qt::LeftButton, Qt::NoModifier, f.pointFor(90));
    QTRY_VERIFY(f.slider->value() >= 63);
    QTest::mouseRelease(f.slider, Qt::LeftButton, Qt::NoModifier, f.pointFor(90));
    const int stoppedAt = f.slider->value();
    QVERIFY(stoppedAt < 90);
    QTest::qWait(300);
    QCOMPARE(f.slider->value(), stoppedAt);
}

void TestSliders::steppingEndsWhenTheReleaseCannotCome_data()
{
    QTest::addColumn<bool>("byPrompt");
    QTest::addColumn<bool>("disabled"); // else hidden, without a prompt
    // A prompt (a link error, the end of a download) opens while the button
    // is held, and the release goes to the prompt.
    QTest::newRow("a prompt takes the release") << true << false;
    // A refresh hides the band while the button is held.
    QTest::newRow("the slider is hidden") << false << false;
    // The page is locked while the button is held.
    QTest::newRow("the slider is disabled") << false << true;
}

// Stepping that waited for a release that never comes would go on for the
// rest of the session, and push every value the slider is later given back
// up towards the old press point.
void TestSliders::steppingEndsWhenTheReleaseCannotCome()
{
    QFETCH(bool, byPrompt);
    QFETCH(bool, disabled);
    GainFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QWindow *window = f.window.windowHandle();
    // The press goes through the window system, so the release can be routed away from the slider
    // as a real one would be.
    const QPoint press = f.windowPoint(f.slider, f.pointFor(90));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    QTRY_VERIFY(f.slider->value() >= 63);

    if (byPrompt) {
        QDialog prompt(&f.window);
        prompt.setModal(true);
        // The zero-delay timer runs inside the prompt's own event loop, so the release arrives
        // while the modal dialog is open. The inner timer then accepts the prompt after 300 ms,
        // which ends exec.
        QTimer::singleShot(0, &prompt, [&] {
            // Through the window system, as the user's release comes: the
            // window under the prompt does not get it.
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, press);
            QTimer::singleShot(300, &prompt, &QDialog::accept);
        });
        prompt.exec();
    } else {
        // In the hidden row this hides the slider and keeps it enabled. In the disabled row it
        // keeps the slider visible and disables it. Both are undone after the release and the
        // wait.
        f.slider->setVisible(disabled);
        f.slider->setEnabled(!disabled);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, press);
        QTest::qWait(300);
        f.slider->show();
        f.slider->setEnabled(true);
    }
    const int stoppedAt = f.slider->value();
    QVERIFY(stoppedAt < 90);
    QTest::qWait(300);
    QCOMPARE(f.slider->value(), stoppedAt);

    // Given a lower value later, it keeps it.
    f.slider->setValue(40);
    // A stepping timer still alive would push 40 back up towards 90 within these 300 ms.
    QTest::qWait(300);
    QCOMPARE(f.slider->value(), 40);
}

void TestSliders::groovePressBelowValueIsQtsOwn_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<int>("target");

    QTest::newRow("left below") << int(Qt::LeftButton) << 40;
    QTest::newRow("middle below") << int(Qt::MiddleButton) << 40;
}

// Below the current value the press is left to Qt. The gain slider must reach the same values, and
// emit the same valueChanged sequence, as the plain slider pressed at the same point, and never
// rise above 60.
void TestSliders::groovePressBelowValueIsQtsOwn()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(int, target);

    GainFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy gainChanges(f.slider, SIGNAL(valueChanged(int)));
    QSignalSpy plainChanges(f.plain, SIGNAL(valueChanged(int)));

    QTest::mousePress(f.slider, button, Qt::NoModifier, f.pointFor(target));
    // The same local point serves both sliders because they have the same size.
    QTest::mousePress(f.plain, button, Qt::NoModifier, f.pointFor(target));
    QCOMPARE(f.slider->value(), f.plain->value());
    QTest::mouseRelease(f.slider, button, Qt::NoModifier, f.pointFor(target));
    QTest::mouseRelease(f.plain, button, Qt::NoModifier, f.pointFor(target));
    QCOMPARE(f.slider->value(), f.plain->value());
    QCOMPARE(intsOf(gainChanges), intsOf(plainChanges));
    QVERIFY(f.slider->value() <= 60);
}

void TestSliders::dragFollowsHandleUpToUpperLimit()
{
    GainFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.slider->setUpperLimit(100);
    QWindow *window = f.window.windowHandle();
    QSignalSpy changes(f.slider, SIGNAL(valueChanged(int)));

    // Grab the handle a little off its centre; the offset is kept while dragging.
    const QPoint grip = f.pointFor(60) + QPoint(0, 3);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, f.windowPoint(f.slider, grip));
    QCOMPARE(f.slider->value(), 60);
    QVERIFY(f.slider->isSliderDown()); // Qt's own drag start
    QTest::mouseMove(window, f.windowPoint(f.slider, f.pointFor(80) + QPoint(0, 3)));
    QCOMPARE(f.slider->value(), 80);
    // Near the top edge, past the point for 100, the value is held at the upper limit and not
    // taken to the maximum.
    QTest::mouseMove(window, f.windowPoint(f.slider, QPoint(15, 2)));
    QCOMPARE(f.slider->value(), 100);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, f.windowPoint(f.slider, QPoint(15, 2)));
    QCOMPARE(f.slider->value(), 100);
    QVERIFY(!f.slider->isSliderDown());
    // No emitted value passes 100 at any time during the drag, and the last one is 100.
    QCOMPARE(intsOf(changes).last(), 100);
    for (int v : intsOf(changes))
        QVERIFY(v <= 100);
}

// Only TicksBothSides draws the rows. Left ticks and no ticks draw nothing at the edge columns.
void TestSliders::tickRowsOnlyWithTicksOnBothSides_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("rows");

    QTest::newRow("both sides") << int(QSlider::TicksBothSides) << true;
    QTest::newRow("left") << int(QSlider::TicksLeft) << false;
    QTest::newRow("none") << int(QSlider::NoTicks) << false;
}

void TestSliders::tickRowsOnlyWithTicksOnBothSides()
{
    QFETCH(int, ticks);
    QFETCH(bool, rows);

    DSlider slider(nullptr);
    configureGainSlider(&slider);
    slider.setTickPosition(QSlider::TickPosition(ticks));
    // A height of 210 gives the row spacing of (210 - 10) / 8 = 25 used below.
    slider.resize(40, 210);
    const QImage image = renderOwn(&slider);

    // Rows every (210 - 10) / 8 = 25 pixels from y = 5; even rows lighter.
    const QColor even(150, 150, 150);
    const QColor odd(100, 100, 100);
    // Nine rows, at y = 5, 30, up to 205.
    for (int row = 0; row <= 8; ++row) {
        const int y = 5 + row * 25;
        const QColor expected = row % 2 == 0 ? even : odd;
        // Columns 1 and 38 sit at the two edges. Each must be exactly the row colour and fully
        // opaque when rows are expected, and not otherwise.
        QCOMPARE(QColor(image.pixel(1, y)) == expected && qAlpha(image.pixel(1, y)) == 255, rows);
        QCOMPARE(QColor(image.pixel(38, y)) == expected && qAlpha(image.pixel(38, y)) == 255, rows);
        // Between the rows nothing of ours.
        if (row < 8)
            QCOMPARE(qAlpha(image.pixel(1, y + 12)), 0);
    }
}

PANEL_TEST_MAIN(TestSliders)
#include "tst_sliders.moc"
