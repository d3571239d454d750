// The music page: input source, output limit, exciter, the key walk with
// its memories, refresh and language.

#include "alldata.h"
#include "communicationthread.h"
#include "hslider.h"
#include "music.h"
#include "mylineedit.h"
#include "pagefixture.h"
#include "resourcebundle.h"
#include "switchbutton.h"
#include "messagelog.h"
#include "testmain.h"
#include "translation.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Exercises the music page's input buttons, output-limit slider, exciter switch and three-button
// key control. Each case checks the captured device messages, the AllData music fields, and the
// button styles and texts. Keys run from 0 to 10 with 5 as natural; 0 to 4 show as b5 to b1, and 6
// to 10 show as #1 to #5. The flat and sharp buttons each step their own side, wrap at its far end
// and remember the key last used there, and natural drops both memories, as does a refreshed key
// outside 0 to 10. KeyButton values index the key buttons, with NoButton for a key no button
// marks.
enum KeyButton { FlatButton, NaturalButton, SharpButton, NoButton = -1 };

} // namespace

class TestMusic : public QObject, private PageFixture<Music>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frames_data();
    void frames();
    void chosenInputSendsNothing();
    void refreshMarksInput_data();
    void refreshMarksInput();
    void outLimitTexts_data();
    void outLimitTexts();
    void exciterFromRefresh_data();
    void exciterFromRefresh();
    void switchLooks();
    void keyWalk_data();
    void keyWalk();
    void refreshShowsKey_data();
    void refreshShowsKey();
    void retranslate();
    void form();

private:
    QPushButton *keyButton(int which) const;
    void press(QChar key);
    void checkKeyButtons(int marked, const QString &flatText, const QString &sharpText);
};

void TestMusic::initTestCase()
{
    initResourceBundle();
}

void TestMusic::init()
{
    openPage();
}

void TestMusic::cleanup()
{
    closePage();
}

QPushButton *TestMusic::keyButton(int which) const
{
    // Ordered to match KeyButton, so which must be 0 to 2; NoButton would index outside the table.
    static const char *const names[] = {"pushButton_Failing_Tone", "pushButton_Normal_Tone",
                                        "pushButton_Raising_Tone"};
    return page->findChild<QPushButton *>(names[which]);
}

void TestMusic::press(QChar key)
{
    // 'F' and 'S' pick flat and sharp; any other character, such as the 'N' in the data, presses
    // natural.
    const int which = key == 'F' ? FlatButton : key == 'S' ? SharpButton : NaturalButton;
    QTest::mouseClick(keyButton(which), Qt::LeftButton);
}

void TestMusic::checkKeyButtons(int marked, const QString &flatText, const QString &sharpText)
{
    // Exactly the marked button carries the selected style; NoButton (-1) matches none, so all
    // three must be normal.
    for (int b = FlatButton; b <= SharpButton; ++b)
        QCOMPARE(keyButton(b)->styleSheet(),
                 b == marked ? AllData::StyleSelected : AllData::StyleNormal);
    QCOMPARE(keyButton(FlatButton)->text(), flatText);
    QCOMPARE(keyButton(NaturalButton)->text(), QStringLiteral("♮"));
    // Only the flat and sharp texts change with the key; natural always shows the same sign.
    QCOMPARE(keyButton(SharpButton)->text(), sharpText);
}

void TestMusic::frames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<SentMessage>("message");

    // Input values are numbered from 1, so input 5 is clicked as button 4 below.
    QTest::newRow("input HDMI1")
        << "input" << 5
        << SentMessage{QByteArray("\x35\x82\x08\x0B", 4), QByteArray("\xA5t6093\x04\x08\x0B\x05\x18", 11)};
    QTest::newRow("input ARC") << "input" << 9 << byteValueMessage(8, 11, 9);
    QTest::newRow("exciter on")
        << "exciter" << 255
        << SentMessage{QByteArray("\x35\x82\x02\x03", 4), QByteArray("\xA5t6093\x04\x02\x03\xFF\x04", 11)};
    QTest::newRow("output limit 3") << "limit" << 3 << byteValueMessage(2, 2, 3);
    QTest::newRow("output limit 6") << "limit" << 6 << byteValueMessage(2, 2, 6);
    // Without a refresh, the first sharp or flat press sends 6 or 4, one step either side of
    // natural at 5.
    QTest::newRow("sharp") << "sharp" << 6 << byteValueMessage(8, 10, 6);
    QTest::newRow("flat") << "flat" << 4 << byteValueMessage(8, 10, 4);
}

