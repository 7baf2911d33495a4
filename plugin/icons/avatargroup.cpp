/*
 * Stores two variants and signals a change only when the new value compares unequal, so that
 * reassigning the same action does not disturb bindings.
 */
#include "icons/avatargroup.h"

QVariant AvatarGroup::main() const
{
    return m_main;
}

void AvatarGroup::setMain(const QVariant &action)
{
    if (m_main == action) {
        return;
    }
    m_main = action;
    Q_EMIT mainActionChanged();
}

QVariant AvatarGroup::secondary() const
{
    return m_secondary;
}

void AvatarGroup::setSecondary(const QVariant &action)
{
    if (m_secondary == action) {
        return;
    }
    m_secondary = action;
    Q_EMIT secondaryActionChanged();
}
