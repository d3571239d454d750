#include "mylineedit.h"
#include "widgettesthelpers.h"
#include "testmain.h"

#include <QIntValidator>
#include <QMetaMethod>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// Records the key presses that reach it from its children.
class KeyRecordingParent : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys << event->key();
        QWidget::keyPressEvent(event);
    }
};

// One spy per signal that MyLineEdit adds, keyed by the signal's name.
struct SignalSpies {
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;

    explicit SignalSpies(MyLineEdit *edit)
    {
        const QMetaObject &mo = MyLineEdit::staticMetaObject;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod method = mo.method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies[method.name()] = std::make_unique<QSignalSpy>(edit, method);
        }
    }

    // Names of the signals emitted so far, each as often as it was emitted.
    QByteArrayList emitted() const
    {
        QByteArrayList names;
        for (const auto &entry : spies)
            for (int i = 0; i < entry.second->count(); ++i)
                names << entry.first;
        return names;
    }

    void clear()
    {
        for (auto &entry : spies)
            entry.second->clear();
    }
};

} // namespace

class TestMyLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void navigationKeysAreReportedAndConsumed_data();
    void navigationKeysAreReportedAndConsumed();
    void otherKeysEditAsUsual();
    void wheelReportsOnlyWithFocus_data();
    void wheelReportsOnlyWithFocus();
    void focusMoveOrder();
    void refusedTextGivesWayOnLeaving_data();
    void refusedTextGivesWayOnLeaving();
    void writtenTextShowsItsStart();
};

void TestMyLineEdit::navigationKeysAreReportedAndConsumed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << QByteArray("keyPressHome");
    QTest::newRow("End") << int(Qt::Key_End) << Qt::KeyboardModifiers() << QByteArray("keyPressEnd");
    QTest::newRow("Shift+End") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QByteArray("keyPressEnd");
    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QByteArray("keyPressLeft");
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << QByteArray("keyPressLeft");
    QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << QByteArray("keyPressRight");
    QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QByteArray("keyPressTo");
    QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << QByteArray("keyPressDown");
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << QByteArray("keyPressPgUp");
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << QByteArray("keyPressPgDn");
}

void TestMyLineEdit::navigationKeysAreReportedAndConsumed()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QByteArray, signal);

    KeyRecordingParent parent;
    auto *edit = new MyLineEdit(&parent);
    QTest::keyClicks(edit, "120");
    edit->setCursorPosition(1);
    SignalSpies spies(edit);

    QTest::keyClick(edit, Qt::Key(key), modifiers);

    QCOMPARE(spies.emitted(), QByteArrayList{signal});
    QCOMPARE(edit->cursorPosition(), 1);
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->text(), QString("120"));
    QVERIFY(!parent.keys.contains(key));
}

void TestMyLineEdit::otherKeysEditAsUsual()
{
    MyLineEdit edit(nullptr);
    SignalSpies spies(&edit);
    QSignalSpy finished(&edit, SIGNAL(editingFinished()));

    QTest::keyClicks(&edit, "1234");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString("123"));
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.text(), QString("23"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QVERIFY(spies.emitted().isEmpty());
}

void TestMyLineEdit::wheelReportsOnlyWithFocus_data()
{
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("away from the user") << QPoint(0, 120) << QByteArray("IswheelTo");
    QTest::newRow("large turn is one report") << QPoint(0, 960) << QByteArray("IswheelTo");
    QTest::newRow("towards the user") << QPoint(0, -120) << QByteArray("IswheelDown");
    QTest::newRow("zero counts as down") << QPoint(0, 0) << QByteArray("IswheelDown");
    QTest::newRow("horizontal dominates") << QPoint(120, -30) << QByteArray("IswheelTo");
}

void TestMyLineEdit::wheelReportsOnlyWithFocus()
{
    QFETCH(QPoint, angleDelta);
    QFETCH(QByteArray, signal);

    // A tall page in a scroll area, the edit at its top.
    QScrollArea area;
    auto *page = new QWidget;
    page->setFixedSize(200, 2000);
    auto *edit = new MyLineEdit(page);
    edit->setGeometry(10, 10, 100, 24);
    auto *other = new MyLineEdit(page);
    other->setGeometry(10, 50, 100, 24);
    area.setWidget(page);
    area.resize(240, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    other->setFocus();
    QVERIFY(other->hasFocus());
    QScrollBar *bar = area.verticalScrollBar();
    SignalSpies spies(edit);

    // The page itself scrolls with the wheel, so the setup can see a leak.
    sendWheel(page, QPoint(0, -120), QPoint(150, 150));
    QVERIFY(bar->value() > 0);
    bar->setValue(0);

    sendWheel(edit, angleDelta);
    sendWheel(edit, QPoint(0, -120));
    QVERIFY(spies.emitted().isEmpty());
    QCOMPARE(bar->value(), 0);

    edit->setFocus();
    QVERIFY(edit->hasFocus());
    spies.clear();
    sendWheel(edit, angleDelta);
    QCOMPARE(spies.emitted(), QByteArrayList{signal});
    QCOMPARE(bar->value(), 0);
}

void TestMyLineEdit::focusMoveOrder()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new MyLineEdit(&window);
    auto *second = new MyLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList order;
    connect(first, &QLineEdit::editingFinished, &window, [&] { order << "first editingFinished"; });
    connect(first, &MyLineEdit::OutSelected, &window, [&] { order << "first OutSelected"; });
    connect(first, &MyLineEdit::InSelected, &window, [&] { order << "first InSelected"; });
    connect(second, &MyLineEdit::InSelected, &window, [&] { order << "second InSelected"; });

    second->setFocus();
    order.clear();
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->hasFocus());
    QTest::keyClicks(first, "45");
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->hasFocus());
    QCOMPARE(order, (QStringList{"first InSelected", "first editingFinished", "first OutSelected",
                                 "second InSelected"}));
}

