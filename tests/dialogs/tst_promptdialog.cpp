// The prompt dialog: what each kind shows, how a refill changes an open
// instance's buttons and icon, its translated buttons, its font size, its
// room for a long text, and running it through the modal seam and answering
// it from the keyboard.

#include "fontsize.h"
#include "layercolour.h"
#include "modalhooks.h"
#include "promptdialog.h"
#include "resourcebundle.h"
#include "testmain.h"
#include "translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TestPromptDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void constructedErrorPrompt();
    void constructedDonePromptHasNoIconAndBothButtons();
    void refill_data();
    void refill();
    void questionThenErrorHidesCancel();
    void unknownKindKeepsButtonsAndIcon();
    void retranslateUsesInstalledTranslation();
    void fontFollowsScreenResolution_data();
    void fontFollowsScreenResolution();
    void execThroughSeam();
    void execAnswersWithItsButtons_data();
    void execAnswersWithItsButtons();
    void keysAnswerThePrompt_data();
    void keysAnswerThePrompt();
    void layerIsTranslucent();
    void growsToShowItsText_data();
    void growsToShowItsText();

private:
    static QPushButton *ok(PromptDialog &d)
    {
        return d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    }
    static QPushButton *cancel(PromptDialog &d)
    {
        return d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel);
    }
    static QString icon(PromptDialog &d)
    {
        return d.findChild<QPushButton *>("pushButton")->styleSheet();
    }
    static QLabel *label(PromptDialog &d) { return d.findChild<QLabel *>("label"); }
};

static const QString ErrorIcon = "border-image: url(:/Image/img/error1.png);";
static const QString DoneIcon = "border-image: url(:/Image/img/devices1.png);";

void TestPromptDialog::initTestCase()
{
    initResourceBundle();
}

void TestPromptDialog::cleanup()
{
    ModalHooks::reset();
}

void TestPromptDialog::constructedErrorPrompt()
{
    QWidget owner;
    PromptDialog d(QString::fromUtf8("错误提示"), QString::fromUtf8("错误文本"), PromptError, &owner);
    QCOMPARE(d.parent(), &owner);
    QCOMPARE(d.windowTitle(), QString::fromUtf8("错误提示"));
    QCOMPARE(label(d)->text(), QString::fromUtf8("错误文本"));
    QVERIFY(label(d)->wordWrap());
    QCOMPARE(label(d)->styleSheet(), QString("color: rgb(2, 124, 255)"));
    QCOMPARE(icon(d), ErrorIcon);
    QCOMPARE(d.size(), QSize(404, 123));
    QCOMPARE(d.windowFlags() & (Qt::WindowType_Mask | Qt::WindowCloseButtonHint
                                | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint),
             Qt::Dialog | Qt::WindowCloseButtonHint);
    // Both buttons stay until the first refill.
    QVERIFY(!cancel(d)->isHidden());
    QVERIFY(!ok(d)->isHidden());
}

void TestPromptDialog::constructedDonePromptHasNoIconAndBothButtons()
{
    PromptDialog d("t", "x", PromptDone, nullptr);
    QCOMPARE(icon(d), QString());
    QVERIFY(!cancel(d)->isHidden());
    QVERIFY(!ok(d)->isHidden());
}

void TestPromptDialog::refill_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("cancelShown");
    QTest::addColumn<QString>("iconSheet");
    QTest::newRow("error") << int(PromptError) << false << ErrorIcon;
    QTest::newRow("done") << int(PromptDone) << false << DoneIcon;
    QTest::newRow("question") << int(PromptQuestion) << true << ErrorIcon;
}

void TestPromptDialog::refill()
{
    QFETCH(int, kind);
    QFETCH(bool, cancelShown);
    QFETCH(QString, iconSheet);
    PromptDialog d("old", "old text", PromptDone, nullptr);
    d.setPromptText("new", "new text", kind);
    QCOMPARE(d.windowTitle(), QString("new"));
    QCOMPARE(label(d)->text(), QString("new text"));
    QCOMPARE(!cancel(d)->isHidden(), cancelShown);
    QCOMPARE(ok(d)->text(), QString::fromUtf8("确定"));
    if (cancelShown)
        QCOMPARE(cancel(d)->text(), QString::fromUtf8("取消"));
    QCOMPARE(icon(d), iconSheet);
}

