// The dialogs that exist without taking part: the save-slot dialog, the two
// equaliser placeholders and the test form.

#include "alldata.h"
#include "layercolour.h"
#include "mainwindow.h"
#include "microphoneeqdialog.h"
#include "musiceqdialog.h"
#include "resourcebundle.h"
#include "savetodevicesdialog.h"
#include "testform.h"
#include "testmain.h"
#include "translation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Qt Test calls initTestCase once, then init before every test function and before every data row
// of a data-driven one, so each row starts from the same reset environment.
class TestInactiveDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveSlotStoresTheTypedPosition_data();
    void saveSlotStoresTheTypedPosition();
    void saveSlotButtons_data();
    void saveSlotButtons();
    void saveSlotForm();
    void equaliserDialogsCloseOnTheirKeyOnly_data();
    void equaliserDialogsCloseOnTheirKeyOnly();
    void equaliserDialogForms();
    void equaliserDialogsBelongToTheMainWindow();
    void testForm();
};

void TestInactiveDialogs::initTestCase()
{
    // Runs once, before any dialog is built, because the forms, the translucent-layer check and
    // the ":/language" translation files below all rely on resources from the bundle.
    initResourceBundle();
}

void TestInactiveDialogs::init()
{
    // Runs before every row as well, so model state that one row changes cannot carry into the
    // next.
    TestEnvironment::reset();
}

// Each row pairs the typed text with the int the dialog must store. "010" must give 10, so the
// text is read as decimal, not octal. Text with no number and empty text both store 0.
void TestInactiveDialogs::saveSlotStoresTheTypedPosition_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("leading zero stays decimal") << "010" << 10;
    QTest::newRow("no number") << "five" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestInactiveDialogs::saveSlotStoresTheTypedPosition()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // Starts at -1 so that rows expecting 0 show the dialog really wrote the slot rather than
    // leaving it alone.
    int slot = -1;
    // Declared before the dialog, so the dialog is destroyed first and the owner never deletes a
    // stack object it still holds as a child.
    QWidget owner;
    SaveToDevicesDialog dialog(&slot, &owner);
    // Looked up by object name; if the form's field were renamed this would be null and the next
    // line would crash.
    auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    // The value is checked straight after the key click, so storing it must happen while the
    // Return key event is handled.
    QCOMPARE(slot, stored);
}

