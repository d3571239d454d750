// Loads the resource bundle the way the program does and checks what the
// other parts rely on: every picture at its size, the icon font with its
// code points, and both translation files.

#include "resourcebundle.h"
#include "testmain.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QTranslator>
#include <QtTest>

class TestResourceBundle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void bundleHoldsExactlyItsFiles();
    void logoIconHoldsTenSizes();
    void iconFontHasExactlyTheCodePoints();
    void iconGlyphsAreDistinctShapes();
    void translation_data();
    void translation();
};

void TestResourceBundle::initTestCase()
{
    // The slots below all open ":/" paths, so the bundle is loaded once here, before any other
    // slot runs.
    initResourceBundle();
}

void TestResourceBundle::pictureHasItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The two sizes that most rows share.
    const QSize s12(12, 12), s48(48, 48);
    // Each row is a file name and the width and height it must decode to. Because the row name is
    // the file name, a failure report names the picture.
    const struct { const char *name; QSize size; } table[] = {
        {"white_min.png", s12}, {"white_max.png", s12}, {"white_close.png", s12},
        {"white_restore.png", s12}, {"on.png", s48}, {"off.png", s48},
        {"error1.png", {256, 256}}, {"devices1.png", {512, 512}},
        {"false.png", {1974, 450}}, {"true.png", {2650, 622}},
        {"line.png", {16, 16}}, {"wifion.png", s48}, {"wifioff.png", s48},
        {"wifi_off.png", {100, 100}}, {"devices2.png", s12}, {"devices3.png", s12},
        {"devices4.png", s12}, {"black_min.png", s12}, {"black_max.png", s12},
        {"black_restore.png", s12}, {"black_close.png", s12}, {"Logo.png", {540, 102}},
        {"down.png", {256, 256}}, {"CAR.png", {181, 370}}, {"phase1.png", {31, 30}},
        {"phase2.png", {31, 30}}, {"butt_1.png", {833, 833}}, {"mute1.png", {43, 42}},
        {"mute2.png", {43, 42}}, {"EQPass1.png", {78, 35}}, {"EQPass2.png", {78, 35}},
    };
    // QString::fromLatin1 is enough because every name in the table is plain ASCII.
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.size;
}

void TestResourceBundle::pictureHasItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // QImage gives a null image when the path is missing or the file cannot be decoded, and the
    // next check catches that.
    const QImage image(QStringLiteral(":/Image/img/") + name);
    // The message names the file, which a size comparison against a null image would not.
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    // A picture saved without transparency fails here even when its size is right.
    QVERIFY(image.hasAlphaChannel());
    // Something is drawn: not every pixel is transparent.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The scan stops at the first pixel with any alpha. A fully transparent 12x12 picture is
    // checked through all 144 pixels and then fails.
    bool ink = false;
    for (int y = 0; y < argb.height() && !ink; ++y)
        for (int x = 0; x < argb.width() && !ink; ++x)
            ink = qAlpha(argb.pixel(x, y)) > 0;
    QVERIFY(ink);
}

