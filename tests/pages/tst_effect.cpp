// The effect page: its four filters typed and slid, the effect mode with the
// panel stack, refresh, language, form, and its frames on a real link.

#include "alldata.h"
#include "effect.h"
#include "hslider.h"
#include "linkconnection.h"
#include "mode_effect1.h"
#include "mode_effect2.h"
#include "mylineedit.h"
#include "pagefixture.h"
#include "resourcebundle.h"
#include "testmain.h"
#include "translation.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QValidator>
#include <QtTest>

// Checks the Effect page through PageFixture, which supplies page, the writes record with sent(),
// type() and the page open and close calls. The page has four filter pairs, each a slider with a
// line edit, indexed 0 to 3 as reverb low cut, reverb high cut, echo low cut and echo high cut;
// these mirror AllData::ReverbLowCut, ReverbHighCut, EchoLowCut and EchoHighCut. Typing or sliding
// a filter sends one frame, updates the mirror and rewrites the field. The two mode buttons set
// AllData::EffectMode to 0 or 4 and switch a QStackedLayout between the two echo panels. refresh()
// reads everything back, bounds it and sends nothing; the last test checks that frames reach a
// device over a real link.
class TestEffect : public QObject, private PageFixture<Effect>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filterFrames_data();
    void filterFrames();
    void refusedInput_data();
    void refusedInput();
    void typedNumbersIgnoreTheLocale_data();
    void typedNumbersIgnoreTheLocale();
    void leavingAField();
    void modeButtons();
    void refreshFollowsTheMode_data();
    void refreshFollowsTheMode();
    void refreshBoundsAndSendsNothing();
    void retranslate();
    void form();
    void framesReachTheDevice();

private:
    // The page's children are found by object name or by type, as the tests hold no direct
    // pointers to them.
    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(name); }
    QStackedLayout *stack() const { return page->findChild<QStackedLayout *>(); }
    // Each panel type occurs once on the page, so finding a child by type is enough.
    mode_effect1 *echoEcho() const { return page->findChild<mode_effect1 *>(); }
    mode_effect2 *echoRev() const { return page->findChild<mode_effect2 *>(); }
    void setFilters(int reverbLow, int reverbHigh, int echoLow, int echoHigh);
    // Listed in filter index order, so element num corresponds to slider(num) and lineEdit(num).
    QList<int> filters() const
    {
        return {AllData::ReverbLowCut, AllData::ReverbHighCut, AllData::EchoLowCut,
                AllData::EchoHighCut};
    }
};

// Runs once for the whole test run, before any page is opened.
void TestEffect::initTestCase()
{
    initResourceBundle();
    noPorts();
}

void TestEffect::init()
{
    openPage();
}

void TestEffect::cleanup()
{
    closePage();
    onLink([] {});
}

// Stores the four filter values, lets refresh move the sliders and fields to them, then clears the
// writes record. Each test therefore starts from known filters with nothing recorded, which is
// safe because refresh sends nothing.
void TestEffect::setFilters(int reverbLow, int reverbHigh, int echoLow, int echoHigh)
{
    AllData::ReverbLowCut = reverbLow;
    AllData::ReverbHighCut = reverbHigh;
    AllData::EchoLowCut = echoLow;
    AllData::EchoHighCut = echoHigh;
    page->refresh();
    writes->clear();
}

