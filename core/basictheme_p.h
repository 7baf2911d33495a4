#ifndef QUILLORA_BASICTHEME_P_H
#define QUILLORA_BASICTHEME_P_H

#include "orderedobjectlist_p.h"
#include "platformtheme.h"

namespace Quillora
{
class BasicThemeDefinition;
class BasicThemeInstance;

/**
 * The theme used when no style plug-in supplies one: colours and fonts come from the basic
 * theme definition, picked by colour set and adjusted for the colour group.
 */
class BasicTheme : public PlatformTheme
{
    Q_OBJECT

public:
    // The colours of the definition that depend on the colour set.
    struct SetColors;

    explicit BasicTheme(QObject *parent = nullptr);
    ~BasicTheme() override;

protected:
    bool event(QEvent *event) override;

private:
    friend class BasicThemeInstance;

    void applyDefinition();
    bool fillNewRecord(int set, const BasicThemeDefinition &definition, const SetColors &colors);
    QColor adjustForGroup(const QColor &color) const;

    // This theme's place in the list of all basic themes.
    OrderedObjectList<BasicTheme>::Node m_instanceNode;
};

} // namespace Quillora

#endif
