#include "layouts/delegaterecycler.h"

#include "layouts/delegaterecyclerattached.h"
#include "layouts/recyclepool.h"
#include "loggingcategory.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <array>
#include <unordered_map>

namespace
{
// Sees what the view gives the recycler's context. index, model and modelData are each read
// only when the context defines it, so that a recycler outside a view raises no error.
const char trackerSource[]
    = "import QtQuick 2.3\n"
      "QtObject {\n"
      "    property int trackedIndex: typeof index !== \"undefined\" ? index : -1\n"
      "    property var trackedModel: typeof model !== \"undefined\" ? model : null\n"
      "    property var trackedModelData: typeof modelData !== \"undefined\" ? modelData : null\n"
      "}\n";
// The same binding for modelData alone, for a recycler that reads index and model itself.
const char modelDataTrackerSource[]
    = "import QtQuick 2.3\n"
      "QtObject {\n"
      "    property var trackedModelData: typeof modelData !== \"undefined\" ? modelData : null\n"
      "}\n";

enum Tracked { TrackedIndex, TrackedModel, TrackedModelData, TrackedCount };

const char *const contextNames[TrackedCount] = {"index", "model", "modelData"};
const char *const trackerProperties[TrackedCount] = {"trackedIndex", "trackedModel", "trackedModelData"};
const char *const trackerSignals[TrackedCount] = {"trackedIndexChanged()", "trackedModelChanged()", "trackedModelDataChanged()"};

enum class TrackerKind { All, ModelDataOnly };

// The tracker components of each engine, owned by the engine. GUI thread only.
QQmlComponent *trackerComponentFor(QQmlEngine *engine, TrackerKind kind)
{
    static std::unordered_map<QQmlEngine *, std::array<QPointer<QQmlComponent>, 2>> components;
    auto it = components.find(engine);
    if (it == components.end()) {
        it = components.emplace(engine, std::array<QPointer<QQmlComponent>, 2>()).first;
        QObject::connect(engine, &QObject::destroyed, engine, [engine] {
            components.erase(engine);
        });
    }
    QPointer<QQmlComponent> &component = it->second[kind == TrackerKind::All ? 0 : 1];
    if (!component) {
        component = new QQmlComponent(engine, engine);
        component->setData(kind == TrackerKind::All ? trackerSource : modelDataTrackerSource, QUrl(QStringLiteral("delegaterecycler")));
    }
    return component;
}

const QString indexName = QStringLiteral("index");
const QString modelName = QStringLiteral("model");
const QString modelDataName = QStringLiteral("modelData");
const QString recyclerName = QStringLiteral("delegateRecycler");
const QString contextNameStrings[TrackedCount] = {indexName, modelName, modelDataName};

int slotIndex(const char *signature)
{
    return DelegateRecycler::staticMetaObject.indexOfSlot(signature);
}

// The slot that takes up a change of each tracked value.
int syncSlot(int which)
{
    static const int indexes[TrackedCount] = {slotIndex("syncIndex()"), slotIndex("syncModel()"), slotIndex("syncModelData()")};
    return indexes[which];
}

// Which of index, model and modelData @p meta declares, as a property from @p propertyFrom on or
// as a method from @p methodFrom on, one bit (1 << Tracked) each: a binding finds either.
int declaredNames(const QMetaObject *meta, int propertyFrom, int methodFrom)
{
    int found = 0;
    const auto check = [&found](const char *name) {
        for (int which = 0; which < TrackedCount; ++which) {
            if (qstrcmp(name, contextNames[which]) == 0) {
                found |= 1 << which;
            }
        }
    };
    for (int i = propertyFrom; i < meta->propertyCount(); ++i) {
        check(meta->property(i).name());
    }
    for (int i = methodFrom; i < meta->methodCount(); ++i) {
        check(meta->method(i).name().constData());
    }
    return found;
}

// Whether @p value reads back unchanged from a var property that a binding sets to it. Others
// change on the way (lists and maps come back as script values, whole numbers of other types
// as int or double, objects as null once deleted), so those go through a tracker object.
bool survivesVarProperty(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    case QMetaType::QString:
        return !value.toString().isEmpty();
    default:
        return false;
    }
}
} // namespace

