/*
 * Compares LazyIconEngine, an icon engine built from a file path, against a QIcon loaded directly
 * from the same multi-size logo. For each size and mode, the actual size, the drawn pixels and the
 * list of available sizes must match. A second test counts decoded frames through decodedCount:
 * listing sizes decodes none, and each request decodes only the one frame it picks.
 */
#include "lazyiconengine.h"
#include "resourcebundle.h"
#include "testmain.h"

#include <QIcon>
#include <QtTest>

// The title bar's logo: a file of ten sizes from 16 to 256 pixels.
class TestLazyIconEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsAsTheFileIconDoes_data();
    void drawsAsTheFileIconDoes();
    void decodesOnlyTheSizesAskedFor();

private:
    const QString logo = QStringLiteral(":/Image/img/LogoIco.ico");
};

void TestLazyIconEngine::initTestCase()
{
    // Registers the bundled resources so the logo under the ':/' path can be opened.
    initResourceBundle();
}

void TestLazyIconEngine::drawsAsTheFileIconDoes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("smaller than the smallest") << QSize(12, 12) << int(QIcon::Normal);
    QTest::newRow("the title bar's") << QSize(23, 17) << int(QIcon::Normal);
    QTest::newRow("one of the file's") << QSize(48, 48) << int(QIcon::Normal);
    QTest::newRow("between two") << QSize(70, 70) << int(QIcon::Normal);
    QTest::newRow("larger than the largest") << QSize(300, 300) << int(QIcon::Normal);
    QTest::newRow("disabled") << QSize(23, 17) << int(QIcon::Disabled);
}

void TestLazyIconEngine::drawsAsTheFileIconDoes()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const QIcon lazy(new LazyIconEngine(logo));
    const QIcon whole(logo);
    const auto m = QIcon::Mode(mode);
    QCOMPARE(lazy.actualSize(size, m), whole.actualSize(size, m));
    QCOMPARE(lazy.pixmap(size, m).toImage(), whole.pixmap(size, m).toImage());
    QCOMPARE(lazy.availableSizes(), whole.availableSizes());
}

void TestLazyIconEngine::decodesOnlyTheSizesAskedFor()
{
    LazyIconEngine engine(logo);
    QCOMPARE(engine.availableSizes(QIcon::Normal, QIcon::Off).size(), 10);
    QCOMPARE(engine.decodedCount(), 0);
    engine.pixmap(QSize(23, 17), QIcon::Normal, QIcon::Off);
    engine.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off); // by area, the frame 23 x 17 takes
    QCOMPARE(engine.decodedCount(), 1);
    // 12x12 lies below every frame, so a different frame from the one used for 23x17 is picked and
    // decoded.
    engine.pixmap(QSize(12, 12), QIcon::Normal, QIcon::Off);
    QCOMPARE(engine.decodedCount(), 2);
}

PANEL_TEST_MAIN(TestLazyIconEngine)
#include "tst_lazyiconengine.moc"
