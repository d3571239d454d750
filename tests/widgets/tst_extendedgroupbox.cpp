/*
 * Checks ExtendedGroupBox, a checkable group box that folds. A user click on its check box
 * unchecks it, makes it flat, sets getExpanded to 0 and hides the widgets registered with
 * addWidget, and a second click reverses all of it. Fixture builds a shown window holding the box
 * and two labels placed beside it, and ProbedGroupBox finds the check box so that clicks land
 * where the style draws it. Calling setChecked directly is expected to change only the check
 * state.
 */
#include "extendedgroupbox.h"
#include "testmain.h"

#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {

// Finds where the style draws the box's check box, to click it as a user would.
class ProbedGroupBox : public ExtendedGroupBox
{
public:
    using ExtendedGroupBox::ExtendedGroupBox;

    // Builds the same style option the box paints with, which needs this subclass because
    // initStyleOption is protected. It then asks the current style where the check box sub-control
    // sits.
    QPoint checkBoxCentre()
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this)
            .center();
    }
};

// A window holding the box and two registered labels placed beside it.
struct Fixture
{
    // The labels are children of the window, not of the box, so only addWidget ties their
    // visibility to the box. The integer is the box's starting expanded state.
    explicit Fixture(int expanded)
        : box(QStringLiteral("Box"), &window, expanded)
        , first(QStringLiteral("first"), &window)
        , second(QStringLiteral("second"), &window)
    {
        window.resize(300, 200);
        box.setGeometry(10, 10, 200, 60);
        first.setGeometry(20, 100, 80, 20);
        second.setGeometry(120, 100, 80, 20);
        box.addWidget(&first);
        box.addWidget(&second);
        window.show();
    }

    void clickCheckBox() { QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.checkBoxCentre()); }

    QWidget window;
    ProbedGroupBox box;
    QLabel first;
    QLabel second;
};

} // namespace

class ExtendedGroupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void userClickFoldsAndOpens();
    void setCheckedLeavesWidgetsAlone();
};

void ExtendedGroupBoxTest::construction_data()
{
    QTest::addColumn<int>("expanded");
    QTest::addColumn<bool>("open");
    QTest::newRow("open") << 1 << true;
    QTest::newRow("folded") << 0 << false;
}

void ExtendedGroupBoxTest::construction()
{
    QFETCH(int, expanded);
    QFETCH(bool, open);

    Fixture fixture(expanded);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QCOMPARE(fixture.box.objectName(), QStringLiteral("ExtendedGroupBox"));
    QCOMPARE(fixture.box.title(), QStringLiteral("Box"));
    QVERIFY(fixture.box.isCheckable());
    QCOMPARE(fixture.box.isChecked(), open);
    // The box is flat exactly when it is folded, and getExpanded returns the integer the box was
    // built with.
    QCOMPARE(fixture.box.isFlat(), !open);
    QCOMPARE(fixture.box.getExpanded(), expanded);
    // Widgets registered after construction follow the starting state at once.
    QCOMPARE(fixture.first.isVisible(), open);
    QCOMPARE(fixture.second.isVisible(), open);

    // The constructor without a title takes the same starting state.
    ExtendedGroupBox untitled(&fixture.window, expanded);
    QCOMPARE(untitled.isChecked(), open);
    untitled.addWidget(nullptr); // ignored
    QCOMPARE(untitled.getExpanded(), expanded);
}

void ExtendedGroupBoxTest::userClickFoldsAndOpens()
{
    Fixture fixture(1);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    const QRect firstPlace = fixture.first.geometry();

    fixture.clickCheckBox();
    QVERIFY(!fixture.box.isChecked());
    QVERIFY(fixture.box.isFlat());
    QCOMPARE(fixture.box.getExpanded(), 0);
    QVERIFY(!fixture.first.isVisible());
    QVERIFY(!fixture.second.isVisible());

    fixture.clickCheckBox();
    QVERIFY(fixture.box.isChecked());
    QVERIFY(!fixture.box.isFlat());
    QCOMPARE(fixture.box.getExpanded(), 1);
    QVERIFY(fixture.first.isVisible());
    QVERIFY(fixture.second.isVisible());
    // Reopening shows the labels again at the place they had before folding.
    QCOMPARE(fixture.first.geometry(), firstPlace);
}

void ExtendedGroupBoxTest::setCheckedLeavesWidgetsAlone()
{
    Fixture fixture(1);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));

    // This is a programmatic change: unlike the click above, the labels stay shown, the frame
    // stays, and getExpanded keeps 1.
    fixture.box.setChecked(false);
    QVERIFY(fixture.first.isVisible());
    QVERIFY(fixture.second.isVisible());
    QVERIFY(!fixture.box.isFlat());
    QCOMPARE(fixture.box.getExpanded(), 1);
}

PANEL_TEST_MAIN(ExtendedGroupBoxTest)
#include "tst_extendedgroupbox.moc"