class DelegateRecycler::Private
{
public:
    explicit Private(DelegateRecycler *recycler)
        : q(recycler)
    {
    }

    void createTracker();
    bool createTrackerObject(TrackerKind kind);
    void trackRow(QQmlContext *context);
    int rowPropertyFor(QQmlContext *context, QObject *row, int which, int shadowed, QVariant *value) const;
    bool takeRowChange(int which);
    bool contextAlive() const;
    QVariant tracked(int which) const;
    // The context the item was created in, which holds index, model and modelData for it.
    QQmlContext *itemContext() const;
    void setModelProperties(QQmlContext *context, QObject *model);
    void hostNewItem(QQmlComponent *component);
    void disconnectHostedItem();
    void dropOrphanItem();

    DelegateRecycler *const q;
    QPointer<QQmlComponent> component;
    QPointer<QQuickItem> hostedItem;
    QMetaObject::Connection hostedConnections[3];
    QPointer<QObject> connectedModel;
    bool sizingInProgress = false;
    bool widthFollowsItem = false;
    bool heightFollowsItem = false;

    // index, model and modelData as a binding in the recycler's context sees them. The recycler
    // that a view creates as its delegate finds them as properties of the view's row object,
    // the context object of the context the view made for the row: those it reads and keeps
    // itself, as the bindings of a tracker object would (rowProperty >= 0). The others come
    // from a tracker object made from QML, which sees the recycler's context.
    QPointer<QQmlContext> ownContext;
    int rowProperty[TrackedCount] = {-1, -1, -1};
    QPointer<QObject> row;
    QMetaObject::Connection rowConnections[TrackedCount];
    int rowIndex = -1;
    QVariant rowModelData;
    QObject *trackerObject = nullptr;
    int trackerProperty[TrackedCount] = {-1, -1, -1};
};

void DelegateRecycler::Private::createTracker()
{
    QQmlContext *context = qmlContext(q);
    if (!context || !qmlEngine(q)) {
        return;
    }
    ownContext = context;
    trackRow(context);
    if (rowProperty[TrackedIndex] < 0) {
        createTrackerObject(TrackerKind::All);
    } else if (rowProperty[TrackedModelData] < 0) {
        createTrackerObject(TrackerKind::ModelDataOnly);
    }
}

bool DelegateRecycler::Private::createTrackerObject(TrackerKind kind)
{
    QQmlEngine *engine = qmlEngine(q);
    if (!ownContext || !engine) {
        return false;
    }
    QObject *tracker = trackerComponentFor(engine, kind)->create(ownContext);
    if (!tracker) {
        return false;
    }
    tracker->setParent(q);
    trackerObject = tracker;
    const QMetaObject *meta = tracker->metaObject();
    for (int which = kind == TrackerKind::All ? TrackedIndex : TrackedModelData; which < TrackedCount; ++which) {
        trackerProperty[which] = meta->indexOfProperty(trackerProperties[which]);
        QMetaObject::connect(tracker, meta->indexOfSignal(trackerSignals[which]), q, syncSlot(which));
    }
    return true;
}

