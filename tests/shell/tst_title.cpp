// The title bar: its label and icons, the window commands of its buttons,
// the logo and double clicks, and the drag steps it reports.

#include "alldata.h"
#include "mybutton.h"
#include "resourcebundle.h"
#include "title.h"
#include "testmain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestTitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void labelAndIcons();
    void buttonsAskForWindowCommands_data();
    void buttonsAskForWindowCommands();
    void maximiseAndRestoreToggle();
    void doubleClickOnLabelTogglesToo();
    void unknownWindowStateDoesNothing();
    void logoDoubleClickAsksToClose();
    void dragReportsAccumulatedSteps();
    void dragCountsOnTheScreenWhileTheWindowMoves();
    void moveWithoutPressReportsNothing();

private:
    // QIcon has no equality operator, so icons are compared as 12x12 renderings.
    static QImage iconImage(const QIcon &icon) { return icon.pixmap(12, 12).toImage(); }
    static QImage maxButtonImage(Title &t)
    {
        // The button is looked up by object name each time it is needed.
        return iconImage(t.findChild<QPushButton *>("pushButton_Max")->icon());
    }
    static void sendMouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
    {
        // Takes a global point and maps it to widget coordinates, so the event carries both. For a
        // move the changed button is NoButton while buttons says what is held. Press and release
        // report LeftButton. sendEvent delivers at once, so signal counts can be checked right
        // after each call.
        const QPoint local = w->mapFromGlobal(global);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
};

void TestTitle::initTestCase()
{
    initResourceBundle();
}

void TestTitle::init()
{
    // Runs before every slot. The toggle tests read and change AllData::WindowState, a value
    // shared beyond any one Title, so each slot starts from what reset leaves.
    TestEnvironment::reset();
}

void TestTitle::labelAndIcons()
{
    Title t;
    QCOMPARE(t.findChild<QLabel *>("Label_Versions")->text(),
             QString("BRELMONT AUDIO CONTROL V8.0.3"));
    // Each row gives the button, the picture its icon must match, and its icon size. The logo is
    // the only row that uses the .ico file.
    const struct { const char *button; const char *image; QSize size; } rows[] = {
        {"pushButton_Min", ":/Image/img/white_min.png", {20, 15}},
        {"pushButton_Max", ":/Image/img/white_max.png", {20, 15}},
        {"pushButton_Close", ":/Image/img/white_close.png", {20, 15}},
        {"pushButton_Img", ":/Image/img/LogoIco.ico", {23, 17}},
    };
    for (const auto &row : rows) {
        auto *b = t.findChild<QPushButton *>(row.button);
        QVERIFY2(b, row.button);
        QVERIFY(b->isFlat());
        QCOMPARE(b->iconSize(), row.size);
        QCOMPARE(iconImage(b->icon()), iconImage(QIcon(row.image)));
    }
    // qobject_cast returns null unless the logo button is a MyButton or derives from one.
    QVERIFY(qobject_cast<MyButton *>(t.findChild<QPushButton *>("pushButton_Img")));
}

void TestTitle::buttonsAskForWindowCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("way");
    QTest::newRow("minimise") << "pushButton_Min" << int(WayMinimize);
    QTest::newRow("close") << "pushButton_Close" << int(WayClose);
    QTest::newRow("maximise") << "pushButton_Max" << int(WayMaximize);
}

void TestTitle::buttonsAskForWindowCommands()
{
    QFETCH(QString, button);
    QFETCH(int, way);
    Title t;
    QSignalSpy spy(&t, SIGNAL(windowChange(int)));
    // mouseClick sends a press and a release, which together must emit exactly one windowChange
    // carrying the way code.
    QTest::mouseClick(t.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), way);
}

void TestTitle::maximiseAndRestoreToggle()
{
    Title t;
    auto *max = t.findChild<QPushButton *>("pushButton_Max");
    QList<QPair<int, int>> seen; // way, window state when the signal went out
    // Records each way together with the window state at the moment of emission.
    connect(&t, &Title::windowChange, [&](int way) { seen << qMakePair(way, AllData::WindowState); });

    QTest::mouseClick(max, Qt::LeftButton);
    // Starting from state 3, the click emits WayMaximize and then sets state 2, and the button
    // shows the restore picture.
    QCOMPARE(AllData::WindowState, 2);
    QCOMPARE(maxButtonImage(t), iconImage(QIcon(":/Image/img/white_restore.png")));
    QVERIFY(max->isFlat());
    QCOMPARE(max->iconSize(), QSize(20, 15));

    QTest::mouseClick(max, Qt::LeftButton);
    // From state 2, the click emits WayNormal and sets state 3 again, bringing back the maximise
    // picture.
    QCOMPARE(AllData::WindowState, 3);
    QCOMPARE(maxButtonImage(t), iconImage(QIcon(":/Image/img/white_max.png")));

    // The signal goes out before the state changes.
    QCOMPARE(seen, (QList<QPair<int, int>>{{WayMaximize, 3}, {WayNormal, 2}}));
}

