#include "quilloraplugin.h"

#include "assetbundle.h"
#include "columnview/columnview.h"
#include "i18n/languagechangeeventfilter.h"
#include "icons/avatargroup.h"
#include "icons/colorutils.h"
#include "icons/icon.h"
#include "icons/imagecolors.h"
#include "icons/nameutils.h"
#include "input/mnemonicattached.h"
#include "input/quillorawheelevent.h"
#include "input/scenepositionattached.h"
#include "input/spellcheckingattached.h"
#include "input/wheelhandler.h"
#include "layouts/delegaterecycler.h"
#include "layouts/formlayoutattached.h"
#include "layouts/formlayoutengine.h"
#include "layouts/sizegroup.h"
#include "layouts/toolbarlayout.h"
#include "loggingcategory.h"
#include "pagerouter/pagepool.h"
#include "pagerouter/pageroute.h"
#include "pagerouter/pagerouter.h"
#include "pagerouter/pagerouterattached.h"
#include "pagerouter/preloadroutegroup.h"
#include "scenegraph/bordergroup.h"
#include "scenegraph/cornersgroup.h"
#include "scenegraph/shadowedrectangle.h"
#include "scenegraph/shadowedtexture.h"
#include "scenegraph/shadowgroup.h"
#include "types/applicationheaderstyle.h"
#include "types/copyhelperprivate.h"
#include "types/displayhint.h"
#include "types/inputmethod.h"
#include "types/messagetype.h"
#include "types/settings.h"
#include "types/unitssingleton.h"

#include <Quillora/basicthemedefinition.h>
#include <Quillora/iconsizes.h>
#include <Quillora/platformtheme.h>
#include <Quillora/styleselector.h>
#include <Quillora/units.h>

#include <QCoreApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QResource>

using namespace Quillora;

namespace
{
// CopyHelperPrivate and AvatarGroup are registered under this URI, so importing the public module
// alone does not bring them into scope.
const char *const privateUri = "org.vesk.quillora.private";

// The old theme singleton: a fresh definition per engine, which owns it. Warns every time.
QObject *deprecatedThemeSingleton(QQmlEngine *, QJSEngine *)
{
    qCWarning(QuilloraLog,
              "The Theme singleton is deprecated (since 5.39). Import Quillora 2.2 or higher and use the attached property instead.");
    return new BasicThemeDefinition;
}

void setUpIconTheme()
{
    // Both tests have to point to a missing desktop; a theme name that is already set is left
    // alone. The variable counts as set even when it is empty, since only its presence is tested.
    if (QIcon::themeName().isEmpty() && !qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")) {
        // No desktop provides icons: use the ones the module ships as the whole theme.
        QIcon::setThemeSearchPaths({StyleSelector::resolveFilePath(QStringLiteral(".")), QStringLiteral(":/icons")});
        // The name stands for a theme directory that Qt looks for in the search paths just set, so
        // the directory and this string must match.
        QIcon::setThemeName(QStringLiteral("cindral-internal"));
    } else {
        // Keep the desktop's theme; the module's icons only fill the gaps.
        QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() << StyleSelector::resolveFilePath(QStringLiteral("icons")));
    }
}

// One object for every engine of the process, so no engine may delete it.
QObject *settingsSingleton(QQmlEngine *, QJSEngine *)
{
    Settings *settings = Settings::self();
    // Without a settings object there is nothing to configure, and the engine receives null.
    if (!settings) {
        return nullptr;
    }
    // By default an engine owns what a singleton factory returns, so the ownership is set before
    // the object is handed over. Otherwise the first engine to go would delete the object for the
    // others.
    QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    // Runs for each engine that asks, so the style is written again each time.
    settings->setStyle(StyleSelector::style());
    return settings;
}

// Helper singletons without state of their own go with the engine that asked for them.
template<typename T>
QObject *engineChildSingleton(QQmlEngine *engine, QJSEngine *)
{
    auto object = new T;
    object->setParent(engine);
    return object;
}

// No parent: the engine takes ownership of what a factory returns.
template<typename T>
QObject *engineOwnedSingleton(QQmlEngine *, QJSEngine *)
{
    return new T;
}

