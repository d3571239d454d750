// Start-up: the single-instance guard, tried with the built program as a
// second process, and the language the program starts in.
//
// This test process is itself a QSingleApplication, in a temporary folder
// of its own (TMPDIR), so it is the running instance that later starts of
// the program find.

#include "qsingleapplication.h"
#include "resourcebundle.h"
#include "startup.h"
#include "testenvironment.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPixmap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestStartup : public QObject
{
    Q_OBJECT

public:
    explicit TestStartup(QSingleApplication *app)
        : app(app)
    {
    }

private slots:
    void initTestCase();
    void firstInstanceListens();
    void secondStartEndsAndActivatesFirst_data();
    void secondStartEndsAndActivatesFirst();
    void secondStartSendsLastArgument_data();
    void secondStartSendsLastArgument();
    void staleSocketIsRecovered();
    void storedLanguage_data();
    void storedLanguage();
    void picturesAreDecodedOnce();
    void uiFontHasItsStandIn_data();
    void uiFontHasItsStandIn();

private:
    // Runs the program with its own TMPDIR and working directory.
    static void setUp(QProcess &program, const QString &tmpDir, const QString &workDir,
                      const QStringList &args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", tmpDir);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(workDir);
        program.setProgram(QStringLiteral(PANEL_PROGRAM));
        program.setArguments(args);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    QSingleApplication *app;
    QString ownTmp;
};

void TestStartup::initTestCase()
{
    initResourceBundle();
    ownTmp = QDir::tempPath();
    QVERIFY(QFile::exists(QStringLiteral(PANEL_PROGRAM)));
}

void TestStartup::firstInstanceListens()
{
    QVERIFY(!app->isRunning());
    QCOMPARE(QSingleApplication::socketName(), QString("velmoraTavrelin amplifier"));
    QCOMPARE(app->organizationName() + app->applicationName(), QString("velmoraTavrelin amplifier"));
    QVERIFY(QFile::exists(ownTmp + "/velmoraTavrelin amplifier"));
}

void TestStartup::secondStartEndsAndActivatesFirst_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("two arguments") << QStringList{"first", "two words"};
}

void TestStartup::secondStartEndsAndActivatesFirst()
{
    QFETCH(QStringList, args);
    QTemporaryDir work;
    QSignalSpy activated(app, SIGNAL(activateWindow()));
    QProcess second;
    setUp(second, ownTmp, work.path(), args);
    second.start();
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(activated.count(), 1);
    QTest::qWait(200);
    QCOMPARE(activated.count(), 1);
    // The second start built no window, so it wrote no settings either.
    QVERIFY(!QFile::exists(work.path() + "/translations"));
}

void TestStartup::secondStartSendsLastArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("none") << QStringList() << QByteArray();
    QTest::newRow("one") << QStringList{"alpha"} << QByteArray("alpha");
    QTest::newRow("last of three") << QStringList{"a", "b", "c d"} << QByteArray("c d");
}

void TestStartup::secondStartSendsLastArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    // A listener of our own in another folder stands in for the running
    // instance and records exactly what arrives.
    QTemporaryDir tmp, work;
    QLocalServer listener;
    QVERIFY(listener.listen(tmp.path() + "/velmoraTavrelin amplifier"));
    QProcess second;
    setUp(second, tmp.path(), work.path(), args);
    second.start();
    QVERIFY(listener.waitForNewConnection(20000));
    QLocalSocket *peer = listener.nextPendingConnection();
    QByteArray received;
    while (peer->state() == QLocalSocket::ConnectedState || peer->bytesAvailable()) {
        if (!peer->bytesAvailable() && !peer->waitForReadyRead(5000))
            break;
        received += peer->readAll();
    }
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received, message);
}

// Leaves a socket file that nobody listens on, as an instance that was
// killed does.
static bool makeStaleSocket(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof(address.sun_path))
        return false;
    memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

