// The system-settings dialog: the maximum/power-on coupling, typed values,
// the switches, the factory-reset question, refresh and language.

#include "alldata.h"
#include "communicationthread.h"
#include "hslider.h"
#include "modalhooks.h"
#include "mylineedit.h"
#include "pagetestsupport.h"
#include "resourcebundle.h"
#include "switchbutton.h"
#include "systemcontrol.h"
#include "testmain.h"
#include "translation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QValidator>
#include <QtTest>

#include <memory>

// Drives a fresh SystemControl through its sliders, line edits and switches. Each test checks what
// lands in AllData, which CommunicationWrite messages go out and which ids Max_VOL_Change reports.
// The spies are attached right after construction, so anything the constructor emits is never
// counted.
class TestSystemControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void maximumPushesPowerOn();
    void powerOnStopsAtItsMaximum();
    void typedValues_data();
    void typedValues();
    void refusedTextAppliesWhenLeftAgain();
    void refreshShowsReportedValues();
    void switches();
    void refreshSetsSwitches_data();
    void refreshSetsSwitches();
    void factoryReset_data();
    void factoryReset();
    void factoryResetWaitsForCommand();
    void retranslate();
    void form();
    void switchesKeepTheirWidth_data();
    void switchesKeepTheirWidth();

private:
    // Model values must be written before refresh(), since refresh() reads AllData into the
    // sliders and fields; the reverse order would show the previous test's values.
    void setModel(int max0, int max1, int max2, int on0, int on1, int on2);
    // Return ends the edit through the field's validator, so the typed value only takes effect
    // when the validator accepts the text.
    void type(int id, const QString &text);
    void click(SwitchButton *button);
    QList<SentMessage> sent() const { return sentMessages(*writes); }
    // The first argument of each Max_VOL_Change emission, in order; one change of the music
    // maximum gives {0}.
    QList<int> maxChanges() const
    {
        QList<int> ids;
        for (const QList<QVariant> &args : *maxima)
            ids << args.at(0).toInt();
        return ids;
    }

    // All three are rebuilt per test by init(); the spies watch this dialog.
    std::unique_ptr<SystemControl> dialog;
    std::unique_ptr<QSignalSpy> writes;
    std::unique_ptr<QSignalSpy> maxima;
};

void TestSystemControl::initTestCase()
{
    initResourceBundle();
}

void TestSystemControl::init()
{
    // The model is reset before the dialog is built, so the constructor never sees values left by
    // an earlier test.
    TestEnvironment::reset();
    dialog = std::make_unique<SystemControl>(nullptr);
    writes = std::make_unique<QSignalSpy>(dialog.get(), &SystemControl::CommunicationWrite);
    maxima = std::make_unique<QSignalSpy>(dialog.get(), &SystemControl::Max_VOL_Change);
}

void TestSystemControl::cleanup()
{
    // Hooks go first, because a test's hook captures that test's locals; the spies are released
    // before the dialog they are connected to.
    ModalHooks::reset();
    maxima.reset();
    writes.reset();
    dialog.reset();
}

void TestSystemControl::setModel(int max0, int max1, int max2, int on0, int on1, int on2)
{
    AllData::MusicMaxVolume = max0;
    AllData::MicMaxVolume = max1;
    AllData::EffectMaxVolume = max2;
    AllData::MusicPowerOnVolume = on0;
    AllData::MicPowerOnVolume = on1;
    AllData::EffectPowerOnVolume = on2;
    dialog->refresh();
}

void TestSystemControl::type(int id, const QString &text)
{
    dialog->lineEdit(id)->setText(text);
    QTest::keyClick(dialog->lineEdit(id), Qt::Key_Return);
}

void TestSystemControl::click(SwitchButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Music maximum 80 and power-on 60: pulling the maximum to 50, below the power-on volume, drags
// the power-on slider, field and model to 50 as well. Yet only one message goes out (item 2, value
// 50), and only id 0 is reported as a changed maximum.
void TestSystemControl::maximumPushesPowerOn()
{
    setModel(80, 80, 80, 60, 0, 0);
    dialog->slider(0)->setValue(50);
    QCOMPARE(AllData::MusicMaxVolume, 50);
    QCOMPARE(dialog->lineEdit(0)->text(), QStringLiteral("50"));
    QCOMPARE(dialog->slider(3)->value(), 50);
    QCOMPARE(dialog->lineEdit(3)->text(), QStringLiteral("50"));
    QCOMPARE(AllData::MusicPowerOnVolume, 50);
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(8, 2, 50)});
    QCOMPARE(maxChanges(), QList<int>{0});

    // Above the power-on volume the maximum moves alone.
    writes->clear();
    maxima->clear();
    // The effect power-on volume is 0, so a maximum of 30 stays above it: only item 6 with 30 is
    // sent and the power-on value stays 0.
    dialog->slider(2)->setValue(30);
    QCOMPARE(AllData::EffectMaxVolume, 30);
    QCOMPARE(AllData::EffectPowerOnVolume, 0);
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(8, 6, 30)});
    QCOMPARE(maxChanges(), QList<int>{2});
}

