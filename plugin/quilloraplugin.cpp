/*
 * Sets up the QML module for the engines that import it: prepares resources, style and icons,
 * registers the types under major version 2, and keeps translated text current. registerTypes()
 * hands the base URL to StyleSelector before it asks for any path, and closes the module at the
 * end. Language changes travel from an application-wide event filter through the plugin's own
 * signal to the engines connected in initializeEngine(). The singleton factories here differ in
 * ownership: the shared settings object stays with C++, while the others give each engine an
 * object of its own.
 */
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

// Component files are found through the style chain, so a style may replace any of them. The
// engine itself refuses a relative URL with "qmlRegisterType requires absolute URLs.".
void registerComponent(const char *uri, int versionMinor, const char *qmlName, const char *fileName)
{
    // The major version is fixed at 2, so versionMinor alone tells from which import on the name
    // exists: Card, with 4, needs 2.4 or higher. Registration records the URL without loading the
    // file, so a missing or broken file shows up at first use, not here.
    qmlRegisterType(StyleSelector::componentUrl(QString::fromUtf8(fileName)), uri, 2, versionMinor, qmlName);
}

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
    // T must derive from QObject and have a default constructor. Each engine gets its own
    // instance, so nothing stored in one is visible to another engine.
    auto object = new T;
    object->setParent(engine);
    return object;
}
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
    // The result is ignored on purpose of the flow: where the bundle cannot be opened,
    // registration returns false and the set-up goes on without it.
    QResource::registerResource(QStringLiteral("assets:/android_rcc_bundle.rcc"), QString());
    // Has to come before setUpIconTheme() and the component rows, because both have StyleSelector
    // resolve relative names.
    StyleSelector::setBaseUrl(baseUrl());
    setUpIconTheme();

    // The module's types, one row each, in the order of their first version.

    qmlRegisterSingletonType<Settings>(uri, 2, 0, "Settings", settingsSingleton);
    // An uncreatable type can be named in QML, for its enums or attached properties, but an
    // attempt to create one fails with the message given here.
    qmlRegisterUncreatableType<ApplicationHeaderStyle>(uri, 2, 0, "ApplicationHeaderStyle",
                                                       QStringLiteral("Cannot create objects of type ApplicationHeaderStyle"));
    // The name Theme is registered twice: this singleton from 2.0 and the attached type from 2.2.
    // QML picks the highest version that does not exceed the import, so an import of 2.1 gets the
    // singleton and 2.2 gets the attached type.
    qmlRegisterSingletonType<BasicThemeDefinition>(uri, 2, 0, "Theme", deprecatedThemeSingleton);
    qmlRegisterSingletonType<Quillora::Units>(uri, 2, 0, "Units", unitsSingleton);
    registerComponent(uri, 0, "Action", "Action.qml");
    registerComponent(uri, 0, "AbstractApplicationHeader", "AbstractApplicationHeader.qml");
    registerComponent(uri, 0, "AbstractApplicationWindow", "AbstractApplicationWindow.qml");
    registerComponent(uri, 0, "AbstractListItem", "AbstractListItem.qml");
    registerComponent(uri, 0, "ApplicationHeader", "ApplicationHeader.qml");
    registerComponent(uri, 0, "ToolBarApplicationHeader", "ToolBarApplicationHeader.qml");
    registerComponent(uri, 0, "ApplicationWindow", "ApplicationWindow.qml");
    registerComponent(uri, 0, "BasicListItem", "BasicListItem.qml");
    registerComponent(uri, 0, "OverlayDrawer", "OverlayDrawer.qml");
    registerComponent(uri, 0, "ContextDrawer", "ContextDrawer.qml");
    registerComponent(uri, 0, "GlobalDrawer", "GlobalDrawer.qml");
    registerComponent(uri, 0, "Heading", "Heading.qml");
    registerComponent(uri, 0, "Separator", "Separator.qml");
    registerComponent(uri, 0, "PageRow", "PageRow.qml");
    // Implemented in C++ and registered directly, so a style cannot replace it as it can the
    // component files around it.
    qmlRegisterType<Icon>(uri, 2, 0, "Icon");
    registerComponent(uri, 0, "Label", "Label.qml");
    registerComponent(uri, 0, "OverlaySheet", "OverlaySheet.qml");
    registerComponent(uri, 0, "Page", "Page.qml");
    registerComponent(uri, 0, "ScrollablePage", "ScrollablePage.qml");
    registerComponent(uri, 0, "SplitDrawer", "SplitDrawer.qml");
    registerComponent(uri, 0, "SwipeListItem", "SwipeListItem.qml");
    // An import of 2.0 does not see the names from here on. Raising the number of an existing row
    // would take its type away from applications that import an older version.
    registerComponent(uri, 1, "AbstractItemViewHeader", "AbstractItemViewHeader.qml");
    registerComponent(uri, 1, "ItemViewHeader", "ItemViewHeader.qml");
    registerComponent(uri, 1, "AbstractApplicationItem", "AbstractApplicationItem.qml");
    registerComponent(uri, 1, "ApplicationItem", "ApplicationItem.qml");
    qmlRegisterUncreatableType<PlatformTheme>(uri, 2, 2, "Theme",
                                              QStringLiteral("Cannot create objects of type Theme, use it as an attached property"));
    registerComponent(uri, 3, "FormLayout", "FormLayout.qml");
    // The QML name differs from the class name, and the message uses the QML one, as that is what
    // the author of a QML file has written.
    qmlRegisterUncreatableType<FormLayoutAttached>(
        uri, 2, 3, "FormData", QStringLiteral("Cannot create objects of type FormData, use it as an attached property"));
    qmlRegisterUncreatableType<MnemonicAttached>(
        uri, 2, 3, "MnemonicData", QStringLiteral("Cannot create objects of type MnemonicData, use it as an attached property"));
    registerComponent(uri, 4, "AbstractCard", "AbstractCard.qml");
    registerComponent(uri, 4, "Card", "Card.qml");
    registerComponent(uri, 4, "CardsListView", "CardsListView.qml");
    registerComponent(uri, 4, "CardsGridView", "CardsGridView.qml");
    registerComponent(uri, 4, "CardsLayout", "CardsLayout.qml");
    registerComponent(uri, 4, "InlineMessage", "InlineMessage.qml");
    qmlRegisterUncreatableType<MessageType>(uri, 2, 4, "MessageType", QStringLiteral("Cannot create objects of type MessageType"));
    qmlRegisterType<DelegateRecycler>(uri, 2, 4, "DelegateRecycler");
    registerComponent(uri, 5, "ListItemDragHandle", "ListItemDragHandle.qml");
    registerComponent(uri, 5, "ActionToolBar", "ActionToolBar.qml");
    qmlRegisterUncreatableType<ScenePositionAttached>(
        uri, 2, 5, "ScenePosition", QStringLiteral("Cannot create objects of type ScenePosition, use it as an attached property"));
    registerComponent(uri, 6, "AboutPage", "AboutPage.qml");
    registerComponent(uri, 6, "LinkButton", "LinkButton.qml");
    registerComponent(uri, 6, "UrlButton", "UrlButton.qml");
    // The private URI has version numbers of its own: an import of it needs at least 2.6 to see
    // this type, and 2.14 to see AvatarGroup.
    qmlRegisterSingletonType<CopyHelperPrivate>(privateUri, 2, 6, "CopyHelperPrivate", engineChildSingleton<CopyHelperPrivate>);
    qmlRegisterType<ColumnView>(uri, 2, 7, "ColumnView");
    registerComponent(uri, 7, "ActionTextField", "ActionTextField.qml");
    registerComponent(uri, 8, "SearchField", "SearchField.qml");
    registerComponent(uri, 8, "PasswordField", "PasswordField.qml");
    qmlRegisterType<WheelHandler>(uri, 2, 9, "WheelHandler");
    // QML can read such an event when it is handed one, but the object itself has to come from
    // C++.
    qmlRegisterUncreatableType<QuilloraWheelEvent>(uri, 2, 9, "WheelEvent", QStringLiteral("Cannot create objects of type WheelEvent."));
    registerComponent(uri, 10, "ListSectionHeader", "ListSectionHeader.qml");
    qmlRegisterType<PagePool>(uri, 2, 11, "PagePool");
    registerComponent(uri, 11, "PagePoolAction", "PagePoolAction.qml");
    registerComponent(uri, 11, "SwipeListItem2", "SwipeListItem2.qml");
    qmlRegisterType<ShadowedRectangle>(uri, 2, 12, "ShadowedRectangle");
    qmlRegisterType<ShadowedTexture>(uri, 2, 12, "ShadowedTexture");
    registerComponent(uri, 12, "ShadowedImage", "ShadowedImage.qml");
    registerComponent(uri, 12, "PlaceholderMessage", "PlaceholderMessage.qml");
    // A grouped property's object belongs to the item that offers the group. Registering it as
    // uncreatable makes the type known without allowing a free-standing one.
    qmlRegisterUncreatableType<BorderGroup>(uri, 2, 12, "BorderGroup", QStringLiteral("Used as grouped property"));
    qmlRegisterUncreatableType<ShadowGroup>(uri, 2, 12, "ShadowGroup", QStringLiteral("Used as grouped property"));
    qmlRegisterSingletonType<ColorUtils>(uri, 2, 12, "ColorUtils", engineChildSingleton<ColorUtils>);
    qmlRegisterUncreatableType<CornersGroup>(uri, 2, 12, "CornersGroup", QStringLiteral("Used as grouped property"));
    qmlRegisterType<PageRouter>(uri, 2, 12, "PageRouter");
    qmlRegisterType<PageRoute>(uri, 2, 12, "PageRoute");
    // QML reaches these properties through the name PageRouter; this row just makes their type
    // known.
    qmlRegisterUncreatableType<PageRouterAttached>(uri, 2, 12, "PageRouterAttached",
                                                   QStringLiteral("PageRouterAttached cannot be created"));
    registerComponent(uri, 12, "RouterWindow", "RouterWindow.qml");
    qmlRegisterType<ImageColors>(uri, 2, 13, "ImageColors");
    registerComponent(uri, 13, "Avatar", "Avatar.qml");
    // The file name may include a subdirectory, and the QML name is given separately, so a file
    // can move without a change for those who import it.
    registerComponent(uri, 13, "SwipeNavigator", "swipenavigator/SwipeNavigator.qml");
    // Instances are reached through the preload property of PageRouterAttached, which creates one
    // for each attached object.
    qmlRegisterUncreatableType<PreloadRouteGroup>(uri, 2, 14, "PreloadRouteGroup", QStringLiteral("PreloadRouteGroup cannot be created"));
    registerComponent(uri, 14, "FlexColumn", "FlexColumn.qml");
    qmlRegisterType<ToolBarLayout>(uri, 2, 14, "ToolBarLayout");
    qmlRegisterSingletonType<DisplayHint>(uri, 2, 14, "DisplayHint", engineChildSingleton<DisplayHint>);
    qmlRegisterType<SizeGroup>(uri, 2, 14, "SizeGroup");
    qmlRegisterType<AvatarGroup>(privateUri, 2, 14, "AvatarGroup");
    registerComponent(uri, 14, "CheckableListItem", "CheckableListItem.qml");
    qmlRegisterSingletonType<NameUtils>(uri, 2, 14, "NameUtils", engineChildSingleton<NameUtils>);
    registerComponent(uri, 15, "Hero", "Hero.qml");
    // The same class already backs the Theme singleton of 2.0. Under this second name QML can
    // create instances of it.
    qmlRegisterType<BasicThemeDefinition>(uri, 2, 16, "BasicThemeDefinition");
    registerComponent(uri, 17, "TabViewLayout", "swipenavigator/TabViewLayout.qml");
    registerComponent(uri, 17, "PageTab", "swipenavigator/PageTab.qml");
    qmlRegisterType<SpellCheckingAttached>(uri, 2, 18, "SpellChecking");
    registerComponent(uri, 18, "CategorizedSettings", "settingscomponents/CategorizedSettings.qml");
    registerComponent(uri, 18, "GenericSettingsPage", "settingscomponents/GenericSettingsPage.qml");
    registerComponent(uri, 18, "SettingAction", "settingscomponents/SettingAction.qml");
    registerComponent(uri, 19, "AboutItem", "AboutItem.qml");
    registerComponent(uri, 19, "NavigationTabBar", "NavigationTabBar.qml");
    registerComponent(uri, 19, "NavigationTabButton", "NavigationTabButton.qml");
    registerComponent(uri, 19, "Dialog", "Dialog.qml");
    registerComponent(uri, 19, "MenuDialog", "MenuDialog.qml");
    registerComponent(uri, 19, "PromptDialog", "PromptDialog.qml");
    registerComponent(uri, 19, "AbstractChip", "AbstractChip.qml");
    registerComponent(uri, 19, "Chip", "Chip.qml");
    registerComponent(uri, 19, "LoadingPlaceholder", "LoadingPlaceholder.qml");
    // The return type is spelled out because a lambda returning InputMethod * would not convert to
    // the function pointer that the registration expects. For the same conversion it must not
    // capture anything.
    qmlRegisterSingletonType<InputMethod>(uri, 2, 19, "InputMethod", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // No parent: the engine takes ownership of what a factory returns.
        return new InputMethod;
    });
    registerComponent(uri, 20, "SelectableLabel", "SelectableLabel.qml");

    // Has to stay after the last registration for this URI: once the module is protected, Qt
    // refuses to add further types to major version 2. The private URI is not covered by it.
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
