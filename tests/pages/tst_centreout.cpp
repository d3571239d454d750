// The centre output page: the two volumes with their fields, the effect
// switch, refresh, validators and language.

#include "alldata.h"
#include "centreout.h"
#include "communicationthread.h"
#include "hslider.h"
#include "mylineedit.h"
#include "pagefixture.h"
#include "resourcebundle.h"
#include "switchbutton.h"
#include "testmain.h"
#include "translation.h"

#include <QLabel>
#include <QValidator>
#include <QtTest>

// Tests the centre output page by driving its two sliders, two fields and effect switch, then
// comparing what its CommunicationWrite spy recorded against frames written out by hand or built
// with byteValueMessage. Through PageFixture, init() and cleanup() give each test function a
// freshly reset model and a page of its own, with no chart registered. Index 0 is the music volume
// (group 6, item 2) and index 1 the microphone volume (group 6, item 3), while the switch sends
// group 6, item 4. The tests also check that refresh() never sends, that it holds the music volume
// at 80, which validators let a field finish, and that retranslating leaves every label as it was.
class TestCentreOut : public QObject, private PageFixture<CentreOut>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frames_data();
    void frames();
    void typedValueLeftByFocusSendsOnce();
    void switchFromRefresh_data();
    void switchFromRefresh();
    void switchLooks();
    void refreshHoldsVolumesInRange();
    void validators_data();
    void validators();
    void retranslateChangesNothing();
};

// Runs once, before the first page is made.
void TestCentreOut::initTestCase()
{
    initResourceBundle();
}

void TestCentreOut::init()
{
    openPage();
}

void TestCentreOut::cleanup()
{
    closePage();
}

void TestCentreOut::frames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QList<SentMessage>>("messages");
    QTest::addColumn<QString>("shown");

    // The same frame byteValueMessage(6, 2, 80) builds, kept literal to check that helper against
    // a hand-written frame: 0x50 is 80 and 0x58 is 6 + 2 + 80 = 88.
    const SentMessage musicAt80{QByteArray("\x35\x82\x06\x02", 4),
                                QByteArray("\xA5t6093\x04\x06\x02\x50\x58", 11)};
    QTest::newRow("music volume 80 by slider")
        << "slider" << 0 << "80" << QList<SentMessage>{musicAt80} << "80";
    QTest::newRow("microphone volume 35 by slider")
        << "slider" << 1 << "35" << QList<SentMessage>{byteValueMessage(6, 3, 35)} << "35";
    // Confirmed with Return, the value goes out twice in a row.
    QTest::newRow("music volume 80 typed")
        << "typed" << 0 << "80" << QList<SentMessage>{musicAt80, musicAt80} << "80";
    // The model and slider get 7, but the field keeps showing "07", which is why the shown column
    // is separate from input.
    QTest::newRow("microphone volume typed with a leading zero keeps its text")
        << "typed" << 1 << "07"
        << QList<SentMessage>{byteValueMessage(6, 3, 7), byteValueMessage(6, 3, 7)} << "07";
    // A click from off sends 71 (0x47), and the last byte is 6 + 4 + 71 = 81 = 0x51.
    QTest::newRow("effect into the centre on")
        << "switch" << 0 << ""
        << QList<SentMessage>{{QByteArray("\x35\x82\x06\x04", 4),
                               QByteArray("\xA5t6093\x04\x06\x04\x47\x51", 11)}}
        << "";
}

void TestCentreOut::frames()
{
    QFETCH(QString, control);
    QFETCH(int, id);
    QFETCH(QString, input);
    QFETCH(QList<SentMessage>, messages);
    QFETCH(QString, shown);
    // Maps id to the model value behind it: 0 to music, 1 to microphone.
    int *const volume[] = {&AllData::CentreMusicVolume, &AllData::CentreMicVolume};

    if (control == "slider") {
        page->slider(id)->setValue(input.toInt());
    } else if (control == "typed") {
        // The check after this one requires Return to take the focus away from the field.
        QVERIFY(typeAndReturn(page.get(), page->lineEdit(id), input));
        QVERIFY(!page->lineEdit(id)->hasFocus());
    } else {
        QTest::mouseClick(page->findChild<SwitchButton *>("widget_ONOFF"), Qt::LeftButton);
    }
    QCOMPARE(sent(), messages);

    // A second click turns the effect off, which writes 0 to the model and appends a zero-valued
    // message.
    if (control == "switch") {
        QCOMPARE(AllData::CentreEffectIn, 71);
        QTest::mouseClick(page->findChild<SwitchButton *>("widget_ONOFF"), Qt::LeftButton);
        QCOMPARE(AllData::CentreEffectIn, 0);
        messages << byteValueMessage(6, 4, 0);
        QCOMPARE(sent(), messages);
    } else {
        QCOMPARE(*volume[id], input.toInt());
        QCOMPARE(page->slider(id)->value(), input.toInt());
        QCOMPARE(page->lineEdit(id)->text(), shown);
    }

    // Refreshing sends nothing, with the same model or with another one.
    page->refresh();
    // These values differ from everything the rows set, so a refresh that sent on change would
    // show up in the comparison below.
    AllData::CentreMusicVolume = 12;
    AllData::CentreMicVolume = 60;
    AllData::CentreEffectIn = 71;
    page->refresh();
    QCOMPARE(sent(), messages);
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("60"));
}