void TestPromptDialog::questionThenErrorHidesCancel()
{
    PromptDialog d("t", "x", PromptError, nullptr);
    d.setPromptText("q", "sure?", PromptQuestion);
    QVERIFY(!cancel(d)->isHidden());
    d.setPromptText("e", "failed", PromptError);
    QVERIFY(cancel(d)->isHidden());
}

void TestPromptDialog::unknownKindKeepsButtonsAndIcon()
{
    PromptDialog d("t", "x", PromptError, nullptr);
    d.setPromptText("q", "sure?", PromptQuestion);
    d.setPromptText("later", "later text", 5);
    QCOMPARE(d.windowTitle(), QString("later"));
    QCOMPARE(label(d)->text(), QString("later text"));
    QVERIFY(!cancel(d)->isHidden());
    QCOMPARE(icon(d), ErrorIcon);

    d.setPromptText("done", "ok", PromptDone);
    d.setPromptText("later", "later text", -1);
    QVERIFY(cancel(d)->isHidden());
    QCOMPARE(icon(d), DoneIcon);
}

void TestPromptDialog::retranslateUsesInstalledTranslation()
{
    PromptDialog d("t", "x", PromptQuestion, nullptr);
    QVERIFY(withTranslation(QStringLiteral(":/language/en.qm"), [&] { d.retranslate(); }));
    QCOMPARE(cancel(d)->text(), QString("cancel"));
    QCOMPARE(ok(d)->text(), QString("OK"));
}

void TestPromptDialog::fontFollowsScreenResolution_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("96 dpi, 11 pt") << qreal(96) << 11 << 14;
    QTest::newRow("120 dpi, 11 pt") << qreal(120) << 11 << 18;
    QTest::newRow("96 dpi, 12 pt") << qreal(96) << 12 << 16;
    QTest::newRow("96 dpi, 10 pt") << qreal(96) << 10 << 13;
    QTest::newRow("96 dpi, 9 pt") << qreal(96) << 9 << 12;
    QTest::newRow("72 dpi, 11 pt") << qreal(72) << 11 << 11;
}

void TestPromptDialog::fontFollowsScreenResolution()
{
    QFETCH(qreal, dpi);
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(pixelSizeForPoints(dpi, points), pixels);

    // The dialog uses the primary screen's resolution, not its own size.
    PromptDialog d("t", "x", PromptError, nullptr);
    const qreal screenDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(label(d)->font().pixelSize(), pixelSizeForPoints(screenDpi, 11));
    QCOMPARE(label(d)->font().family(), QString("Microsoft YaHei"));
}

void TestPromptDialog::execThroughSeam()
{
    // Showing a prompt refills it, makes it modal and runs it through the
    // seam, whose answer it returns.
    PromptDialog d("t", "x", PromptError, nullptr);
    QDialog *seen = nullptr;
    bool modal = false;
    QString text;
    bool cancelShown = false;
    ModalHooks::dialogHook = [&](QDialog *dialog) {
        seen = dialog;
        modal = dialog->isModal();
        text = label(d)->text();
        cancelShown = !cancel(d)->isHidden();
        return int(QDialog::Rejected);
    };
    QCOMPARE(d.showPrompt("q", "sure?", PromptQuestion), int(QDialog::Rejected));
    QCOMPARE(seen, &d);
    QVERIFY(modal);
    QCOMPARE(text, QString("sure?"));
    QCOMPARE(d.windowTitle(), QString("q"));
    QVERIFY(cancelShown);
    ModalHooks::dialogHook = [](QDialog *) { return int(QDialog::Accepted); };
    QCOMPARE(d.showPrompt("e", "failed", PromptError), int(QDialog::Accepted));
    QVERIFY(cancel(d)->isHidden());
}

void TestPromptDialog::execAnswersWithItsButtons_data()
{
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << true << int(QDialog::Accepted);
    QTest::newRow("Cancel") << false << int(QDialog::Rejected);
}

void TestPromptDialog::execAnswersWithItsButtons()
{
    QFETCH(bool, pressOk);
    QFETCH(int, result);
    // No hook: the real modal loop runs and the form's buttons end it.
    PromptDialog d("t", "x", PromptError, nullptr);
    QTimer::singleShot(50, &d, [&] { (pressOk ? ok(d) : cancel(d))->click(); });
    QCOMPARE(d.showPrompt("q", "sure?", PromptQuestion), result);
}

