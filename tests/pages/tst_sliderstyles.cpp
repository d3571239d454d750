// The volume sliders of the control strip and the system settings: their
// style sheets parse, and hovering, pressing or focusing a slider changes
// its handle and nothing else of it.

#include "maincontrol.h"
#include "hslider.h"
#include "resourcebundle.h"
#include "systemcontrol.h"
#include "widgettesthelpers.h"
#include "messagelog.h"
#include "testmain.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <memory>

namespace {

// Where the style places a part of the slider at its current value.
QRect partRect(const QSlider *slider, QStyle::SubControl part)
{
    // QSlider's own option setup is protected, so the option is filled in by hand from the
    // slider's state. The style then reports where the part is drawn at the current value.
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    // The part is passed to subControlRect directly, so no subcontrols need to be marked here.
    opt.subControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.maximum = slider->maximum();
    opt.minimum = slider->minimum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    // A horizontal slider runs reversed when inverted appearance and right-to-left layout
    // disagree. For example, a left-to-right slider that is not inverted gives false. A vertical
    // slider counts as upside down unless it is inverted, because its minimum sits at the bottom.
    opt.upsideDown = slider->orientation() == Qt::Horizontal
                         ? slider->invertedAppearance() != (opt.direction == Qt::RightToLeft)
                         : !slider->invertedAppearance();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, part, slider);
}

// The pixels outside `keep` where the two images differ, and whether any
// pixel inside it does.
struct Difference {
    int outside = 0;
    bool inside = false;
};

// Walks every pixel of `a` and reads the same place in `b`, so `b` must be at least as large as
// `a`. Differing pixels outside `keep` are counted, while those inside it only set the flag.
Difference compare(const QImage &a, const QImage &b, const QRect &keep)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            if (keep.contains(x, y))
                d.inside = true;
            else
                ++d.outside;
        }
    }
    return d;
}

enum State { Hovered, Pressed, Focused };

} // namespace

// Registering State lets it serve as a column type in the data table.
Q_DECLARE_METATYPE(State)

class TestSliderStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheetsParse();
    void onlyTheHandleChanges_data();
    void onlyTheHandleChanges();

private:
    QSlider *slider(const QString &owner, int index) const;

    // A single strip serves every row. It is built in initTestCase and destroyed in
    // cleanupTestCase, so its sliders keep their state between rows.
    std::unique_ptr<MainControl> strip;
};

void TestSliderStyles::initTestCase()
{
    initResourceBundle();
    TestEnvironment::reset();
    strip = std::make_unique<MainControl>();
    strip->resize(163, 625);
    strip->show();
    // Rendering and focus checks later on need a window that has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
}

void TestSliderStyles::cleanupTestCase()
{
    strip.reset();
}

QSlider *TestSliderStyles::slider(const QString &owner, int index) const
{
    // Any owner other than "strip" is looked for among the top-level widgets. The first
    // SystemControl found answers, and nullptr is returned when none exists.
    if (owner == QLatin1String("strip"))
        return strip->slider(index);
    // The strip makes its settings dialog without a parent.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *settings = qobject_cast<SystemControl *>(w))
            return settings->slider(index);
    return nullptr;
}

// Covers the three strip sliders and the six settings sliders. Each sheet goes on a fresh probe
// slider of the same orientation and size, so any warning MessageLog catches belongs to that sheet
// alone.
void TestSliderStyles::sheetsParse()
{
    // Each sheet on a slider of its own, so the warnings are its own.
    QList<QSlider *> sliders;
    for (int i = 0; i < 3; ++i)
        sliders << slider("strip", i);
    for (int i = 0; i < 6; ++i)
        sliders << slider("settings", i);
    for (QSlider *s : sliders) {
        QVERIFY(s && !s->styleSheet().isEmpty());
        MessageLog log;
        QSlider probe(s->orientation());
        probe.resize(s->size());
        probe.setStyleSheet(s->styleSheet());
        // Rendering makes the probe apply its sheet, which is when parse warnings are emitted.
        renderOwn(&probe);
        QVERIFY2(log.lines().isEmpty(), qPrintable(s->objectName() + ": " + log.lines().join('\n')));
    }
}