// With a maximum of 50, asking the power-on slider for 70 is held at 50; the bounded value, not
// 70, is what is shown, stored and sent as item 1.
void TestSystemControl::powerOnStopsAtItsMaximum()
{
    setModel(50, 80, 80, 30, 0, 0);
    dialog->slider(3)->setValue(70);
    QCOMPARE(dialog->slider(3)->value(), 50);
    QCOMPARE(dialog->lineEdit(3)->text(), QStringLiteral("50"));
    QCOMPARE(AllData::MusicPowerOnVolume, 50);
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(8, 1, 50)});

    // Equal to its maximum it stays and is sent as it is; below, too.
    writes->clear();
    // Each move sends its own item 1 message. No Max_VOL_Change is expected, since a power-on
    // slider is never a maximum.
    dialog->slider(3)->setValue(20);
    dialog->slider(3)->setValue(50);
    QCOMPARE(AllData::MusicPowerOnVolume, 50);
    QCOMPARE(sent(), QList<SentMessage>({byteValueMessage(8, 1, 20), byteValueMessage(8, 1, 50)}));
    QVERIFY(maxima->isEmpty());
}

// id counts 0..2 for the maxima and 3..5 for the power-on fields; item is the message item the
// accepted value is sent under. Music 30 is refused against power-on 40, while 40 equal to it
// passes. Microphone power-on 60 is refused against its maximum 50.
void TestSystemControl::typedValues_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("partnerText");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("item");

    // Model: maxima 80, 50, 80; power-on 40, 20, 0.
    QTest::newRow("maximum below its power-on") << 0 << "30" << "40" << false << 2;
    QTest::newRow("maximum equal to its power-on") << 0 << "40" << "40" << true << 2;
    QTest::newRow("microphone maximum") << 1 << "45" << "20" << true << 4;
    QTest::newRow("power-on above its maximum") << 4 << "60" << "50" << false << 3;
    QTest::newRow("power-on under its maximum") << 4 << "40" << "50" << true << 3;
    // The partner's model value counts, not what its field happens to show.
    QTest::newRow("maximum, partner field empty") << 0 << "30" << "" << false << 2;
    QTest::newRow("power-on, partner field empty") << 4 << "60" << "" << false << 3;
    // The partner field shows 70, but the model maximum is 50, so 60 is still refused.
    QTest::newRow("power-on, partner field shows more") << 4 << "60" << "70" << false << 3;
}

void TestSystemControl::typedValues()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, partnerText);
    QFETCH(bool, accepted);
    QFETCH(int, item);
    setModel(80, 50, 80, 40, 20, 0);
    // Indexed in the same order as the dialog's sliders and fields, so model[id] is the value
    // behind slider(id).
    int *model[] = {&AllData::MusicMaxVolume, &AllData::MicMaxVolume, &AllData::EffectMaxVolume,
                    &AllData::MusicPowerOnVolume, &AllData::MicPowerOnVolume,
                    &AllData::EffectPowerOnVolume};
    const int before = *model[id];
    // Pairs each maximum with its power-on value three places on: 0↔3, 1↔4, 2↔5; id 4 gives
    // partner 1.
    const int partner = id < 3 ? id + 3 : id - 3;
    const int partnerBefore = *model[partner];
    // Only the field's text is changed, not the model, so the rows can show which of the two the
    // check reads.
    dialog->lineEdit(partner)->setText(partnerText);

    type(id, typed);
    if (accepted) {
        QCOMPARE(*model[id], typed.toInt());
        QCOMPARE(dialog->slider(id)->value(), typed.toInt());
        QCOMPARE(dialog->lineEdit(id)->text(), typed);
        QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(8, item, typed.toInt())});
        // Only a maximum reports Max_VOL_Change; an accepted power-on value gives an empty list.
        QCOMPARE(maxChanges(), id < 3 ? QList<int>{id} : QList<int>());
    } else {
        QCOMPARE(*model[id], before);
        QCOMPARE(dialog->slider(id)->value(), before);
        // A refused text is replaced by the model value; for id 0, typing 30 leaves the field
        // showing "80".
        QCOMPARE(dialog->lineEdit(id)->text(), QString::number(before));
        QVERIFY(writes->isEmpty());
        QVERIFY(maxima->isEmpty());
    }
    // A typed value never drags its partner along.
    QCOMPARE(*model[partner], partnerBefore);
    QCOMPARE(dialog->slider(partner)->value(), partnerBefore);

    // The sliders react as usual afterwards.
    writes->clear();
    // Picks 10, or 11 when the slider is already at 10, so the value really changes and the slider
    // must react.
    dialog->slider(id)->setValue(dialog->slider(id)->value() == 10 ? 11 : 10);
    QVERIFY(!writes->isEmpty());
}