void TestMusic::frames()
{
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(SentMessage, message);
    // The log collects debug lines, so the test can check that only a change made on the limit
    // slider prints its music_limit line.
    MessageLog log(MessageLog::DebugLines);
    if (control == "input")
        page->inputButton(value - 1)->click();
    else if (control == "exciter")
        QTest::mouseClick(page->findChild<SwitchButton *>("widget_ONOFF"), Qt::LeftButton);
    else if (control == "limit")
        page->findChild<HSlider *>("horizontalSlider")->setValue(value);
    else
        press(control == "flat" ? 'F' : 'S');
    QCOMPARE(sent(), QList<SentMessage>{message});

    // Picks the AllData field the control writes, so one comparison covers all four kinds; for key
    // rows the model holds the key number that was sent.
    int *const model = control == "input"     ? &AllData::MusicInput
                       : control == "exciter" ? &AllData::MusicExciter
                       : control == "limit"   ? &AllData::MusicOutLimit
                                              : &AllData::MusicKey;
    QCOMPARE(*model, value);
    const QString limitLine = QStringLiteral("music_limit  %1").arg(value);
    QCOMPARE(log.lines().contains(limitLine), control == "limit");

    // A refresh shows the same model again without a word to the device,
    // and so does one that moves every control.
    log.clear();
    page->refresh();
    AllData::MusicInput = 2;
    AllData::MusicExciter = 0;
    AllData::MusicOutLimit = 1;
    AllData::MusicKey = 9;
    page->refresh();
    QCOMPARE(sent(), QList<SentMessage>{message});
    // A limit moved by refresh does not print the line that a user change does.
    QVERIFY(!log.lines().filter("music_limit").size());
    // Limit 1 is shown as 0.775V, the lowest voltage step.
    QCOMPARE(page->findChild<MyLineEdit *>("lineEdit")->text(), QStringLiteral("0.775V"));
}

void TestMusic::chosenInputSendsNothing()
{
    page->refresh();
    // Clearing button 4's style lets the check below see whether clicking the input that is
    // already chosen restyles anything.
    page->inputButton(4)->setStyleSheet(QString());
    // After the refresh, button 0 is the chosen input, so clicking it sends nothing.
    page->inputButton(0)->click();
    QVERIFY(writes->isEmpty());
    // Nothing is restyled either.
    QCOMPARE(page->inputButton(4)->styleSheet(), QString());

    page->inputButton(4)->click();
    // The second click on the now chosen HDMI1 sends nothing more, leaving one message.
    page->inputButton(4)->click();
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(8, 11, 5)});
    for (int i = 0; i < 9; ++i)
        QCOMPARE(page->inputButton(i)->styleSheet(),
                 i == 4 ? AllData::StyleSelected : AllData::StyleNormal);
}

void TestMusic::refreshMarksInput_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("marked");
    // Input n marks button n-1; anything outside 1 to 9 marks no button.
    QTest::newRow("DVD") << 1 << 0;
    QTest::newRow("ARC") << 9 << 8;
    QTest::newRow("0 marks none") << 0 << -1;
    QTest::newRow("10 marks none") << 10 << -1;
    QTest::newRow("255 marks none") << 255 << -1;
}

void TestMusic::refreshMarksInput()
{
    QFETCH(int, input);
    QFETCH(int, marked);
    // Clicking button 3 first gives it the selected style, so the rows that mark none prove that
    // refresh clears it; writes are then cleared so that only the refresh is checked.
    page->inputButton(3)->click();
    writes->clear();
    AllData::MusicInput = input;
    page->refresh();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(page->inputButton(i)->styleSheet(),
                 i == marked ? AllData::StyleSelected : AllData::StyleNormal);
    // An input no button shows stays in the model as it is.
    QCOMPARE(AllData::MusicInput, input);
    QVERIFY(writes->isEmpty());
}

void TestMusic::outLimitTexts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    // Positions 1 to 6 show fixed voltages. Out-of-range models are clamped into 0 to 6 and stored
    // back, and 0 shows as OFF.
    QTest::newRow("1") << 1 << "0.775V" << 1;
    QTest::newRow("2") << 2 << "1V" << 2;
    QTest::newRow("3") << 3 << "1.2V" << 3;
    QTest::newRow("4") << 4 << "1.5V" << 4;
    QTest::newRow("5") << 5 << "1.75V" << 5;
    QTest::newRow("6") << 6 << "2V" << 6;
    QTest::newRow("9 is held at 6") << 9 << "2V" << 6;
    QTest::newRow("-2 is held at 0") << -2 << "OFF" << 0;
}

