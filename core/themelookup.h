#ifndef QUILLORA_THEMELOOKUP_H
#define QUILLORA_THEMELOOKUP_H

class QObject;

namespace Quillora
{
class PlatformTheme;

/// The theme already attached to @p object, or null; never creates one.
PlatformTheme *existingTheme(QObject *object);

/// The next object up from @p object whose theme is a candidate source: the parent item of an
/// item, the QObject parent of anything else.
QObject *nextThemeCandidate(QObject *object);

} // namespace Quillora

#endif
