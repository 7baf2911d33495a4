#ifndef QUILLORA_PLUGIN_RECYCLEPOOL_H
#define QUILLORA_PLUGIN_RECYCLEPOOL_H

#include <QObject>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

/**
 * The process-wide pool of idle delegate items, by the component they were made from.
 *
 * Idle items are kept only while some DelegateRecycler uses their component, at most
 * maxIdleItems per component. Components and items belong to one QML engine: when a
 * component or its engine goes away, its idle items are deleted with it, so that no item
 * outlives them and none is handed to a later component at the same address.
 * GUI thread only.
 */
class RecyclePool : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxIdleItems = 40;

    /// The pool, created on first use; null once the application is being torn down.
    static RecyclePool *instance();

    void acquireComponent(QQmlComponent *component);
    void releaseComponent(QQmlComponent *component);
    /// Parks @p item as idle under @p component, or deletes it when there is no room.
    void parkItem(QQmlComponent *component, QQuickItem *item);
    /// The oldest idle item of @p component that can still be used, or null.
    QQuickItem *takeParked(QQmlComponent *component);

    /// For tests: how many recyclers use @p component, and how many of its items are idle.
    int userCount(QQmlComponent *component) const;
    int idleCount(QQmlComponent *component) const;
    /// For tests: deletes every idle item and forgets every component.
    static void resetForTests();

private:
    RecyclePool();
    ~RecyclePool() override;

    class Private;
    const std::unique_ptr<Private> d;
};

#endif
