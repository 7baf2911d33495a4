#ifndef QUILLORA_PLUGIN_TOOLBARDELEGATEINCUBATOR_H
#define QUILLORA_PLUGIN_TOOLBARDELEGATEINCUBATOR_H

#include <QMetaObject>
#include <QPointer>
#include <QQmlIncubator>

#include <functional>

class QQmlComponent;
class QQmlContext;
class QQuickItem;

/**
 * Creates one toolbar item asynchronously. The state callback sees the new item before its
 * bindings are evaluated; the completion callback runs once the object is ready. Failures are
 * logged, and then the completion callback is not called.
 */
class ToolBarDelegateIncubator : public QQmlIncubator
{
public:
    using StateCallback = std::function<void(QQuickItem *)>;
    using CompletedCallback = std::function<void(ToolBarDelegateIncubator *)>;

    ToolBarDelegateIncubator(QQmlComponent *component, QQmlContext *context);
    ~ToolBarDelegateIncubator() override;

    void setStateCallback(StateCallback callback);
    void setCompletedCallback(CompletedCallback callback);

    /// Starts creating the object; a component still loading is created once it has loaded.
    void create();
    /// Whether a ready or error status has been handled.
    bool isFinished() const;

protected:
    void setInitialState(QObject *object) override;
    void statusChanged(Status status) override;

private:
    void startIncubation();
    void fail(const QList<QQmlError> &errors);

    QPointer<QQmlComponent> m_component;
    QPointer<QQmlContext> m_context;
    StateCallback m_stateCallback;
    CompletedCallback m_completedCallback;
    QMetaObject::Connection m_loading;
    bool m_finished = false;
};

#endif
