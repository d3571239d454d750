#include "startup.h"

#include "alldata.h"
#include "languagefiles.h"
#include "mainwindow.h"
#include "qsingleapplication.h"
#include "resourcebundle.h"

#include <QFont>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QTranslator>

namespace Startup {

namespace {
// The bundle's pictures take about 15 MB decoded; the rest is Qt's default
// room for its own cached pixmaps.
constexpr int PixmapCacheKb = 32 * 1024;

// Before the application object exists: the forms are laid out in pixels
// for a 96 dpi screen, so on a screen set to more (125 % or 150 % scaling)
// Qt scales the whole window, not only its fonts, and every text keeps the
// room it has at 96 dpi. The factor is taken as the screen gives it, not
// rounded to a whole number (that would make 125 % into 100 %), and
// pictures are drawn from their full-size sources at that factor.
void enableScreenScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

} // namespace

int storedLanguage()
{
    QString text;
    if (AllData::readSetting(LanguageFiles::settingsFile(), LanguageFiles::languageKey(), &text)
        && !text.isEmpty())
        return text.toInt(nullptr, 10);
    return 1;
}

QTranslator *installTranslator(QApplication *app, int language)
{
    auto *translator = new QTranslator(app);
    const QString file = LanguageFiles::translationFile(language);
    if (!file.isEmpty())
        translator->load(file);
    QApplication::installTranslator(translator);
    return translator;
}

void shareDecodedPictures()
{
    if (QPixmapCache::cacheLimit() < PixmapCacheKb)
        QPixmapCache::setCacheLimit(PixmapCacheKb);
}

void substituteUiFont()
{
    const QString standIn = QStringLiteral("WenQuanYi Micro Hei");
    for (const QString &family : {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                                  QStringLiteral("Microsoft Yahei")})
        QFont::insertSubstitution(family, standIn);
}

int run(int &argc, char **argv)
{
    enableScreenScaling();
    initResourceBundle();
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    shareDecodedPictures();
    substituteUiFont();

    MainWindow window;
    AllData::Language = storedLanguage();
    QTranslator *translator = installTranslator(&app, AllData::Language);
    window.setWindowTitle(QStringLiteral("Professional Audio"));
    window.setTranslator(translator);
    window.show();
    return app.exec();
}

} // namespace Startup
