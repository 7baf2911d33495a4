/*
 * Resolves the Units object through a chain of fallbacks, logging why the style's own units were
 * not used before creating default ones with the engine as parent.
 */
#include "types/unitssingleton.h"

#include "loggingcategory.h"

#include <Quillora/quillorapluginfactory.h>
#include <Quillora/units.h>

#include <QQmlEngine>

using namespace Quillora;

QObject *unitsSingleton(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(scriptEngine)

    QuilloraPluginFactory *factory = QuilloraPluginFactory::findPlugin();
    // The cast gives null for a null factory too, so a missing plug-in and one without the V2
    // interface are told apart below.
    if (auto factoryV2 = qobject_cast<QuilloraPluginFactoryV2 *>(factory)) {
        if (Units *units = factoryV2->makeUnits(engine)) {
            return units;
        }
        qCWarning(QuilloraLog, "The style returned a nullptr Units*, falling back to defaults");
    } else if (factory) {
        qCWarning(QuilloraLog,
                  "The style does not provide a C++ Units implementation. "
                  "QML Units implementations are no longer supported.");
    } else {
        qCWarning(QuilloraLog, "Failed to find a Quillora platform plugin");
    }
    return new Units(engine);
}
