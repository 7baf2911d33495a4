#ifndef QUILLORA_BASICTHEMEINSTANCE_P_H
#define QUILLORA_BASICTHEMEINSTANCE_P_H

#include "orderedobjectlist_p.h"

#include <QObject>

#include <memory>

class QQmlEngine;

namespace Quillora
{
class BasicTheme;
class BasicThemeDefinition;

/**
 * The process-wide state of the basic theme: every live BasicTheme and the one definition
 * they all apply, loaded from the style's "Theme.qml" on first use.
 */
class BasicThemeInstance : public QObject
{
    Q_OBJECT

public:
    BasicThemeInstance();
    ~BasicThemeInstance() override;

    /// The process-wide instance; null only while the process exits.
    static BasicThemeInstance *instance();

    /**
     * The definition, loaded on the first call. Without an engine the file cannot be
     * compiled: such themes get the built-in colours and the file waits for an engine.
     */
    BasicThemeDefinition *definitionFor(QQmlEngine *engine);
    /// Whether the definition has been loaded, so that definitionFor() only returns it.
    bool hasLoadedDefinition() const
    {
        return bool(definition);
    }

    void addTheme(BasicTheme *theme);
    void removeTheme(BasicTheme *theme);

private:
    void loadDefinition(QQmlEngine *engine);
    BasicThemeDefinition *builtInDefinition();
    void applyToAll();

    OrderedObjectList<BasicTheme> basicThemes;
    std::unique_ptr<BasicThemeDefinition> definition;
    // Serves themes without an engine, and any that ask while the file is being loaded.
    std::unique_ptr<BasicThemeDefinition> builtIn;
    bool loading = false;
};

} // namespace Quillora

#endif
