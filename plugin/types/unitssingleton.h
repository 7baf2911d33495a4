#ifndef QUILLORA_PLUGIN_UNITSSINGLETON_H
#define QUILLORA_PLUGIN_UNITSSINGLETON_H

class QJSEngine;
class QObject;
class QQmlEngine;

/// Factory of the Units singleton: the style plug-in's units if it makes any, else the defaults.
QObject *unitsSingleton(QQmlEngine *engine, QJSEngine *scriptEngine);

#endif
