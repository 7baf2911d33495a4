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

/*!
    \qmltype WheelEvent
    \instantiates QuilloraWheelEvent
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-input
    \since org.vesk.quillora 2.9
    \brief A wheel event, as WheelHandler::wheel reports it.

    Not created in QML: the handler passes one to its \c wheel signal.
*/

/*!
    \qmlproperty real WheelEvent::x
    \readonly
    The horizontal position of the pointer, in the target's coordinates.
*/

/*!
    \qmlproperty real WheelEvent::y
    \readonly
    The vertical position of the pointer, in the target's coordinates.
*/

/*!
    \qmlproperty point WheelEvent::angleDelta
    \readonly
    The rotation of the wheel in eighths of a degree, as Qt's \c WheelEvent gives it: 120 a
    notch on most mice.
*/

/*!
    \qmlproperty point WheelEvent::pixelDelta
    \readonly
    The distance to scroll in pixels, on devices that give one (touchpads); otherwise (0, 0).
*/

/*!
    \qmlproperty int WheelEvent::buttons
    \readonly
    The mouse buttons held, as \c Qt.MouseButtons flags.
*/

/*!
    \qmlproperty int WheelEvent::modifiers
    \readonly
    The keyboard modifiers held, as \c Qt.KeyboardModifiers flags.
*/

/*!
    \qmlproperty bool WheelEvent::inverted
    \readonly
    Whether the system inverts the direction ("natural scrolling").
*/

/*!
    \qmlproperty bool WheelEvent::accepted
    Set it to \c true in WheelHandler::wheel to keep the handler from scrolling: \c false by
    default.
*/
