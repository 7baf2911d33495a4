#include <Quillora/quillorapluginfactory.h>

// A style plug-in of the first interface version: it can make themes but no units.
class V1StylePlugin : public Quillora::QuilloraPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraPluginFactory_iid)
    Q_INTERFACES(Quillora::QuilloraPluginFactory)

public:
    using QuilloraPluginFactory::QuilloraPluginFactory;

    Quillora::PlatformTheme *makePlatformTheme(QObject *) override
    {
        return nullptr;
    }
};

#include "v1styleplugin.moc"