// Low cut sliders run from 0 to 472, showing 20Hz to 1001Hz, and typed frequencies snap to a
// slider step: 501 becomes step 305, shown as 500Hz. High cut sliders run from 0 to 1400 in steps
// of 0.01 KHz from 4KHz, so 10.5 gives (10.5 - 4) × 100 = 650 and 17.99 gives 1399. A high cut
// accepts its KHz unit or trailing zeros, and 4.295 is cut down to 4.29, step 29. Rows with typed
// false move the slider to input as a number instead.
void TestEffect::filterFrames_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<bool>("typed"); // typed and Return, else the slider moved
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("reverb low cut 1001") << 0 << true << "1001" << 472 << "1001Hz" << QByteArray("04 02 01 D8 DF");
    QTest::newRow("reverb low cut 501") << 0 << true << "501" << 305 << "500Hz" << QByteArray("04 02 01 31 38");
    QTest::newRow("echo low cut 20") << 2 << true << "20" << 0 << "20Hz" << QByteArray("04 04 00 00 08");
    QTest::newRow("echo low cut 152") << 2 << true << "152" << 131 << "152Hz" << QByteArray("04 04 00 83 8B");
    QTest::newRow("reverb high cut 10.5") << 1 << true << "10.5" << 650 << "10.5KHz" << QByteArray("04 03 02 8A 93");
    QTest::newRow("reverb high cut 10.5KHz") << 1 << true << "10.5KHz" << 650 << "10.5KHz" << QByteArray("04 03 02 8A 93");
    QTest::newRow("reverb high cut 10.50") << 1 << true << "10.50" << 650 << "10.5KHz" << QByteArray("04 03 02 8A 93");
    QTest::newRow("echo high cut 4.29KHz") << 3 << true << "4.29KHz" << 29 << "4.29KHz" << QByteArray("04 05 00 1D 26");
    QTest::newRow("echo high cut 4.1") << 3 << true << "4.1" << 10 << "4.1KHz" << QByteArray("04 05 00 0A 13");
    QTest::newRow("reverb high cut 17.99") << 1 << true << "17.99" << 1399 << "17.99KHz" << QByteArray("04 03 05 77 83");
    QTest::newRow("echo high cut 4.295 cut") << 3 << true << "4.295" << 29 << "4.29KHz" << QByteArray("04 05 00 1D 26");
    QTest::newRow("echo high cut 18") << 3 << true << "18" << 1400 << "18KHz" << QByteArray("04 05 05 78 86");
    QTest::newRow("reverb high cut 4") << 1 << true << "4" << 0 << "4KHz" << QByteArray("04 03 00 00 07");
    QTest::newRow("echo high cut slid to its end") << 3 << false << "1400" << 1400 << "18KHz" << QByteArray("04 05 05 78 86");
    QTest::newRow("reverb low cut slid to its end") << 0 << false << "472" << 472 << "1001Hz" << QByteArray("04 02 01 D8 DF");
    QTest::newRow("echo low cut slid to 306") << 2 << false << "306" << 306 << "503Hz" << QByteArray("04 04 01 32 3B");
    QTest::newRow("reverb high cut slid to 29") << 1 << false << "29" << 29 << "4.29KHz" << QByteArray("04 03 00 1D 24");
}

void TestEffect::filterFrames()
{
    QFETCH(int, num);
    QFETCH(bool, typed);
    QFETCH(QString, input);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QByteArray, body);

    // 100 lies inside both slider ranges and differs from every row's value, so every row makes a
    // real change.
    setFilters(100, 100, 100, 100);
    if (typed)
        type(num, input);
    else
        page->slider(num)->setValue(input.toInt());

    // One frame only: the slider's own move is not sent again.
    QCOMPARE(sent(), QList<SentMessage>{messageWithBody(body.constData())});
    // The slider, the field and the mirror must all agree on the one value that was sent.
    QCOMPARE(page->slider(num)->value(), value);
    QCOMPARE(page->lineEdit(num)->text(), shown);
    QList<int> expected{100, 100, 100, 100};
    expected[num] = value;
    QCOMPARE(filters(), expected);

    // What the page writes reads back as the same value.
    if (num % 2 == 1) {
        int again = -1;
        QVERIFY(Effect::highCutValue(shown, &again));
        QCOMPARE(again, value);
    }
}

