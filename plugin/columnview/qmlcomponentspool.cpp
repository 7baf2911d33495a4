#include "columnview/qmlcomponentspool.h"

#include "loggingcategory.h"

#include <Quillora/units.h>

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace
{
// The separators of a column: along its leading or trailing edge, in the colours of the window.
// A leading separator stands in the column (it is a child of the column), at its leading edge,
// and hides while its column starts at or before the viewport's leading edge, so that the first
// column shown has none. Leading separators move from column to column as columns scroll in and
// out of view: the line itself sits in a plain holder that moves, so that the line's theme, which
// looks at its colours again whenever its item changes parent, never sees a move.
const char poolText[] = R"QML(
import QtQuick 2.7
import org.vesk.quillora 2.7 as Quillora

QtObject {
    readonly property Component leadingSeparator: Component {
        Item {
            // Set by the view: the column the separator stands in. The view also shows it, while
            // the column starts right of the viewport's leading edge (the left one, the right one
            // with layout mirroring), and gives it the column's height: bindings to the column
            // would be evaluated again at every move to another column.
            property Item column
            readonly property bool mirrored: LayoutMirroring.enabled
            implicitWidth: line.implicitWidth
            x: mirrored && column ? column.width - width : 0
            visible: false
            Quillora.Separator {
                id: line
                anchors.fill: parent
                Quillora.Theme.colorSet: Quillora.Theme.Window
                Quillora.Theme.inherit: false
            }
        }
    }
    readonly property Component trailingSeparator: Component {
        Quillora.Separator {
            property Item column
            anchors.top: column ? column.top : undefined
            anchors.right: column ? column.right : undefined
            anchors.bottom: column ? column.bottom : undefined
            Quillora.Theme.colorSet: Quillora.Theme.Window
            Quillora.Theme.inherit: false
        }
    }
}
)QML";

// Engine to pool, for the process; the entries go with their engines.
using PoolMap = QHash<QQmlEngine *, QmlComponentsPool *>;
Q_GLOBAL_STATIC(PoolMap, pools)
} // namespace

QmlComponentsPool *QmlComponentsPool::poolForEngine(QQmlEngine *engine)
{
    if (!engine) {
        return nullptr;
    }
    if (QmlComponentsPool *pool = pools->value(engine)) {
        return pool;
    }
    auto pool = new QmlComponentsPool(engine);
    const auto forget = [engine] {
        if (!pools.isDestroyed()) {
            pools->remove(engine);
        }
    };
    connect(engine, &QObject::destroyed, pool, forget);
    connect(pool, &QObject::destroyed, forget);
    pools->insert(engine, pool);
    return pool;
}

QmlComponentsPool::QmlComponentsPool(QQmlEngine *engine)
    : QObject(engine)
{
    auto component = new QQmlComponent(engine, this);
    component->setData(QByteArray(poolText), QUrl(QStringLiteral("columnview")));
    if (component->isReady()) {
        QObject *holder = component->create(engine->rootContext());
        if (holder) {
            holder->setParent(this);
            m_leadingSeparator = holder->property("leadingSeparator").value<QQmlComponent *>();
            m_trailingSeparator = holder->property("trailingSeparator").value<QQmlComponent *>();
        }
    }
    if (!m_leadingSeparator || !m_trailingSeparator) {
        // Columns then simply have no separators.
        qCDebug(QuilloraLog) << "column separators unavailable:" << component->errorString();
    }

    const int unitsType = qmlTypeId("org.vesk.quillora", 2, 0, "Units");
    if (unitsType >= 0) {
        m_units = engine->singletonInstance<Quillora::Units *>(unitsType);
    }
    if (m_units) {
        connect(m_units, &Quillora::Units::gridUnitChanged, this, &QmlComponentsPool::gridUnitChanged);
        connect(m_units, &Quillora::Units::longDurationChanged, this, &QmlComponentsPool::longDurationChanged);
    }
}

QmlComponentsPool::~QmlComponentsPool() = default;

QQmlComponent *QmlComponentsPool::leadingSeparator() const
{
    return m_leadingSeparator;
}

QQmlComponent *QmlComponentsPool::trailingSeparator() const
{
    return m_trailingSeparator;
}

Quillora::Units *QmlComponentsPool::units() const
{
    return m_units;
}
