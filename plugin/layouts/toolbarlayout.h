#ifndef QUILLORA_PLUGIN_TOOLBARLAYOUT_H
#define QUILLORA_PLUGIN_TOOLBARLAYOUT_H

#include "layouts/toolbarlayoutattached.h"

#include <QQmlListProperty>
#include <QQuickItem>

#include <memory>

class QQmlComponent;

/**
 * A row of actions that shows as many as fit and folds the rest into an overflow button.
 *
 * For each action the layout creates a full item and an icon-only item from two components and
 * decides per pass which of them, if any, is shown, honouring the actions' "visible" and
 * "displayHint". The actions left out are listed in hiddenActions, for a menu behind the item
 * created from moreButton. Items are created once per action, asynchronously, and then only
 * shown, hidden, sized, moved and restacked (for the focus chain); all changes are coalesced
 * into one pass per frame.
 */
class ToolBarLayout : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> actions READ actionsProperty NOTIFY actionsChanged)
    Q_PROPERTY(QList<QObject *> hiddenActions READ hiddenActions NOTIFY hiddenActionsChanged)
    Q_PROPERTY(QQmlComponent *fullDelegate READ fullDelegate WRITE setFullDelegate NOTIFY fullDelegateChanged)
    Q_PROPERTY(QQmlComponent *iconDelegate READ iconDelegate WRITE setIconDelegate NOTIFY iconDelegateChanged)
    Q_PROPERTY(QQmlComponent *moreButton READ moreButton WRITE setMoreButton NOTIFY moreButtonChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    /// The width the row occupies after the last pass, overflow button included.
    Q_PROPERTY(qreal visibleWidth READ visibleWidth NOTIFY visibleWidthChanged)
    /// The overflow button's width: the least the layout needs once anything overflows.
    Q_PROPERTY(qreal minimumWidth READ minimumWidth NOTIFY minimumWidthChanged)
    /// Qt::LayoutDirection's values; see LayoutDirection.
    Q_PROPERTY(LayoutDirection layoutDirection READ layoutDirectionValue WRITE setLayoutDirectionValue NOTIFY layoutDirectionChanged)
    Q_PROPERTY(HeightMode heightMode READ heightMode WRITE setHeightMode NOTIFY heightModeChanged)

public:
    // A fixed underlying type makes every integer QML writes a value of the type; the setters
    // ignore the ones that name no enumerator. Qt::LayoutDirection has none, so the property
    // uses this copy of it, with the same names and values.
    enum LayoutDirection : int {
        LeftToRight = Qt::LeftToRight,
        RightToLeft = Qt::RightToLeft,
        LayoutDirectionAuto = Qt::LayoutDirectionAuto,
    };
    Q_ENUM(LayoutDirection)

    enum HeightMode : int {
        AlwaysCenter = 0, ///< items keep their height and are centred
        AlwaysFill = 1, ///< items get the layout's height
        ConstrainIfLarger = 2, ///< items keep their implicit height unless taller than the row
    };
    Q_ENUM(HeightMode)

    explicit ToolBarLayout(QQuickItem *parent = nullptr);
    ~ToolBarLayout() override;

    QQmlListProperty<QObject> actionsProperty();
    QList<QObject *> hiddenActions() const;

    QQmlComponent *fullDelegate() const;
    void setFullDelegate(QQmlComponent *component);
    QQmlComponent *iconDelegate() const;
    void setIconDelegate(QQmlComponent *component);
    QQmlComponent *moreButton() const;
    void setMoreButton(QQmlComponent *component);

    qreal spacing() const;
    void setSpacing(qreal spacing);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    qreal visibleWidth() const;
    qreal minimumWidth() const;
    Qt::LayoutDirection layoutDirection() const;
    void setLayoutDirection(Qt::LayoutDirection direction);
    HeightMode heightMode() const;
    void setHeightMode(HeightMode mode);

    /// Removes @p action; its delegate is kept a second in case the action comes back.
    void removeSingleAction(QObject *action);

    static ToolBarLayoutAttached *qmlAttachedProperties(QObject *object);

public Q_SLOTS:
    /// Asks for a layout pass in the next polish step, once the component is complete.
    void relayout();

Q_SIGNALS:
    void actionsChanged();
    void hiddenActionsChanged();
    void fullDelegateChanged();
    void iconDelegateChanged();
    void moreButtonChanged();
    void spacingChanged();
    void alignmentChanged();
    void visibleWidthChanged();
    void minimumWidthChanged();
    void layoutDirectionChanged();
    void heightModeChanged();

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    void onActionDestroyed(QObject *action);
    LayoutDirection layoutDirectionValue() const;
    void setLayoutDirectionValue(LayoutDirection direction);

    class Private;
    friend class Private;
    const std::unique_ptr<Private> d;
};

QML_DECLARE_TYPEINFO(ToolBarLayout, QML_HAS_ATTACHED_PROPERTIES)

#endif