// The enums are kept as int in the data table and cast back in the test, so one column type fits
// both buttons.
void TestInactiveDialogs::saveSlotButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TestInactiveDialogs::saveSlotButtons()
{
    QFETCH(int, button);
    QFETCH(int, result);
    int slot = 0;
    // With no parent, the dialog is shown as a top-level window.
    SaveToDevicesDialog dialog(&slot, nullptr);
    // Counting finished emissions shows that each button ends the dialog exactly once.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.findChild<QDialogButtonBox *>("buttonBox")
        ->button(QDialogButtonBox::StandardButton(button))
        ->click();
    QCOMPARE(finished.size(), 1);
    // OK must finish with Accepted and Cancel with Rejected, and either one leaves the dialog
    // hidden.
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

void TestInactiveDialogs::saveSlotForm()
{
    int slot = 0;
    QWidget owner;
    SaveToDevicesDialog dialog(&slot, &owner);
    QCOMPARE(dialog.parent(), &owner);
    QCOMPARE(dialog.objectName(), QStringLiteral("SaveToDevicesDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // The title bar keeps a close button but has no context-help button.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("请输入你要保存的位置 1--8"));
    QVERIFY(dialog.findChild<QLineEdit *>("lineEdit")->text().isEmpty());
    // Left of the grey panel only the blue-grey layer covers the dialog.
    QString why;
    // The helper fills why with a reason when the check fails, and QVERIFY2 prints it.
    QVERIFY2(showsTranslucentLayer(&dialog, QPoint(3, 75), &why), qPrintable(why));

    // Its text is translated in its own context.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { dialog.retranslate(); }));
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(),
             QStringLiteral("Please enter the location you want to save 1-8"));
}

// Each row picks a dialog (true for music), a key with modifiers, and whether that key hides the
// dialog. Music closes on Ctrl+M even with Shift added; microphone closes on Ctrl+H. A bare
// letter, Escape, or the other dialog's shortcut leaves each one open.
void TestInactiveDialogs::equaliserDialogsCloseOnTheirKeyOnly_data()
{
    QTest::addColumn<bool>("music");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("music Ctrl+M") << true << int(Qt::Key_M) << int(Qt::ControlModifier) << true;
    QTest::newRow("music Ctrl+Shift+M") << true << int(Qt::Key_M) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("music M") << true << int(Qt::Key_M) << int(Qt::NoModifier) << false;
    QTest::newRow("music Escape") << true << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("music Ctrl+H") << true << int(Qt::Key_H) << int(Qt::ControlModifier) << false;
    QTest::newRow("microphone Ctrl+H") << false << int(Qt::Key_H) << int(Qt::ControlModifier) << true;
    QTest::newRow("microphone H") << false << int(Qt::Key_H) << int(Qt::NoModifier) << false;
    QTest::newRow("microphone Escape") << false << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("microphone Ctrl+M") << false << int(Qt::Key_M) << int(Qt::ControlModifier) << false;
}

void TestInactiveDialogs::equaliserDialogsCloseOnTheirKeyOnly()
{
    QFETCH(bool, music);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    // Held through the QDialog base so that one body covers both types; the unique_ptr deletes the
    // dialog at the end of each row.
    std::unique_ptr<QDialog> dialog;
    if (music)
        dialog = std::make_unique<MusicEQDialog>(nullptr);
    else
        dialog = std::make_unique<MicrophoneEQDialog>(nullptr);
    dialog->show();
    // Waiting for the window to be exposed makes sure the key reaches a window on screen;
    // otherwise a row expecting no close could pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::keyClick(dialog.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Whether the dialog closed is judged by visibility alone.
    QCOMPARE(dialog->isVisible(), !closes);
}

// Both dialogs share one owner. They differ only in title and button text, and neither is shown
// just by being built.
void TestInactiveDialogs::equaliserDialogForms()
{
    QWidget owner;
    MusicEQDialog music(&owner);
    MicrophoneEQDialog microphone(&owner);
    QCOMPARE(music.parent(), &owner);
    QCOMPARE(music.windowTitle(), QStringLiteral("Music EQ"));
    QCOMPARE(microphone.windowTitle(), QStringLiteral("Microphone EQ"));
    QCOMPARE(music.findChild<QPushButton *>("pushButton")->text(), QStringLiteral("PushButton"));
    QCOMPARE(microphone.findChild<QPushButton *>("pushButton")->text(), QStringLiteral("Microphone"));
    QVERIFY(music.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(microphone.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(music.isHidden());
    QVERIFY(microphone.isHidden());
}

// The whole main window is built and shown. It must hold exactly one dialog of each equaliser type
// as a direct child, and both must stay hidden.
void TestInactiveDialogs::equaliserDialogsBelongToTheMainWindow()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto music = window.findChildren<MusicEQDialog *>();
    const auto microphone = window.findChildren<MicrophoneEQDialog *>();
    QCOMPARE(music.size(), 1);
    QCOMPARE(microphone.size(), 1);
    QCOMPARE(music.at(0)->parent(), &window);
    QCOMPARE(microphone.at(0)->parent(), &window);
    QVERIFY(!music.at(0)->isVisible());
    QVERIFY(!microphone.at(0)->isVisible());
}

void TestInactiveDialogs::testForm()
{
    // Form texts are translated in the form's context when it is set up.
    std::unique_ptr<TestForm> built;
    // The form is built inside withTranslation because its texts are set while it is constructed;
    // building it afterwards would leave the source texts.
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"),
                            [&] { built = std::make_unique<TestForm>(nullptr); }));
    // On failure QVERIFY returns from the test, so this dereference only runs once withTranslation
    // has reported success.
    TestForm &form = *built;

    QCOMPARE(form.objectName(), QStringLiteral("TestForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(form.findChild<QLabel *>("label_4")->text(), QStringLiteral("MUS-Input:"));
    QCOMPARE(form.findChild<QLabel *>("label")->text(), QStringLiteral("MUS-Mode:"));
    // Each entry pairs an object name with the text that button must show; pushButton_7 is
    // expected to have no text.
    const QList<QPair<const char *, const char *>> buttons = {
        {"pushButton_5", "AUTO"},    {"pushButton", "BGM"},       {"pushButton_6", "AUX"},
        {"pushButton_7", ""},        {"pushButton_10", "Music1"}, {"pushButton_9", "Music2"},
        {"pushButton_8", "Music3"},  {"pushButton_4", "Music4"},  {"pushButton_2", "Music5"},
        {"pushButton_3", "Music6"},  {"pushButton_12", "Music7"}, {"pushButton_11", "Music8"},
    };
    for (const auto &b : buttons) {
        auto *button = form.findChild<QPushButton *>(b.first);
        // Passing the name makes a missing button report which one it was, instead of crashing on
        // a null pointer.
        QVERIFY2(button, b.first);
        // fromLatin1 is enough here because every expected text is ASCII.
        QCOMPARE(button->text(), QString::fromLatin1(b.second));
        QCOMPARE(button->font().family(), QStringLiteral("微软雅黑"));
    }
    // Comparing the counts makes the list exhaustive, so any extra push button in the form fails
    // the test.
    QCOMPARE(form.findChildren<QPushButton *>().size(), buttons.size());
}

PANEL_TEST_MAIN(TestInactiveDialogs)
#include "tst_inactivedialogs.moc"
