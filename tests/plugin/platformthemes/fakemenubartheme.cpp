// A platform theme for the tests of Settings.hasPlatformMenuBar: "quillora-menubar" creates a
// platform menu bar when asked, "quillora-nomenubar" does not. The application object's
// properties "menuBarsMade" and "menuBarsAlive" count the menu bars it made and those not yet
// deleted.

#include <QGuiApplication>
#include <QVariant>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

namespace
{
void count(const char *property, int delta)
{
    QCoreApplication *app = QCoreApplication::instance();
    app->setProperty(property, app->property(property).toInt() + delta);
}

class FakeMenuBar : public QPlatformMenuBar
{
public:
    FakeMenuBar()
    {
        count("menuBarsMade", 1);
        count("menuBarsAlive", 1);
    }
    ~FakeMenuBar() override
    {
        count("menuBarsAlive", -1);
    }

    void insertMenu(QPlatformMenu *, QPlatformMenu *) override
    {
    }
    void removeMenu(QPlatformMenu *) override
    {
    }
    void syncMenu(QPlatformMenu *) override
    {
    }
    void handleReparent(QWindow *) override
    {
    }
    QPlatformMenu *menuForTag(quintptr) const override
    {
        return nullptr;
    }
};

class FakeTheme : public QPlatformTheme
{
public:
    explicit FakeTheme(bool menuBar)
        : m_menuBar(menuBar)
    {
    }

    QPlatformMenuBar *createPlatformMenuBar() const override
    {
        return m_menuBar ? new FakeMenuBar : nullptr;
    }

private:
    bool m_menuBar;
};
} // namespace

class FakeMenuBarThemePlugin : public QPlatformThemePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "fakemenubartheme.json")

public:
    QPlatformTheme *create(const QString &key, const QStringList &) override
    {
        if (key.compare(QLatin1String("quillora-menubar"), Qt::CaseInsensitive) == 0) {
            return new FakeTheme(true);
        }
        if (key.compare(QLatin1String("quillora-nomenubar"), Qt::CaseInsensitive) == 0) {
            return new FakeTheme(false);
        }
        return nullptr;
    }
};

#include "fakemenubartheme.moc"
