#include "columnview/columnviewattached.h"

#include "columnview/columnview.h"
#include "columnview/scrollintentionevent.h"

#include <QMetaMethod>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

ColumnViewAttached::ColumnViewAttached(QObject *parent)
    : QObject(parent)
{
    // Known to the meta-type system before QML binds a handler of scrollIntention.
    qRegisterMetaType<ScrollIntentionEvent *>();
}

ColumnViewAttached::~ColumnViewAttached()
{
    // m_view is a QPointer, so it is null here if the view was destroyed first.
    if (m_view) {
        m_view->stopFollowing(this);
    }
}

ColumnViewAttached *ColumnViewAttached::attachedTo(const QObject *object, bool create)
{
    // The object is not changed; only its attached object may be made.
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(const_cast<QObject *>(object), create));
}

int ColumnViewAttached::index() const
{
    return m_index;
}

void ColumnViewAttached::setIndex(int index)
{
    // The layout writes every column's index, which keeps "the last column fills" current.
    if (!m_fillWidthExplicit && m_view) {
        const bool fill = index == m_view->count() - 1;
        if (fill != m_fillWidth) {
            m_fillWidth = fill;
            Q_EMIT fillWidthChanged();
            // Told of its place before it is stored.
            widthRuleChanged(index);
        }
    }
    if (index == m_index) {
        return;
    }
    m_index = index;
    Q_EMIT indexChanged();
}

void ColumnViewAttached::updateIndex(int index)
{
    if (index != m_index || (!m_fillWidthExplicit && m_view && m_fillWidth != (index == m_view->count() - 1))) {
        setIndex(index);
    }
}

bool ColumnViewAttached::fillWidth() const
{
    return m_fillWidth;
}

void ColumnViewAttached::setFillWidth(bool fill)
{
    if (m_view) {
        m_view->stopFollowingCount(this);
    }
    m_fillWidthExplicit = true;
    if (fill == m_fillWidth) {
        return;
    }
    m_fillWidth = fill;
    Q_EMIT fillWidthChanged();
    if (m_view && m_column) {
        m_view->requestLayout(m_index);
    } else if (m_view) {
        m_view->requestLayout();
    }
}

qreal ColumnViewAttached::reservedSpace() const
{
    return m_reservedSpace;
}

void ColumnViewAttached::setReservedSpace(qreal space)
{
    if (m_view) {
        m_view->stopFollowingColumnWidth(this);
    }
    m_reservedSpaceExplicit = true;
    if (qFuzzyCompare(space, m_reservedSpace)) {
        return;
    }
    m_reservedSpace = space;
    Q_EMIT reservedSpaceChanged();
    if (m_view && m_column) {
        m_view->requestLayout(m_index);
    } else if (m_view) {
        m_view->requestLayout();
    }
}

bool ColumnViewAttached::preventStealing() const
{
    return m_preventStealing;
}

void ColumnViewAttached::setPreventStealing(bool prevent)
{
    if (prevent == m_preventStealing) {
        return;
    }
    m_preventStealing = prevent;
    Q_EMIT preventStealingChanged();
}

bool ColumnViewAttached::isPinned() const
{
    return m_pinned;
}

void ColumnViewAttached::setPinned(bool pinned)
{
    if (pinned == m_pinned) {
        return;
    }
    m_pinned = pinned;
    Q_EMIT pinnedChanged();
    if (m_view) {
        if (pinned) {
            m_view->notePinnedColumn();
        }
        m_view->requestLayout();
    }
}

ColumnView *ColumnViewAttached::view() const
{
    return m_view;
}

void ColumnViewAttached::setView(ColumnView *view)
{
    if (view == m_view) {
        return;
    }
    // Must run while m_view still points to the old view, which holds the registrations.
    if (m_view) {
        m_view->stopFollowing(this);
        // Whatever else of the old view still talks to this object.
        QObject::disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = view;
    if (m_view && !m_fillWidthExplicit) {
        m_fillWidth = m_index == m_view->count() - 1;
        m_view->followCount(this);
    }
    if (m_view && !m_reservedSpaceExplicit) {
        m_reservedSpace = m_view->columnWidth();
        m_view->followColumnWidth(this);
    }
    // Emitted last, so handlers already see the defaults taken from the new view. With a null
    // view, both values stay as they were.
    Q_EMIT viewChanged();
}

// A column that follows the count or the column width says so at every change of it, whether
// its own value changed or not.
void ColumnViewAttached::followCount(int count)
{
    const bool fill = m_index == count - 1;
    const bool changed = fill != m_fillWidth;
    if (changed) {
        m_fillWidth = fill;
        widthRuleChanged(m_index);
    }
    // Said at every change of the count, also when the value stays, to whoever listens: every
    // column of a deep stack follows the count, and most of them have nobody listening. A
    // handler may delete the column, and this object with it.
    if (changed || m_fillWidthHeard) {
        Q_EMIT fillWidthChanged();
    }
}

void ColumnViewAttached::followColumnWidth()
{
    m_reservedSpace = m_view->columnWidth();
    const QPointer<ColumnViewAttached> self(this);
    Q_EMIT reservedSpaceChanged();
    if (self) {
        widthRuleChanged(m_index);
    }
}

void ColumnViewAttached::widthRuleChanged(int index)
{
    if (m_column && m_view) {
        m_view->requestLayout(index);
    }
}

namespace
{
const QMetaMethod &fillWidthChangedSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ColumnViewAttached::fillWidthChanged);
    return signal;
}
} // namespace

// Connections of QML bindings and handlers are announced here as well as those of C++.
void ColumnViewAttached::connectNotify(const QMetaMethod &signal)
{
    if (signal == fillWidthChangedSignal()) {
        m_fillWidthHeard = true;
    }
    QObject::connectNotify(signal);
}

void ColumnViewAttached::disconnectNotify(const QMetaMethod &signal)
{
    // An invalid signal: every connection of some receiver went at once.
    if (!signal.isValid() || signal == fillWidthChangedSignal()) {
        m_fillWidthHeard = isSignalConnected(fillWidthChangedSignal());
    }
    QObject::disconnectNotify(signal);
}

bool ColumnViewAttached::inViewport() const
{
    return m_inViewport;
}

void ColumnViewAttached::setInViewport(bool inViewport)
{
    if (inViewport == m_inViewport) {
        return;
    }
    m_inViewport = inViewport;
    Q_EMIT inViewportChanged();
}

QQuickItem *ColumnViewAttached::previousParent() const
{
    return m_previousParent;
}

void ColumnViewAttached::setPreviousParent(QQuickItem *parent)
{
    // Held as a QPointer, so it reads null once that parent is destroyed.
    m_previousParent = parent;
}

bool ColumnViewAttached::shouldDeleteOnRemove() const
{
    return m_deleteWhenRemoved;
}

void ColumnViewAttached::setShouldDeleteOnRemove(bool remove)
{
    m_deleteWhenRemoved = remove;
}

// The meta-object code needs the complete ColumnView of the view property.
#include "moc_columnviewattached.cpp"