void TestTitle::doubleClickOnLabelTogglesToo()
{
    Title t;
    t.resize(600, 27);
    // The widget is shown so the double click reaches a mapped window. A double click on the label
    // toggles exactly as the maximise button does.
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QSignalSpy spy(&t, SIGNAL(windowChange(int)));
    auto *label = t.findChild<QLabel *>("Label_Versions");
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(WayMaximize));
    QCOMPARE(AllData::WindowState, 2);
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), int(WayNormal));
    QCOMPARE(AllData::WindowState, 3);
}

void TestTitle::unknownWindowStateDoesNothing()
{
    Title t;
    // State 1 is neither 2 nor 3, so the maximise click must emit nothing, keep the state and keep
    // the icon.
    AllData::WindowState = 1;
    QSignalSpy spy(&t, SIGNAL(windowChange(int)));
    QTest::mouseClick(t.findChild<QPushButton *>("pushButton_Max"), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(AllData::WindowState, 1);
    QCOMPARE(maxButtonImage(t), iconImage(QIcon(":/Image/img/white_max.png")));
}

void TestTitle::logoDoubleClickAsksToClose()
{
    Title t;
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QSignalSpy spy(&t, SIGNAL(windowChange(int)));
    auto *logo = t.findChild<QPushButton *>("pushButton_Img");
    QTest::mouseClick(logo, Qt::LeftButton);
    // A single click on the logo emits nothing. Only the double click below asks to close.
    QCOMPARE(spy.count(), 0);
    QTest::mouseDClick(logo, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(WayClose));
}

void TestTitle::dragReportsAccumulatedSteps()
{
    Title t;
    t.resize(600, 27);
    QSignalSpy spy(&t, SIGNAL(titlePull(QPoint)));
    // Worked example, if the drag distance is 10: moves of one pixel up to (10,0) report nothing,
    // and (10,1) reports (10,1). The move to (-20,1) is measured from there and reports (-30,0).
    const int limit = QApplication::startDragDistance();
    const QPoint start(300, 200);
    sendMouse(&t, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // One pixel at a time: nothing until the sum passes the drag distance.
    for (int i = 1; i <= limit; ++i)
        sendMouse(&t, QEvent::MouseMove, start + QPoint(i, 0), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    sendMouse(&t, QEvent::MouseMove, start + QPoint(limit, 1), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(limit, 1));
    // The next step counts from where the last one was reported.
    sendMouse(&t, QEvent::MouseMove, start + QPoint(limit - 3 * limit, 1), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toPoint(), QPoint(-3 * limit, 0));
    // After the release, even a long move reports nothing.
    sendMouse(&t, QEvent::MouseButtonRelease, start, Qt::NoButton);
    sendMouse(&t, QEvent::MouseMove, start + QPoint(100, 100), Qt::NoButton);
    QCOMPARE(spy.count(), 2);
}

void TestTitle::dragCountsOnTheScreenWhileTheWindowMoves()
{
    // The window follows each step, so the pointer stays where it was on the
    // title bar; only its screen position tells how far it went.
    Title t;
    t.resize(600, 27);
    t.move(150, 100);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QList<QPoint> steps;
    // The handler moves the window by each reported step, as a window following its title bar
    // would.
    connect(&t, &Title::titlePull, [&](QPoint step) {
        steps << step;
        t.move(t.pos() + step);
    });
    // Each step is larger than the drag distance, so every move reports. The pointer's local point
    // stays (300,10) while its global point advances by step, and each of the three reports must
    // be (step,0).
    const int step = QApplication::startDragDistance() + 5;
    const QPoint start = t.mapToGlobal(QPoint(300, 10));
    sendMouse(&t, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int i = 1; i <= 3; ++i)
        sendMouse(&t, QEvent::MouseMove, start + QPoint(i * step, 0), Qt::LeftButton);
    sendMouse(&t, QEvent::MouseButtonRelease, start + QPoint(3 * step, 0), Qt::NoButton);
    QCOMPARE(steps, (QList<QPoint>{{step, 0}, {step, 0}, {step, 0}}));
}

void TestTitle::moveWithoutPressReportsNothing()
{
    Title t;
    QSignalSpy spy(&t, SIGNAL(titlePull(QPoint)));
    // Without a press, moves report nothing however far they go.
    sendMouse(&t, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    sendMouse(&t, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton);
    QCOMPARE(spy.count(), 0);
}

PANEL_TEST_MAIN(TestTitle)
#include "tst_title.moc"
