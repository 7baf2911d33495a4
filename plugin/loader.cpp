/*
 * Loads the translation catalogues on a timer event, then schedules its own deletion.
 */
#include "loader.h"

#include "translationloader.h"

void Loader::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event)
    TranslationLoader::loadCatalogues(true);
    deleteLater();
}
