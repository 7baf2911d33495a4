#include <Quillora/quillorapluginfactory.h>

// A style plug-in as a style would ship one: the V2 interface, leaving theme and units to the
// framework's defaults.
class TestStylePlugin : public Quillora::QuilloraPluginFactoryV2
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraPluginFactory_iid)
    Q_INTERFACES(Quillora::QuilloraPluginFactory)

public:
    using QuilloraPluginFactoryV2::QuilloraPluginFactoryV2;

    Quillora::PlatformTheme *makePlatformTheme(QObject *) override
    {
        return nullptr;
    }
    Quillora::Units *makeUnits(QObject *) override
    {
        return nullptr;
    }
};

#include "teststyleplugin.moc"