void TestPromptDialog::keysAnswerThePrompt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Tab moves between the buttons only, so Return or Space always answers
    // with the button that has the focus; the icon is a picture.
    QTest::newRow("error, Return") << int(PromptError) << 0 << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("error, Tab, Return") << int(PromptError) << 1 << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("done, Tab, Tab, Space") << int(PromptDone) << 2 << int(Qt::Key_Space) << int(QDialog::Accepted);
    QTest::newRow("question, Return") << int(PromptQuestion) << 0 << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("question, Tab, Return") << int(PromptQuestion) << 1 << int(Qt::Key_Return) << int(QDialog::Rejected);
    QTest::newRow("question, Tab, Tab, Return") << int(PromptQuestion) << 2 << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("question, Tab x3, Space") << int(PromptQuestion) << 3 << int(Qt::Key_Space) << int(QDialog::Rejected);
    QTest::newRow("question, Escape") << int(PromptQuestion) << 0 << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestPromptDialog::keysAnswerThePrompt()
{
    QFETCH(int, kind);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, result);
    PromptDialog d("t", "x", PromptError, nullptr);
    const int unanswered = 99;
    QTimer::singleShot(50, &d, [&] {
        if (!QTest::qWaitForWindowActive(&d)) {
            d.done(unanswered);
            return;
        }
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // A key that answered nothing leaves the prompt open: end it here.
        if (d.isVisible())
            d.done(unanswered);
    });
    QCOMPARE(d.showPrompt("q", "sure?", kind), result);
}

void TestPromptDialog::layerIsTranslucent()
{
    // Left of the grey panel only the blue-grey layer covers the dialog; the
    // test main fails the test if Qt could not read the layer's colour.
    PromptDialog d("t", "x", PromptDone, nullptr);
    QString why;
    QVERIFY2(showsTranslucentLayer(&d, QPoint(3, 60), &why), qPrintable(why));
}

PANEL_TEST_MAIN(TestPromptDialog)
#include "tst_promptdialog.moc"

void TestPromptDialog::growsToShowItsText_data()
{
    // Pixel sizes of the text's font (11 pt) on screens of 96, 120 and 144
    // dots per inch, and prompts the program shows.
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");
    const QString connectFailed = QString::fromUtf8(
        "连接设备失败！请检查数据连接线是否接好，以及软件版本是否与设备配套！");
    const QString resetQuestion("Are you sure to restor you device to its factory settings ?");
    for (int pixels : {14, 18, 22}) {
        const QByteArray at = ", " + QByteArray::number(pixels) + " px";
        QTest::newRow("short" + at) << pixels << QString::fromUtf8("错误文本");
        QTest::newRow("connect failed" + at) << pixels << connectFailed;
        QTest::newRow("reset question" + at) << pixels << resetQuestion;
    }
}

void TestPromptDialog::growsToShowItsText()
{
    QFETCH(int, pixels);
    QFETCH(QString, text);

    PromptDialog d("t", "x", PromptQuestion, nullptr);
    QFont font = label(d)->font();
    font.setPixelSize(pixels);
    label(d)->setFont(font);
    // A long text first: the dialog that grew for it must shrink back for a
    // text that fits the form.
    d.setPromptText("t", text + text + text, PromptQuestion);
    d.setPromptText("t", text, PromptQuestion);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    // The whole text shows, in the form's text area made as tall as it needs.
    QLabel *l = label(d);
    const int needed = l->heightForWidth(291);
    const int lack = qMax(0, needed - 41);
    QCOMPARE(l->geometry(), QRect(100, 25, 291, 41 + lack));
    // The buttons, the two backgrounds and the dialog move or grow with it,
    // so the form's distances stay, and the icon stays where it was.
    QCOMPARE(d.findChild<QDialogButtonBox *>("buttonBox")->geometry(), QRect(230, 75 + lack, 131, 31));
    QCOMPARE(d.findChild<QWidget *>("verticalWidget")->geometry(), QRect(6, 6, 389, 109 + lack));
    QCOMPARE(d.findChild<QWidget *>("verticalWidget1")->geometry(), QRect(0, 0, 401, 121 + lack));
    QCOMPARE(d.findChild<QPushButton *>("pushButton")->geometry(), QRect(40, 25, 41, 41));
    QCOMPARE(d.size(), QSize(404, 123 + lack));
    if (pixels == 14)
        QCOMPARE(lack, 0); // what the form was made for
}