void DelegateRecycler::Private::trackRow(QQmlContext *context)
{
    // Only a recycler that is the root of its context, as a view's delegate is: a binding in it
    // looks at the recycler's own members and ids first, then at the row's context and the row,
    // here the item of a delegate model, whose index, model and modelData are plain properties.
    QQmlContext *rowContext = context->contextObject() == q ? context->parentContext() : nullptr;
    QObject *rowObject = rowContext ? rowContext->contextObject() : nullptr;
    if (!rowObject || !rowObject->inherits("QQmlDelegateModelItem")) {
        return;
    }
    const QMetaObject *own = q->metaObject();
    const int shadowed = own == &DelegateRecycler::staticMetaObject
        ? 0
        : declaredNames(own, DelegateRecycler::staticMetaObject.propertyCount(), DelegateRecycler::staticMetaObject.methodCount());
    const QMetaObject *meta = rowObject->metaObject();
    QVariant index;
    QVariant model;
    const int indexProperty = rowPropertyFor(context, rowObject, TrackedIndex, shadowed, &index);
    const int modelProperty = rowPropertyFor(context, rowObject, TrackedModel, shadowed, &model);
    // The model is the row itself and never changes. A var property holding it would turn null
    // when it is deleted, but the view deletes the row only after the recycler's context, where
    // a tracker object's properties read as undefined anyway.
    if (indexProperty < 0 || modelProperty < 0 || index.userType() != QMetaType::Int || model.userType() != QMetaType::QObjectStar
        || model.value<QObject *>() != rowObject || meta->property(modelProperty).hasNotifySignal()) {
        return;
    }
    row = rowObject;
    rowProperty[TrackedIndex] = indexProperty;
    rowIndex = index.toInt();
    const QMetaProperty indexMeta = meta->property(indexProperty);
    if (indexMeta.hasNotifySignal()) {
        rowConnections[TrackedIndex] = QMetaObject::connect(rowObject, indexMeta.notifySignalIndex(), q, syncSlot(TrackedIndex));
    }
    rowProperty[TrackedModel] = modelProperty;

    QVariant modelData;
    const int modelDataProperty = rowPropertyFor(context, rowObject, TrackedModelData, shadowed, &modelData);
    if (modelDataProperty < 0 || !survivesVarProperty(modelData)) {
        return;
    }
    rowProperty[TrackedModelData] = modelDataProperty;
    rowModelData = modelData;
    const QMetaProperty modelDataMeta = meta->property(modelDataProperty);
    if (modelDataMeta.hasNotifySignal()) {
        rowConnections[TrackedModelData]
            = QMetaObject::connect(rowObject, modelDataMeta.notifySignalIndex(), q, syncSlot(TrackedModelData));
    }
}

int DelegateRecycler::Private::rowPropertyFor(QQmlContext *context, QObject *row, int which, int shadowed, QVariant *value) const
{
    if (shadowed & (1 << which)) {
        return -1;
    }
    const QMetaObject *meta = row->metaObject();
    const int index = meta->indexOfProperty(contextNames[which]);
    if (index < 0) {
        return -1;
    }
    const QMetaProperty property = meta->property(index);
    if (property.revision() != 0 || !property.isScriptable()) {
        return -1;
    }
    *value = property.read(row);
    // Ids and context properties of the recycler's context and of the row's context would come
    // first as well; the context sees exactly the row's value when there are none.
    const QVariant seen = context->contextProperty(contextNameStrings[which]);
    if (seen.userType() != value->userType() || seen != *value) {
        return -1;
    }
    return index;
}

bool DelegateRecycler::Private::takeRowChange(int which)
{
    // The bindings of a tracker object stop with the recycler's context.
    if (!row || !contextAlive()) {
        return false;
    }
    const QVariant value = row->metaObject()->property(rowProperty[which]).read(row);
    if (which == TrackedIndex) {
        // An int property changes only when its value does.
        if (value.toInt() == rowIndex) {
            return false;
        }
        rowIndex = value.toInt();
        return true;
    }
    if (survivesVarProperty(value)) {
        rowModelData = value;
        return true;
    }
    // A value that the var property of a tracker object would change: from now on one does.
    QObject::disconnect(rowConnections[which]);
    rowProperty[which] = -1;
    rowModelData = QVariant();
    createTrackerObject(TrackerKind::ModelDataOnly);
    return true;
}

bool DelegateRecycler::Private::contextAlive() const
{
    return ownContext && ownContext->isValid();
}

