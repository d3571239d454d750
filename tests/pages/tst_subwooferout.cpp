// The subwoofer output page: high and low pass in order (with the chart's
// handles following them), the two volumes, the phase, refresh,
// validators and language.

#include "alldata.h"
#include "communicationthread.h"
#include "hslider.h"
#include "mylineedit.h"
#include "pagefixture.h"
#include "resourcebundle.h"
#include "testmain.h"
#include "translation.h"
#include "subwooferout.h"

#include <QLabel>
#include <QValidator>
#include <QtTest>

// The fixture supplies the page, the chart, the recorded writes and the helpers such as type, sent
// and label that are used below.
class TestSubwooferOut : public QObject, private PageFixture<SubwooferOut>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frames_data();
    void frames();
    void orderRules_data();
    void orderRules();
    void refreshShowsTheModel();
    void typedVolumeAppliesAgainWhenLeft();
    void typedPassBeforeAnyRefresh();
    void phaseFromRefresh_data();
    void phaseFromRefresh();
    void switchLooks();
    void handlesFollowThePage_data();
    void handlesFollowThePage();
    void chartDragWritesWithoutThePage();
    void validators_data();
    void validators();
    void retranslate();
    void form();

private:
    void setPasses(int highPass, int lowPass);
};

void TestSubwooferOut::initTestCase()
{
    initResourceBundle();
}

void TestSubwooferOut::init()
{
    // Each test function opens a fresh page for ChannelSub and closes it in cleanup.
    openPage(ChannelSub);
}

void TestSubwooferOut::cleanup()
{
    closePage();
}

// The model's high and low pass, shown by a refresh (which sends nothing).
void TestSubwooferOut::setPasses(int highPass, int lowPass)
{
    // Writes the statics directly; the refresh then shows them without sending anything.
    AllData::SubHighPass = highPass;
    AllData::SubLowPass = lowPass;
    page->refresh();
}

// `id` indexes the slider and field, with -1 for the phase switch. `sliderValue` is the stored
// index, and `shown` is the field text. Frequencies are stored as indices, so typing 30 stores 10
// and typing 400 stores 255.
void TestSubwooferOut::frames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<SentMessage>("message");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("shown");

    QTest::newRow("phase 180")
        << "switch" << -1 << ""
        << SentMessage{QByteArray("\x35\x82\x07\x06", 4), QByteArray("\xA5t6093\x04\x07\x06\xFF\x0C", 11)}
        << -1 << "";
    QTest::newRow("high pass 30 Hz typed")
        << "typed" << 0 << "30" << messageWithBody("07 02 0A 13") << 10 << "30Hz";
    QTest::newRow("low pass 400 Hz typed")
        << "typed" << 1 << "400" << messageWithBody("07 03 FF 09") << 255 << "400Hz";
    // The slider value is an index, not hertz. 120 shows as 140Hz and 200 as 290Hz.
    QTest::newRow("high pass slider 120") << "slider" << 0 << "120" << byteValueMessage(7, 2, 120) << 120 << "140Hz";
    QTest::newRow("low pass slider 200") << "slider" << 1 << "200" << byteValueMessage(7, 3, 200) << 200 << "290Hz";
    // The volume fields keep the typed text.
    QTest::newRow("sub volume typed 40") << "typed" << 2 << "40" << byteValueMessage(7, 5, 40) << 40 << "40";
    QTest::newRow("sub volume typed 07") << "typed" << 2 << "07" << byteValueMessage(7, 5, 7) << 7 << "07";
    QTest::newRow("mic-on volume slider 25") << "slider" << 3 << "25" << byteValueMessage(7, 4, 25) << 25 << "25";
    QTest::newRow("mic-on volume typed 80") << "typed" << 3 << "80" << byteValueMessage(7, 4, 80) << 80 << "80";
}

