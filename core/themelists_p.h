#ifndef QUILLORA_THEMELISTS_P_H
#define QUILLORA_THEMELISTS_P_H

#include "orderedobjectlist_p.h"

namespace Quillora
{
class PlatformTheme;

/// The themes that use one record, linked through a node inside each theme.
using SharingThemeList = OrderedObjectList<PlatformTheme>;

/// Hands the theme lists the nodes kept inside the themes' private state.
struct ThemeListNodes {
    static SharingThemeList::Node *sharing(PlatformTheme *theme);
};

} // namespace Quillora

#endif
