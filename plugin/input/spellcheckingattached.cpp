#include "input/spellcheckingattached.h"

SpellCheckingAttached::SpellCheckingAttached(QObject *parent)
    : QObject(parent)
{
}

SpellCheckingAttached::~SpellCheckingAttached() = default;

bool SpellCheckingAttached::enabled() const
{
    return m_enabled;
}

void SpellCheckingAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

SpellCheckingAttached *SpellCheckingAttached::qmlAttachedProperties(QObject *object)
{
    return new SpellCheckingAttached(object);
}

/*!
    \qmltype SpellChecking
    \instantiates SpellCheckingAttached
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-input
    \since org.vesk.quillora 2.18
    \brief Whether a text field asks for spell checking.

    A flag that styles and text components read, attached to a text field as
    \c SpellChecking.enabled; it checks nothing itself.

    \qml
    TextArea {
        Q.SpellChecking.enabled: true
    }
    \endqml
*/

/*!
    \qmlattachedproperty bool SpellChecking::enabled
    Whether the field asks for spell checking: \c false by default.
*/