void TestSubwooferOut::frames()
{
    QFETCH(QString, control);
    QFETCH(int, id);
    QFETCH(QString, input);
    QFETCH(SentMessage, message);
    QFETCH(int, sliderValue);
    QFETCH(QString, shown);
    // Maps each id to the AllData value its controls write, in slider order 0 to 3.
    int *const model[] = {&AllData::SubHighPass, &AllData::SubLowPass, &AllData::SubVolume,
                          &AllData::SubMicOnVolume};
    // This refresh must send nothing, so whatever sent() holds afterwards came from the action
    // alone.
    page->refresh();
    QVERIFY(writes->isEmpty());

    if (control == "switch") {
        QTest::mouseClick(page->findChild<QWidget *>("widget_ONOFF"), Qt::LeftButton);
        // Clicking the phase switch from its refreshed state stores 255.
        QCOMPARE(AllData::SubInvert, 255);
    } else if (control == "typed") {
        type(id, input);
    } else {
        page->slider(id)->setValue(input.toInt());
    }
    QCOMPARE(sent(), QList<SentMessage>{message});
    // The switch row has no slider or field to check.
    if (id >= 0) {
        QCOMPARE(*model[id], sliderValue);
        QCOMPARE(page->slider(id)->value(), sliderValue);
        QCOMPARE(page->lineEdit(id)->text(), shown);
    }

    // Refreshing sends nothing, with the same model or with another one.
    page->refresh();
    AllData::SubHighPass = 30;
    AllData::SubLowPass = 130;
    AllData::SubVolume = 11;
    AllData::SubMicOnVolume = 12;
    AllData::SubInvert = 0;
    page->refresh();
    QCOMPARE(sent(), QList<SentMessage>{message});
    // The new low pass index of 130 shows as 150Hz, which proves the second refresh took effect
    // while still sending nothing.
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("150Hz"));
}

// The high pass index may not exceed the low pass index. Landing exactly on the other side sends
// once. A move beyond it is set back to the other side's index and that index is sent twice. A
// typed value past it is refused and nothing is sent. A typed value at it, or between two steps of
// it, snaps to it.
void TestSubwooferOut::orderRules_data()
{
    QTest::addColumn<int>("highPass");
    QTest::addColumn<int>("lowPass");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QList<SentMessage>>("messages");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");

    using M = QList<SentMessage>;
    QTest::newRow("high pass moved onto the low pass")
        << 99 << 100 << "slider" << 0 << "100" << M{byteValueMessage(7, 2, 100)} << 100 << "120Hz";
    QTest::newRow("high pass stepped past the low pass is set back")
        << 100 << 100 << "key" << 0 << "right"
        << M{byteValueMessage(7, 2, 100), byteValueMessage(7, 2, 100)} << 100 << "120Hz";
    QTest::newRow("high pass dragged far past the low pass")
        << 10 << 100 << "slider" << 0 << "200"
        << M{byteValueMessage(7, 2, 100), byteValueMessage(7, 2, 100)} << 100 << "120Hz";
    QTest::newRow("low pass stepped below the high pass is set back")
        << 50 << 50 << "key" << 1 << "left"
        << M{byteValueMessage(7, 3, 50), byteValueMessage(7, 3, 50)} << 50 << "70Hz";
    QTest::newRow("low pass dragged further down")
        << 50 << 60 << "slider" << 1 << "40"
        << M{byteValueMessage(7, 3, 50), byteValueMessage(7, 3, 50)} << 50 << "70Hz";
    // 300Hz lies above the low pass at index 200 (290Hz). The field goes back to 30Hz and the
    // model keeps 10.
    QTest::newRow("high pass typed above the low pass is refused")
        << 10 << 200 << "typed" << 0 << "300" << M{} << 10 << "30Hz";
    QTest::newRow("high pass typed at the low pass")
        << 10 << 200 << "typed" << 0 << "290" << M{byteValueMessage(7, 2, 200)} << 200 << "290Hz";
    // 291Hz falls between index 200 (290Hz) and the next step, and is taken as 200.
    QTest::newRow("high pass typed between two steps of the low pass")
        << 10 << 200 << "typed" << 0 << "291" << M{byteValueMessage(7, 2, 200)} << 200 << "290Hz";
    QTest::newRow("low pass typed below the high pass is refused")
        << 100 << 255 << "typed" << 1 << "100" << M{} << 255 << "400Hz";
    QTest::newRow("low pass typed at the high pass")
        << 100 << 255 << "typed" << 1 << "120" << M{byteValueMessage(7, 3, 100)} << 100 << "120Hz";
}

