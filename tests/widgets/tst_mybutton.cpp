#include "mybutton.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the mouse moves that reach it from its children.
class MoveCountingParent : public QWidget
{
public:
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        ++moves;
        QWidget::mouseMoveEvent(event);
    }
};

struct Fixture {
    MoveCountingParent window;
    MyButton *button;

    Fixture()
    {
        window.resize(200, 100);
        button = new MyButton(&window);
        button->setGeometry(10, 10, 40, 30);
        window.show();
    }
};

} // namespace

class TestMyButton : public QObject
{
    Q_OBJECT

private slots:
    void doubleClickReportsExecCloseOnly();
    void dragOffNeitherLeavesNorClicks();
};

void TestMyButton::doubleClickReportsExecCloseOnly()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy clicked(f.button, SIGNAL(clicked()));
    QSignalSpy pressed(f.button, SIGNAL(pressed()));
    QSignalSpy execClose(f.button, SIGNAL(execClose()));

    // Through the window: press, release, then a second press that Qt turns
    // into a double click, then the release.
    QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 25));

    QCOMPARE(execClose.count(), 1);
    // Only the first click of the pair is an ordinary click.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!f.button->isDown());
}

void TestMyButton::dragOffNeitherLeavesNorClicks()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy clicked(f.button, SIGNAL(clicked()));
    QWindow *window = f.window.windowHandle();

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 25));
    QVERIFY(f.button->isDown());
    QTest::mouseMove(window, QPoint(120, 70));
    QTest::mouseMove(window, QPoint(150, 80));
    // The button does not follow the drag out of it, and the moves stop at it.
    QVERIFY(f.button->isDown());
    QCOMPARE(f.window.moves, 0);

    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 80));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!f.button->isDown());
}

PANEL_TEST_MAIN(TestMyButton)
#include "tst_mybutton.moc"
