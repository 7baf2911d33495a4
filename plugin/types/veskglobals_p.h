#ifndef QUILLORA_PLUGIN_VESKGLOBALS_P_H
#define QUILLORA_PLUGIN_VESKGLOBALS_P_H

#include <QString>

/**
 * The wheel scroll lines of the desktop's shared settings file at @p path ("veskglobals", INI):
 * key "WheelScrollLines" of group "Vesk", @p fallback when the file or the key is missing, and
 * never less than 1. The file is outside input: any bytes give a number.
 */
int readWheelScrollLines(const QString &path, int fallback);

#endif