void TestEffect::refusedInput_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<QString>("text");

    QTest::newRow("low cut 19") << 0 << "19";
    QTest::newRow("low cut 1002") << 0 << "1002";
    // Read with a group separator this would be 0, index -20, 0xFFEC.
    QTest::newRow("low cut 1,001") << 2 << "1,001";
    QTest::newRow("low cut with its unit") << 2 << "500Hz";
    QTest::newRow("low cut empty") << 0 << "";
    QTest::newRow("high cut 3.99") << 1 << "3.99";
    QTest::newRow("high cut 18.01") << 3 << "18.01";
    QTest::newRow("high cut 18.001") << 3 << "18.001";
    QTest::newRow("high cut negative") << 1 << "-5";
    QTest::newRow("high cut no number") << 1 << "abc";
    QTest::newRow("high cut NaN") << 3 << "nan";
    QTest::newRow("high cut infinity") << 3 << "inf";
    QTest::newRow("high cut empty") << 1 << "";
    QTest::newRow("high cut unit in lower case") << 1 << "10.5khz";
    QTest::newRow("high cut decimal comma") << 3 << "10,5";
}

// Each refused text must send nothing and leave the filters, sliders and mirrors as they were.
void TestEffect::refusedInput()
{
    QFETCH(int, num);
    QFETCH(QString, text);
    // 305 and 650 are the steps shown as 500Hz and 10.5KHz.
    setFilters(305, 650, 305, 650);
    type(num, text);
    QVERIFY(writes->isEmpty());
    QCOMPARE(filters(), QList<int>({305, 650, 305, 650}));
    QCOMPARE(page->slider(num)->value(), num % 2 == 0 ? 305 : 650);
    // A refused high cut shows the stored value again; the low-cut validator
    // never lets the text finish, so it stays for the user to mend.
    QCOMPARE(page->lineEdit(num)->text(), num % 2 == 0 ? text : QStringLiteral("10.5KHz"));
}

// Rows whose value is -1 expect the text to be refused; otherwise value is the slider position
// expected.
void TestEffect::typedNumbersIgnoreTheLocale_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1: refused

    QTest::newRow("low cut, German group separator") << 0 << "1.001" << -1;
    QTest::newRow("low cut, plain") << 0 << "1001" << 472;
    QTest::newRow("high cut, point") << 1 << "10.5" << 650;
    QTest::newRow("high cut, German decimal comma") << 1 << "10,5" << -1;
}

// The page is rebuilt under a German default locale, yet typed numbers must still be read in the C
// format: "1.001" and "10,5" are refused and "1001" and "10.5" are accepted.
void TestEffect::typedNumbersIgnoreTheLocale()
{
    QFETCH(int, num);
    QFETCH(QString, text);
    QFETCH(int, value);
    // Keeps the current default locale so it can be put back right after the page is built;
    // otherwise later tests would run in German.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The fixture's writes record watches the page being replaced, so a local spy watches the new
    // page.
    page = std::make_unique<Effect>(nullptr);
    QSignalSpy germanWrites(page.get(), &Effect::CommunicationWrite);
    QLocale::setDefault(before);

    type(num, text);
    QCOMPARE(germanWrites.size(), value < 0 ? 0 : 1);
    // A refused text leaves the new page's slider at 0; an accepted one moves it to value.
    QCOMPARE(page->slider(num)->value(), qMax(value, 0));
}

void TestEffect::leavingAField()
{
    // Focus changes go through the event loop, so the helper waits until the field really has
    // focus before the test continues.
    const auto focus = [this](int num) {
        page->lineEdit(num)->setFocus();
        QTRY_VERIFY(page->lineEdit(num)->hasFocus());
    };
    const SentMessage highCut = messageWithBody("04 03 02 8A 93");

    // A high-cut field accepts every text, so leaving it after the page has
    // written it applies and sends the value once more.
    QVERIFY(typeAndReturn(page.get(), page->lineEdit(1), QStringLiteral("10.5")));
    QCOMPARE(sent(), QList<SentMessage>{highCut});
    // Leaving the high-cut field sends the same frame a second time.
    focus(0);
    QCOMPARE(sent(), QList<SentMessage>({highCut, highCut}));
    focus(1);
    focus(0);
    // A further visit and departure with no typing in between adds no frame.
    QCOMPARE(writes->size(), 2);

    // A low-cut field's written text ("1001Hz") is no plain number: leaving
    // it sends nothing more.
    writes->clear();
    page->lineEdit(0)->selectAll();
    QTest::keyClicks(page->lineEdit(0), QStringLiteral("1001"));
    QTest::keyClick(page->lineEdit(0), Qt::Key_Return);
    focus(2);
    // Only the Return press sent a frame; moving focus to field 2 sent none.
    QCOMPARE(sent(), QList<SentMessage>{messageWithBody("04 02 01 D8 DF")});
}

