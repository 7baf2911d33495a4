/*
 * Stores one flag, off by default, and signals only real changes, so a binding that writes the
 * same value again triggers no further updates.
 */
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
