#ifndef QUILLORA_PLUGIN_DELEGATERECYCLER_H
#define QUILLORA_PLUGIN_DELEGATERECYCLER_H

#include "layouts/delegaterecyclerattached.h"

#include <QQuickItem>

#include <memory>

class QQmlComponent;

/**
 * A view delegate that reuses its content: instead of creating an item from sourceComponent
 * each time the view makes a delegate, it takes an idle one made earlier from the same
 * component and feeds it the current index, model and modelData; when the view drops the
 * delegate, the item goes back to the pool. Item and recycler size each other.
 */
class DelegateRecycler : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent RESET resetSourceComponent NOTIFY
                   sourceComponentChanged)

public:
    explicit DelegateRecycler(QQuickItem *parent = nullptr);
    ~DelegateRecycler() override;

    QQmlComponent *sourceComponent() const;
    void setSourceComponent(QQmlComponent *component);
    void resetSourceComponent();

    static DelegateRecyclerAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void sourceComponentChanged();

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void focusInEvent(QFocusEvent *event) override;

private Q_SLOTS:
    void syncIndex();
    void syncModel();
    void syncModelProperties();
    void syncModelData();

private:
    void fitHostedItem(bool parentResized);

    class Private;
    friend class Private;
    const std::unique_ptr<Private> d;
};

QML_DECLARE_TYPEINFO(DelegateRecycler, QML_HAS_ATTACHED_PROPERTIES)

#endif