QVariant DelegateRecycler::Private::tracked(int which) const
{
    if (rowProperty[which] >= 0) {
        // As the properties of a tracker object read once the context is gone: the int keeps
        // its value, the others are undefined.
        if (which == TrackedIndex) {
            return rowIndex;
        }
        if (!contextAlive()) {
            return QVariant();
        }
        if (which == TrackedModel) {
            return row ? QVariant::fromValue<QObject *>(row) : QVariant::fromValue(nullptr);
        }
        return rowModelData;
    }
    if (trackerObject && trackerProperty[which] >= 0) {
        return trackerObject->metaObject()->property(trackerProperty[which]).read(trackerObject);
    }
    return QVariant();
}

QQmlContext *DelegateRecycler::Private::itemContext() const
{
    QQmlContext *own = hostedItem ? qmlContext(hostedItem) : nullptr;
    return own ? own->parentContext() : nullptr;
}

void DelegateRecycler::Private::setModelProperties(QQmlContext *context, QObject *model)
{
    // The roles of an item model arrive as properties of the model object itself.
    const QMetaObject *meta = model->metaObject();
    static const int slot = slotIndex("syncModelProperties()");
    if (connectedModel && connectedModel != model) {
        QObject::disconnect(connectedModel, nullptr, q, nullptr);
    }
    connectedModel = model;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        context->setContextProperty(QString::fromUtf8(property.name()), property.read(model));
        if (property.hasNotifySignal()) {
            QMetaObject::connect(model, property.notifySignalIndex(), q, slot, Qt::UniqueConnection);
        }
    }
}

void DelegateRecycler::Private::hostNewItem(QQmlComponent *source)
{
    QQmlContext *context = nullptr;
    if (QQmlContext *creation = source->creationContext()) {
        context = new QQmlContext(creation);
    } else {
        for (QQuickItem *ancestor = q->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
            if (QQmlContext *ancestorContext = qmlContext(ancestor)) {
                context = new QQmlContext(ancestorContext, ancestor);
                break;
            }
        }
    }
    if (!context) {
        return;
    }

    // Translated strings of the delegate use the domain of the nearest context that has one.
    for (QQmlContext *c = context; c; c = c->parentContext()) {
        QObject *contextObject = c->contextObject();
        if (contextObject && contextObject->property("translationDomain").isValid()) {
            context->setContextObject(contextObject);
            break;
        }
    }

    const QVariant model = tracked(TrackedModel);
    if (QObject *modelObject = model.value<QObject *>()) {
        setModelProperties(context, modelObject);
    }
    context->setContextProperties({
        {modelName, model},
        {modelDataName, tracked(TrackedModelData)},
        {indexName, tracked(TrackedIndex)},
        {recyclerName, QVariant::fromValue<QObject *>(q)},
    });

    QObject *object = source->create(context);
    if (!object) {
        delete context;
        return;
    }
    // The context lives as long as the item.
    connect(object, &QObject::destroyed, context, &QObject::deleteLater);
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        object->deleteLater();
        return;
    }
    hostedItem = item;
    widthFollowsItem = item->width() > 0 && !qFuzzyCompare(item->width(), item->implicitWidth());
    heightFollowsItem = item->height() > 0 && !qFuzzyCompare(item->height(), item->implicitHeight());
    if (widthFollowsItem && heightFollowsItem) {
        hostedConnections[2] = connect(item, &QQuickItem::heightChanged, q, [this] {
            q->fitHostedItem(false);
        });
    }
}

void DelegateRecycler::Private::disconnectHostedItem()
{
    for (QMetaObject::Connection &connection : hostedConnections) {
        QObject::disconnect(connection);
    }
}

void DelegateRecycler::Private::dropOrphanItem()
{
    // An item whose component was reset or destroyed cannot be parked under it; nobody else
    // owns it, and it must not stay on screen beneath a new one.
    if (hostedItem) {
        disconnectHostedItem();
        hostedItem->setParentItem(nullptr);
        hostedItem->deleteLater();
        hostedItem = nullptr;
    }
}

