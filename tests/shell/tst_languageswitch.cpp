// A language change at run time must leave the window as a start in that
// language shows it: every text of every widget of the main window and of
// the system-settings dialog is compared between a fresh start in a
// language, a start in the other language switched to it, and a start in it
// switched away and back; before any connection and after a download of a
// device whose state is far from the defaults.

#include "alldata.h"
#include "communicationthread.h"
#include "deviceimage.h"
#include "devicewindow.h"
#include "maincontrol.h"
#include "promptdialog.h"
#include "startup.h"
#include "switchbutton.h"
#include "systemcontrol.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// Block 5 of a device far from the defaults, in one of two states: mode 3,
// mute, panel lock and the exciter on, the music input on the second button,
// every equaliser graphic and the music key three steps sharp; or mode 7,
// those switches off, the eighth input, every equaliser parametric and the
// key three steps flat.
QByteArray unusualBlock5(bool first)
{
    QByteArray b(32, '\0');
    b[0] = '\x10';
    b[1] = '\x05';
    const int mode = first ? 3 : 7;
    const int on = first ? 1 : 0;
    const int values[] = {33, 70, 20, 44, 75, 10, 55, 65, 30, mode, 0, 0, 0, 1, 0, 0, on, 3,
                          first ? 2 : 8, on, first ? 0 : 127, first ? 8 : 2, on};
    for (int i = 0; i < int(sizeof(values) / sizeof(values[0])); ++i)
        b[2 + i] = static_cast<char>(values[i]);
    return b;
}

QString pathOf(const QWidget *w, const QWidget *root)
{
    QStringList parts;
    for (const QObject *o = w; o && o != root->parentWidget(); o = o->parent()) {
        QString part = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty()) {
            part += '#' + o->objectName();
        } else if (o->parent()) {
            int index = 0;
            for (const QObject *sibling : o->parent()->children()) {
                if (sibling == o)
                    break;
                if (sibling->metaObject() == o->metaObject() && sibling->objectName().isEmpty())
                    ++index;
            }
            part += QString("[%1]").arg(index);
        }
        parts.prepend(part);
    }
    return parts.join('/');
}

// Every text that the user can read on root and below, by widget path.
// A switch draws its texts itself: its picture stands for them. A prompt is
// left out: it is filled anew, title, text and buttons, before each showing.
QMap<QString, QString> textsOf(QWidget *root)
{
    QMap<QString, QString> texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        bool inPrompt = false;
        for (QWidget *up = w; up && up != root; up = up->parentWidget())
            inPrompt = inPrompt || qobject_cast<PromptDialog *>(up);
        if (inPrompt)
            continue;
        const QString path = pathOf(w, root);
        auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                texts.insert(path + ' ' + what, text);
        };
        if (w->isWindow())
            add("windowTitle", w->windowTitle());
        add("toolTip", w->toolTip());
        add("statusTip", w->statusTip());
        add("whatsThis", w->whatsThis());
        if (auto *label = qobject_cast<QLabel *>(w))
            add("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add("text", button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add("text", edit->text());
            add("placeholder", edit->placeholderText());
        }
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add("title", group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(qPrintable(QString("tab%1").arg(i)), tabs->tabText(i));
                add(qPrintable(QString("tabToolTip%1").arg(i)), tabs->tabToolTip(i));
            }
        }
        if (qobject_cast<SwitchButton *>(w)) {
            const QImage picture = w->grab().toImage();
            add("picture", QCryptographicHash::hash(
                               QByteArray(reinterpret_cast<const char *>(picture.constBits()),
                                          int(picture.sizeInBytes())),
                               QCryptographicHash::Md5)
                               .toHex());
        }
    }
    return texts;
}

QStringList differences(const QMap<QString, QString> &fresh, const QMap<QString, QString> &switched)
{
    QStringList lines;
    QStringList keys = fresh.keys() + switched.keys();
    keys.removeDuplicates();
    keys.sort();
    for (const QString &key : keys) {
        if (fresh.value(key) != switched.value(key))
            lines << QString("%1: fresh \"%2\", switched \"%3\"")
                         .arg(key, fresh.value(key), switched.value(key));
    }
    return lines;
}

} // namespace

class LanguageSwitchTest : public QObject, private DeviceWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void switchMatchesFreshStart_data();
    void switchMatchesFreshStart();

private:
    void start(int language, int state);
    void switchLanguage();
    QMap<QString, QString> windowTexts();
    void waitForSwitches();
    void closeAll();

    QTemporaryDir workDir;
    QString startDir;
};

void LanguageSwitchTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Language changes write the settings file beside the program.
    QVERIFY(workDir.isValid());
    startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));
    QVERIFY(startDevice());
}

void LanguageSwitchTest::cleanup()
{
    closeAll();
}

void LanguageSwitchTest::cleanupTestCase()
{
    stopDevice();
    QDir::setCurrent(startDir);
}

// A window started in language as the program starts one: the window
// first, then the translator. State 0 stays unconnected; states 1 and 2
// connect and download a device in one of the two unusual states, the
// first with the echo + reverb programme, the second with echo + echo.
void LanguageSwitchTest::start(int language, int state)
{
    const bool first = state == 1;
    QVERIFY(openWindow(withinControls(distinctImage(first ? EchoPlusRev : EchoPlusEcho, state)),
                       unusualBlock5(first), [this, language] {
                           AllData::Language = language;
                           window->setTranslator(Startup::installTranslator(qApp, language));
                       }));
    QCoreApplication::processEvents();
    if (state == 0)
        return;
    pressConnect();
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() && !AllData::CommandPending, 10000);
    QCOMPARE(AllData::CurrentMode, first ? 3 : 7);
    QCOMPARE(AllData::MusicKey, first ? 8 : 2);
    QCOMPARE(AllData::EffectMode, int(first ? EchoPlusRev : EchoPlusEcho));
}

// As the control strip's language button does it.
void LanguageSwitchTest::switchLanguage()
{
    auto *strip = window->findChild<MainControl *>();
    QVERIFY(QMetaObject::invokeMethod(strip, "on_pushButton_ChEn_clicked"));
    QCoreApplication::processEvents();
}

QMap<QString, QString> LanguageSwitchTest::windowTexts()
{
    QMap<QString, QString> texts = textsOf(window);
    // The strip's settings dialog has no parent: it is a window of its own.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!qobject_cast<SystemControl *>(top))
            continue;
        const QMap<QString, QString> dialogTexts = textsOf(top);
        for (auto it = dialogTexts.cbegin(); it != dialogTexts.cend(); ++it)
            texts.insert("settings/" + it.key(), it.value());
    }
    return texts;
}

// Every switch comes to rest before its picture is taken.
void LanguageSwitchTest::waitForSwitches()
{
    for (SwitchButton *s : window->findChildren<SwitchButton *>()) {
        for (QTimer *timer : s->findChildren<QTimer *>())
            QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
    }
}

void LanguageSwitchTest::closeAll()
{
    if (!window)
        return;
    QTranslator *translator = window->currentTranslator();
    closeWindow();
    if (translator) {
        QApplication::removeTranslator(translator);
        delete translator;
    }
}

void LanguageSwitchTest::switchMatchesFreshStart_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("musicTab");
    for (int state = 0; state < 3; ++state) {
        const char *const states[] = {"not connected", "echo + reverb, sharp, switches on",
                                      "echo + echo, flat, switches off"};
        QTest::addRow("Chinese, %s", states[state]) << 0 << state << QString::fromUtf8("音乐");
        QTest::addRow("English, %s", states[state]) << 1 << state << QString("Music");
    }
}

void LanguageSwitchTest::switchMatchesFreshStart()
{
    QFETCH(int, language);
    QFETCH(int, state);
    QFETCH(QString, musicTab);

    start(language, state);
    if (QTest::currentTestFailed())
        return;
    waitForSwitches();
    const QMap<QString, QString> fresh = windowTexts();
    const QStringList tabKeys = fresh.keys().filter(QRegularExpression("/QTabWidget#tabWidget tab0$"));
    QCOMPARE(tabKeys.size(), 1);
    QCOMPARE(fresh.value(tabKeys.first()), musicTab);
    QVERIFY(fresh.keys().filter(QRegularExpression("^settings/")).size() > 10);
    closeAll();

    start(1 - language, state);
    if (QTest::currentTestFailed())
        return;
    switchLanguage();
    QCOMPARE(AllData::Language, language);
    waitForSwitches();
    const QStringList switchedIn = differences(fresh, windowTexts());
    closeAll();

    start(language, state);
    if (QTest::currentTestFailed())
        return;
    switchLanguage();
    switchLanguage();
    QCOMPARE(AllData::Language, language);
    waitForSwitches();
    const QStringList roundTrip = differences(fresh, windowTexts());

    QVERIFY2(switchedIn.isEmpty(), qPrintable("switched in:\n" + switchedIn.join('\n')));
    QVERIFY2(roundTrip.isEmpty(), qPrintable("there and back:\n" + roundTrip.join('\n')));
}

PANEL_TEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
