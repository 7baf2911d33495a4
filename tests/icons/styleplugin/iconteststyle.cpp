#include <Quillora/platformtheme.h>
#include <Quillora/quillorapluginfactory.h>
#include <Quillora/units.h>

#include <QIcon>

// A style for the icon tests: a theme with colours that are easy to tell apart, which, like
// many desktop themes, answers a missing "-symbolic" icon with the plain icon of that name.
class IconTestTheme : public Quillora::PlatformTheme
{
    Q_OBJECT

public:
    explicit IconTestTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        setTextColor(QColor(16, 32, 64));
        setHighlightedTextColor(QColor(250, 240, 10));
        setBackgroundColor(QColor(255, 255, 255));
        setLinkColor(QColor(0, 0, 200));
        setLinkBackgroundColor(QColor(200, 200, 255));
    }

    QIcon iconFromTheme(const QString &name, const QColor &customColor) override
    {
        Q_UNUSED(customColor)
        const QLatin1String symbolic("-symbolic");
        if (name.endsWith(symbolic) && !QIcon::hasThemeIcon(name)) {
            return QIcon::fromTheme(name.chopped(symbolic.size()));
        }
        return QIcon::fromTheme(name);
    }
};

class IconTestStylePlugin : public Quillora::QuilloraPluginFactoryV2
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilloraPluginFactory_iid)
    Q_INTERFACES(Quillora::QuilloraPluginFactory)

public:
    using QuilloraPluginFactoryV2::QuilloraPluginFactoryV2;

    Quillora::PlatformTheme *makePlatformTheme(QObject *parent) override
    {
        return new IconTestTheme(parent);
    }
    Quillora::Units *makeUnits(QObject *parent) override
    {
        return new Quillora::Units(parent);
    }
};

#include "iconteststyle.moc"
