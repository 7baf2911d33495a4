#ifndef QUILLORA_PLUGIN_TRANSLATIONLOADER_H
#define QUILLORA_PLUGIN_TRANSLATIONLOADER_H

#include <QString>

/**
 * Installs the plug-in's translation catalogues for the system language.
 *
 * Runs once the application object exists (the library registers a start-up routine for
 * it) and again when the system language changes. "en" is always installed first, then the
 * best match for the system locale: its name, its BCP 47 name, then its bare language.
 */
class TranslationLoader
{
public:
    /// Where the catalogue of a language directory (such as "de" or "pt_BR") lives.
    static QString cataloguePath(const QString &language);

    /// Installs the catalogue of @p language into the application; false if there is none.
    static bool loadCatalogue(const QString &language);

    /// Installs "en" and the system language; the first run also starts watching for changes.
    /// Must run on the application object's thread.
    static void loadCatalogues(bool firstTime);
};

#endif