void TestMyLineEdit::refusedTextGivesWayOnLeaving_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("applied"); // typed and confirmed first, if any
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // after leaving
    QTest::addColumn<int>("finished");     // editingFinished, on Return and on leaving
    // A field for 0..80: 89 can be typed (two digits, like 80) but is refused.
    QTest::newRow("over the top") << "21" << "" << "89" << "21" << 0;
    QTest::newRow("written with its unit") << "21dB" << "" << "89" << "21dB" << 0;
    QTest::newRow("emptied") << "21" << "" << "" << "21" << 0;
    QTest::newRow("accepted") << "21" << "" << "35" << "35" << 2;
    QTest::newRow("after an accepted entry") << "21" << "35" << "89" << "35" << 1;
}

void TestMyLineEdit::refusedTextGivesWayOnLeaving()
{
    QFETCH(QString, written);
    QFETCH(QString, applied);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, finished);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new MyLineEdit(&window);
    auto *other = new MyLineEdit(&window);
    field->setValidator(new QIntValidator(0, 80, field));
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setText(written);
    QSignalSpy editingFinished(field, &QLineEdit::editingFinished);

    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(field->hasFocus());
    if (!applied.isEmpty()) {
        field->selectAll();
        QTest::keyClicks(field, applied);
        QTest::keyClick(field, Qt::Key_Return);
    }
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);
    QTest::keyClick(field, Qt::Key_Return); // refused text stays while the field is in use
    QCOMPARE(field->text(), typed);
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(other->hasFocus());

    QCOMPARE(field->text(), shown);
    QCOMPARE(editingFinished.count(), finished);
}

void TestMyLineEdit::writtenTextShowsItsStart()
{
    // Two fields alike and too narrow for a long value: one is given the
    // value, centred as the pages centre it, the other only the value's first
    // digit, on the left. The long one must show that digit where the short
    // one shows it, and not the value's end, which reads as another number.
    QWidget window;
    auto *written = new MyLineEdit(&window);
    auto *digit = new MyLineEdit(&window);
    written->setGeometry(0, 0, 40, 24);
    digit->setGeometry(0, 30, 40, 24);
    written->setAlignment(Qt::AlignCenter);
    digit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Neither field has the focus, which would draw a frame and the cursor.
    auto *elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(0, 60, 40, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    QVERIFY(elsewhere->hasFocus());

    const QString value = QStringLiteral("80000000000000Hz");
    QVERIFY(written->fontMetrics().horizontalAdvance(value) > 2 * written->width());
    digit->setText(value.left(1));
    const int firstDigitEnd = written->contentsRect().left() + written->fontMetrics().horizontalAdvance(value.left(1));
    const auto showsStart = [&] {
        const QImage shown = renderOwn(written);
        const QImage start = renderOwn(digit);
        return shown.copy(0, 0, firstDigitEnd, shown.height()) == start.copy(0, 0, firstDigitEnd, start.height());
    };

    written->setText(value);
    QVERIFY(showsStart());
    // The same text again (a refresh that finds the value unchanged).
    written->setText(value);
    QVERIFY(showsStart());
    // Rewritten while it keeps the focus (the value confirmed with Return):
    // the cursor, which decides what part shows, goes to the start.
    written->setFocus();
    written->setText(value.left(10));
    QCOMPARE(written->cursorPosition(), 0);
    // Left with the cursor at the end.
    written->setCursorPosition(written->text().size());
    elsewhere->setFocus();
    QVERIFY(showsStart());

    // Typing keeps the cursor where it goes.
    written->setFocus();
    written->setText(QStringLiteral("12"));
    written->setCursorPosition(2);
    QTest::keyClicks(written, QStringLiteral("34"));
    QCOMPARE(written->text(), QStringLiteral("1234"));
    QCOMPARE(written->cursorPosition(), 4);
}

PANEL_TEST_MAIN(TestMyLineEdit)
#include "tst_mylineedit.moc"
