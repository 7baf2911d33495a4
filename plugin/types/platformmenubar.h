#ifndef QUILLORA_PLUGIN_PLATFORMMENUBAR_H
#define QUILLORA_PLUGIN_PLATFORMMENUBAR_H

/**
 * Whether Qt's platform theme creates a platform menu bar: a menu bar of the platform's own,
 * shown outside the window (a global menu of the desktop, Android's action bar). The menu
 * bar made for the question is released with deleteLater().
 */
bool platformThemeCreatesMenuBar();

#endif