// Leaving the field by focus rather than by Return sends the value once, where Return sends it
// twice.
void TestCentreOut::typedValueLeftByFocusSendsOnce()
{
    QVERIFY(focusIn(page.get(), page->lineEdit(0)));
    page->lineEdit(0)->selectAll();
    QTest::keyClicks(page->lineEdit(0), QStringLiteral("80"));
    page->lineEdit(1)->setFocus();
    QTRY_VERIFY(page->lineEdit(1)->hasFocus());
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(6, 2, 80)});
    QCOMPARE(page->slider(0)->value(), 80);
}

void TestCentreOut::switchFromRefresh_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("afterClick");
    // 255 is neither 0 nor 71 but still shows as on, and the click after it sends 0.
    QTest::newRow("255 shows on and is kept") << 255 << 0;
    QTest::newRow("71 shows on") << 71 << 0;
    QTest::newRow("0 shows off") << 0 << 71;
}

void TestCentreOut::switchFromRefresh()
{
    checkSwitchFromRefresh(AllData::CentreEffectIn, 6, 4);
}

void TestCentreOut::switchLooks()
{
    checkOnOffSwitchLooks();
}

void TestCentreOut::refreshHoldsVolumesInRange()
{
    // 90 is above the range: refresh moves the slider to 80, and that move writes 80 back to the
    // model.
    AllData::CentreMusicVolume = 90;
    page->refresh();
    QCOMPARE(page->slider(0)->value(), 80);
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("80"));
    QCOMPARE(AllData::CentreMusicVolume, 80);

    // A slider already at 80 does not move, and the model keeps its value.
    AllData::CentreMusicVolume = 90;
    page->refresh();
    QCOMPARE(AllData::CentreMusicVolume, 90);
    // Neither refresh in this test sent a message.
    QVERIFY(writes->isEmpty());
}

void TestCentreOut::validators_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // Each row names its own locale, and validators() checks the row against both fields.
    QTest::newRow("0") << "C" << "0" << true;
    QTest::newRow("80") << "C" << "80" << true;
    QTest::newRow("81") << "C" << "81" << false;
    QTest::newRow("-1") << "C" << "-1" << false;
    QTest::newRow("with a unit") << "C" << "8dB" << false;
    // Read as 0 by the page, so never let through.
    QTest::newRow("group separator") << "en_US" << "0,080" << false;
    QTest::newRow("German group separator") << "de_DE" << "0.080" << false;
    QTest::newRow("German decimal comma") << "de_DE" << "8,0" << false;
    QTest::newRow("German plain number") << "de_DE" << "45" << true;
}

void TestCentreOut::validators()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // Both volume fields must accept and refuse the same texts.
    for (int id = 0; id < 2; ++id)
        QCOMPARE(acceptedUnder<CentreOut>(QLocale(locale), id, text), accepted);
}

void TestCentreOut::retranslateChangesNothing()
{
    // Collects label texts in findChildren order, so the comparisons also catch reordering.
    const auto texts = [this] {
        QStringList all;
        for (const QLabel *label : page->findChildren<QLabel *>())
            all << label->text();
        return all;
    };
    const QStringList form = texts();
    QVERIFY(form.contains("C Music Vol:") && form.contains("C MIC Vol:") && form.contains("EFF IN C:"));
    // The test fails if withTranslation reports false.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), form);
    QVERIFY(withTranslation(QStringLiteral(":/language/ch.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), form);
    // Ids outside 0 and 1 give a null slider and a null field.
    QVERIFY(!page->slider(2) && !page->slider(-1) && !page->lineEdit(2) && !page->lineEdit(-1));
}

PANEL_TEST_MAIN(TestCentreOut)
#include "tst_centreout.moc"