// Music maximum 60 over power-on 40. Typing 30 is refused and the field falls back to "60" without
// sending. The hook counts any dialog that would open and answers it with Rejected.
void TestSystemControl::refusedTextAppliesWhenLeftAgain()
{
    setModel(60, 80, 80, 40, 0, 0);
    int questions = 0;
    ModalHooks::dialogHook = [&](QDialog *) { return ++questions, int(QDialog::Rejected); };
    QVERIFY(typeAndReturn(dialog.get(), dialog->lineEdit(0), QStringLiteral("30")));
    QCOMPARE(dialog->lineEdit(0)->text(), QStringLiteral("60"));
    QVERIFY(writes->isEmpty());
    // Return in a field is the field's: it never presses the reset button.
    QCOMPARE(questions, 0);

    // Leaving the field finishes the edit again, with the restored text.
    dialog->lineEdit(1)->setFocus();
    QTRY_VERIFY(dialog->lineEdit(1)->hasFocus());
    QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(8, 2, 60)});
    QCOMPARE(maxChanges(), QList<int>{0});
}

// Refresh only mirrors the model into the widgets: nothing is sent and no maximum is reported,
// even when the reported maxima drop.
void TestSystemControl::refreshShowsReportedValues()
{
    setModel(80, 80, 80, 60, 70, 10);
    QVERIFY(writes->isEmpty());

    // The device reports lower maxima with power-on volumes under them.
    setModel(50, 40, 80, 20, 40, 5);
    const int shown[] = {50, 40, 80, 20, 40, 5};
    for (int id = 0; id < 6; ++id) {
        QCOMPARE(dialog->slider(id)->value(), shown[id]);
        QCOMPARE(dialog->lineEdit(id)->text(), QString::number(shown[id]));
    }
    QCOMPARE(AllData::MusicPowerOnVolume, 20);
    QCOMPARE(AllData::MicPowerOnVolume, 40);
    QCOMPARE(AllData::EffectPowerOnVolume, 5);
    QVERIFY(writes->isEmpty());
    QVERIFY(maxima->isEmpty());

    // A value outside the sliders' range is held at the range's end.
    setModel(90, 40, 80, 20, 40, 5);
    QCOMPARE(AllData::MusicMaxVolume, 80);
    QVERIFY(writes->isEmpty());
}

// Each click flips the model between 0 and 255 and sends the new value, lock as item 13 and mute
// as item 12. From the reset model the first lock click gives 0 and the first mute click gives
// 255.
void TestSystemControl::switches()
{
    auto *lock = dialog->findChild<SwitchButton *>("widget_lock");
    auto *mute = dialog->findChild<SwitchButton *>("widget_mute");
    dialog->resize(556, 290);
    click(lock);
    QCOMPARE(AllData::PanelLock, 0);
    click(lock);
    QCOMPARE(AllData::PanelLock, 255);
    click(mute);
    QCOMPARE(AllData::Mute, 255);
    click(mute);
    QCOMPARE(AllData::Mute, 0);
    QCOMPARE(sent(), QList<SentMessage>({byteValueMessage(8, 13, 0), byteValueMessage(8, 13, 255),
                                         byteValueMessage(8, 12, 255), byteValueMessage(8, 12, 0)}));
}

