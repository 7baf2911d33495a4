#include "quillorapluginfactory.h"

#include "loggingcategory_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>
#include <QQuickStyle>

namespace Quillora
{

namespace
{
QuilloraPluginFactory *cachedFactory = nullptr;
bool searchDone = false;

QuilloraPluginFactory *loadFactory(const QString &path)
{
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    qCDebug(QuilloraLog) << "Loading style plugin from" << path;
    // The loader goes out of scope without unload(): the library stays loaded for good.
    return instance ? qobject_cast<QuilloraPluginFactory *>(instance) : nullptr;
}
} // namespace

QuilloraPluginFactory::QuilloraPluginFactory(QObject *parent)
    : QObject(parent)
{
}

QuilloraPluginFactory::~QuilloraPluginFactory() = default;

QuilloraPluginFactory *QuilloraPluginFactory::findPlugin()
{
    if (cachedFactory) {
        return cachedFactory;
    }
    if (searchDone) {
        return nullptr;
    }
    searchDone = true;

    const QString prefix = QStringLiteral("libplugins_qn5_quillora_");
    const QString styleName = QQuickStyle::name();
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths) {
        const QDir dir(path);
        const QStringList fileNames = dir.entryList(QDir::Files, QDir::NoSort);
        for (const QString &fileName : fileNames) {
            if (!fileName.startsWith(prefix) || !QLibrary::isLibrary(fileName) || styleName.isEmpty() || !fileName.contains(styleName)) {
                continue;
            }
            if (QuilloraPluginFactory *factory = loadFactory(dir.absoluteFilePath(fileName))) {
                cachedFactory = factory;
                break;
            }
        }
        if (cachedFactory) {
            break;
        }
    }
    return cachedFactory;
}

QuilloraPluginFactoryV2::QuilloraPluginFactoryV2(QObject *parent)
    : QuilloraPluginFactory(parent)
{
}

QuilloraPluginFactoryV2::~QuilloraPluginFactoryV2() = default;

} // namespace Quillora

/*!
    \class Quillora::QuilloraPluginFactory
    \inmodule QN5Quillora2
    \inheaderfile Quillora/quillorapluginfactory.h
    \brief The interface of a style plug-in, which creates the platform theme of every item.

    A style plug-in is a shared library named with the prefix \c libplugins_qn5_quillora_
    whose root object implements this interface.
*/

/*!
    \class Quillora::QuilloraPluginFactoryV2
    \inmodule QN5Quillora2
    \inheaderfile Quillora/quillorapluginfactory.h
    \brief The second version of the style plug-in interface, which also supplies the units.

    A plug-in that implements it can give the module its own Units object besides the
    platform themes.
*/
