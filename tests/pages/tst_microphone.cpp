// The microphone page: feedback level, low cut (with the chart's high-pass
// handle following it), the hidden H-curve, refresh, validators, language.

#include "alldata.h"
#include "communicationthread.h"
#include "hslider.h"
#include "microphone.h"
#include "mylineedit.h"
#include "pagefixture.h"
#include "resourcebundle.h"
#include "testmain.h"
#include "translation.h"

#include <QLabel>
#include <QPushButton>
#include <QValidator>
#include <QtTest>

// Drives the microphone page through its public controls and checks what reaches the device, the
// shared AllData fields and the chart. Each test gets a freshly opened page on the microphone
// channel, and cleanup closes it. The data-driven tests name a control kind (button, typed text or
// slider). They compare the single captured message, the model field, the slider position and the
// field's text. Other tests check several things: refreshing sends nothing, the chart's high-pass
// handle follows the low-cut row, the fields accept only certain input, and the labels and initial
// layout are as expected.
class TestMicrophone : public QObject, private PageFixture<Microphone>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frames_data();
    void frames();
    void leavingAfterAnAppliedValueSendsNothing();
    void feedbackChoice();
    void refreshLowCut_data();
    void refreshLowCut();
    void handleFollowsThePage_data();
    void handleFollowsThePage();
    void chartDragWritesWithoutThePage();
    void noChartRegistered();
    void validators_data();
    void validators();
    void retranslate();
    void form();
};

void TestMicrophone::initTestCase()
{
    initResourceBundle();
}

void TestMicrophone::init()
{
    // Every test function starts on a new page for this channel, and cleanup closes it, so clicks
    // and writes from one test cannot leak into the next.
    openPage(ChannelMic);
}

void TestMicrophone::cleanup()
{
    closePage();
}

void TestMicrophone::frames_data()
{
    // The control column picks how the value is entered. id is the feedback button index for
    // button rows, and the row index (0 H-curve, 1 low cut) otherwise; sliderValue and shown are
    // only checked for non-button rows, which is why button rows carry -1 and an empty string.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<SentMessage>("message");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("shown");

    // This row spells its message out byte for byte; the other rows build theirs with the shared
    // helpers.
    QTest::newRow("feedback 2")
        << "button" << 2 << ""
        << SentMessage{QByteArray("\x35\x82\x03\x03", 4), QByteArray("\xA5t6093\x04\x03\x03\x02\x08", 11)}
        << -1 << "";
    QTest::newRow("feedback 3") << "button" << 3 << "" << byteValueMessage(3, 3, 3) << -1 << "";
    // Typed hertz are converted to a slider index, here 100 Hz to index 80, so the row shows
    // 100Hz.
    QTest::newRow("low cut 100 Hz typed")
        << "typed" << 1 << "100"
        << SentMessage{QByteArray("\x35\x82\x03\x02", 4), QByteArray("\xA5t6093\x04\x03\x02\x50\x55", 11)}
        << 80 << "100Hz";
    QTest::newRow("low cut 200 Hz typed")
        << "typed" << 1 << "200" << messageWithBody("03 02 9B A0") << 155 << "200Hz";
    // 151 Hz has no slider position. Above 150 Hz the expected positions step two hertz per index
    // (140 shows 170Hz, 155 shows 200Hz), so the typed value drops to 150 Hz at index 130.
    QTest::newRow("low cut 151 Hz typed falls to 150 Hz")
        << "typed" << 1 << "151" << byteValueMessage(3, 2, 130) << 130 << "150Hz";
    // The lowest accepted frequency sits at slider index 0.
    QTest::newRow("low cut 20 Hz typed") << "typed" << 1 << "20" << byteValueMessage(3, 2, 0) << 0 << "20Hz";
    QTest::newRow("low cut slider 140") << "slider" << 1 << "140" << byteValueMessage(3, 2, 140) << 140 << "170Hz";
    QTest::newRow("H-curve slider 2") << "slider" << 0 << "2" << byteValueMessage(3, 4, 2) << 2 << "2dB";
    QTest::newRow("H-curve typed 3") << "typed" << 0 << "3" << byteValueMessage(3, 4, 3) << 3 << "3dB";
}

