// The two echo/reverb panels: what each slider shows and sends, the delay
// table, refresh, locking and the form.

#include "alldata.h"
#include "communicationthread.h"
#include "hslider.h"
#include "mode_effect1.h"
#include "mode_effect2.h"
#include "pagetestsupport.h"
#include "testmain.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalMapper>
#include <QtTest>

#include <memory>

// Checks the two echo panels, Echo + Echo (mode_effect1) and Echo + Rev (mode_effect2), through
// their shared EchoPanel interface of slider(index), valueLabel(index), refresh() and
// lockControls(). init calls TestEnvironment::reset, builds a fresh pair of parentless panels and
// attaches a QSignalSpy to each panel's CommunicationWrite, so every test starts with empty
// records; sent() decodes one spy's records. A slider move must update its label, write
// AllData::Effect1Values or Effect2Values at the slider's index and emit exactly one frame.
// refresh() must read those arrays back, bound them and emit nothing. The other tests cover the
// delay table, locking and the built form.
class TestEchoPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sliderShowsAndSends_data();
    void sliderShowsAndSends();
    void delayTable();
    void displayOutsideTheTables();
    void refreshBoundsAndSendsNothing();
    void lockControls();
    void form_data();
    void form();

private:
    // which == 1 picks Echo + Echo and any other number picks Echo + Rev; the cast gives both
    // branches of the conditional the common type EchoPanel *, which the two panel types do not
    // share on their own.
    EchoPanel *panel(int which) const
    {
        return which == 1 ? static_cast<EchoPanel *>(echoEcho.get()) : echoRev.get();
    }
    // Chooses the spy by the same rule as panel(), so sent(1) and panel(1) always refer to the
    // same panel.
    QList<SentMessage> sent(int which) const
    {
        return sentMessages(which == 1 ? *echoEchoWrites : *echoRevWrites);
    }

    // Created without a parent, so these pointers alone own the panels and destroy them in
    // cleanup.
    std::unique_ptr<mode_effect1> echoEcho;
    std::unique_ptr<mode_effect2> echoRev;
    // Attached in init after the panels are built, so nothing a constructor emits is ever
    // recorded.
    std::unique_ptr<QSignalSpy> echoEchoWrites;
    std::unique_ptr<QSignalSpy> echoRevWrites;
};

// Resets the shared environment before constructing, so each panel is built from the state left by
// the reset and not by an earlier test.
void TestEchoPanels::init()
{
    TestEnvironment::reset();
    echoEcho = std::make_unique<mode_effect1>(nullptr);
    echoRev = std::make_unique<mode_effect2>(nullptr);
    echoEchoWrites = std::make_unique<QSignalSpy>(echoEcho.get(), &mode_effect1::CommunicationWrite);
    echoRevWrites = std::make_unique<QSignalSpy>(echoRev.get(), &mode_effect2::CommunicationWrite);
}

// The spies are dropped before the panels they watch, so no spy outlives its sender.
void TestEchoPanels::cleanup()
{
    echoEchoWrites.reset();
    echoRevWrites.reset();
    echoEcho.reset();
    echoRev.reset();
}

// Each row gives the panel, the slider index, the value to set, the label text expected and the
// frame body expected. Echo delays go through the millisecond table: "Echo-A Dly 3" shows table
// entry 3, 49ms, and "Echo Dly 0" shows entry 0, 12ms. REV times show a tenth of the value in
// seconds: 15 shows 1.5s, 60 shows 6s and 1 shows 0.1s. Echo-B Dly does not use that table, as 127
// shows 381ms.
void TestEchoPanels::sliderShowsAndSends_data()
{
    QTest::addColumn<int>("which"); // 1 Echo + Echo, 2 Echo + Rev
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("Echo-A Dly 3") << 1 << 1 << 3 << "49ms" << QByteArray("04 07 03 0E");
    QTest::newRow("Echo-B Dly 127") << 1 << 7 << 127 << "381ms" << QByteArray("04 0D 7F 90");
    QTest::newRow("Echo-A Rep 15") << 1 << 0 << 15 << "15" << QByteArray("04 06 0F 19");
    QTest::newRow("Echo-B L/R 127") << 1 << 5 << 127 << "127" << QByteArray("04 0B 7F 8E");
    QTest::newRow("REV 1 Time 15") << 2 << 4 << 15 << "1.5s" << QByteArray("04 12 0F 25");
    QTest::newRow("REV 1 Time 60") << 2 << 4 << 60 << "6s" << QByteArray("04 12 3C 52");
    QTest::newRow("REV 1 Time 0") << 2 << 4 << 0 << "0s" << QByteArray("04 12 00 16");
    QTest::newRow("REV 3 Time 1") << 2 << 6 << 1 << "0.1s" << QByteArray("04 14 01 19");
    QTest::newRow("REV Vol 80") << 2 << 3 << 80 << "80" << QByteArray("04 11 50 65");
    QTest::newRow("REV Dly 40") << 2 << 7 << 40 << "40ms" << QByteArray("04 15 28 41");
    QTest::newRow("REV H_Cut2 100") << 2 << 9 << 100 << "100" << QByteArray("04 17 64 7F");
    QTest::newRow("Echo Rep 0") << 2 << 0 << 0 << "0" << QByteArray("04 0E 00 12");
    QTest::newRow("Echo Dly 15") << 2 << 1 << 15 << "196ms" << QByteArray("04 0F 0F 22");
    QTest::newRow("Echo Dly 0") << 2 << 1 << 0 << "12ms" << QByteArray("04 0F 00 13");
}