DelegateRecycler::DelegateRecycler(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<Private>(this))
{
    setFlags(ItemIsFocusScope);
}

DelegateRecycler::~DelegateRecycler()
{
    // No tracker or model signal may reach this object while it is taken apart.
    if (d->trackerObject) {
        d->trackerObject->disconnect(this);
    }
    for (const QMetaObject::Connection &connection : d->rowConnections) {
        QObject::disconnect(connection);
    }
    if (d->connectedModel) {
        d->connectedModel->disconnect(this);
    }
    RecyclePool *pool = RecyclePool::instance();
    if (d->component && pool) {
        if (d->hostedItem) {
            d->disconnectHostedItem();
            pool->parkItem(d->component, d->hostedItem);
            d->hostedItem = nullptr;
        }
        pool->releaseComponent(d->component);
    } else if (d->hostedItem) {
        d->disconnectHostedItem();
        delete d->hostedItem.data();
    }
}

QQmlComponent *DelegateRecycler::sourceComponent() const
{
    return d->component;
}

void DelegateRecycler::setSourceComponent(QQmlComponent *component)
{
    if (component && component->parent() == this) {
        qCWarning(QuilloraLog, "Error: source components cannot be declared inside DelegateRecycler");
        return;
    }
    if (component == d->component) {
        return;
    }
    if (!d->trackerObject && d->rowProperty[TrackedIndex] < 0) {
        d->createTracker();
    }

    RecyclePool *pool = RecyclePool::instance();
    if (!pool) {
        return;
    }
    if (d->component) {
        if (d->hostedItem) {
            d->disconnectHostedItem();
            pool->parkItem(d->component, d->hostedItem);
            d->hostedItem = nullptr;
        }
        pool->releaseComponent(d->component);
    } else {
        d->dropOrphanItem();
    }

    d->component = component;
    d->widthFollowsItem = false;
    d->heightFollowsItem = false;
    if (component) {
        pool->acquireComponent(component);
        d->hostedItem = pool->takeParked(component);
        if (d->hostedItem) {
            syncModel();
            if (QQmlContext *context = d->itemContext()) {
                // One by one: for names the context has already, each write only notifies the
                // bindings that read it, whereas the batch call re-evaluates every binding of
                // the item's whole tree.
                context->setContextProperty(modelDataName, d->tracked(TrackedModelData));
                context->setContextProperty(indexName, d->tracked(TrackedIndex));
                context->setContextProperty(recyclerName, QVariant::fromValue<QObject *>(this));
            }
            if (auto attached
                = qobject_cast<DelegateRecyclerAttached *>(qmlAttachedPropertiesObject<DelegateRecycler>(d->hostedItem, false))) {
                Q_EMIT attached->reused();
            }
        } else {
            d->hostNewItem(component);
        }
    }

    if (QQuickItem *item = d->hostedItem) {
        item->setParentItem(this);
        d->hostedConnections[0] = connect(item, &QQuickItem::implicitWidthChanged, this, [this] {
            fitHostedItem(false);
        });
        d->hostedConnections[1] = connect(item, &QQuickItem::implicitHeightChanged, this, [this] {
            fitHostedItem(false);
        });
        fitHostedItem(true);
    }
    Q_EMIT sourceComponentChanged();
}

void DelegateRecycler::resetSourceComponent()
{
    if (RecyclePool *pool = RecyclePool::instance()) {
        pool->releaseComponent(d->component);
    }
    d->component = nullptr;
}

DelegateRecyclerAttached *DelegateRecycler::qmlAttachedProperties(QObject *object)
{
    return new DelegateRecyclerAttached(object);
}

void DelegateRecycler::syncIndex()
{
    if (d->rowProperty[TrackedIndex] >= 0 && !d->takeRowChange(TrackedIndex)) {
        return;
    }
    const QVariant index = d->tracked(TrackedIndex);
    QQmlContext *context = d->itemContext();
    if (context && index.isValid()) {
        context->setContextProperty(indexName, index);
    }
}

