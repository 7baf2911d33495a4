#ifndef QUILLORA_PLUGIN_TOOLBARLAYOUTDELEGATE_H
#define QUILLORA_PLUGIN_TOOLBARLAYOUTDELEGATE_H

#include <QObject>
#include <QPointer>

#include <functional>

class QQmlComponent;
class QQuickItem;
class ToolBarDelegateIncubator;
class ToolBarLayout;

/**
 * One action of a ToolBarLayout with its two items, the full one and the icon-only one. It
 * follows the action's "visible" and "displayHint" and lets the layout choose, measure, size,
 * place and show one of the items. The choice flags change only through the layout; the items'
 * own visibility always follows them.
 */
class ToolBarLayoutDelegate : public QObject
{
    Q_OBJECT

public:
    explicit ToolBarLayoutDelegate(ToolBarLayout *layout);
    ~ToolBarLayoutDelegate() override;

    QObject *action() const;
    void setAction(QObject *action);

    /// Starts creating both items; @p stateCallback sees each before its bindings complete.
    void createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent, const std::function<void(QQuickItem *)> &stateCallback);

    bool itemsReady() const;
    bool actionShown() const;
    bool prefersIconOnly() const;
    bool mustStayVisible() const;
    bool isForcedHidden() const;
    bool isShown() const;

    void showFullItem();
    void showIconItem();
    void hideItems();
    void applyVisibility();
    void placeAt(qreal x, qreal y);
    void setItemsHeight(qreal height);

    qreal shownWidth() const;
    qreal shownHeight() const;
    qreal shownImplicitHeight() const;
    qreal tallestHeight() const;
    qreal iconItemWidth() const;
    qreal fullItemWidth() const;

    QQuickItem *fullItem() const;
    QQuickItem *iconItem() const;

private Q_SLOTS:
    void actionVisibleChanged();
    void displayHintChanged();

private:
    void itemCompleted(ToolBarDelegateIncubator *incubator, bool full);
    void deleteFinishedIncubators();
    QQuickItem *shownItem() const;

    ToolBarLayout *const m_layout;
    QPointer<QObject> m_action;
    QPointer<QQuickItem> m_fullItem;
    QPointer<QQuickItem> m_iconItem;
    ToolBarDelegateIncubator *m_fullIncubator = nullptr;
    ToolBarDelegateIncubator *m_iconIncubator = nullptr;
    int m_hintFlags = 0;
    bool m_itemsReady = false;
    bool m_actionShown = true;
    bool m_fullShown = false;
    bool m_iconShown = false;
};

#endif