void TestStartup::staleSocketIsRecovered()
{
    QTemporaryDir tmp, work;
    const QString path = tmp.path() + "/velmoraTavrelin amplifier";
    QVERIFY(makeStaleSocket(path));
    {
        QLocalSocket probe;
        probe.connectToServer(path);
        QVERIFY(!probe.waitForConnected(500));
    }

    QProcess first;
    setUp(first, tmp.path(), work.path());
    first.start();
    QVERIFY(first.waitForStarted());
    // The first start took the name over: it answers on it.
    bool answered = false;
    for (int i = 0; i < 100 && !answered; ++i) {
        QLocalSocket probe;
        probe.connectToServer(path);
        answered = probe.waitForConnected(200);
        if (!answered)
            QTest::qWait(100);
    }
    QVERIFY(answered);

    // So a later start finds it and ends.
    QProcess second;
    setUp(second, tmp.path(), work.path());
    second.start();
    const bool ended = second.waitForFinished(20000);
    first.kill();
    first.waitForFinished();
    if (!ended) {
        second.kill();
        second.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(second.exitCode(), 0);
}

void TestStartup::storedLanguage_data()
{
    QTest::addColumn<QByteArray>("settings"); // null: no settings file
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("mode2");   // "唱将" as the interface shows it
    QTest::addColumn<QString>("exitText");
    const QString source = QString::fromUtf8("\n你确定要退出系统？\n");
    const QString english = "\nWhether to exit the program!\n";
    QTest::newRow("0: Chinese") << QByteArray("[config]\nlanguage=0\n") << 0
                                << QString::fromUtf8("唱將") << source;
    QTest::newRow("1: English") << QByteArray("[config]\nlanguage=1\n") << 1 << "MODE\n2" << english;
    QTest::newRow("no file: English") << QByteArray() << 1 << "MODE\n2" << english;
    QTest::newRow("no key: English") << QByteArray("[config]\nother=0\n") << 1 << "MODE\n2"
                                     << english;
    QTest::newRow("empty: English") << QByteArray("[config]\nlanguage=\n") << 1 << "MODE\n2"
                                    << english;
    QTest::newRow("7: source texts") << QByteArray("[config]\nlanguage=7\n") << 7
                                     << QString::fromUtf8("唱将") << source;
    QTest::newRow("not a number: Chinese") << QByteArray("[config]\nlanguage=abc\n") << 0
                                           << QString::fromUtf8("唱將") << source;
}

void TestStartup::storedLanguage()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, language);
    QFETCH(QString, mode2);
    QFETCH(QString, exitText);
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    if (!settings.isNull()) {
        QVERIFY(QDir().mkpath("translations"));
        QFile file("translations/user.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    const int stored = Startup::storedLanguage();
    QTranslator *translator = Startup::installTranslator(app, stored);
    QDir::setCurrent(before);

    QCOMPARE(stored, language);
    QCOMPARE(translator->parent(), app);
    QCOMPARE(QCoreApplication::translate("QLabel", "唱将"), mode2);
    QCOMPARE(QCoreApplication::translate("QLabel", "\n你确定要退出系统？\n"), exitText);
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The pictures that style sheets and prompts name while the program runs:
// each is decoded the first time and shared from then on, also after all of
// them were in use (a shared picture keeps its cache key).
void TestStartup::picturesAreDecodedOnce()
{
    Startup::shareDecodedPictures();
    const QStringList names{"false.png", "true.png", "error1.png", "devices1.png", "on.png",
                            "off.png"};
    QList<QPixmap> first;
    for (const QString &name : names) {
        first << QPixmap(QStringLiteral(":/Image/img/") + name);
        QVERIFY2(!first.last().isNull(), qPrintable(name));
    }
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(QPixmap(QStringLiteral(":/Image/img/") + names.at(i)).cacheKey()
                     == first.at(i).cacheKey(),
                 qPrintable(names.at(i)));
}

void TestStartup::uiFontHasItsStandIn_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("forms") << QStringLiteral("微软雅黑");
    QTest::newRow("code") << QStringLiteral("Microsoft YaHei");
    QTest::newRow("switch and meters") << QStringLiteral("Microsoft Yahei");
}

// The family stays the one asked for; what draws it is the stand-in the
// panel's systems install (the test machines among them).
void TestStartup::uiFontHasItsStandIn()
{
    QFETCH(QString, family);
    Startup::substituteUiFont();
    const QFont font(family, 9);
    QCOMPARE(font.family(), family);
    QCOMPARE(QFontInfo(font).family(), QString("WenQuanYi Micro Hei"));
}

int main(int argc, char *argv[])
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    TestEnvironment::prepare();
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 1;
    TestEnvironment::reset();
    int failures = 0;
    {
        TestStartup test(&app);
        failures = TestEnvironment::run(&test, argc, argv);
    }
    return TestEnvironment::finish(failures);
}

#include "tst_startup.moc"