void TestMusic::outLimitTexts()
{
    QFETCH(int, model);
    QFETCH(QString, text);
    QFETCH(int, stored);
    auto *slider = page->findChild<HSlider *>("horizontalSlider");
    // Off the form's position 0 first, so every row moves the slider.
    slider->setValue(model == 1 ? 2 : 1);
    writes->clear();
    AllData::MusicOutLimit = model;
    page->refresh();
    QCOMPARE(page->findChild<MyLineEdit *>("lineEdit")->text(), text);
    QCOMPARE(AllData::MusicOutLimit, stored);
    QVERIFY(writes->isEmpty());
}

void TestMusic::exciterFromRefresh_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("afterClick");
    // afterClick is the value a click should write after the refresh: any non-zero model shows as
    // on, so the click turns it off (0), and 0 turns it on (255).
    QTest::newRow("255 shows on") << 255 << 0;
    QTest::newRow("any other non-zero shows on") << 7 << 0;
    QTest::newRow("0 shows off") << 0 << 255;
}

void TestMusic::exciterFromRefresh()
{
    checkSwitchFromRefresh(AllData::MusicExciter, 2, 3);
}

void TestMusic::switchLooks()
{
    checkOnOffSwitchLooks();
}

void TestMusic::keyWalk_data()
{
    // refreshedKeys are applied by refresh one after another before any press. presses is a string
    // of F, S or N, and sentKeys lists the key each press must send, in order.
    QTest::addColumn<QList<int>>("refreshedKeys");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("sentKeys");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("flatText");
    QTest::addColumn<QString>("sharpText");

    using L = QList<int>;
    // From 5 the flats go from 4 down to 0 (b1 to b5), then wrap back to 4.
    QTest::newRow("flats wrap from b5 to b1")
        << L{5} << "FFFFFF" << L{4, 3, 2, 1, 0, 4} << int(FlatButton) << "b1" << "#1";
    QTest::newRow("sharps wrap from #5 to #1")
        << L{5} << "SSSSSS" << L{6, 7, 8, 9, 10, 6} << int(SharpButton) << "b1" << "#1";
    // From 2 (b3), a sharp press starts the sharp side at 6 (#1), while the flat button keeps
    // showing b3.
    QTest::newRow("leaving the flat side keeps its key")
        << L{2} << "S" << L{6} << int(SharpButton) << "b3" << "#1";
    // Back on the flat side, the remembered 2 is sent first; the next flat press steps on to 1
    // (b4).
    QTest::newRow("returning to the flat side restores, then steps")
        << L{2} << "SFF" << L{6, 2, 1} << int(FlatButton) << "b4" << "#1";
    QTest::newRow("returning to the sharp side restores")
        << L{8} << "FS" << L{4, 8} << int(SharpButton) << "b1" << "#3";
    QTest::newRow("natural at natural still sends")
        << L{5} << "N" << L{5} << int(NaturalButton) << "b1" << "#1";
    // Natural sends 5 and clears both memories, so the following flat and sharp presses start over
    // at 4 and 6.
    QTest::newRow("natural resets both sides and forgets them")
        << L{2} << "SNFS" << L{6, 5, 4, 6} << int(SharpButton) << "b1" << "#1";
    QTest::newRow("natural after sharps")
        << L{5} << "SSN" << L{6, 7, 5} << int(NaturalButton) << "b1" << "#1";
    QTest::newRow("refreshed at 7, sharp steps on") << L{7} << "S" << L{8} << int(SharpButton) << "b1" << "#3";
    QTest::newRow("refreshed at 10, sharp wraps") << L{10} << "S" << L{6} << int(SharpButton) << "b1" << "#1";
    QTest::newRow("refreshed at 0, flat wraps") << L{0} << "F" << L{4} << int(FlatButton) << "b1" << "#1";
    QTest::newRow("refreshed at 3, flat steps on") << L{3} << "F" << L{2} << int(FlatButton) << "b3" << "#1";
    // A refreshed key outside 0 to 10 behaves like natural for the next step.
    QTest::newRow("out of range, flat starts at natural")
        << L{200} << "F" << L{4} << int(FlatButton) << "b1" << "#1";
    QTest::newRow("out of range, sharp starts at natural")
        << L{-1} << "S" << L{6} << int(SharpButton) << "b1" << "#1";
    // The flat side was left at b3 (memory 2), then the device reported a
    // key no button shows: neither memory survives it.
    QTest::newRow("out of range forgets the memories")
        << L{2, 11} << "FS" << L{4, 6} << int(SharpButton) << "b1" << "#1";
    // The flat button keeps the b3 of an earlier refresh.
    QTest::newRow("out of range after both sides were shown")
        << L{2, 9, 255} << "S" << L{6} << int(SharpButton) << "b3" << "#1";
}