void DelegateRecycler::syncModel()
{
    const QVariant model = d->tracked(TrackedModel);
    QQmlContext *context = d->itemContext();
    if (!context || !model.isValid()) {
        return;
    }
    context->setContextProperty(modelName, model);
    if (QObject *modelObject = model.value<QObject *>()) {
        d->setModelProperties(context, modelObject);
    }
}

void DelegateRecycler::syncModelProperties()
{
    QObject *modelObject = d->tracked(TrackedModel).value<QObject *>();
    QQmlContext *context = d->itemContext();
    if (context && modelObject) {
        d->setModelProperties(context, modelObject);
    }
}

void DelegateRecycler::syncModelData()
{
    if (d->rowProperty[TrackedModelData] >= 0 && !d->takeRowChange(TrackedModelData)) {
        return;
    }
    const QVariant modelData = d->tracked(TrackedModelData);
    QQmlContext *context = d->itemContext();
    if (context && modelData.isValid()) {
        context->setContextProperty(modelDataName, modelData);
    }
}

void DelegateRecycler::fitHostedItem(bool parentResized)
{
    QQuickItem *item = d->hostedItem;
    if (!item) {
        return;
    }
    const bool updateWidth = parentResized && !d->widthFollowsItem && widthValid();
    const bool updateHeight = parentResized && !d->heightFollowsItem && heightValid();
    if (parentResized) {
        item->setPosition(QPointF(0, 0));
    }
    if (updateWidth && updateHeight) {
        item->setSize(size());
    } else if (updateWidth) {
        item->setWidth(width());
    } else if (updateHeight) {
        item->setHeight(height());
    }

    if (d->sizingInProgress) {
        return;
    }
    d->sizingInProgress = true;
    if (d->heightFollowsItem) {
        setHeight(item->height());
    }
    if (d->widthFollowsItem) {
        setWidth(item->width());
    }
    setImplicitSize(item->implicitWidth() >= 0 ? item->implicitWidth() : item->width(),
                    item->implicitHeight() >= 0 ? item->implicitHeight() : item->height());
    d->sizingInProgress = false;
}

void DelegateRecycler::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()) || !qFuzzyCompare(newGeometry.height(), oldGeometry.height())) {
        fitHostedItem(true);
    }
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

void DelegateRecycler::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    if (d->hostedItem && event->reason() != Qt::MouseFocusReason) {
        d->hostedItem->setFocus(true, event->reason());
    }
}

/*!
    \qmltype DelegateRecycler
    \instantiates DelegateRecycler
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-layouts
    \since org.vesk.quillora 2.4
    \inherits Item
    \brief A view delegate that reuses the items it shows instead of creating new ones.

    Instead of creating an item from \l sourceComponent each time the view makes a delegate,
    it takes an idle one made earlier from the same component and gives it the current
    \c index, \c model and \c modelData; when the view drops the delegate, the item goes back
    to the pool. The recycler and its item size each other. The item learns of both moves
    through the attached signals \c DelegateRecycler.pooled() and \c DelegateRecycler.reused().

    \qml
    ListView {
        model: 10000
        delegate: Q.DelegateRecycler {
            width: ListView.view.width
            sourceComponent: Text {
                text: qsTr("Row %1").arg(index + 1)
                Q.DelegateRecycler.onReused: console.log("row", index, "shown again")
            }
        }
    }
    \endqml
*/

/*!
    \qmlproperty Component DelegateRecycler::sourceComponent
    The component the items come from. Null by default; resetting it lets the item go back
    to the pool.
*/

/*!
    \qmlattachedsignal DelegateRecycler::pooled()
    Emitted on the item when it was parked in the pool, out of any view.
*/

/*!
    \qmlattachedsignal DelegateRecycler::reused()
    Emitted on the item when it was taken from the pool for a new delegate; \c index and
    \c model are the new ones.
*/
