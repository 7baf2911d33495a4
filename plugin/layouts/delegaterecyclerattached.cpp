/*
 * Passes the parent on, which then owns this signal-only object.
 */
#include "layouts/delegaterecyclerattached.h"

DelegateRecyclerAttached::DelegateRecyclerAttached(QObject *parent)
    : QObject(parent)
{
}