void TestMicrophone::frames()
{
    QFETCH(QString, control);
    QFETCH(int, id);
    QFETCH(QString, input);
    QFETCH(SentMessage, message);
    QFETCH(int, sliderValue);
    QFETCH(QString, shown);

    // Each kind of input must produce exactly one message, compared below against the single
    // expected entry.
    if (control == "button")
        page->inputButton(id)->click();
    else if (control == "typed")
        type(id, input);
    else
        page->slider(id)->setValue(input.toInt());
    QCOMPARE(sent(), QList<SentMessage>{message});

    if (control == "button") {
        // A feedback button stores its own index as the level.
        QCOMPARE(AllData::MicFeedback, id);
    } else {
        // The model holds slider positions, not hertz or decibels: row 1 writes the low-cut index,
        // row 0 the H-curve value.
        QCOMPARE(id == 1 ? AllData::MicLowCut : AllData::MicHCurve, sliderValue);
        QCOMPARE(page->slider(id)->value(), sliderValue);
        QCOMPARE(page->lineEdit(id)->text(), shown);
    }

    // Refreshing sends nothing, with the same model or with another one.
    page->refresh();
    // Index 42 is expected to read 62Hz, one hertz per index above 20 Hz in this range.
    AllData::MicFeedback = 1;
    AllData::MicLowCut = 42;
    AllData::MicHCurve = 1;
    page->refresh();
    QCOMPARE(sent(), QList<SentMessage>{message});
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("62Hz"));
    // The hidden H-curve row is refreshed as well.
    QCOMPARE(page->slider(0)->value(), 1);
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("1dB"));
}

void TestMicrophone::leavingAfterAnAppliedValueSendsNothing()
{
    MyLineEdit *field = page->lineEdit(1);
    // Field 1 is the low-cut field; focus must really arrive before leaving it means anything.
    QVERIFY(focusIn(page.get(), field));

    // The form's own "20Hz" is no number the field accepts: leaving it
    // untouched finishes nothing.
    page->inputButton(0)->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QVERIFY(writes->isEmpty());

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Selecting all first replaces the form's text, so the field holds exactly 100.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("100"));
    // Return applies the value. Leaving the field afterwards must not send it again, which the
    // single-entry comparison below proves.
    QTest::keyClick(field, Qt::Key_Return);
    page->inputButton(0)->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(3, 2, 80)});
}

void TestMicrophone::feedbackChoice()
{
    // After a refresh with the starting model, button 0 is the one marked selected.
    page->refresh();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(page->inputButton(i)->styleSheet(), i == 0 ? AllData::StyleSelected : AllData::StyleNormal);
    // Clicking the level that is already chosen writes nothing.
    page->inputButton(0)->click();
    QVERIFY(writes->isEmpty());

    // Choosing level 3 sends once and moves the selected style from button 0 to button 3.
    page->inputButton(3)->click();
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(3, 3, 3)});
    for (int i = 0; i < 4; ++i)
        QCOMPARE(page->inputButton(i)->styleSheet(), i == 3 ? AllData::StyleSelected : AllData::StyleNormal);

    // A level no button shows marks none.
    AllData::MicFeedback = 7;
    page->refresh();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(page->inputButton(i)->styleSheet(), AllData::StyleNormal);
    // The unknown level stays in the model unchanged, and the refresh adds nothing to the one
    // message from the click.
    QCOMPARE(AllData::MicFeedback, 7);
    QCOMPARE(sent().size(), 1);
}

void TestMicrophone::refreshLowCut_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("initial 30 Hz") << 10 << 10 << "30Hz" << 10;
    QTest::newRow("200 Hz") << 155 << 155 << "200Hz" << 155;
    // Index 200 is past the slider maximum of 155, so refresh clamps both the slider and the
    // stored model to 155 (200 Hz).
    QTest::newRow("index 200 is held at 200 Hz") << 200 << 155 << "200Hz" << 155;
}

void TestMicrophone::refreshLowCut()
{
    QFETCH(int, model);
    QFETCH(int, sliderValue);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    AllData::MicLowCut = model;
    page->refresh();
    QCOMPARE(page->slider(1)->value(), sliderValue);
    QCOMPARE(page->lineEdit(1)->text(), shown);
    QCOMPARE(AllData::MicLowCut, stored);
    // High-pass handle 0 is moved to the frequency of the slider position actually shown, not of
    // the raw model.
    QCOMPARE(chart->handleHz(0), float(AllData::freqFromIndex(sliderValue)));

    // Again with the same value: the field is left as it is.
    page->lineEdit(1)->setText(QStringLiteral("typed"));
    page->refresh();
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("typed"));
    // Neither refresh writes to the device.
    QVERIFY(writes->isEmpty());
}

void TestMicrophone::handleFollowsThePage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("handleHz");
    // redrawn tells the fixture whether a chart redraw is expected; a refresh that leaves the
    // slider at its form position 0 does not cause one.
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("slider") << "slider" << "140" << 170 << true;
    QTest::newRow("typed") << "typed" << "123" << 123 << true;
    // 199 Hz has no position of its own above 150 Hz, so the handle lands on 198 Hz.
    QTest::newRow("typed odd above 150 Hz") << "typed" << "199" << 198 << true;
    // The equaliser page draws the chart after a refresh.
    QTest::newRow("refresh, slider unmoved") << "refresh" << "0" << 20 << false;
    QTest::newRow("refresh, slider moved") << "refresh" << "155" << 200 << true;
}

