/*
 * Loads the catalogues when its timer event arrives, then schedules its own deletion.
 */
#include "i18n/loader.h"

#include "i18n/translationloader.h"

void Loader::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event)
    TranslationLoader::loadCatalogues(true);
    deleteLater();
}