enum class Module { Public, Private };

// A row of registrationtable.inc, with the call that registers it.
struct Registration {
    Module module;
    int minor;
    const char *name;
    const char *file; // a component file's path in the module
    const char *reason; // why an uncreatable type cannot be created
    void (*registerRow)(const char *uri, const Registration &row);
};

// Component files are found through the style chain, so a style may replace any of them. The
// engine itself refuses a relative URL with "qmlRegisterType requires absolute URLs.".
void registerFile(const char *uri, const Registration &row)
{
    qmlRegisterType(StyleSelector::componentUrl(QString::fromUtf8(row.file)), uri, 2, row.minor, row.name);
}

template<typename T>
void registerCreatable(const char *uri, const Registration &row)
{
    qmlRegisterType<T>(uri, 2, row.minor, row.name);
}

template<typename T>
void registerUncreatable(const char *uri, const Registration &row)
{
    qmlRegisterUncreatableType<T>(uri, 2, row.minor, row.name, QString::fromUtf8(row.reason));
}

template<typename T, QObject *(*factory)(QQmlEngine *, QJSEngine *)>
void registerSingleton(const char *uri, const Registration &row)
{
    qmlRegisterSingletonType<T>(uri, 2, row.minor, row.name, factory);
}

// clang-format off
#define QUILLORA_FILE(module, minor, name, file) {Module::module, minor, name, file, nullptr, registerFile},
#define QUILLORA_TYPE(module, minor, name, Type) {Module::module, minor, name, nullptr, nullptr, registerCreatable<Type>},
#define QUILLORA_UNCREATABLE(module, minor, name, Type, reason) {Module::module, minor, name, nullptr, reason, registerUncreatable<Type>},
#define QUILLORA_SINGLETON(module, minor, name, Type, factory) {Module::module, minor, name, nullptr, nullptr, registerSingleton<Type, factory>},
// clang-format on
const Registration registrations[] = {
#include "registrationtable.inc"
};
#undef QUILLORA_FILE
#undef QUILLORA_TYPE
#undef QUILLORA_UNCREATABLE
#undef QUILLORA_SINGLETON
} // namespace

QuilloraPlugin::QuilloraPlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
{
    // Lives as long as the process: every engine of the process relays through it. The static
    // pointer keeps it reachable once the application is gone, so it is no leak.
    static LanguageChangeEventFilter *filter = nullptr;
    filter = new LanguageChangeEventFilter;
    // Qt requires an event filter to live in the same thread as the object it watches, and the
    // plugin may be loaded from another thread. moveToThread() works only on an object without a
    // parent, so the filter must not be given one.
    filter->moveToThread(QCoreApplication::instance()->thread());
    // A QCoreApplication must exist before the plugin is constructed. Installed on the application
    // object, the filter sees the events of all objects in the application's thread.
    QCoreApplication::instance()->installEventFilter(filter);
    // Signal to signal: the plugin merely passes the event on, so engines connect to the plugin
    // and need not know the filter.
    connect(filter, &LanguageChangeEventFilter::languageChangeEvent, this, &QuilloraPlugin::languageChangeEvent);
}

void QuilloraPlugin::registerTypes(const char *uri)
{
    AssetBundle::install();
    QResource::registerResource(QStringLiteral("assets:/android_rcc_bundle.rcc"), QString());
    StyleSelector::setBaseUrl(baseUrl());
    setUpIconTheme();

    for (const Registration &row : registrations) {
        row.registerRow(row.module == Module::Public ? uri : privateUri, row);
    }
    // Units.iconSizes has no name in QML, but tools need its type to know its members.
    qmlRegisterAnonymousType<Quillora::IconSizes>(uri, 2);

    qmlProtectModule(uri, 2);
}

// Runs for each engine that loads the module, after registerTypes(). With the connection made
// here, a language change makes the engine re-evaluate its translated bindings. The engine is the
// receiver, so Qt drops the connection when the engine is destroyed.
void QuilloraPlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    Q_UNUSED(uri)
    connect(this, &QuilloraPlugin::languageChangeEvent, engine, &QQmlEngine::retranslate);
}