// The buttons must set the mode, mark the chosen button, show the matching panel and send one mode
// frame each; an index other than 0 or 1 is ignored.
void TestEffect::modeButtons()
{
    // Set in advance to show that a switch does not load the panel from the array: Echo + Rev's
    // first slider stays at 0 below.
    AllData::Effect2Values[0] = 9;
    // On a fresh page, clicking Echo + Echo sends nothing and leaves both buttons with the same
    // style.
    button("pushButton_Echo_Echo")->click();
    QVERIFY(writes->isEmpty());
    QCOMPARE(button("pushButton_Echo_Echo")->styleSheet(), button("pushButton_Echo_Rev")->styleSheet());

    button("pushButton_Echo_Rev")->click();
    // The Echo + Rev button stores mode 4, and Echo + Echo stores mode 0 below.
    QCOMPARE(AllData::EffectMode, 4);
    QCOMPARE(button("pushButton_Echo_Rev")->styleSheet(), AllData::StyleSelected);
    QCOMPARE(button("pushButton_Echo_Echo")->styleSheet(), AllData::StyleNormal);
    QCOMPARE(stack()->currentWidget(), echoRev());
    // Shown at once, with what it showed before: the device's answer brings
    // the programme's values.
    QCOMPARE(echoRev()->slider(0)->value(), 0);
    QCOMPARE(sent(), QList<SentMessage>{messageWithBody("04 1B 04 23")});

    writes->clear();
    button("pushButton_Echo_Echo")->click();
    QCOMPARE(AllData::EffectMode, 0);
    QCOMPARE(button("pushButton_Echo_Echo")->styleSheet(), AllData::StyleSelected);
    QCOMPARE(button("pushButton_Echo_Rev")->styleSheet(), AllData::StyleNormal);
    QCOMPARE(stack()->currentWidget(), echoEcho());
    QCOMPARE(sent(), QList<SentMessage>{messageWithBody("04 1B 00 1F")});

    // Only the two programmes exist.
    writes->clear();
    // Index 2 matches no programme: the mode stays 0 and nothing is sent.
    page->button_mode_slot(2);
    QCOMPARE(AllData::EffectMode, 0);
    QVERIFY(writes->isEmpty());
}

void TestEffect::refreshFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("marked"); // 0 Echo + Echo, 1 Echo + Rev, -1 none
    QTest::addColumn<int>("shown");  // stack position

    QTest::newRow("Echo + Echo") << 0 << 0 << 0;
    QTest::newRow("Echo + Rev") << 4 << 1 << 1;
    // Neither programme: nothing marked, the stack stays where it was.
    QTest::newRow("mode 1") << 1 << -1 << 1;
    QTest::newRow("mode 255") << 255 << -1 << 1;
}

