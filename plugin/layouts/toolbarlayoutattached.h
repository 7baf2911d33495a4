#ifndef QUILLORA_PLUGIN_TOOLBARLAYOUTATTACHED_H
#define QUILLORA_PLUGIN_TOOLBARLAYOUTATTACHED_H

#include <QObject>
#include <QPointer>

/// `ToolBarLayout.action` of an item that a ToolBarLayout created: the action it represents.
class ToolBarLayoutAttached : public QObject
{
    Q_OBJECT
    // Set before the item's bindings run, and never again.
    Q_PROPERTY(QObject *action READ action CONSTANT)

public:
    explicit ToolBarLayoutAttached(QObject *parent = nullptr);

    QObject *action() const;
    /// For the layout: set while the item is being created.
    void setAction(QObject *action);

private:
    QPointer<QObject> m_action;
};

#endif
