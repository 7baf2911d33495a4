#include <Quillora/quillorapluginfactory.h>
#include <Quillora/units.h>

// A style plug-in as a style would ship one: the V2 interface, with units of its own that are
// easy to recognise (a grid unit of 42) and the framework's theme. Built a second time with
// TESTSTYLE_NULL_UNITS, it offers the V2 interface but makes no units.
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
    Quillora::Units *makeUnits(QObject *parent) override
    {
#ifdef TESTSTYLE_NULL_UNITS
        Q_UNUSED(parent)
        return nullptr;
#else
        auto units = new Quillora::Units(parent);
        units->setGridUnit(42);
        return units;
#endif
    }
};

#include "teststyleplugin.moc"