// Refresh must mark the button of the stored mode, show its panel and refresh that panel alone,
// sending nothing; any other mode marks no button and leaves the stack alone.
void TestEffect::refreshFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, marked);
    QFETCH(int, shown);
    // Starts on Echo + Rev, stack index 1, so that an unknown mode can be seen to leave the stack
    // there.
    AllData::EffectMode = 4;
    page->refresh();

    // Distinct values show which panel the refresh loaded: 7 reaches Echo + Echo only in mode 0, 9
    // reaches Echo + Rev only in mode 4.
    AllData::Effect1Values[0] = 7;
    AllData::Effect2Values[0] = 9;
    AllData::EffectMode = mode;
    page->refresh();
    QVERIFY(writes->isEmpty());
    // Even an unknown mode such as 255 is left in AllData as it was.
    QCOMPARE(AllData::EffectMode, mode);
    QPushButton *const buttons[] = {button("pushButton_Echo_Echo"), button("pushButton_Echo_Rev")};
    for (int b = 0; b < 2; ++b)
        QCOMPARE(buttons[b]->styleSheet(), b == marked ? AllData::StyleSelected : AllData::StyleNormal);
    QCOMPARE(stack()->currentIndex(), shown);
    // Only the current programme's panel is refreshed.
    QCOMPARE(echoEcho()->slider(0)->value(), mode == 0 ? 7 : 0);
    QCOMPARE(echoRev()->slider(0)->value(), mode == 4 ? 9 : 0);
    QVERIFY(writes->isEmpty());
}

// Refresh must bound out-of-range filters, write the bounded values back, rewrite the fields of
// sliders that moved and send nothing.
void TestEffect::refreshBoundsAndSendsNothing()
{
    setFilters(100, 100, 100, 100);
    // Puts text into the echo low-cut field while its slider is at 100.
    page->lineEdit(2)->setText(QStringLiteral("typed"));
    // Echo low cut stays at 100, so its slider does not move and the typed text must survive. 2000
    // is bounded to 1400 and -5 to 0.
    setFilters(472, 2000, 100, -5);
    QVERIFY(writes->isEmpty());
    // The mirrors hold the bounded values.
    QCOMPARE(filters(), QList<int>({472, 1400, 100, 0}));
    QCOMPARE(page->lineEdit(0)->text(), QStringLiteral("1001Hz"));
    QCOMPARE(page->lineEdit(1)->text(), QStringLiteral("18KHz"));
    // A slider that does not move keeps its field's text.
    QCOMPARE(page->lineEdit(2)->text(), QStringLiteral("typed"));

    // Afterwards the page sends again, and so do the panels.
    page->slider(2)->setValue(1);
    // A later slider move still sends exactly one frame.
    QCOMPARE(sent(), QList<SentMessage>{messageWithBody("04 04 00 01 09")});
}

// Retranslation must give the page's labels and buttons their English texts and their Chinese
// texts again.
void TestEffect::retranslate()
{
    const QList<QPair<const char *, const char *>> labels = {
        {"label_2", "REV-HP:"}, {"label_3", "REV-LP:"}, {"label_4", "Echo-HP:"},
        {"label_5", "Echo-LP:"}, {"label", "Eff-Mode: "},
    };
    QString formMode;
    // withTranslation reports whether the translation file loaded, so a missing resource fails
    // here and not in the comparisons below.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] {
        page->retranslate();
        // The form's own context has its entries, though the form is set up
        // before any translator is installed.
        formMode = QCoreApplication::translate("Effect", "效果模式：");
    }));

    for (const auto &l : labels)
        QCOMPARE(page->findChild<QLabel *>(l.first)->text(), QString::fromLatin1(l.second));
    // The Chinese source string looked up in the Effect context must have its English entry.
    QCOMPARE(formMode, QStringLiteral("EFF-Mode: "));
    QCOMPARE(button("pushButton_Echo_Echo")->text(), QStringLiteral("Echo + Echo"));
    QCOMPARE(button("pushButton_Echo_Rev")->text(), QStringLiteral("Echo + Rev"));

    QVERIFY(withTranslation(QStringLiteral(":/language/ch.qm"), [&] { page->retranslate(); }));
    QCOMPARE(page->findChild<QLabel *>("label_2")->text(), QStringLiteral("混响低切："));
    QCOMPARE(page->findChild<QLabel *>("label")->text(), QStringLiteral("效果模式："));
}

