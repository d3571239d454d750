/*
 * Checks that each MapperConnector operation connects one signal of a sender to a QSignalMapper
 * under a given integer id, so that the mapper emits mappedInt with that id. A table lists every
 * operation with the kind of sender it expects and the signal to fire. makeSender builds that
 * sender, and the test emits the signal by name through the meta-object. Further tests wire
 * several sliders onto one mapper and one line edit onto two mappers, driving them with real key
 * presses.
 */
#include "dslider.h"
#include "hslider.h"
#include "mapperconnector.h"
#include "mylineedit.h"
#include "testmain.h"

#include <QAction>
#include <QPushButton>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

using Operation = void (MapperConnector::*)(QObject *, QSignalMapper *, int) const;

// Holds one row per operation: the member to call, the sender class built by makeSender, and
// whether the signal carries an int that must be supplied when emitting it.
struct OperationCase {
    const char *name;
    Operation operation;
    const char *senderKind;
    const char *signal; // method name as invokable through the meta-object
    bool takesInt;
};

const OperationCase operationCases[] = {
    {"mapEditingFinished", &MapperConnector::mapEditingFinished, "MyLineEdit", "editingFinished", false},
    {"mapClicked", &MapperConnector::mapClicked, "QPushButton", "clicked", false},
    {"mapSliderValueChanged", &MapperConnector::mapSliderValueChanged, "HSlider", "valueChanged", true},
    {"mapGainSliderValueChanged", &MapperConnector::mapGainSliderValueChanged, "DSlider", "valueChanged", true},
    {"mapEditInSelected", &MapperConnector::mapEditInSelected, "MyLineEdit", "InSelected", false},
    {"mapEditOutSelected", &MapperConnector::mapEditOutSelected, "MyLineEdit", "OutSelected", false},
    {"mapIswheelTo", &MapperConnector::mapIswheelTo, "MyLineEdit", "IswheelTo", false},
    {"mapIswheelDown", &MapperConnector::mapIswheelDown, "MyLineEdit", "IswheelDown", false},
    {"mapKeyPressTo", &MapperConnector::mapKeyPressTo, "MyLineEdit", "keyPressTo", false},
    {"mapKeyPressDown", &MapperConnector::mapKeyPressDown, "MyLineEdit", "keyPressDown", false},
    {"mapKeyPressPgUp", &MapperConnector::mapKeyPressPgUp, "MyLineEdit", "keyPressPgUp", false},
    {"mapKeyPressPgDn", &MapperConnector::mapKeyPressPgDn, "MyLineEdit", "keyPressPgDn", false},
    {"mapKeyPressHome", &MapperConnector::mapKeyPressHome, "MyLineEdit", "keyPressHome", false},
    {"mapKeyPressEnd", &MapperConnector::mapKeyPressEnd, "MyLineEdit", "keyPressEnd", false},
    {"mapEditKeyPressLeft", &MapperConnector::mapEditKeyPressLeft, "MyLineEdit", "keyPressLeft", false},
    {"mapEditKeyPressRight", &MapperConnector::mapEditKeyPressRight, "MyLineEdit", "keyPressRight", false},
    {"mapSliderInSelected", &MapperConnector::mapSliderInSelected, "DSlider", "InSelected", false},
    {"mapSliderOutSelected", &MapperConnector::mapSliderOutSelected, "DSlider", "OutSelected", false},
    {"mapSliderKeyPressLeft", &MapperConnector::mapSliderKeyPressLeft, "DSlider", "keyPressLeft", false},
    {"mapSliderKeyPressRight", &MapperConnector::mapSliderKeyPressRight, "DSlider", "keyPressRight", false},
    {"mapTriggered", &MapperConnector::mapTriggered, "QAction", "triggered", false},
    {"mapValueChanged", &MapperConnector::mapValueChanged, "QSlider", "valueChanged", true},
};

// Any kind not matched above yields a QSlider, which is what the QSlider row uses. The caller owns
// the result.
std::unique_ptr<QObject> makeSender(const QByteArray &kind)
{
    if (kind == "MyLineEdit")
        return std::make_unique<MyLineEdit>(nullptr);
    if (kind == "QPushButton")
        return std::make_unique<QPushButton>();
    if (kind == "HSlider")
        return std::make_unique<HSlider>(nullptr);
    if (kind == "DSlider")
        return std::make_unique<DSlider>(nullptr);
    if (kind == "QAction")
        return std::make_unique<QAction>(nullptr);
    return std::make_unique<QSlider>();
}

} // namespace

