#ifndef QUILLORA_PLUGIN_QUILLORAPLUGIN_H
#define QUILLORA_PLUGIN_QUILLORAPLUGIN_H

#include <QQmlExtensionPlugin>

/**
 * Entry of the "org.vesk.quillora" QML module: registers every type of the module and turns
 * the application's language changes into a retranslation of each engine that imported it.
 */
class QuilloraPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid FILE "quilloraplugin.json")

public:
    explicit QuilloraPlugin(QObject *parent = nullptr);

    void registerTypes(const char *uri) override;
    void initializeEngine(QQmlEngine *engine, const char *uri) override;

Q_SIGNALS:
    void languageChangeEvent();
};

#endif
