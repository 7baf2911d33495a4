/*
 * Creates the item disabled, so it takes no input until WheelHandler enables it.
 */
#include "input/wheelfilteritem.h"

WheelFilterItem::WheelFilterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setEnabled(false);
}

WheelFilterItem::~WheelFilterItem() = default;
