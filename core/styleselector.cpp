#include "styleselector.h"

#include <QFile>
#include <QQuickStyle>

namespace Quillora
{

QUrl StyleSelector::s_baseUrl;
QStringList StyleSelector::s_styleChain;

namespace
{
const QString bundlePath = QStringLiteral(":/android_rcc_bundle/qml/org/vesk/quillora.2/");
const QString bundleUrl = QStringLiteral("qrc:/android_rcc_bundle/qml/org/vesk/quillora.2/");

bool styleForced()
{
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
    if (!s_styleChain.isEmpty()) {
        return s_styleChain;
    }

    const QString name = QQuickStyle::name();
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