class TestMapperConnector : public QObject
{
    Q_OBJECT

private slots:
    void eachOperationMapsItsSignal_data();
    void eachOperationMapsItsSignal();
    void threeSlidersReportTheirOwnIds_data();
    void threeSlidersReportTheirOwnIds();
    void oneEditOnTwoMappersReportsPerSignal();
};

void TestMapperConnector::eachOperationMapsItsSignal_data()
{
    QTest::addColumn<int>("row");
    // Names each data row after its operation so that a failure points straight at it.
    for (int i = 0; i < int(std::size(operationCases)); ++i)
        QTest::newRow(operationCases[i].name) << i;
}

void TestMapperConnector::eachOperationMapsItsSignal()
{
    QFETCH(int, row);
    const OperationCase &c = operationCases[row];

    auto sender = makeSender(c.senderKind);
    // A second sender is wired to the same mapper with id 8. Only the sender whose signal fires
    // may be reported, which proves the mapping is per sender.
    auto other = makeSender(c.senderKind);
    QSignalMapper mapper;
    QSignalSpy mapped(&mapper, SIGNAL(mappedInt(int)));
    (mapperConnector.*c.operation)(sender.get(), &mapper, 7);
    (mapperConnector.*c.operation)(other.get(), &mapper, 8);

    // Signals are invokable methods, so invokeMethod emits them by name. An int signal gets an
    // arbitrary 5, but the mapper reports the id, not this argument.
    const bool invoked = c.takesInt ? QMetaObject::invokeMethod(sender.get(), c.signal, Q_ARG(int, 5))
                                    : QMetaObject::invokeMethod(sender.get(), c.signal);
    // This is false if the sender has no such invokable method or the arguments do not match.
    QVERIFY(invoked);
    QCOMPARE(mapped.count(), 1);
    QCOMPARE(mapped.at(0).at(0).toInt(), 7);
}

void TestMapperConnector::threeSlidersReportTheirOwnIds_data()
{
    QTest::addColumn<bool>("gainSliders");
    QTest::newRow("page sliders") << false;
    QTest::newRow("band gain sliders") << true;
}

void TestMapperConnector::threeSlidersReportTheirOwnIds()
{
    QFETCH(bool, gainSliders);

    QWidget window;
    QSignalMapper mapper;
    QList<QSlider *> sliders;
    for (int id = 0; id < 3; ++id) {
        // Each slider is owned by the window and gets its loop index, 0 to 2, as its id on one
        // shared mapper.
        QSlider *slider = gainSliders ? static_cast<QSlider *>(new DSlider(&window))
                                      : static_cast<QSlider *>(new HSlider(&window));
        // Starting at 0 in the range 0 to 100, two Page Up steps still change the value, so each
        // key press emits.
        slider->setRange(0, 100);
        if (gainSliders)
            mapperConnector.mapGainSliderValueChanged(slider, &mapper, id);
        else
            mapperConnector.mapSliderValueChanged(slider, &mapper, id);
        sliders << slider;
    }
    QSignalSpy mapped(&mapper, SIGNAL(mappedInt(int)));

    for (int id = 0; id < 3; ++id) {
        // Keeps each slider's count separate from the others.
        mapped.clear();
        // Page Up steps both kinds of slider through Qt's own key handling.
        QTest::keyClick(sliders[id], Qt::Key_PageUp);
        QTest::keyClick(sliders[id], Qt::Key_PageUp);
        // Two key presses give two mapped emissions, both carrying this slider's id.
        QCOMPARE(mapped.count(), 2);
        QCOMPARE(mapped.at(0).at(0).toInt(), id);
        QCOMPARE(mapped.at(1).at(0).toInt(), id);
    }
}

void TestMapperConnector::oneEditOnTwoMappersReportsPerSignal()
{
    // A band table wires through its own instance, not the global one.
    const MapperConnector connector;
    MyLineEdit edit(nullptr);
    QSignalMapper finishedMapper;
    QSignalMapper upMapper;
    connector.mapEditingFinished(&edit, &finishedMapper, 4);
    connector.mapKeyPressTo(&edit, &upMapper, 4);
    QSignalSpy finished(&finishedMapper, SIGNAL(mappedInt(int)));
    QSignalSpy up(&upMapper, SIGNAL(mappedInt(int)));

    // Typing digits emits none of the watched signals. Return finishes editing and reports id 4 on
    // the first mapper only.
    QTest::keyClicks(&edit, "12");
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 4);
    QCOMPARE(up.count(), 0);

    // Up reports through the second mapper and leaves the first one's count unchanged.
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0).at(0).toInt(), 4);
    QCOMPARE(finished.count(), 1);
}

PANEL_TEST_MAIN(TestMapperConnector)
#include "tst_mapperconnector.moc"