// The strip sliders get hovered, pressed and focused rows, nine in all. The settings sliders get
// only hovered and focused rows, twelve in all.
void TestSliderStyles::onlyTheHandleChanges_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("index");
    QTest::addColumn<State>("state");
    for (int i = 0; i < 3; ++i) {
        const QByteArray row = "strip slider " + QByteArray::number(i);
        QTest::newRow(row + " hovered") << "strip" << i << Hovered;
        QTest::newRow(row + " pressed") << "strip" << i << Pressed;
        QTest::newRow(row + " focused") << "strip" << i << Focused;
    }
    for (int i = 0; i < 6; ++i) {
        const QByteArray row = "settings slider " + QByteArray::number(i);
        QTest::newRow(row + " hovered") << "settings" << i << Hovered;
        QTest::newRow(row + " focused") << "settings" << i << Focused;
    }
}

void TestSliderStyles::onlyTheHandleChanges()
{
    QFETCH(QString, owner);
    QFETCH(int, index);
    QFETCH(State, state);
    QSlider *s = slider(owner, index);
    QVERIFY(s);
    // Saved because the pressed case turns focus off, and the policy is restored afterwards.
    const Qt::FocusPolicy focusPolicy = s->focusPolicy();
    QWidget *window = s->window();
    if (!window->isVisible()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // setFocus only yields hasFocus in an active window, so the window is activated first.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Half the maximum puts the handle mid-groove, for example 40 of 80. The value is checked
    // again at the end to prove the state change did not move it.
    s->setValue(s->maximum() / 2);
    s->clearFocus();
    QTRY_VERIFY(!s->hasFocus());
    const QImage plain = renderOwn(s);
    const QRect handle = partRect(s, QStyle::SC_SliderHandle);
    const QRect groove = partRect(s, QStyle::SC_SliderGroove);
    // Hover and press are aimed at the handle's center, so it has to lie inside the widget.
    QVERIFY(s->rect().contains(handle.center()));

    switch (state) {
    case Hovered: {
        // The attribute is set by hand because sent hover events move no real cursor, and it is
        // cleared again when restoring.
        s->setAttribute(Qt::WA_UnderMouse, true);
        QHoverEvent enter(QEvent::HoverEnter, handle.center(), QPoint(-1, -1));
        QCoreApplication::sendEvent(s, &enter);
        QHoverEvent move(QEvent::HoverMove, handle.center(), QPoint(-1, -1));
        QCoreApplication::sendEvent(s, &move);
        break;
    }
    case Pressed:
        s->setFocusPolicy(Qt::NoFocus); // the press alone, without the focus it brings
        // A press on the handle itself grabs it instead of paging the value.
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, handle.center());
        break;
    case Focused:
        s->setFocus();
        QTRY_VERIFY(s->hasFocus());
        break;
    }
    const QImage changed = renderOwn(s);
    // Read before the restore, so it reflects the value while the state was applied.
    const int value = s->value();

    // Back to the plain state for the next row.
    if (state == Hovered) {
        QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), handle.center());
        QCoreApplication::sendEvent(s, &leave);
        s->setAttribute(Qt::WA_UnderMouse, false);
    } else if (state == Pressed) {
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, handle.center());
        s->setFocusPolicy(focusPolicy);
    }
    s->clearFocus();

    QCOMPARE(value, s->maximum() / 2); // the handle stayed where it was
    const Difference d = compare(plain, changed, handle);
    QCOMPARE(d.outside, 0); // pixels changed beside the handle
    QVERIFY2(d.inside, "the handle looks the same");
    // The sheet paints the groove and the handle, never the slider's own
    // background beside them.
    const QRegion parts = QRegion(groove).united(handle);
    for (const QImage &image : {plain, changed}) {
        int beside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                beside += qAlpha(image.pixel(x, y)) != 0 && !parts.contains(QPoint(x, y));
        QCOMPARE(beside, 0);
    }
}

PANEL_TEST_MAIN(TestSliderStyles)
#include "tst_sliderstyles.moc"