// Lock 7 and mute 1 show the same state as lock 0 and mute 255: the following click gives 255 for
// the lock and 0 for mute.
void TestSystemControl::refreshSetsSwitches_data()
{
    QTest::addColumn<int>("panelLock");
    QTest::addColumn<int>("mute");
    QTest::addColumn<int>("lockAfterClick");
    QTest::addColumn<int>("muteAfterClick");
    QTest::newRow("locked, muted") << 0 << 255 << 255 << 0;
    QTest::newRow("any lock but 255 shows on") << 7 << 1 << 255 << 0;
    QTest::newRow("unlocked, not muted") << 255 << 0 << 0 << 255;
}

void TestSystemControl::refreshSetsSwitches()
{
    QFETCH(int, panelLock);
    QFETCH(int, mute);
    QFETCH(int, lockAfterClick);
    QFETCH(int, muteAfterClick);
    AllData::PanelLock = panelLock;
    AllData::Mute = mute;
    // Refresh leaves odd values as they are (7 stays 7, 1 stays 1) and sends nothing; only a click
    // replaces them.
    dialog->refresh();
    QVERIFY(writes->isEmpty());
    QCOMPARE(AllData::PanelLock, panelLock);
    QCOMPARE(AllData::Mute, mute);

    // What the refresh showed is what a click turns over.
    click(dialog->findChild<SwitchButton *>("widget_lock"));
    click(dialog->findChild<SwitchButton *>("widget_mute"));
    QCOMPARE(AllData::PanelLock, lockAfterClick);
    QCOMPARE(AllData::Mute, muteAfterClick);
}

void TestSystemControl::factoryReset_data()
{
    // The result the prompt hook returns, as if the user had pressed that button.
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialog::Rejected);
}

void TestSystemControl::factoryReset()
{
    QFETCH(int, answer);
    QString title;
    QString text;
    bool cancelShown = false;
    bool modal = false;
    // Records what the prompt shows and whether it is modal and offers Cancel, then answers with
    // the row's result.
    ModalHooks::dialogHook = [&](QDialog *prompt) {
        title = prompt->windowTitle();
        text = prompt->findChild<QLabel *>("label")->text();
        cancelShown = !prompt->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->isHidden();
        modal = prompt->isModal();
        return answer;
    };
    // A byte image of the model, taken before the click, proves that the reset button changes no
    // model value with either answer.
    const QByteArray model = AllData::saveImage();
    dialog->findChild<QPushButton *>("pushButton_reset")->click();
    QCOMPARE(title, QStringLiteral("恢复出厂设置！"));
    QCOMPARE(text, QStringLiteral("是否恢复出厂设置？"));
    QVERIFY(cancelShown);
    QVERIFY(modal);
    // The exact message expected after OK; after Cancel nothing at all is sent.
    const SentMessage reset{QByteArray("\x35\x82\x08\xFF", 4), QByteArray("\xA5t6093\x03\x08\xFF\x07", 10)};
    QCOMPARE(sent(), answer == QDialog::Accepted ? QList<SentMessage>{reset} : QList<SentMessage>());
    QCOMPARE(AllData::saveImage(), model);
}

// The strip's connect download or a mode recall is under way: the reset is
// not asked for, so the device's answers to that command are not taken for
// the reset's.
void TestSystemControl::factoryResetWaitsForCommand()
{
    int asked = 0;
    ModalHooks::dialogHook = [&asked](QDialog *) {
        ++asked;
        return int(QDialog::Accepted);
    };
    // While a command is pending, the button neither opens the prompt nor sends.
    AllData::CommandPending = true;
    dialog->findChild<QPushButton *>("pushButton_reset")->click();
    QCOMPARE(asked, 0);
    QVERIFY(sent().isEmpty());

    // Once the command is over, the reset asks and sends as usual.
    AllData::CommandPending = false;
    dialog->findChild<QPushButton *>("pushButton_reset")->click();
    QCOMPARE(asked, 1);
    QCOMPARE(sent().size(), 1);
}

