/*
 * Holds copies of one wheel event's values for QML, where only the accepted flag can be written.
 * One object can be filled again for each event, so a handler that needs the values later must
 * copy them.
 */
#include "input/quillorawheelevent.h"

#include <QWheelEvent>

QuilloraWheelEvent::QuilloraWheelEvent(QObject *parent)
    : QObject(parent)
{
}

QuilloraWheelEvent::~QuilloraWheelEvent() = default;

void QuilloraWheelEvent::fillFromEvent(QWheelEvent *event)
{
    const QPointF position = event->position();
    m_x = position.x();
    m_y = position.y();
    m_angleDelta = event->angleDelta();
    m_pixelDelta = event->pixelDelta();
    m_buttons = int(event->buttons());
    m_modifiers = int(event->modifiers());
    m_inverted = event->inverted();
    // Without this, an acceptance left from the previous event would suppress the scroll for this
    // one too.
    m_accepted = false;
}

qreal QuilloraWheelEvent::x() const
{
    return m_x;
}

qreal QuilloraWheelEvent::y() const
{
    return m_y;
}

QPointF QuilloraWheelEvent::angleDelta() const
{
    return m_angleDelta;
}

QPointF QuilloraWheelEvent::pixelDelta() const
{
    return m_pixelDelta;
}

int QuilloraWheelEvent::buttons() const
{
    return m_buttons;
}

int QuilloraWheelEvent::modifiers() const
{
    return m_modifiers;
}

bool QuilloraWheelEvent::inverted() const
{
    return m_inverted;
}

bool QuilloraWheelEvent::isAccepted() const
{
    return m_accepted;
}

void QuilloraWheelEvent::setAccepted(bool accepted)
{
    m_accepted = accepted;
}
