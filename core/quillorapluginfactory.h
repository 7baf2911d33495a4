#ifndef QUILLORA_QUILLORAPLUGINFACTORY_H
#define QUILLORA_QUILLORAPLUGINFACTORY_H

#include <QObject>

#include <Quillora/quillora_export.h>

namespace Quillora
{
class PlatformTheme;
class Units;

/**
 * Interface of a style plug-in: a shared library named with the prefix
 * "libplugins_qn5_quillora_" whose root object creates the platform theme of every item.
 */
class QUILLORA_EXPORT QuilloraPluginFactory : public QObject
{
    Q_OBJECT

public:
    explicit QuilloraPluginFactory(QObject *parent = nullptr);
    ~QuilloraPluginFactory() override;

    /// Creates the theme attached to @p parent; returning null selects the basic theme.
    virtual PlatformTheme *makePlatformTheme(QObject *parent) = 0;

    /**
     * The factory of the style plug-in that matches the current Qt Quick Controls style, or
     * null. The library paths are searched once per process; the result never changes.
     */
    static QuilloraPluginFactory *findPlugin();
};

/// Second version of the interface: the style also provides the Units object.
class QUILLORA_EXPORT QuilloraPluginFactoryV2 : public QuilloraPluginFactory
{
    Q_OBJECT

public:
    explicit QuilloraPluginFactoryV2(QObject *parent = nullptr);
    ~QuilloraPluginFactoryV2() override;

    /// Creates the units; returning null selects the default units.
    virtual Units *makeUnits(QObject *parent) = 0;
};

} // namespace Quillora

QT_BEGIN_NAMESPACE
#define QuilloraPluginFactory_iid "org.vesk.quillora.QuilloraPluginFactory"
Q_DECLARE_INTERFACE(Quillora::QuilloraPluginFactory, QuilloraPluginFactory_iid)
QT_END_NAMESPACE

#endif
