#include <QObject>
#include <QtPlugin>

// Named like a style plug-in, but its root object does not implement the factory interface.
class NoInterfacePlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.vesk.quillora.tests.SomethingElse")
};

#include "nointerfaceplugin.moc"
