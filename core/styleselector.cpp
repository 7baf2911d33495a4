#include "styleselector.h"

#include <QFile>
#include <QQuickStyle>

namespace Quillora
{

QUrl StyleSelector::s_baseUrl;
QStringList StyleSelector::s_styleChain;

namespace
{
// Both constants must name the same directory: componentUrl() tests for a file through this one
// and returns the other form.
const QString bundlePath = QStringLiteral(":/android_rcc_bundle/qml/org/vesk/quillora.2/");
const QString bundleUrl = QStringLiteral("qrc:/android_rcc_bundle/qml/org/vesk/quillora.2/");

bool styleForced()
{
    // An unset or non-numeric variable reads as 0, so the style is not forced.
    return qEnvironmentVariableIntValue("QUILLORA_FORCE_STYLE") == 1;
}
} // namespace

QString StyleSelector::style()
{
    if (styleForced()) {
        return QQuickStyle::name();
    }
    return styleChain().first();
}

QStringList StyleSelector::styleChain()
{
    if (styleForced()) {
        return {QQuickStyle::name()};
    }
    // Once built, the chain holds at least "Material", so empty means not built yet. Later changes
    // of the style name go unnoticed.
    if (!s_styleChain.isEmpty()) {
        return s_styleChain;
    }

    const QString name = QQuickStyle::name();
    // Goes in first because later entries are prepended. With both desktop styles present the
    // chain becomes org.vesk.desktop.veltris, org.vesk.desktop, Material.
    s_styleChain.prepend(QStringLiteral("Material"));

    const QString stylePath = resolveFilePath(QStringLiteral("/styles/") + name);
    if (!name.isEmpty() && QFile::exists(stylePath) && !s_styleChain.contains(name)) {
        s_styleChain.prepend(name);
        // The desktop style has a variant for the Veltris look, which is preferred when shipped.
        if (name == QLatin1String("org.vesk.desktop")
            && QFile::exists(resolveFilePath(QStringLiteral("/styles/org.vesk.desktop.veltris")))) {
            s_styleChain.prepend(QStringLiteral("org.vesk.desktop.veltris"));
        }
    }
    return s_styleChain;
}

QString StyleSelector::resolveFilePath(const QString &path)
{
    return bundlePath + path;
}

QString StyleSelector::resolveFileUrl(const QString &path)
{
    return bundleUrl + path;
}

QUrl StyleSelector::componentUrl(const QString &fileName)
{
    const QStringList chain = styleChain();
    for (const QString &style : chain) {
        const QString candidate = QStringLiteral("styles/") + style + QLatin1Char('/') + fileName;
        if (QFile::exists(resolveFilePath(candidate))) {
            return QUrl(resolveFileUrl(candidate), QUrl::TolerantMode);
        }
    }
    // The module's own file is the fallback, returned without checking that it exists.
    return QUrl(resolveFileUrl(fileName), QUrl::TolerantMode);
}

void StyleSelector::setBaseUrl(const QUrl &baseUrl)
{
    s_baseUrl = baseUrl;
}

} // namespace Quillora

/*!
    \class Quillora::StyleSelector
    \inmodule QN5Quillora2
    \inheaderfile Quillora/styleselector.h
    \brief Chooses the visual style and resolves the component files through the style chain.

    A file of the most specific style that has one wins over the module's own file.
*/

/*!
    \fn QString Quillora::StyleSelector::style()

    Returns the name of the style in use: the first entry of styleChain().

    When the environment variable \c QUILLORA_FORCE_STYLE is 1, it returns the current Qt
    Quick Controls style name (QQuickStyle::name()) as it is, even if empty.
*/

/*!
    \fn QStringList Quillora::StyleSelector::styleChain()

    Returns the styles that the lookup of a component file walks, most specific first.

    The chain is worked out on the first call and kept for the life of the process. It
    always ends with \c Material; before it comes the current Qt Quick Controls style if the
    module ships a directory of files for it, and, for \c org.vesk.desktop, its
    \c org.vesk.desktop.veltris variant first when that is shipped too.

    When the environment variable \c QUILLORA_FORCE_STYLE is 1, it returns a list of the
    current style name only, and neither reads nor fills the kept chain.
*/

/*!
    \fn QString Quillora::StyleSelector::resolveFilePath(const QString &path)

    Returns the resource path of \a path, a path relative to the module's directory, in the
    resource bundle that the plug-in registers. \a path is appended as it is: a leading slash
    gives a doubled separator, which resource lookup treats as one.
*/

/*!
    \fn QString Quillora::StyleSelector::resolveFileUrl(const QString &path)

    Returns the text of the \c qrc: URL of \a path, a path relative to the module's directory.
*/

/*!
    \fn QUrl Quillora::StyleSelector::componentUrl(const QString &fileName)

    Returns the URL of the component file \a fileName after style lookup: the file of the
    first style of styleChain() that has one under \c{styles/<style>/}, otherwise the module's
    own file, whether it exists or not. \a fileName may contain a subdirectory, which is kept
    under the style's directory too.
*/

/*!
    \fn void Quillora::StyleSelector::setBaseUrl(const QUrl &baseUrl)

    Stores \a baseUrl, the plug-in's base URL. The resolution of files in this build does not
    read it: it always uses the resource bundle.
*/