void TestSubwooferOut::orderRules()
{
    QFETCH(int, highPass);
    QFETCH(int, lowPass);
    QFETCH(QString, action);
    QFETCH(int, id);
    QFETCH(QString, input);
    QFETCH(QList<SentMessage>, messages);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    setPasses(highPass, lowPass);
    // The other side's stored index and handle are captured before the action, to prove it does
    // not move.
    const int other = id == 0 ? lowPass : highPass;
    const float otherHandle = chart->handleHz(1 - id);

    if (action == "slider")
        page->slider(id)->setValue(input.toInt());
    else if (action == "key")
        QTest::keyClick(page->slider(id), input == "right" ? Qt::Key_Right : Qt::Key_Left);
    else
        type(id, input);

    QCOMPARE(sent(), messages);
    QCOMPARE(id == 0 ? AllData::SubHighPass : AllData::SubLowPass, stored);
    QCOMPARE(page->slider(id)->value(), stored);
    QCOMPARE(page->lineEdit(id)->text(), shown);
    // The moved side's chart handle sits at the frequency of its stored index.
    QCOMPARE(chart->handleHz(id), float(AllData::freqFromIndex(stored)));
    // The other side stays where it was.
    QCOMPARE(id == 0 ? AllData::SubLowPass : AllData::SubHighPass, other);
    QCOMPARE(page->slider(1 - id)->value(), other);
    QCOMPARE(chart->handleHz(1 - id), otherHandle);

    // The sliders work as usual afterwards.
    writes->clear();
    // A later move of an unrelated slider still sends exactly one message.
    page->slider(3)->setValue(5);
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(7, 4, 5)});
}

void TestSubwooferOut::refreshShowsTheModel()
{
    page->refresh();
    // The model starts at indices 10 and 255, which show as 30Hz and 400Hz.
    QCOMPARE(page->slider(0)->value(), 10);
    QCOMPARE(page->slider(1)->value(), 255);
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("30Hz"));
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("400Hz"));
    QCOMPARE(AllData::SubHighPass, 10);
    QCOMPARE(AllData::SubLowPass, 255);
    QCOMPARE(chart->handleHz(0), 30.0f);
    QCOMPARE(chart->handleHz(1), 400.0f);

    // The handles go where the model says even when no slider moves.
    chart->chart.setHandleFreq(0, 1000);
    chart->chart.setHandleFreq(1, 2000);
    page->refresh();
    QCOMPARE(chart->handleHz(0), 30.0f);
    QCOMPARE(chart->handleHz(1), 400.0f);

    // Out of order as the device reports it; the next move puts it right.
    setPasses(180, 120);
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("250Hz"));
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("140Hz"));
    QCOMPARE(AllData::SubHighPass, 180);
    QCOMPARE(AllData::SubLowPass, 120);
    QVERIFY(writes->isEmpty());
    page->slider(0)->setValue(181);
    QCOMPARE(sent(), QList<SentMessage>({byteValueMessage(7, 2, 120), byteValueMessage(7, 2, 120)}));
    QCOMPARE(AllData::SubHighPass, 120);

    // Values beyond the sliders' ranges are held at their ends.
    writes->clear();
    AllData::SubVolume = 90;
    AllData::SubLowPass = 300;
    page->refresh();
    QCOMPARE(AllData::SubVolume, 80);
    QCOMPARE(AllData::SubLowPass, 255);
    QVERIFY(writes->isEmpty());
}