void TestMicrophone::handleFollowsThePage()
{
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(int, handleHz);
    QFETCH(bool, redrawn);
    // The lambda changes the low-cut row (1) in the chosen way, then the fixture checks the
    // high-pass handle at index 0.
    checkHandleFollows(Chartview::HpfHandle, 0, handleHz, redrawn, [&] {
        if (control == "slider") {
            page->slider(1)->setValue(input.toInt());
        } else if (control == "typed") {
            type(1, input);
        } else {
            AllData::MicLowCut = input.toInt();
            page->refresh();
        }
    });
}

void TestMicrophone::chartDragWritesWithoutThePage()
{
    page->refresh();
    // The chart is disabled here so the check below can show that following the handle leaves it
    // disabled.
    chart->chart.setHandleFreq(0, 123);
    chart->chart.setChartEnabled(false);

    // What the equaliser page does after the handle was dragged to 123 Hz.
    AllData::MicLowCut = AllData::indexFromFreq(123);
    // Following the handle updates slider 1 and its field from the model without sending; 123 Hz
    // maps to index 103, one hertz per index above 20 Hz.
    PagePattern::followChartHandle(page.get(), 1, AllData::MicLowCut);

    QVERIFY(writes->isEmpty());
    QCOMPARE(AllData::MicLowCut, 103);
    QCOMPARE(page->slider(1)->value(), 103);
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("123Hz"));
    QVERIFY(!chart->chart.isChartEnabled());
    QCOMPARE(chart->handleHz(0), 123.0f);

    // The page's own controls work as before.
    page->slider(1)->setValue(104);
    // Index 104 sends and moves the handle to 124 Hz, so the page still drives the chart after a
    // chart-side update.
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(3, 2, 104)});
    QCOMPARE(chart->handleHz(0), 124.0f);
}

void TestMicrophone::noChartRegistered()
{
    // With the chart gone, refresh and both low-cut controls still work: slider 60 sends index 60,
    // and typed 90 Hz sends index 70.
    chart.reset();
    page->refresh();
    page->slider(1)->setValue(60);
    type(1, QStringLiteral("90"));
    QCOMPARE(sent(), QList<SentMessage>({byteValueMessage(3, 2, 60), byteValueMessage(3, 2, 70)}));
}

void TestMicrophone::validators_data()
{
    // The low-cut field accepts whole hertz from 20 to 200, with no unit and no separators; the
    // H-curve field accepts up to 3.
    addFieldCases({
        {"low cut 20", 1, "20", true},
        {"low cut 200", 1, "200", true},
        {"low cut 201", 1, "201", false},
        {"low cut 19", 1, "19", false},
        {"low cut with unit", 1, "100Hz", false},
        {"low cut 0,100", 1, "0,100", false},
        {"low cut 0.100", 1, "0.100", false},
        {"H-curve 3", 0, "3", true},
        {"H-curve 4", 0, "4", false},
    });
}

void TestMicrophone::validators()
{
    checkFieldCase();
}

void TestMicrophone::retranslate()
{
    const auto texts = [this] {
        // label_3, label_4 and label_2 are the low-cut, feedback and H-curve captions. The H-curve
        // caption reads the same in both languages.
        return QStringList{label("label_3")->text(), label("label_4")->text(), label("label_2")->text()};
    };
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), QStringList({"MIC-HP:", "MIC-FBX:", "MIC H_Curve:"}));
    QVERIFY(withTranslation(QStringLiteral(":/language/ch.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), QStringList({"话筒低切：", "话筒反馈：", "MIC H_Curve:"}));
}

void TestMicrophone::form()
{
    QCOMPARE(label("label_3")->text(), QStringLiteral("话筒低切："));
    QCOMPARE(label("label_4")->text(), QStringLiteral("话筒反馈："));
    // Only the H-curve row is hidden; its widgets still exist, which is why refresh can still
    // update them.
    QVERIFY(label("label_2")->isHidden() && page->slider(0)->isHidden() && page->lineEdit(0)->isHidden());
    QVERIFY(!label("label_3")->isHidden() && !page->slider(1)->isHidden());
    QCOMPARE(page->slider(0)->maximum(), 3);
    QCOMPARE(page->slider(1)->maximum(), 155);
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("0dB"));
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("20Hz"));
    const QStringList levels = {"OFF", "1", "2", "3"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(page->inputButton(i)->objectName(), QStringLiteral("pushButton_input_%1").arg(i + 1));
        QCOMPARE(page->inputButton(i)->text(), levels.at(i));
    }
    // Indices outside the form return null instead of a widget.
    QVERIFY(!page->slider(2) && !page->lineEdit(-1) && !page->inputButton(4) && !page->inputButton(-1));
    const QList<QWidget *> order = {page->slider(0), page->slider(1), page->lineEdit(0), page->lineEdit(1),
                                    page->inputButton(0), page->inputButton(1), page->inputButton(2),
                                    page->inputButton(3)};
    // Tab order runs through both sliders, then both fields, then the four feedback buttons.
    QCOMPARE(tabOrder(order.first(), order.size()), order);
    QVERIFY(!page->updatingFromChart);
}

PANEL_TEST_MAIN(TestMicrophone)
#include "tst_microphone.moc"