// Checks the built form: size, filter sliders and fields, validators, the panel stack, the panels'
// scroll bars and the tab order.
void TestEffect::form()
{
    QCOMPARE(page->objectName(), QStringLiteral("Effect"));
    // The page's size is fixed at 885 by 190.
    QCOMPARE(page->size(), QSize(885, 190));
    const int maxima[] = {472, 1400, 472, 1400};
    const char *texts[] = {"20Hz", "4KHz", "20Hz", "4KHz"};
    for (int num = 0; num < 4; ++num) {
        QCOMPARE(page->slider(num)->objectName(), QStringLiteral("horizontalSlider_%1").arg(num + 1));
        QCOMPARE(page->slider(num)->maximum(), maxima[num]);
        // With a page step of 1, a page move goes one slider step at a time.
        QCOMPARE(page->slider(num)->pageStep(), 1);
        QCOMPARE(page->lineEdit(num)->objectName(), QStringLiteral("lineEdit_%1").arg(num + 1));
        // At start each slider is at 0, which shows as the bottom of its range: 20Hz for a low
        // cut, 4KHz for a high cut.
        QCOMPARE(page->lineEdit(num)->text(), QString::fromLatin1(texts[num]));
    }
    // Indexes outside 0 to 3 return null pointers.
    QVERIFY(!page->slider(4) && !page->slider(-1) && !page->lineEdit(4));
    // The low-cut fields share one validator; the high-cut fields have none.
    QVERIFY(page->lineEdit(0)->validator());
    QCOMPARE(page->lineEdit(0)->validator(), page->lineEdit(2)->validator());
    QVERIFY(!page->lineEdit(1)->validator() && !page->lineEdit(3)->validator());

    // The stack lives on the form's panel host: Echo + Echo, then Echo + Rev.
    QCOMPARE(stack()->parentWidget(), page->findChild<QWidget *>("widget"));
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->widget(0), echoEcho());
    QCOMPARE(stack()->widget(1), echoRev());
    QCOMPARE(stack()->currentIndex(), 0);

    // Below the page's framed box the panels' scroll bars still take their
    // own narrow style.
    for (QWidget *panel : {static_cast<QWidget *>(echoEcho()), static_cast<QWidget *>(echoRev())}) {
        QScrollBar *bar = panel->findChild<QScrollArea *>("scrollArea")->verticalScrollBar();
        // The style sheet takes effect only once the widget is polished, so the bar is polished
        // before its size hint is read.
        bar->ensurePolished();
        QCOMPARE(bar->sizeHint().width(), 13);
    }

    // Tab order.
    const QList<QWidget *> order = {page->slider(0), page->slider(1), page->slider(2),
                                    page->slider(3), page->lineEdit(0), page->lineEdit(1),
                                    page->lineEdit(2), page->lineEdit(3),
                                    button("pushButton_Echo_Echo"), button("pushButton_Echo_Rev")};
    // The four sliders, then the four fields, then the two mode buttons.
    QCOMPARE(tabOrder(order.first(), order.size()), order);
}

// Over an open serial link, the high-cut move, the mode switch and a panel move must each deliver
// their frame to the device.
void TestEffect::framesReachTheDevice()
{
    Connection connection;
    QVERIFY(connection.openSerial());
    page->slider(3)->setValue(1400);
    button("pushButton_Echo_Rev")->click();
    echoRev()->slider(3)->setValue(80);
    // The device receives whole frames, so the lambda takes the frame and not only the body.
    const auto frame = [](const char *body) { return messageWithBody(body).frame; };
    // QTRY_VERIFY keeps processing events until the frame is there or the wait times out, so the
    // frames need not have arrived when the calls return.
    QTRY_VERIFY(connection.device.received().contains(frame("04 05 05 78 86")));
    QTRY_VERIFY(connection.device.received().contains(frame("04 1B 04 23")));
    QTRY_VERIFY(connection.device.received().contains(frame("04 11 50 65")));
}

PANEL_TEST_MAIN(TestEffect)
#include "tst_effect.moc"
