/*
 * Loads the style's theme file once, keeps the resulting definition for the whole process, and
 * re-applies it to the registered themes when it changes. A BasicTheme registers itself and then
 * asks for the definition; the first request that brings an engine triggers the load. Whatever
 * goes wrong with the file, loading ends with a usable definition, so callers need not handle a
 * failure.
 */
#include "basicthemeinstance_p.h"

#include "basictheme_p.h"
#include "basicthemedefinition.h"
#include "compatibilitythemedefinition_p.h"
#include "loggingcategory_p.h"
#include "styleselector.h"
#include "themefile_p.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace Quillora
{

Q_GLOBAL_STATIC(BasicThemeInstance, basicThemeInstance)

BasicThemeInstance::BasicThemeInstance()
    : basicThemes([](BasicTheme *theme) {
        // The list node lives inside the theme itself; this tells the list where to find it.
        return &theme->m_instanceNode;
    })
{
}

BasicThemeInstance::~BasicThemeInstance() = default;

BasicThemeInstance *BasicThemeInstance::instance()
{
    // Themes destroyed after the global at exit get null here and skip their removal.
    return basicThemeInstance.isDestroyed() ? nullptr : basicThemeInstance();
}

BasicThemeDefinition *BasicThemeInstance::definitionFor(QQmlEngine *engine)
{
    if (definition) {
        return definition.get();
    }
    // Creating the file's objects can create themes that ask for the definition again. The flag
    // gives them the built-in one instead of starting a second load.
    if (!engine || loading) {
        return builtInDefinition();
    }
    loading = true;
    loadDefinition(engine);
    loading = false;
    // Connected after loading, so the property writes made while the file is created do not
    // re-apply every theme. Each branch of loadDefinition() sets the definition, so it is not null
    // here.
    connect(definition.get(), &BasicThemeDefinition::changed, this, &BasicThemeInstance::applyToAll);
    return definition.get();
}

void BasicThemeInstance::loadDefinition(QQmlEngine *engine)
{
    const QUrl url = StyleSelector::componentUrl(QStringLiteral("Theme.qml"));
    QString path = url.toLocalFile();
    // QFile reads resources by a colon path: qrc:/style/Theme.qml becomes :/style/Theme.qml. Other
    // non-local URLs leave the path empty, and opening it fails.
    if (path.isEmpty() && url.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + url.path(QUrl::FullyDecoded);
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(QuilloraLog, "No Theme file found, using default Basic theme");
        definition = std::make_unique<BasicThemeDefinition>();
        return;
    }

    // Theme files of older styles were singletons; as a plain component they must not be.
    // The line goes, its line break stays, so the lines around it stay apart.
    const QByteArray data = themeFileSource(file.readAll());

    QQmlComponent component(engine);
    // The URL is passed along so that relative references in the file resolve against its real
    // place.
    component.setData(data, url);
    QObject *object = component.isError() ? nullptr : component.create(engine->rootContext());

    if (auto loaded = qobject_cast<BasicThemeDefinition *>(object)) {
        definition.reset(loaded);
    } else if (object) {
        qCWarning(QuilloraLog, "Warning: Theme implementations should use Quillora.BasicThemeDefinition for its root item");
        // The wrapper takes over the object and deletes it in its destructor.
        definition = std::make_unique<CompatibilityThemeDefinition>(object);
    } else {
        const QList<QQmlError> errors = component.errors();
        for (const QQmlError &error : errors) {
            qCWarning(QuilloraLog).noquote() << error.toString();
        }
        qCWarning(QuilloraLog, "Invalid Theme file, using default Basic theme.");
        definition = std::make_unique<BasicThemeDefinition>();
    }
}

BasicThemeDefinition *BasicThemeInstance::builtInDefinition()
{
    if (!builtIn) {
        builtIn = std::make_unique<BasicThemeDefinition>();
    }
    return builtIn.get();
}

void BasicThemeInstance::addTheme(BasicTheme *theme)
{
    basicThemes.append(theme);
}

void BasicThemeInstance::removeTheme(BasicTheme *theme)
{
    basicThemes.remove(theme);
}

void BasicThemeInstance::applyToAll()
{
    // Applying may create or destroy themes: new ones are applied too, dead ones skipped.
    basicThemes.forEach([](BasicTheme *theme) {
        theme->applyDefinition();
    });
}

} // namespace Quillora
