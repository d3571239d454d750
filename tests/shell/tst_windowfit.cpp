// What a new user sees first, at the screen scalings desktops offer: the
// program is started the way the entry function starts it, in a process of
// its own for each screen DPI (Qt reads the DPI once per process) and
// language, and its main window and system settings are looked over: all
// five channel tabs inside the tab bar with no scroll arrow, every visible
// label, push button and line edit wide enough for its text, and the music
// page's natural sign drawn as tall as the sharp sign.
//
// The test binary is also the started program: with kChildArgument first it
// runs the real start-up, looks the window over once it is painted, prints
// what it finds and ends.

#include "startup.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

constexpr char kChildArgument[] = "--look-over-window";

// ---- the started program's side ----------------------------------------

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                       w->objectName());
}

QStringList textLines(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    return text.split(QLatin1Char('\n'));
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : textLines(text))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room QLabel gives its text: the contents less margin and indent.
int labelRoom(const QLabel *label)
{
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = label->alignment();
    const bool indentedSideways = align & (Qt::AlignLeft | Qt::AlignRight);
    return label->contentsRect().width() - 2 * label->margin() - (indentedSideways ? indent : 0);
}

// The room the style gives a push button's label, less its icon.
int buttonRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// The width a line edit needs to show its whole text without scrolling it
// (the text and the cursor after it), and the width it has, as QLineEdit
// itself decides when it paints.
int lineEditNeed(const QLineEdit *edit)
{
    return edit->fontMetrics().horizontalAdvance(edit->displayText()) + 1;
}

int lineEditRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QMargins margins = edit->textMargins();
    const int horizontalMargin = 2; // QLineEdit's own, on each side
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width()
           - margins.left() - margins.right() - 2 * horizontalMargin;
}

// A field whose text has the colour of its background (the band table's
// placeholders for the columns a channel does not use).
bool drawnUnseen(const QLineEdit *edit)
{
    const QPalette::ColorGroup group = edit->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return edit->palette().color(group, QPalette::Text) == edit->palette().color(group, QPalette::Base);
}

// Notes every shown text that has less room than it needs; returns how
// many texts it looked at.
int lookOverTexts(const QWidget *top, const QString &where, QStringList *problems)
{
    int looked = 0;
    const auto note = [&](const QWidget *w, const QString &text, int need, int room) {
        ++looked;
        if (need > room)
            problems->append(QStringLiteral("%1: %2 \"%3\" needs %4 px and has %5")
                                 .arg(where, describe(w), QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                                 .arg(need)
                                 .arg(room));
    };
    for (const QLabel *label : top->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        note(label, label->text(), widestLine(label->fontMetrics(), label->text()), labelRoom(label));
    }
    for (const QPushButton *button : top->findChildren<QPushButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        note(button, button->text(), widestLine(button->fontMetrics(), button->text()), buttonRoom(button));
    }
    for (const QLineEdit *edit : top->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || edit->displayText().isEmpty() || drawnUnseen(edit))
            continue;
        note(edit, edit->displayText(), lineEditNeed(edit), lineEditRoom(edit));
    }
    return looked;
}

void lookOverTabs(const QWidget *window, QTabWidget *tabs, QStringList *problems)
{
    const QTabBar *bar = tabs->tabBar();
    const QRect barInWindow(bar->mapTo(window, QPoint(0, 0)), bar->size());
    if (!window->rect().contains(barInWindow))
        problems->append(QStringLiteral("the tab bar %1 leaves the window").arg(QVariant(barInWindow).toString()));
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>()) {
        if (arrow->isVisible())
            problems->append(QStringLiteral("the tab bar shows a scroll button"));
    }
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if (!bar->rect().contains(tab))
            problems->append(QStringLiteral("tab %1 \"%2\" at x %3..%4 is not wholly in the bar, 0..%5")
                                 .arg(i)
                                 .arg(bar->tabText(i))
                                 .arg(tab.left())
                                 .arg(tab.right())
                                 .arg(bar->width() - 1));
        if (i > 0 && tab.left() <= bar->tabRect(i - 1).right())
            problems->append(QStringLiteral("tab %1 overlaps tab %2").arg(i).arg(i - 1));
        const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        if (need > tab.width())
            problems->append(QStringLiteral("tab %1 \"%2\" needs %3 px and has %4")
                                 .arg(i)
                                 .arg(bar->tabText(i))
                                 .arg(need)
                                 .arg(tab.width()));
    }
}

// How many pixel rows of a button hold its text: pixels far darker than
// the button's own colours (dark text on blue or orange).
int inkHeight(QWidget *button)
{
    const QImage image = button->grab().toImage();
    const qreal ratio = image.devicePixelRatioF();
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 90) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return bottom < top ? 0 : qRound((bottom - top + 1) / ratio);
}

