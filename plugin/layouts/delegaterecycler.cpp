#include "layouts/delegaterecycler.h"

#include "layouts/delegaterecyclerattached.h"
#include "layouts/recyclepool.h"
#include "loggingcategory.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <unordered_map>

namespace
{
// Sees what the view gives the recycler's context. index, model and modelData are each read
// only when the context defines them, so that a recycler outside a view raises no error.
const char trackerSource[]
    = "import QtQuick 2.3\n"
      "QtObject {\n"
      "    property int trackedIndex: typeof index !== \"undefined\" ? index : -1\n"
      "    property var trackedModel: typeof model !== \"undefined\" ? model : null\n"
      "    property var trackedModelData: typeof modelData !== \"undefined\" ? modelData : null\n"
      "}\n";

// One tracker component per engine, owned by the engine. GUI thread only.
QQmlComponent *trackerComponentFor(QQmlEngine *engine)
{
    static std::unordered_map<QQmlEngine *, QPointer<QQmlComponent>> components;
    auto it = components.find(engine);
    if (it != components.end() && it->second) {
        return it->second;
    }
    auto component = new QQmlComponent(engine, engine);
    component->setData(trackerSource, QUrl(QStringLiteral("delegaterecycler")));
    if (it == components.end()) {
        QObject::connect(engine, &QObject::destroyed, engine, [engine] {
            components.erase(engine);
        });
    }
    components[engine] = component;
    return component;
}

const QString indexName = QStringLiteral("index");
const QString modelName = QStringLiteral("model");
const QString modelDataName = QStringLiteral("modelData");
const QString recyclerName = QStringLiteral("delegateRecycler");
} // namespace

class DelegateRecycler::Private
{
public:
    explicit Private(DelegateRecycler *recycler)
        : q(recycler)
    {
    }

    void createTracker();
    QVariant tracked(const char *name) const;
    // The context the item was created in, which holds index, model and modelData for it.
    QQmlContext *itemContext() const;
    void setModelProperties(QQmlContext *context, QObject *model);
    void hostNewItem(QQmlComponent *component);
    void dropOrphanItem();

    DelegateRecycler *const q;
    QPointer<QQmlComponent> component;
    QPointer<QQuickItem> hostedItem;
    QObject *trackerObject = nullptr;
    QPointer<QObject> connectedModel;
    bool sizingInProgress = false;
    bool widthFollowsItem = false;
    bool heightFollowsItem = false;
};

void DelegateRecycler::Private::createTracker()
{
    QQmlContext *context = qmlContext(q);
    QQmlEngine *engine = qmlEngine(q);
    if (!context || !engine) {
        return;
    }
    trackerObject = trackerComponentFor(engine)->create(context);
    if (!trackerObject) {
        return;
    }
    trackerObject->setParent(q);
    connect(trackerObject, SIGNAL(trackedIndexChanged()), q, SLOT(syncIndex()));
    connect(trackerObject, SIGNAL(trackedModelChanged()), q, SLOT(syncModel()));
    connect(trackerObject, SIGNAL(trackedModelDataChanged()), q, SLOT(syncModelData()));
}

QVariant DelegateRecycler::Private::tracked(const char *name) const
{
    return trackerObject ? trackerObject->property(name) : QVariant();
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
    const int slot = q->metaObject()->indexOfSlot("syncModelProperties()");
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

    const QVariant model = tracked("trackedModel");
    if (QObject *modelObject = model.value<QObject *>()) {
        setModelProperties(context, modelObject);
    }
    context->setContextProperties({
        {modelName, model},
        {modelDataName, tracked("trackedModelData")},
        {indexName, tracked("trackedIndex")},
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
        connect(item, &QQuickItem::heightChanged, q, [this] {
            q->fitHostedItem(false);
        });
    }
}

void DelegateRecycler::Private::dropOrphanItem()
{
    // An item whose component was reset or destroyed cannot be parked under it; nobody else
    // owns it, and it must not stay on screen beneath a new one.
    if (hostedItem) {
        hostedItem->disconnect(q);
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
    if (d->connectedModel) {
        d->connectedModel->disconnect(this);
    }
    RecyclePool *pool = RecyclePool::instance();
    if (d->component && pool) {
        if (d->hostedItem) {
            d->hostedItem->disconnect(this);
            pool->parkItem(d->component, d->hostedItem);
            d->hostedItem = nullptr;
        }
        pool->releaseComponent(d->component);
    } else if (d->hostedItem) {
        d->hostedItem->disconnect(this);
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
    if (!d->trackerObject) {
        d->createTracker();
    }

    RecyclePool *pool = RecyclePool::instance();
    if (!pool) {
        return;
    }
    if (d->component) {
        if (d->hostedItem) {
            d->hostedItem->disconnect(this);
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
                context->setContextProperty(modelDataName, d->tracked("trackedModelData"));
                context->setContextProperty(indexName, d->tracked("trackedIndex"));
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
        connect(item, &QQuickItem::implicitWidthChanged, this, [this] {
            fitHostedItem(false);
        });
        connect(item, &QQuickItem::implicitHeightChanged, this, [this] {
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
    const QVariant index = d->tracked("trackedIndex");
    QQmlContext *context = d->itemContext();
    if (context && index.isValid()) {
        context->setContextProperty(indexName, index);
    }
}

void DelegateRecycler::syncModel()
{
    const QVariant model = d->tracked("trackedModel");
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
    QObject *modelObject = d->tracked("trackedModel").value<QObject *>();
    QQmlContext *context = d->itemContext();
    if (context && modelObject) {
        d->setModelProperties(context, modelObject);
    }
}

void DelegateRecycler::syncModelData()
{
    const QVariant modelData = d->tracked("trackedModelData");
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