void TestEchoPanels::sliderShowsAndSends()
{
    QFETCH(int, which);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QByteArray, body);
    // The array the panel writes into, indexed by the same slider index.
    int *model = which == 1 ? AllData::Effect1Values : AllData::Effect2Values;

    // Straight after construction, before any refresh, a panel sends.
    panel(which)->slider(index)->setValue(value == 0 ? 1 : 0);
    (which == 1 ? echoEchoWrites : echoRevWrites)->clear();
    // The unnumbered move just before this line parks the slider on a different value and its
    // frame is cleared, so this setValue is always a real change that must produce the label, the
    // array entry and one frame.
    panel(which)->slider(index)->setValue(value);
    QCOMPARE(panel(which)->valueLabel(index)->text(), shown);
    QCOMPARE(model[index], value);
    // Exactly one frame: the panel sends on the move itself and does not send again when it sets
    // its label.
    QCOMPARE(sent(which), QList<SentMessage>{messageWithBody(body.constData())});
    // The two panels share no signal, so a move on one must leave the other's record empty.
    QVERIFY(sent(which == 1 ? 2 : 1).isEmpty());
}

// Both panel types must hold the same sixteen-entry delay table, and the Echo-A Dly label must
// show the entry for every index.
void TestEchoPanels::delayTable()
{
    // Entry i is the delay in milliseconds for slider index i, from 0 to 15.
    const int ms[] = {12, 24, 36, 49, 61, 73, 86, 98, 110, 122, 135, 147, 159, 172, 184, 196};
    // Runs downwards from 15 because the slider starts at 0, so each step is a real move,
    // including the last one from 1 to 0.
    for (int index = 15; index >= 0; --index) {
        QCOMPARE(mode_effect1::delayMs(index), ms[index]);
        QCOMPARE(mode_effect2::delayMs(index), ms[index]);
        echoEcho->slider(1)->setValue(index);
        QCOMPARE(echoEcho->valueLabel(1)->text(), QString::number(ms[index]) + "ms");
    }
    // An index outside 0 to 15 comes back unchanged: 16 gives 16 and -1 gives -1.
    QCOMPARE(mode_effect1::delayMs(16), 16);
    QCOMPARE(mode_effect2::delayMs(-1), -1);
}

void TestEchoPanels::displayOutsideTheTables()
{
    // Never read past the delay table: no text at all.
    QCOMPARE(EchoPanel::displayText(EchoPanel::EchoDelay, 16), QString());
    QCOMPARE(EchoPanel::displayText(EchoPanel::EchoDelay, -1), QString());
}

// Refresh must copy the arrays into the sliders, bound out-of-range entries, rewrite the labels of
// sliders that moved and send no frame.
void TestEchoPanels::refreshBoundsAndSendsNothing()
{
    // Moves REV Dly away from 0 first, so that the refresh below, which bounds -3 to 0, is a real
    // move that rewrites its label; the clear then drops this move's frame.
    echoRev->slider(7)->setValue(10);
    echoRevWrites->clear();
    AllData::Effect2Values[3] = 90; // REV Vol stops at 80
    AllData::Effect2Values[4] = 25; // REV 1 Time
    AllData::Effect2Values[7] = -3; // REV Dly stops at 0
    // No frame may be emitted while refresh moves the sliders.
    echoRev->refresh();
    QVERIFY(echoRevWrites->isEmpty());
    QCOMPARE(echoRev->slider(3)->value(), 80);
    // The bounded value is written back into the array, not only shown by the slider.
    QCOMPARE(AllData::Effect2Values[3], 80);
    QCOMPARE(echoRev->valueLabel(3)->text(), QStringLiteral("80"));
    // 25 is inside REV 1 Time's range of 0 to 60 and shows as 2.5s.
    QCOMPARE(echoRev->valueLabel(4)->text(), QStringLiteral("2.5s"));
    // -3 is raised to the slider minimum of 0 and written back as well.
    QCOMPARE(AllData::Effect2Values[7], 0);
    QCOMPARE(echoRev->valueLabel(7)->text(), QStringLiteral("0ms"));
    // A slider that did not move keeps its label's text.
    QCOMPARE(echoRev->valueLabel(9)->text(), QStringLiteral("0"));

    // Elements 8 and 9 of the first programme have no control.
    AllData::Effect1Values[8] = 200;
    AllData::Effect1Values[9] = 201;
    AllData::Effect1Values[2] = 40;
    // Echo + Echo has eight sliders, indexes 0 to 7, so refresh must read no further than that.
    echoEcho->refresh();
    QVERIFY(echoEchoWrites->isEmpty());
    QCOMPARE(echoEcho->slider(2)->value(), 40);
    // A delay the device reports as index 0 reads as its 12 ms, although
    // its slider did not move.
    QCOMPARE(AllData::Effect1Values[1], 0);
    QCOMPARE(echoEcho->valueLabel(1)->text(), QStringLiteral("12ms"));
    // Array entries without a slider are left as they were, neither bounded nor cleared.
    QCOMPARE(AllData::Effect1Values[8], 200);
    QCOMPARE(AllData::Effect1Values[9], 201);

    // After a refresh the panel sends again.
    echoRev->slider(3)->setValue(79);
    // The refresh above sent nothing, so this single frame for REV Vol at 79 is the only one
    // recorded.
    QCOMPARE(sent(2), QList<SentMessage>{messageWithBody("04 11 4F 64")});
}

