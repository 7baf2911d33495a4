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
// Tells a search that found nothing from one not yet made, since cachedFactory is null in both
// cases.
bool searchDone = false;

QuilloraPluginFactory *loadFactory(const QString &path)
{
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    // A failed load and a root object of another type both give null, and the search moves on to
    // the next file.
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
    // Set before any library loads, so a nested call made during loading returns null instead of
    // starting a second search.
    searchDone = true;

    const QString prefix = QStringLiteral("libplugins_qn5_quillora_");
    const QString styleName = QQuickStyle::name();
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths) {
        const QDir dir(path);
        const QStringList fileNames = dir.entryList(QDir::Files, QDir::NoSort);
        for (const QString &fileName : fileNames) {
            // The style name may stand anywhere in the file name, so "Fusion" would also match a
            // file for "FusionDark". An empty name is ruled out because every string contains it.
            if (!fileName.startsWith(prefix) || !QLibrary::isLibrary(fileName) || styleName.isEmpty() || !fileName.contains(styleName)) {
                continue;
            }
            if (QuilloraPluginFactory *factory = loadFactory(dir.absoluteFilePath(fileName))) {
                cachedFactory = factory;
                break;
            }
        }
        // The inner break leaves only the current directory's loop.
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

/*!
    \fn Quillora::QuilloraPluginFactory::QuilloraPluginFactory(QObject *parent)

    Constructs the factory with the given \a parent.
*/

/*!
    \fn Quillora::QuilloraPluginFactory::~QuilloraPluginFactory()

    Destroys the factory.
*/

/*!
    \fn Quillora::PlatformTheme *Quillora::QuilloraPluginFactory::makePlatformTheme(QObject *parent)

    Implement it to create the platform theme attached to \a parent, the item or object that
    QML attaches \c Theme to; the theme should have \a parent as its parent. Returning null
    makes the module use its basic theme for that object.
*/

/*!
    \fn Quillora::QuilloraPluginFactory *Quillora::QuilloraPluginFactory::findPlugin()

    Returns the factory of the style plug-in that matches the current Qt Quick Controls style,
    or null if there is none.

    The first call searches the directories of QCoreApplication::libraryPaths(), in order,
    for a library whose file name starts with \c libplugins_qn5_quillora_ and contains the
    name of the current style (QQuickStyle::name()), and returns the root object of the first
    one that loads and implements this interface. No style set means no plug-in. The result
    of that search is kept for the life of the process, null included: later calls return it
    without searching again. A file that fails to load is skipped silently. The plug-in stays
    loaded and the factory is never deleted. Call it on the GUI thread only.
*/

/*!
    \fn Quillora::QuilloraPluginFactoryV2::QuilloraPluginFactoryV2(QObject *parent)

    Constructs the factory with the given \a parent.
*/

/*!
    \fn Quillora::QuilloraPluginFactoryV2::~QuilloraPluginFactoryV2()

    Destroys the factory.
*/

/*!
    \fn Quillora::Units *Quillora::QuilloraPluginFactoryV2::makeUnits(QObject *parent)

    Implement it to create the object behind the \c Units singleton, with \a parent as its
    parent; the module passes the QML engine. Returning null makes the module warn and use
    its default units.
*/