void TestSubwooferOut::typedVolumeAppliesAgainWhenLeft()
{
    MyLineEdit *field = page->lineEdit(2);
    // After Return, the volume field keeps the plain text "40", so leaving the field applies it
    // again and sends a second, identical message.
    QVERIFY(typeAndReturn(page.get(), field, QStringLiteral("40")));
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(7, 5, 40)});
    page->slider(3)->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCOMPARE(sent(), QList<SentMessage>({byteValueMessage(7, 5, 40), byteValueMessage(7, 5, 40)}));

    // A frequency field shows its unit after Return: leaving sends nothing.
    writes->clear();
    page->refresh();
    page->lineEdit(0)->setFocus();
    QTRY_VERIFY(page->lineEdit(0)->hasFocus());
    page->lineEdit(0)->selectAll();
    QTest::keyClicks(page->lineEdit(0), QStringLiteral("50"));
    QTest::keyClick(page->lineEdit(0), Qt::Key_Return);
    page->slider(3)->setFocus();
    QTRY_VERIFY(!page->lineEdit(0)->hasFocus());
    // Typing 50 stores index 30, and only the Return sends it.
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(7, 2, 30)});
}

// Until the first refresh both sliders stand at 0 while the model holds
// 30 Hz and 400 Hz: a typed frequency is held against the other stored one.
void TestSubwooferOut::typedPassBeforeAnyRefresh()
{
    // The low pass slider still reads 0, yet 100Hz (index 80) is accepted because the stored low
    // pass of 255 is what counts.
    QCOMPARE(page->slider(1)->value(), 0);
    type(0, QStringLiteral("100"));
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(7, 2, 80)});
    QCOMPARE(AllData::SubHighPass, 80);
    QCOMPARE(page->slider(0)->value(), 80);
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("100Hz"));
}

// Any nonzero model value shows 180, and a click then stores 0. A model value of 0 shows 0, and a
// click stores 255.
void TestSubwooferOut::phaseFromRefresh_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("afterClick");
    QTest::newRow("1 shows 180") << 1 << 0;
    QTest::newRow("255 shows 180") << 255 << 0;
    QTest::newRow("0 shows 0") << 0 << 255;
}

void TestSubwooferOut::phaseFromRefresh()
{
    checkSwitchFromRefresh(AllData::SubInvert, 7, 6);
}

void TestSubwooferOut::switchLooks()
{
    QWidget holder; // a child, as the page's own
    SwitchButton reference(&holder);
    // The phase differs between its states only by the knob and its text.
    reference.setBgColor(QColor(198, 223, 245), QColor(198, 223, 245));
    reference.setSliderColor(QColor(100, 184, 255), QColor(100, 184, 255));
    reference.setTextColor(QColor(0, 151, 251), QColor(0, 151, 251));
    reference.setText(QStringLiteral("0"), QStringLiteral("180"));
    checkSwitchLooks(reference);
}

// `handleHz` is where the matching chart handle must end up, and `redrawn` says whether the chart
// must repaint. The low pass typed as 351 lands on 350. A refused high pass, or a volume change,
// leaves the handle at 30.
void TestSubwooferOut::handlesFollowThePage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("handleHz");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("high-pass slider") << "slider" << 0 << "120" << 140 << true;
    QTest::newRow("low-pass slider") << "slider" << 1 << "200" << 290 << true;
    QTest::newRow("high pass typed") << "typed" << 0 << "60" << 60 << true;
    QTest::newRow("low pass typed odd") << "typed" << 1 << "351" << 350 << true;
    QTest::newRow("refused high pass leaves the handle") << "typed" << 0 << "400" << 30 << false;
    QTest::newRow("volume leaves the chart alone") << "slider" << 2 << "33" << 30 << false;
}

void TestSubwooferOut::handlesFollowThePage()
{
    QFETCH(QString, control);
    QFETCH(int, id);
    QFETCH(QString, input);
    QFETCH(int, handleHz);
    QFETCH(bool, redrawn);
    setPasses(10, 250);
    // Rows with id 1 watch handle 1; every other row, including the volume one, watches handle 0.
    checkHandleFollows(Chartview::LpfHandle, id == 1 ? 1 : 0, handleHz, redrawn, [&] {
        if (control == "slider")
            page->slider(id)->setValue(input.toInt());
        else
            type(id, input);
    });
}

