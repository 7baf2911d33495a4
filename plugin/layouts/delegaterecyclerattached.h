#ifndef QUILLORA_PLUGIN_DELEGATERECYCLERATTACHED_H
#define QUILLORA_PLUGIN_DELEGATERECYCLERATTACHED_H

#include <QObject>

/// `DelegateRecycler.pooled()` and `DelegateRecycler.reused()` of an item a recycler hosts.
class DelegateRecyclerAttached : public QObject
{
    Q_OBJECT

public:
    explicit DelegateRecyclerAttached(QObject *parent = nullptr);

Q_SIGNALS:
    /// The item was parked in the pool, out of any view.
    void pooled();
    /// The item was taken from the pool for a new recycler; index and model are the new ones.
    void reused();
};

#endif