// Each channel tab in turn, then the system settings. Prints a line for
// every place looked at and every problem found there.
void lookOver(QWidget *window)
{
    QStringList problems;
    const auto seen = [](const QString &where, int texts) {
        std::printf("seen %s: %d\n", qPrintable(where), texts);
    };
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString where = QStringLiteral("tab %1").arg(i);
        lookOverTabs(window, tabs, &problems);
        seen(where, lookOverTexts(window, where, &problems));
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->inherits("SystemControl"))
            continue;
        top->show();
        QCoreApplication::processEvents();
        seen(QStringLiteral("system settings"), lookOverTexts(top, QStringLiteral("system settings"), &problems));
        top->hide();
    }
    // The key buttons' signs, as tall as they are drawn.
    for (const char *name : {"pushButton_Normal_Tone", "pushButton_Raising_Tone"}) {
        if (auto *button = window->findChild<QPushButton *>(QLatin1String(name)))
            std::printf("ink %s: %d\n", name, inkHeight(button));
    }
    problems.removeDuplicates();
    for (const QString &problem : problems)
        std::printf("problem %s\n", qPrintable(problem));
}

// Looks the main window over after its first paint, prints the screen's
// scale and what it found, and ends the event loop.
class WindowWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done && event->type() == QEvent::Paint && watched->inherits("MainWindow")) {
            done = true;
            auto *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, window, [window] {
                std::printf("ratio %.4f\n", window->devicePixelRatioF());
                lookOver(window);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool done = false;
};

std::unique_ptr<WindowWatch> watch;

void watchWindow()
{
    watch = std::make_unique<WindowWatch>();
    qApp->installEventFilter(watch.get());
}

int runStartedProgram(int argc, char **argv)
{
    TestEnvironment::prepare();
    qAddPreRoutine(watchWindow);
    return Startup::run(argc, argv);
}

} // namespace

// ---- the test's side ---------------------------------------------------

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void firstLook_data();
    void firstLook();
};

void TestWindowFit::firstLook_data()
{
    QTest::addColumn<int>("setDpi"); // QT_FONT_DPI; 0: none
    QTest::addColumn<int>("screenDpi"); // the DPI the screen then has
    QTest::addColumn<int>("language");
    for (const int dpi : {96, 120, 144}) {
        QTest::addRow("%d dpi, Chinese", dpi) << dpi << dpi << 0;
        QTest::addRow("%d dpi, English", dpi) << dpi << dpi << 1;
    }
    // With no DPI set, Qt takes the DPI from the screen's physical size, which
    // gives a fractional factor: the offscreen screen is 100 dpi.
    QTest::newRow("no DPI set, Chinese") << 0 << 100 << 0;
    QTest::newRow("no DPI set, English") << 0 << 100 << 1;
}

void TestWindowFit::firstLook()
{
    QFETCH(int, setDpi);
    QFETCH(int, screenDpi);
    QFETCH(int, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
    QFile settings(dir.filePath(QStringLiteral("translations/user.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[config]\nlanguage=%1\n").arg(language).toUtf8());
    settings.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_FONT_DPI"));
    if (setDpi > 0)
        env.insert(QStringLiteral("QT_FONT_DPI"), QString::number(setDpi));
    env.insert(QStringLiteral("TMPDIR"), dir.path()); // its own single-instance socket
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArgument)});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QStringList problems;
    QStringList seen;
    QMap<QString, int> ink;
    qreal ratio = 0;
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("ratio ")))
            ratio = line.mid(6).toDouble();
        else if (line.startsWith(QLatin1String("problem ")))
            problems.append(line.mid(8));
        else if (line.startsWith(QLatin1String("seen ")) && line.section(QLatin1String(": "), 1).toInt() > 0)
            seen.append(line.mid(5).section(QLatin1String(": "), 0, 0));
        else if (line.startsWith(QLatin1String("ink ")))
            ink.insert(line.mid(4).section(QLatin1String(": "), 0, 0), line.section(QLatin1String(": "), 1).toInt());
    }
    // The whole window scales with the screen, by the factor it asks for.
    QCOMPARE(qRound(ratio * 96), screenDpi);
    // Every page was looked at, and had texts to look at.
    QCOMPARE(seen, QStringList({QStringLiteral("tab 0"), QStringLiteral("tab 1"), QStringLiteral("tab 2"),
                                QStringLiteral("tab 3"), QStringLiteral("tab 4"),
                                QStringLiteral("system settings")}));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The natural sign is drawn whole, at least as tall as the sharp sign.
    const int sharp = ink.value(QStringLiteral("pushButton_Raising_Tone"));
    QVERIFY(sharp > 0);
    QVERIFY2(ink.value(QStringLiteral("pushButton_Normal_Tone")) >= sharp,
             qPrintable(QStringLiteral("the natural sign is %1 px tall, the sharp button's text %2 px")
                            .arg(ink.value(QStringLiteral("pushButton_Normal_Tone")))
                            .arg(sharp)));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
        return runStartedProgram(argc, argv);
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    PANEL_TEST_RUN(TestWindowFit)
}

#include "tst_windowfit.moc"
