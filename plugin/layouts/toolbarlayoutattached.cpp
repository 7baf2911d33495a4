/*
 * Keeps the action that a toolbar item represents in a guarded pointer, which turns null once the
 * action is destroyed.
 */
#include "layouts/toolbarlayoutattached.h"

ToolBarLayoutAttached::ToolBarLayoutAttached(QObject *parent)
    : QObject(parent)
{
}

QObject *ToolBarLayoutAttached::action() const
{
    return m_action;
}

void ToolBarLayoutAttached::setAction(QObject *action)
{
    m_action = action;
}