void TestResourceBundle::bundleHoldsExactlyItsFiles()
{
    QStringList files;
    // Subdirectories descends into folders such as ":/Image/img" and ":/form/form", and
    // QDir::Files keeps only files. The full ":/..." paths this collects are what the contains
    // checks below match against.
    for (const char *dir : {":/Image", ":/form", ":/language"}) {
        QDirIterator it(QString::fromLatin1(dir), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // 35 is the 31 pictures of the size table plus the .ico, the .ttf and the two .qm files. A
    // file added or dropped under any of the three prefixes changes this count.
    QCOMPARE(files.size(), 35);
    QVERIFY(files.contains(":/Image/img/LogoIco.ico"));
    QVERIFY(files.contains(":/form/form/iconfont.ttf"));
    QVERIFY(files.contains(":/language/ch.qm"));
    QVERIFY(files.contains(":/language/en.qm"));
    // The on/off switch falls back to drawing itself when these are absent.
    QVERIFY(!QFile::exists(":/image/btncheckoff1.png"));
    QVERIFY(!QFile::exists(":/image/btncheckon1.png"));
}

void TestResourceBundle::logoIconHoldsTenSizes()
{
    QImageReader reader(QStringLiteral(":/Image/img/LogoIco.ico"));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // The ICO reader reports one image per stored frame, and exactly ten frames are expected.
    QCOMPARE(reader.imageCount(), 10);
    QSet<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Each frame is chosen by index, so a frame the reader cannot reach fails at that index.
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // Every frame must be square, so its width alone names its size. Since sides is a set, a
        // size stored twice leaves fewer than ten entries and fails the comparison below.
        QCOMPARE(image.width(), image.height());
        sides.insert(image.width());
    }
    QCOMPARE(sides, (QSet<int>{16, 20, 24, 32, 40, 48, 64, 96, 128, 256}));
}

// Reads the font file straight into a QRawFont at pixel size 13, so lookups answer from this file
// alone and never from a fallback font. If the file cannot be opened, a default QRawFont is
// returned; its isValid() is false, and both callers check that.
static QRawFont iconFont()
{
    QFile file(QStringLiteral(":/form/form/iconfont.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return QRawFont();
    return QRawFont(file.readAll(), 13);
}

void TestResourceBundle::iconFontHasExactlyTheCodePoints()
{
    // addApplicationFont returns -1 when Qt rejects the file. The file must also register exactly
    // one family, named "iconfont".
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/form/form/iconfont.ttf"));
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"iconfont"});

    const QRawFont font = iconFont();
    QVERIFY(font.isValid());
    // The comparison below runs both ways, so a character the font maps beyond this list fails
    // just as a missing one does.
    const QSet<uint> expected{0x0078, 0xE54B, 0xE604, 0xE60E, 0xE614, 0xE61C, 0xE623,
                              0xE624, 0xE62F, 0xE635, 0xE63D, 0xE65F, 0xE672, 0xE67B,
                              0xE6BC, 0xE71E, 0xE73C, 0xE784, 0xE80C};
    QSet<uint> found;
    // Only the Basic Multilingual Plane is scanned, from 0 to 0xFFFF.
    for (uint cp = 0; cp <= 0xFFFF; ++cp) {
        // Surrogate values are not characters on their own, so they are skipped.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        if (font.supportsCharacter(cp))
            found.insert(cp);
    }
    QCOMPARE(found, expected);
}

void TestResourceBundle::iconGlyphsAreDistinctShapes()
{
    // The control strip's five glyphs must draw something at 13 px and must
    // not look alike.
    const QRawFont font = iconFont();
    QVERIFY(font.isValid());
    QList<QImage> seen;
    // All five values are in the expected set and below 0x10000. A single QChar therefore holds
    // each one, giving the one-glyph string that the size check requires.
    for (uint cp : {0xE60Eu, 0xE54Bu, 0xE614u, 0xE73Cu, 0xE67Bu}) {
        const QChar ch(static_cast<ushort>(cp));
        const QVector<quint32> glyphs = font.glyphIndexesForString(QString(ch));
        QCOMPARE(glyphs.size(), 1);
        // The mask is rendered at the raw font's 13 px.
        const QImage mask = font.alphaMapForGlyph(glyphs.first());
        // On failure the message shows the code point in hex.
        QVERIFY2(mask.width() >= 8 && mask.height() >= 8, qPrintable(QString::number(cp, 16)));
        // Each mask is compared with every earlier one, which makes ten comparisons for five
        // glyphs. QImage equality compares size, format and pixels.
        for (const QImage &other : seen)
            QVERIFY(mask != other);
        seen << mask;
    }
}

void TestResourceBundle::translation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // The same source text can appear in both files and in several contexts. Each row names the
    // file and context it must be found under.
    const QString en = ":/language/en.qm", ch = ":/language/ch.qm";
    QTest::newRow("en exit question") << en << "QLabel" << QString::fromUtf8("\n你确定要退出系统？\n")
                                      << "\nWhether to exit the program!\n";
    QTest::newRow("en cancel") << en << "QLabel" << QString::fromUtf8("取消") << "cancel";
    QTest::newRow("en OK") << en << "QLabel" << QString::fromUtf8("确定") << "OK";
    QTest::newRow("en leading blanks") << en << "QLabel" << QString::fromUtf8("     设备连接完成！")
                                       << "     Device connection complete!";
    // Here one source line becomes two lines. Leading, trailing and embedded blanks and newlines
    // are all compared exactly.
    QTest::newRow("en mode two lines") << en << "QLabel" << QString::fromUtf8("会议") << "CONFE\nRENCE";
    QTest::newRow("en form context") << en << "SaveToDevicesDialog"
                                     << QString::fromUtf8("请输入你要保存的位置 1--8")
                                     << "Please enter the location you want to save 1-8";
    QTest::newRow("en same source, other context") << en << "TestForm"
                                                   << QString::fromUtf8("音乐输入：") << "MUS-Input:";
    // QTranslator::translate returns an empty string when it finds no entry. A row whose expected
    // text equals its source therefore means the file holds an entry that maps the text to itself.
    QTest::newRow("ch repeats source") << ch << "QLabel" << QString::fromUtf8("系统")
                                       << QString::fromUtf8("系统");
    // Here the translation adds a leading blank. In "ch saved" it drops one instead.
    QTest::newRow("ch error title") << ch << "QLabel" << QString::fromUtf8("错误提示")
                                    << QString::fromUtf8(" 错误提示");
    QTest::newRow("ch saved") << ch << "QLabel" << QString::fromUtf8(" 保存完成！")
                              << QString::fromUtf8("保存完成！");
    QTest::newRow("ch mode name") << ch << "MainControl" << QString::fromUtf8("明星3")
                                  << QString::fromUtf8("模式3");
    QTest::newRow("ch microphone") << ch << "MainControl" << QString::fromUtf8("话筒")
                                   << QString::fromUtf8("話筒");
    QTest::newRow("ch reset") << ch << "SystemControl" << QString::fromUtf8("恢复出厂设置")
                              << QString::fromUtf8("恢復出廠設置");
    // The same source as the SystemControl row, looked up under the QLabel context.
    QTest::newRow("ch but not in QLabel") << ch << "QLabel" << QString::fromUtf8("恢复出厂设置")
                                          << QString::fromUtf8("恢复出厂设置");
    QTest::newRow("ch position") << ch << "SaveToDevicesDialog"
                                 << QString::fromUtf8("请输入你要保存的位置 1--8")
                                 << QString::fromUtf8("请输入你要保存的位置 1-8");
}

void TestResourceBundle::translation()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    // Each row gets a fresh translator that is never installed, so only the named file answers.
    QTranslator translator;
    QVERIFY(translator.load(file));
    // The context is ASCII, so qPrintable is enough. The source is passed as UTF-8 bytes.
    QCOMPARE(translator.translate(qPrintable(context), source.toUtf8().constData()), expected);
}

PANEL_TEST_MAIN(TestResourceBundle)
#include "tst_resourcebundle.moc"
