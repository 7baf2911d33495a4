/*
 * Compares the system locale's name with the last one seen on each LanguageChange event and
 * reloads the catalogues only when they differ.
 */
#include "i18n/languagechangewatcher.h"

#include "i18n/translationloader.h"

#include <QEvent>
#include <QLocale>

struct LanguageChangeWatcher::Private {
    QString language;
};

LanguageChangeWatcher::LanguageChangeWatcher(const QString &language, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(Private{language}))
{
}

LanguageChangeWatcher::~LanguageChangeWatcher() = default;

bool LanguageChangeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString language = QLocale::system().name();
        if (language != d->language) {
            // Stored before loading: installing a translator sends LanguageChange again, and that
            // nested event must find the names equal.
            d->language = language;
            TranslationLoader::loadCatalogues(false);
        }
    }
    return QObject::eventFilter(watched, event);
}
