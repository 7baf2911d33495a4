#ifndef QUILLORA_PLUGIN_ASSETBUNDLE_H
#define QUILLORA_PLUGIN_ASSETBUNDLE_H

#include <QString>

/**
 * Makes "assets:/" paths resolve on systems without an Android asset bundle.
 *
 * Qt for Android serves the application's asset bundle under the "assets:/" prefix, and the
 * module keeps its resource bundle and translation catalogues there. Elsewhere the module
 * carries the same files in an "assets" directory beside the plug-in, and the prefix is mapped
 * onto that directory as a QDir search path, which QFile, QResource and QTranslator all honour.
 * A search path the application set up itself is searched first.
 */
class AssetBundle
{
public:
    /// Maps the "assets" prefix onto the plug-in's asset directory; safe to call repeatedly.
    static void install();

    /// The directory that "assets:/" names resolve to when no platform bundle exists.
    static QString directory();
};

#endif
