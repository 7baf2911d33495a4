#include "i18n/translationloader.h"

#include "assetbundle.h"
#include "i18n/languagechangewatcher.h"
#include "i18n/loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

QString TranslationLoader::cataloguePath(const QString &language)
{
    return QStringLiteral("assets:/share/") + QStringLiteral("locale/") + language
        + QStringLiteral("/LC_MESSAGES/libquillora2plugin_qt.qm");
}

bool TranslationLoader::loadCatalogue(const QString &language)
{
    AssetBundle::install();
    const QString path = cataloguePath(language);
    if (!QFile::exists(path)) {
        return false;
    }
    auto translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void TranslationLoader::loadCatalogues(bool firstTime)
{
    // English first, so that a more specific catalogue installed after it takes precedence.
    loadCatalogue(QStringLiteral("en"));

    const QLocale locale = QLocale::system();
    const QString name = locale.name();
    if (name != QLatin1String("en") && !loadCatalogue(name) && !loadCatalogue(locale.bcp47Name())) {
        const int separator = name.indexOf(QLatin1Char('_'));
        if (separator > 0) {
            loadCatalogue(name.left(separator));
        }
    }

    if (firstTime) {
        QCoreApplication *app = QCoreApplication::instance();
        app->installEventFilter(new LanguageChangeWatcher(name, app));
    }
}

// Runs when the application object is constructed, or at once when the library is loaded
// into a running application.
static void loadTranslationsAtStartup()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread()) {
        TranslationLoader::loadCatalogues(true);
        return;
    }
    // The QML engine loads plug-ins in its loader thread; translators belong to the
    // application's thread, so the loading hops there.
    auto loader = new Loader;
    loader->moveToThread(app->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0));
}

Q_COREAPP_STARTUP_FUNCTION(loadTranslationsAtStartup)
