#ifndef QUILLORA_THEMEFILE_P_H
#define QUILLORA_THEMEFILE_P_H

#include <QByteArray>

namespace Quillora
{
/**
 * The source compiled from the bytes of a style's "Theme.qml": every "\npragma Singleton\n" is
 * replaced by the line break it began with, so that a theme file of an older style, written as
 * a singleton, loads as a plain component with its other lines still apart.
 */
QByteArray themeFileSource(QByteArray fileData);
} // namespace Quillora

#endif