void TestMusic::keyWalk()
{
    QFETCH(QList<int>, refreshedKeys);
    QFETCH(QString, presses);
    QFETCH(QList<int>, sentKeys);
    QFETCH(int, marked);
    QFETCH(QString, flatText);
    QFETCH(QString, sharpText);

    for (int key : refreshedKeys) {
        AllData::MusicKey = key;
        page->refresh();
    }
    // Refreshes alone must never send.
    QVERIFY(writes->isEmpty());
    for (QChar key : presses)
        press(key);

    QList<SentMessage> expected;
    for (int key : sentKeys)
        expected << byteValueMessage(8, 10, key);
    QCOMPARE(sent(), expected);
    // The model ends on the last key sent.
    QCOMPARE(AllData::MusicKey, sentKeys.last());
    checkKeyButtons(marked, flatText, sharpText);
}

void TestMusic::refreshShowsKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("flatText");
    QTest::addColumn<QString>("sharpText");
    // The flat button shows the refreshed flat key (0 shows b5) and the sharp button the refreshed
    // sharp key (10 shows #5); the other side shows its first step.
    QTest::newRow("0") << 0 << int(FlatButton) << "b5" << "#1";
    QTest::newRow("4") << 4 << int(FlatButton) << "b1" << "#1";
    QTest::newRow("5") << 5 << int(NaturalButton) << "b1" << "#1";
    QTest::newRow("7") << 7 << int(SharpButton) << "b1" << "#2";
    QTest::newRow("10") << 10 << int(SharpButton) << "b1" << "#5";
    // Keys outside 0 to 10 mark no button and put both texts back to their first step.
    QTest::newRow("11 marks none") << 11 << int(NoButton) << "b1" << "#1";
    QTest::newRow("-1 marks none") << -1 << int(NoButton) << "b1" << "#1";
    QTest::newRow("255 marks none") << 255 << int(NoButton) << "b1" << "#1";
}

void TestMusic::refreshShowsKey()
{
    QFETCH(int, key);
    QFETCH(int, marked);
    QFETCH(QString, flatText);
    QFETCH(QString, sharpText);
    AllData::MusicKey = key;
    page->refresh();
    checkKeyButtons(marked, flatText, sharpText);
    QCOMPARE(AllData::MusicKey, key);
    QVERIFY(writes->isEmpty());
}

void TestMusic::retranslate()
{
    // label_2 and label_5 are compared too, and their expected texts are the same in both
    // languages.
    const auto texts = [this] {
        return QStringList{page->findChild<QLabel *>("label_3")->text(),
                           page->findChild<QLabel *>("label_4")->text(),
                           page->inputButton(2)->text(), page->inputButton(7)->text(),
                           page->findChild<QLabel *>("label_2")->text(),
                           page->findChild<QLabel *>("label_5")->text()};
    };
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), QStringList({"Music-KEY:", "Music-Input:", "BLU", "OPT", "Music Out Limit:",
                                   "EXCITER:  "}));
    QVERIFY(withTranslation(QStringLiteral(":/language/ch.qm"), [this] { page->retranslate(); }));
    QCOMPARE(texts(), QStringList({"音乐变调：", "音乐输入：", "蓝牙", "光纤", "Music Out Limit:",
                                   "EXCITER:  "}));
}

void TestMusic::form()
{
    const QStringList inputs = {"DVD", "VOD", "BLU", "MP3", "HDMI1", "HDMI2", "HDMI3", "OPT", "ARC"};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(page->inputButton(i)->objectName(), QStringLiteral("pushButton_input_%1").arg(i + 1));
        QCOMPARE(page->inputButton(i)->text(), inputs.at(i));
    }
    // Only nine input buttons exist; indices outside 0 to 8 give null.
    QVERIFY(!page->inputButton(9) && !page->inputButton(-1));
    QCOMPARE(page->findChild<QLabel *>("label_3")->text(), QStringLiteral("音乐变调："));
    auto *slider = page->findChild<HSlider *>("horizontalSlider");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 6);
    auto *field = page->findChild<MyLineEdit *>("lineEdit");
    QCOMPARE(field->text(), QStringLiteral("OFF"));
    // The limit field is disabled, so it only displays the slider's value.
    QVERIFY(!field->isEnabled());
    QCOMPARE(keyButton(FlatButton)->text(), QStringLiteral("b1"));
    QCOMPARE(keyButton(NaturalButton)->text(), QStringLiteral("♮"));
    QCOMPARE(keyButton(SharpButton)->text(), QStringLiteral("#1"));
    // Until the first refresh the model is not shown.
    QVERIFY(writes->isEmpty());
}

PANEL_TEST_MAIN(TestMusic)
#include "tst_music.moc"
