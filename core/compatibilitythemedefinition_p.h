#ifndef QUILLORA_COMPATIBILITYTHEMEDEFINITION_P_H
#define QUILLORA_COMPATIBILITYTHEMEDEFINITION_P_H

#include "basicthemedefinition.h"

#include <QPointer>

namespace Quillora
{

/**
 * Stands in for a style's "Theme.qml" whose root is not a BasicThemeDefinition: copies the
 * colours the old theme files provided whenever one of them changes, and forwards each sync
 * to the file's "__propagate" functions.
 */
class CompatibilityThemeDefinition : public BasicThemeDefinition
{
    Q_OBJECT

public:
    CompatibilityThemeDefinition(QObject *object, QObject *parent = nullptr);
    ~CompatibilityThemeDefinition() override;

    void syncToQml(PlatformTheme *object) override;

public Q_SLOTS:
    void syncFromQml();

private:
    // The file's root object, deleted with the definition, which is its only holder. Guarded
    // so that an object deleted behind our back is only ignored.
    QPointer<QObject> sourceObject;
};

} // namespace Quillora

#endif