void TestSubwooferOut::chartDragWritesWithoutThePage()
{
    setPasses(10, 100);
    // The chart is disabled first, to show that following its handle does not enable it again.
    chart->chart.setChartEnabled(false);

    // What the equaliser page does after the low-pass handle was dragged to
    // 90 Hz, below the high-pass slider's old place were the rule applied.
    AllData::SubLowPass = AllData::indexFromFreq(90);
    // The page takes the dragged value without sending anything and without applying the order
    // rule: the model keeps index 70, shown as 90Hz.
    PagePattern::followChartHandle(page.get(), 1, AllData::SubLowPass);
    QVERIFY(writes->isEmpty());
    QCOMPARE(AllData::SubLowPass, 70);
    QCOMPARE(page->slider(1)->value(), 70);
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("90Hz"));
    QVERIFY(!chart->chart.isChartEnabled());

    // Then a high-pass handle drag.
    AllData::SubHighPass = AllData::indexFromFreq(40);
    PagePattern::followChartHandle(page.get(), 0, AllData::SubHighPass);
    QVERIFY(writes->isEmpty());
    QCOMPARE(page->slider(0)->value(), 20);
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("40Hz"));
    // The page updates its own slider and field, but it does not move the chart's handle, which
    // stays at the 30Hz that setPasses put it at.
    QCOMPARE(chart->handleHz(0), 30.0f);
}

void TestSubwooferOut::validators_data()
{
    // Frequency fields accept 20 to 400 and volume fields accept up to 80. Comma or point forms
    // such as "0,100" are refused.
    addFieldCases({
        {"high pass 20", 0, "20", true},
        {"low pass 400", 1, "400", true},
        {"high pass 19", 0, "19", false},
        {"low pass 401", 1, "401", false},
        {"low pass 0,100", 1, "0,100", false},
        {"high pass 0.100", 0, "0.100", false},
        {"volume 80", 2, "80", true},
        {"volume 81", 3, "81", false},
        {"volume 0,080", 2, "0,080", false},
        {"volume 0.080", 3, "0.080", false},
    });
}

void TestSubwooferOut::validators()
{
    checkFieldCase();
}

void TestSubwooferOut::retranslate()
{
    const auto texts = [this] {
        return QStringList{label("label_2")->text(), label("label_3")->text(), label("label_4")->text(),
                           label("label_5")->text(), label("label")->text()};
    };
    // withTranslation loads the file and then runs the lambda. The last three labels keep their
    // English text in the Chinese file too.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), QStringList({"SUB-HP:", "SUB-LP:", "SUB VOL: ", "SUB MIC ON VOL", "SUB Invert"}));
    QVERIFY(withTranslation(QStringLiteral(":/language/ch.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), QStringList({"超低低切：", "超低高切：", "SUB VOL: ", "SUB MIC ON VOL", "SUB Invert"}));
}

void TestSubwooferOut::form()
{
    // Before any refresh, the frequency fields read 20Hz and the volumes read 0. Frequencies run
    // to index 255 and volumes to 80.
    const int maxima[] = {255, 255, 80, 80};
    const char *const texts[] = {"20Hz", "20Hz", "0", "0"};
    QList<QWidget *> order;
    for (int id = 0; id < 4; ++id) {
        QCOMPARE(page->slider(id)->objectName(), QStringLiteral("horizontalSlider_%1").arg(id + 1));
        QCOMPARE(page->lineEdit(id)->objectName(), QStringLiteral("lineEdit_%1").arg(id + 1));
        QCOMPARE(page->slider(id)->maximum(), maxima[id]);
        QCOMPARE(page->lineEdit(id)->text(), QString::fromLatin1(texts[id]));
        order << page->slider(id);
    }
    for (int id = 0; id < 4; ++id)
        order << page->lineEdit(id);
    // Tab order runs through the four sliders first and then the four fields.
    QCOMPARE(tabOrder(order.first(), order.size()), order);
    // Ids outside 0 to 3 give null rather than a widget.
    QVERIFY(!page->slider(4) && !page->slider(-1) && !page->lineEdit(4) && !page->lineEdit(-1));
    QCOMPARE(label("label_5")->font().pointSize(), 9);
    QCOMPARE(label("label_4")->font().pointSize(), 10);
    QVERIFY(!page->updatingFromChart);
}

PANEL_TEST_MAIN(TestSubwooferOut)
#include "tst_subwooferout.moc"