void TestSystemControl::retranslate()
{
    // withTranslation installs the English catalogue only around the call. The later retranslate()
    // without it brings the Chinese texts back, which shows that the translator does not stay
    // behind.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { dialog->retranslate(); }));

    QCOMPARE(dialog->windowTitle(), QStringLiteral("System Set"));
    // Each label's object name with the English text it must show.
    const QList<QPair<const char *, const char *>> labels = {
        {"label_8", "Mus Max Vol:"}, {"label_7", "Mic Max Vol:"}, {"label_6", "Eff Max Vol:"},
        {"label_5", "Mus Min Vol:"}, {"label_4", "Mic Min Vol:"}, {"label", "Eff Min Vol:"},
        {"label_2", "Volume Set"},   {"label_3", "Mute:"},        {"label_13", "Lock:"},
    };
    for (const auto &l : labels)
        QCOMPARE(dialog->findChild<QLabel *>(l.first)->text(), QString::fromLatin1(l.second));
    QCOMPARE(dialog->findChild<QPushButton *>("pushButton_reset")->text(),
             QStringLiteral("Restore Factory Setting"));

    // In Chinese the mute label loses the form's leading blanks.
    dialog->retranslate();
    QCOMPARE(dialog->findChild<QLabel *>("label_3")->text(), QStringLiteral("静音："));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("系统设置"));
}

void TestSystemControl::form()
{
    QCOMPARE(dialog->windowTitle(), QStringLiteral("系统设置"));
    // Minimum and maximum are equal, so the dialog has a fixed size of 556 by 290.
    QCOMPARE(dialog->minimumSize(), QSize(556, 290));
    QCOMPARE(dialog->maximumSize(), QSize(556, 290));
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog->findChild<QLabel *>("label_3")->text(), QStringLiteral("  静音："));
    for (int id = 0; id < 6; ++id) {
        QCOMPARE(dialog->slider(id)->objectName(), QStringLiteral("horizontalSlider_%1").arg(id + 1));
        QCOMPARE(dialog->lineEdit(id)->objectName(), QStringLiteral("lineEdit_%1").arg(id + 1));
        QCOMPARE(dialog->slider(id)->maximum(), 80);
        // Out of 0..80 a field never finishes.
        int pos = 0;
        QString tooLoud = QStringLiteral("81");
        QCOMPARE(dialog->lineEdit(id)->validator()->validate(tooLoud, pos), QValidator::Intermediate);
        // A group separator would read as 0.
        QString grouped = QStringLiteral("0,080");
        QCOMPARE(dialog->lineEdit(id)->validator()->validate(grouped, pos), QValidator::Invalid);
    }
    // Ids outside 0..5 give null rather than some other widget.
    QVERIFY(!dialog->slider(6) && !dialog->slider(-1) && !dialog->lineEdit(6));
    // The pixel sizes follow the screen's resolution.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(dialog->findChild<QLabel *>("label_2")->font().pixelSize(), int(dpi * 12 / 72));
    QCOMPARE(dialog->findChild<QLabel *>("label_8")->font().pixelSize(), int(dpi * 10 / 72));
    QCOMPARE(dialog->lineEdit(0)->font().pixelSize(), int(dpi * 9 / 72));
}

// These are the 10-point label sizes: 96 × 10 / 72 = 13.3 gives 13, 120 gives 16.7 truncated to
// 16, 144 gives exactly 20.
void TestSystemControl::switchesKeepTheirWidth_data()
{
    // The labels' pixel size on screens of 96, 120 and 144 dots per inch.
    QTest::addColumn<int>("pixels");
    QTest::newRow("96 dpi") << 13;
    QTest::newRow("120 dpi") << 16;
    QTest::newRow("144 dpi") << 20;
}

void TestSystemControl::switchesKeepTheirWidth()
{
    QFETCH(int, pixels);
    // The Chinese labels grow with the screen's resolution; the switches
    // beside them keep their full width, so "ON" and "OFF" stay readable,
    // and the labels keep room for their whole text.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixels);
    // Every label gets the larger font, so the layout has to make room for all of them at once.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        label->setFont(font);
    // Showing the dialog and waiting for exposure lets the layout assign real geometries before
    // they are measured.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QList<QPair<const char *, const char *>> rows = {{"label_13", "widget_lock"},
                                                           {"label_3", "widget_mute"}};
    for (const auto &row : rows) {
        auto *label = dialog->findChild<QLabel *>(row.first);
        auto *switchButton = dialog->findChild<SwitchButton *>(row.second);
        QCOMPARE(switchButton->width(), 60);
        QVERIFY2(label->width() >= label->sizeHint().width(), row.first);
        // The label must end strictly left of its switch, so the two never overlap.
        QVERIFY(label->geometry().right() < switchButton->geometry().left());
    }
}

PANEL_TEST_MAIN(TestSystemControl)
#include "tst_systemcontrol.moc"
