/*
 * Holds one movement, fixed at construction, and an accepted flag that stays false unless a
 * handler sets it through the property or setAccepted().
 */
#include "columnview/scrollintentionevent.h"

ScrollIntentionEvent::ScrollIntentionEvent(const QPointF &delta, QObject *parent)
    : QObject(parent)
    , m_delta(delta)
{
}

ScrollIntentionEvent::~ScrollIntentionEvent() = default;

QPointF ScrollIntentionEvent::delta() const
{
    return m_delta;
}

bool ScrollIntentionEvent::isAccepted() const
{
    return m_accepted;
}

void ScrollIntentionEvent::setAccepted(bool accepted)
{
    m_accepted = accepted;
}
