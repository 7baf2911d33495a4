#ifndef QUILLORA_PLUGIN_WHEELFILTERITEM_H
#define QUILLORA_PLUGIN_WHEELFILTERITEM_H

#include <QQuickItem>

/**
 * An empty item that WheelHandler lays over the scrolled content while a wheel scroll is in
 * progress, so that the rest of the scroll reaches the handler instead of whatever item
 * happens to pass under the pointer. It has no behaviour of its own.
 */
class WheelFilterItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit WheelFilterItem(QQuickItem *parent = nullptr);
    ~WheelFilterItem() override;
};

#endif