// Locking must disable all ten Echo + Rev sliders and colour their value labels orange, while the
// other panel stays as it was.
void TestEchoPanels::lockControls()
{
    echoRev->lockControls();
    for (int index = 0; index < 10; ++index) {
        QVERIFY(!echoRev->slider(index)->isEnabled());
        QCOMPARE(echoRev->valueLabel(index)->styleSheet(), QStringLiteral("color: rgb(255, 140, 0);"));
    }
    QVERIFY(echoEcho->slider(0)->isEnabled());
}

// Per panel: the title of each slider, its maximum and the text its value label shows at start.
// Echo + Echo has eight sliders and Echo + Rev has ten. Echo-B Dly starts at 0ms rather than 12ms
// because it does not use the delay table.
void TestEchoPanels::form_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("maxima");
    // What each value label shows before any refresh: the sliders stand at
    // 0, and an echo delay of index 0 is 12 ms.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Echo + Echo") << 1
        << QStringList{"Echo-A Rep", "Echo-A Dly", "Echo-A Vol", "Echo-B Vol", "Echo-B H_Cut",
                       "Echo-B L/R", "Echo-B Rep", "Echo-B Dly"}
        << QList<int>{15, 15, 80, 80, 100, 127, 100, 127}
        << QStringList{"0", "12ms", "0", "0", "0", "0", "0", "0ms"};
    QTest::newRow("Echo + Rev") << 2
        << QStringList{"Echo Rep", "Echo Dly", "Echo Vol", "REV Vol", "REV 1 Time", "REV 2 Time",
                       "REV 3 Time", "REV Dly", "REV H_Cut1", "REV H_Cut2"}
        << QList<int>{15, 15, 80, 80, 60, 60, 60, 40, 100, 100}
        << QStringList{"0", "12ms", "0", "0", "0s", "0s", "0s", "0ms", "0", "0"};
}

void TestEchoPanels::form()
{
    QFETCH(int, which);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, maxima);
    QFETCH(QStringList, shown);
    // The same cast as in panel(), here to QWidget so that form properties can be read directly.
    QWidget *widget = which == 1 ? static_cast<QWidget *>(echoEcho.get()) : echoRev.get();
    QCOMPARE(widget->objectName(), which == 1 ? QStringLiteral("mode_effect1") : QStringLiteral("mode_effect2"));
    // The panel's size is fixed at 510 by 164.
    QCOMPARE(widget->size(), QSize(510, 164));
    auto *area = widget->findChild<QScrollArea *>("scrollArea");
    QVERIFY(area);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(area->widgetResizable());

    for (int index = 0; index < titles.size(); ++index) {
        HSlider *slider = panel(which)->slider(index);
        // Object names count from 1: slider index 0 is horizontalSlider_1 and its value label is
        // label_1.
        QCOMPARE(slider->objectName(), QStringLiteral("horizontalSlider_%1").arg(index + 1));
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), maxima.at(index));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(panel(which)->valueLabel(index)->objectName(), QStringLiteral("label_%1").arg(index + 1));
        QCOMPARE(panel(which)->valueLabel(index)->text(), shown.at(index));
        // Title labels are numbered from 111: index 0 is label_111 and index 9 is label_120.
        QCOMPARE(widget->findChild<QLabel *>(QStringLiteral("label_%1").arg(111 + index))->text(),
                 titles.at(index));
    }
    // An index one past the last slider, or -1, returns a null pointer rather than failing.
    QVERIFY(!panel(which)->slider(titles.size()) && !panel(which)->slider(-1));
    QVERIFY(!panel(which)->valueLabel(titles.size()));

    // Tab order: the sliders in number order, then the scroll area.
    QList<QWidget *> order;
    for (int index = 0; index < titles.size(); ++index)
        order << panel(which)->slider(index);
    order << area;
    // tabOrder follows as many widgets as the list holds, starting from the first slider, and must
    // match the sliders in index order followed by the scroll area.
    QCOMPARE(tabOrder(order.first(), order.size()), order);
    // The mapper belongs to the panel without being its Qt child.
    QVERIFY(widget->findChildren<QSignalMapper *>().isEmpty());
}

PANEL_TEST_MAIN(TestEchoPanels)
#include "tst_echopanels.moc"
