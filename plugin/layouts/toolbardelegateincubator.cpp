#include "layouts/toolbardelegateincubator.h"

#include "loggingcategory.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <algorithm>

ToolBarDelegateIncubator::ToolBarDelegateIncubator(QQmlComponent *component, QQmlContext *context)
    : QQmlIncubator(Asynchronous)
    , m_component(component)
    , m_context(context)
{
}

ToolBarDelegateIncubator::~ToolBarDelegateIncubator()
{
    // The lambda captures this but is bound to the component's lifetime, so without this line it
    // could run on a deleted incubator.
    QObject::disconnect(m_loading);
}

void ToolBarDelegateIncubator::setStateCallback(StateCallback callback)
{
    m_stateCallback = std::move(callback);
}

void ToolBarDelegateIncubator::setCompletedCallback(CompletedCallback callback)
{
    m_completedCallback = std::move(callback);
}

void ToolBarDelegateIncubator::create()
{
    if (m_component && m_component->isLoading()) {
        // A remote file: incubate once it has arrived (or report why it did not).
        m_loading = QObject::connect(m_component, &QQmlComponent::statusChanged, m_component, [this](QQmlComponent::Status status) {
            if (status != QQmlComponent::Loading) {
                QObject::disconnect(m_loading);
                startIncubation();
            }
        });
        return;
    }
    startIncubation();
}

bool ToolBarDelegateIncubator::isFinished() const
{
    return m_finished;
}

void ToolBarDelegateIncubator::startIncubation()
{
    if (!m_component) {
        fail({});
        return;
    }
    if (m_component->isError()) {
        // The engine would only say "not ready"; report the component's own errors instead.
        fail(m_component->errors());
        return;
    }
    m_component->create(*this, m_context);
}

void ToolBarDelegateIncubator::fail(const QList<QQmlError> &errors)
{
    qCWarning(QuilloraLog, "Could not create delegate for ToolBarLayout");
    for (const QQmlError &error : errors) {
        qCWarning(QuilloraLog) << error;
    }
    m_finished = true;
}

void ToolBarDelegateIncubator::setInitialState(QObject *object)
{
    // A root object that is not a QQuickItem skips this callback yet still reaches the completed
    // one, which must check the type.
    auto item = qobject_cast<QQuickItem *>(object);
    if (item && m_stateCallback) {
        m_stateCallback(item);
    }
}

void ToolBarDelegateIncubator::statusChanged(Status status)
{
    if (status == Ready) {
        if (m_completedCallback) {
            m_completedCallback(this);
        }
        m_finished = true;
    } else if (status == Error) {
        const QList<QQmlError> errorList = errors();
        // The engine stops an incubation whose context went away with the layout's owner (a
        // card scrolled out of a view, say): nothing is left to report that to.
        const bool ownerGone = std::all_of(errorList.cbegin(), errorList.cend(), [](const QQmlError &error) {
            return error.description() == QLatin1String("Object or context destroyed during incubation");
        });
        if (ownerGone && !errorList.isEmpty()) {
            m_finished = true;
            return;
        }
        fail(errorList);
    }
}
