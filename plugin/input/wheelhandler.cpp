#include "input/wheelhandler.h"

#include "input/wheelfilteritem.h"
#include "input/wheelscroll_p.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace
{
constexpr qreal pixelsPerLine = 20;
// In milliseconds.
constexpr int scrollingInterval = 400;

bool isFuzzyZero(qreal value)
{
    return qFuzzyIsNull(value);
}

QQuickItem *itemProperty(QObject *object, const char *name)
{
    // Gives null for a null object, a missing property or a value that is not an item, so callers
    // have one case to check.
    return object ? object->property(name).value<QQuickItem *>() : nullptr;
}

// The first Qt Quick Controls "ScrollBar" attached object among the children of @p object.
QObject *scrollBarAttached(QObject *object)
{
    const QObjectList &children = object->children();
    for (QObject *child : children) {
        // Comparing by class name avoids any dependency on the headers of Qt Quick Controls.
        if (child->inherits("QQuickScrollBarAttached")) {
            return child;
        }
    }
    return nullptr;
}

// The flickable properties scrolling reads, looked up once per target: reading them by name
// on every wheel event would cost a string search each, and going through QVariant an
// allocation each. The flickable's properties are all reals, read and written in place.
struct TargetProperties {
    // These values index both the names in resolve() and the properties array, so the order here
    // and there must match, with Count last.
    enum Index {
        ContentWidth,
        ContentHeight,
        ContentX,
        ContentY,
        TopMargin,
        BottomMargin,
        LeftMargin,
        RightMargin,
        OriginX,
        OriginY,
        Count,
    };

    void resolve(const QObject *target)
    {
        static const char *const names[Count] = {
            "contentWidth", "contentHeight", "contentX",    "contentY", "topMargin",
            "bottomMargin", "leftMargin",    "rightMargin", "originX",  "originY",
        };
        for (int i = 0; i < Count; ++i) {
            // Cleared first, so that a property the new target lacks does not keep the entry of
            // the former one.
            properties[i] = QMetaProperty();
            if (target) {
                const int index = target->metaObject()->indexOfProperty(names[i]);
                if (index >= 0) {
                    properties[i] = target->metaObject()->property(index);
                }
            }
        }
    }

    // Missing properties read as 0.
    qreal read(QObject *target, Index index) const
    {
        const QMetaProperty &property = properties[index];
        if (!property.isValid()) {
            return 0;
        }
        if (property.userType() == QMetaType::Double) {
            qreal value = 0;
            void *argv[] = {&value, nullptr};
            // The index is only meaningful for the class it was looked up on, so resolve() has to
            // run for a new target before the first read. The getter stores its result straight
            // into value.
            QMetaObject::metacall(target, QMetaObject::ReadProperty, property.propertyIndex(), argv);
            return value;
        }
        // Properties of another type are converted, and read as 0 if they cannot be.
        return property.read(target).toReal();
    }

    void write(QObject *target, Index index, qreal value) const
    {
        const QMetaProperty &property = properties[index];
        if (!property.isValid()) {
            return;
        }
        if (property.userType() == QMetaType::Double) {
            int status = -1;
            int flags = 0;
            // Code that handles a property write, such as QML's interceptors, may look at the
            // flags entry, so all four entries are passed.
            void *argv[] = {&value, nullptr, &status, &flags};
            QMetaObject::metacall(target, QMetaObject::WriteProperty, property.propertyIndex(), argv);
            return;
        }
        property.write(target, value);
    }

    QMetaProperty properties[Count];
};
} // namespace

// The handler's state, together with the wheel and key handling that works on it. Items are held
// through QPointer because they can be destroyed before the handler.
class WheelHandler::Private
{
public:
    explicit Private(WheelHandler *q)
        : q(q)
    {
    }

    void setScrollBarsInteractive(bool interactive)
    {
        if (verticalScrollBar) {
            verticalScrollBar->setProperty("interactive", interactive);
        }
        if (horizontalScrollBar) {
            horizontalScrollBar->setProperty("interactive", interactive);
        }
    }

    // Page sizes of the target: its size without the margins.
    qreal pageWidth() const
    {
        // The caller must have checked that there is a target. A width of 400 with margins of 10
        // and 20 gives 370; margins wider than the target give a negative size.
        return target->width() - properties.read(target, TargetProperties::LeftMargin)
            - properties.read(target, TargetProperties::RightMargin);
    }

    qreal pageHeight() const
    {
        return target->height() - properties.read(target, TargetProperties::TopMargin)
            - properties.read(target, TargetProperties::BottomMargin);
    }

    bool handleWheel(QWheelEvent *event);
    bool handleKey(QKeyEvent *event);

    WheelHandler *const q;
    QPointer<QQuickItem> target;
    TargetProperties properties;
    QPointer<QQuickItem> verticalScrollBar;
    QPointer<QQuickItem> horizontalScrollBar;
    QMetaObject::Connection verticalBarConnection;
    QMetaObject::Connection horizontalBarConnection;
    QPointer<WheelFilterItem> filterItem;
    qreal defaultStepSize = pixelsPerLine * 3;
    qreal verticalStepSize = defaultStepSize;
    qreal horizontalStepSize = defaultStepSize;
    // Set once a step size is assigned, which detaches that step from the platform's setting until
    // it is reset.
    bool verticalStepExplicit = false;
    bool horizontalStepExplicit = false;
    bool wheelScrolling = false;
    bool filterMouseEvents = false;
    bool keyNavigationEnabled = false;
    // Whether the latest press or touch came from a finger rather than a mouse.
    bool touchActive = false;
    // Consumes wheel events even when they scroll nothing.
    bool blockTargetWheel = true;
    bool scrollFlickableTarget = true;
    Qt::KeyboardModifiers pageScrollModifiers = Qt::ControlModifier | Qt::ShiftModifier;
    QTimer scrollingTimer;
    // Time of the latest repeated scroll, invalid when no scroll is in progress.
    QElapsedTimer lastScrollingEvent;
    QuilloraWheelEvent *wheelEvent = nullptr;
};

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    // One object serves every wheel signal and is owned by the handler.
    d->wheelEvent = new QuilloraWheelEvent(this);
    d->filterItem = new WheelFilterItem;
    // While enabled, the overlay receives the wheel events in place of the target, so it needs the
    // same filter.
    d->filterItem->installEventFilter(this);

    // Three scroll lines give 20 * 3 = 60 pixels. The initial values in Private are only
    // placeholders until this point.
    d->defaultStepSize = pixelsPerLine * QGuiApplication::styleHints()->wheelScrollLines();
    d->verticalStepSize = d->defaultStepSize;
    d->horizontalStepSize = d->defaultStepSize;

    d->scrollingTimer.setSingleShot(true);
    d->scrollingTimer.setInterval(scrollingInterval);
    connect(&d->scrollingTimer, &QTimer::timeout, this, [this] {
        // If the latest scroll was 150 ms ago, 400 - 150 = 250 ms remain and the single-shot timer
        // runs once more for that long. The result means nothing for an invalid clock, hence the
        // isValid() test beside it.
        const qint64 remaining = scrollingInterval - d->lastScrollingEvent.elapsed();
        if (d->lastScrollingEvent.isValid() && remaining > 0) {
            d->scrollingTimer.start(int(remaining));
            return;
        }
        setWheelScrolling(false);
    });

    connect(QGuiApplication::styleHints(), &QStyleHints::wheelScrollLinesChanged, this, [this](int lines) {
        d->defaultStepSize = pixelsPerLine * lines;
        // An assigned step keeps its value and sends no signal; one that follows the platform
        // moves along, for example from 60 to 100 pixels when the lines go from 3 to 5.
        if (!d->verticalStepExplicit && d->verticalStepSize != d->defaultStepSize) {
            d->verticalStepSize = d->defaultStepSize;
            Q_EMIT verticalStepSizeChanged();
        }
        if (!d->horizontalStepExplicit && d->horizontalStepSize != d->defaultStepSize) {
            d->horizontalStepSize = d->defaultStepSize;
            Q_EMIT horizontalStepSizeChanged();
        }
    });
}

WheelHandler::~WheelHandler()
{
    // The filter item belongs to the target's item tree but not to its object tree.
    delete d->filterItem;
}

QQuickItem *WheelHandler::target() const
{
    return d->target;
}

void WheelHandler::setTarget(QQuickItem *target)
{
    if (d->target == target) {
        return;
    }
    // Refused before any state changes, so the former target stays in force. Null is accepted and
    // detaches the handler.
    if (target && !target->inherits("QQuickFlickable")) {
        qmlWarning(this) << "target must be a QQuickFlickable";
        return;
    }

    if (QQuickItem *old = d->target) {
        old->removeEventFilter(this);
        if (d->filterItem) {
            // Removes the two size connections made below; otherwise resizing the former target
            // would still resize the overlay.
            disconnect(old, nullptr, d->filterItem, nullptr);
        }
        disconnect(old, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars);
    }

    d->target = target;
    // The cached properties belong to the former target's class and must be replaced before
    // anything reads from the new one.
    d->properties.resolve(target);
    if (d->filterItem) {
        d->filterItem->setParentItem(target);
    }

    if (target) {
        target->installEventFilter(this);
        if (WheelFilterItem *filterItem = d->filterItem) {
            // Over the scrolled content, under whatever the flickable draws above it.
            QQuickItem *contentItem = itemProperty(target, "contentItem");
            // Stacking works only between siblings, so the content item must be a direct child of
            // the target.
            if (contentItem && contentItem->parentItem() == target) {
                filterItem->stackAfter(contentItem);
            }
            // The signals below report later changes only, so the current size is taken here.
            filterItem->setSize(target->size());
            // The target is the sender and the overlay the context, so the connection ends as soon
            // as either is destroyed, and the captured pointers are not used after that.
            connect(target, &QQuickItem::widthChanged, filterItem, [filterItem, target] {
                filterItem->setWidth(target->width());
            });
            connect(target, &QQuickItem::heightChanged, filterItem, [filterItem, target] {
                filterItem->setHeight(target->height());
            });
        }
    }

    // Also needed for a null target, where it lets go of both bars.
    _k_rebindScrollBars();
    Q_EMIT targetChanged();
}

// Chooses each bar separately: the one attached to the target if there is one, otherwise the one
// attached to an enclosing ScrollView. As a slot it can run many times for the same target, so a
// bar that has not changed keeps its filter and connection untouched.
void WheelHandler::_k_rebindScrollBars()
{
    QObject *ownSource = nullptr;
    QObject *viewSource = nullptr;
    QQuickItem *ownVertical = nullptr;
    QQuickItem *ownHorizontal = nullptr;
    QQuickItem *viewVertical = nullptr;
    QQuickItem *viewHorizontal = nullptr;

    if (QQuickItem *target = d->target) {
        if ((ownSource = scrollBarAttached(target))) {
            ownVertical = itemProperty(ownSource, "vertical");
            ownHorizontal = itemProperty(ownSource, "horizontal");
        }
        // A ScrollView shows the bars of the flickable inside it.
        QQuickItem *parent = target->parentItem();
        if (parent && parent->inherits("QQuickScrollView") && (viewSource = scrollBarAttached(parent))) {
            viewVertical = itemProperty(viewSource, "vertical");
            viewHorizontal = itemProperty(viewSource, "horizontal");
        }
        // Bars that do not come from the target itself depend on where it sits.
        if (ownVertical && ownHorizontal) {
            disconnect(target, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars);
        } else {
            // The unique connection keeps repeated runs from piling up calls. Qt supports that for
            // member functions but not for lambdas, so this slot has to stay a member.
            connect(target, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars, Qt::UniqueConnection);
        }
    }

    QQuickItem *vertical = ownVertical ? ownVertical : viewVertical;
    // The signal has to come from the object that supplied the bar, since that is where a
    // replacement is announced.
    QObject *verticalSource = ownVertical ? ownSource : viewSource;
    if (vertical != d->verticalScrollBar) {
        if (d->verticalScrollBar) {
            d->verticalScrollBar->removeEventFilter(this);
        }
        // Before the first bar the connection is empty, and disconnecting it does nothing.
        disconnect(d->verticalBarConnection);
        d->verticalScrollBar = vertical;
        if (vertical) {
            vertical->installEventFilter(this);
            // The attached type is known only by name here, so the connection uses the string
            // form, which is checked at run time. Renaming the slot would break it without a
            // compile error.
            d->verticalBarConnection = connect(verticalSource, SIGNAL(verticalChanged()), this, SLOT(_k_rebindScrollBars()));
        }
    }

    QQuickItem *horizontal = ownHorizontal ? ownHorizontal : viewHorizontal;
    QObject *horizontalSource = ownHorizontal ? ownSource : viewSource;
    if (horizontal != d->horizontalScrollBar) {
        if (d->horizontalScrollBar) {
            d->horizontalScrollBar->removeEventFilter(this);
        }
        disconnect(d->horizontalBarConnection);
        d->horizontalScrollBar = horizontal;
        if (horizontal) {
            horizontal->installEventFilter(this);
            d->horizontalBarConnection = connect(horizontalSource, SIGNAL(horizontalChanged()), this, SLOT(_k_rebindScrollBars()));
        }
    }
}

qreal WheelHandler::verticalStepSize() const
{
    return d->verticalStepSize;
}

void WheelHandler::setVerticalStepSize(qreal stepSize)
{
    // Marked before the comparison, so assigning the value already in use, such as 60 while the
    // default is 60, still pins the step against later platform changes.
    d->verticalStepExplicit = true;
    if (qFuzzyCompare(stepSize, d->verticalStepSize)) {
        return;
    }
    // Zero asks for the default; the reset also takes back the mark set above.
    if (isFuzzyZero(stepSize)) {
        resetVerticalStepSize();
        return;
    }
    d->verticalStepSize = stepSize;
    Q_EMIT verticalStepSizeChanged();
}

void WheelHandler::resetVerticalStepSize()
{
    // Cleared even when the value already equals the default, so that the step follows the
    // platform again.
    d->verticalStepExplicit = false;
    if (qFuzzyCompare(d->verticalStepSize, d->defaultStepSize)) {
        return;
    }
    d->verticalStepSize = d->defaultStepSize;
    Q_EMIT verticalStepSizeChanged();
}

qreal WheelHandler::horizontalStepSize() const
{
    return d->horizontalStepSize;
}

void WheelHandler::setHorizontalStepSize(qreal stepSize)
{
    // Follows the rules of the vertical step: the same value still pins it, and zero resets it.
    d->horizontalStepExplicit = true;
    if (qFuzzyCompare(stepSize, d->horizontalStepSize)) {
        return;
    }
    if (isFuzzyZero(stepSize)) {
        resetHorizontalStepSize();
        return;
    }
    d->horizontalStepSize = stepSize;
    Q_EMIT horizontalStepSizeChanged();
}

void WheelHandler::resetHorizontalStepSize()
{
    d->horizontalStepExplicit = false;
    if (qFuzzyCompare(d->horizontalStepSize, d->defaultStepSize)) {
        return;
    }
    d->horizontalStepSize = d->defaultStepSize;
    Q_EMIT horizontalStepSizeChanged();
}

Qt::KeyboardModifiers WheelHandler::pageScrollModifiers() const
{
    return d->pageScrollModifiers;
}

void WheelHandler::setPageScrollModifiers(Qt::KeyboardModifiers modifiers)
{
    if (d->pageScrollModifiers == modifiers) {
        return;
    }
    d->pageScrollModifiers = modifiers;
    Q_EMIT pageScrollModifiersChanged();
}

void WheelHandler::resetPageScrollModifiers()
{
    // Must equal the initial value in Private, or a reset would lead somewhere other than the
    // starting state.
    setPageScrollModifiers(Qt::ControlModifier | Qt::ShiftModifier);
}

bool WheelHandler::filterMouseEvents() const
{
    return d->filterMouseEvents;
}

void WheelHandler::setFilterMouseEvents(bool filter)
{
    if (d->filterMouseEvents == filter) {
        return;
    }
    // Only the flag changes here; the bars keep their interactive state until a later event sets
    // it.
    d->filterMouseEvents = filter;
    Q_EMIT filterMouseEventsChanged();
}

bool WheelHandler::keyNavigationEnabled() const
{
    return d->keyNavigationEnabled;
}

void WheelHandler::setKeyNavigationEnabled(bool enabled)
{
    if (d->keyNavigationEnabled == enabled) {
        return;
    }
    d->keyNavigationEnabled = enabled;
    Q_EMIT keyNavigationEnabledChanged();
}

bool WheelHandler::blockTargetWheel() const
{
    return d->blockTargetWheel;
}

void WheelHandler::setBlockTargetWheel(bool block)
{
    if (d->blockTargetWheel == block) {
        return;
    }
    d->blockTargetWheel = block;
    Q_EMIT blockTargetWheelChanged();
}

bool WheelHandler::scrollFlickableTarget() const
{
    return d->scrollFlickableTarget;
}

void WheelHandler::setScrollFlickableTarget(bool scroll)
{
    if (d->scrollFlickableTarget == scroll) {
        return;
    }
    d->scrollFlickableTarget = scroll;
    Q_EMIT scrollFlickableTargetChanged();
}

bool WheelHandler::scrollUp(qreal stepSize)
{
    if (isFuzzyZero(stepSize)) {
        return false;
    }
    // A negative step selects the configured one and does not reverse the direction: with a step
    // size of 60, scrollUp(-1) passes a delta of +60.
    if (stepSize < 0) {
        stepSize = d->verticalStepSize;
    }
    return scrollTarget(QPointF(0, stepSize), QPointF(), Qt::NoModifier);
}

bool WheelHandler::scrollDown(qreal stepSize)
{
    if (isFuzzyZero(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = d->verticalStepSize;
    }
    // Deltas have the sign of wheel events: positive is up or left, negative is down or right.
    return scrollTarget(QPointF(0, -stepSize), QPointF(), Qt::NoModifier);
}

bool WheelHandler::scrollLeft(qreal stepSize)
{
    if (isFuzzyZero(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = d->horizontalStepSize;
    }
    // Horizontal steps are cut to whole pixels, 62.5 to 62, while vertical ones keep their
    // fraction. A step below one pixel becomes 0, for which scrollTarget() reports no movement.
    return scrollTarget(QPointF(std::trunc(stepSize), 0), QPointF(), Qt::NoModifier);
}

bool WheelHandler::scrollRight(qreal stepSize)
{
    if (isFuzzyZero(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = d->horizontalStepSize;
    }
    return scrollTarget(QPointF(-std::trunc(stepSize), 0), QPointF(), Qt::NoModifier);
}

// The common end of wheel, key and direct scrolling. The result tells whether a coordinate
// changed, and the event handling uses it to decide whether the event was used up. The geometry of
// both axes is read before either is written, so code that reacts to the new contentX does not
// alter the figures used for contentY.
bool WheelHandler::scrollTarget(const QPointF &pixelDelta, const QPointF &angleDelta, Qt::KeyboardModifiers modifiers)
{
    QQuickItem *target = d->target;
    if (!target || (pixelDelta.x() == 0 && pixelDelta.y() == 0 && angleDelta.x() == 0 && angleDelta.y() == 0)) {
        return false;
    }
    const TargetProperties &p = d->properties;
    const qreal contentX = p.read(target, TargetProperties::ContentX);
    const qreal contentY = p.read(target, TargetProperties::ContentY);
    // The values are matched by position and all are reals, so swapping two of them would compile
    // without complaint.
    const WheelScroll::Axis horizontal{target->width(),
                                       p.read(target, TargetProperties::ContentWidth),
                                       contentX,
                                       p.read(target, TargetProperties::LeftMargin),
                                       p.read(target, TargetProperties::RightMargin),
                                       p.read(target, TargetProperties::OriginX)};
    const WheelScroll::Axis vertical{target->height(),
                                     p.read(target, TargetProperties::ContentHeight),
                                     contentY,
                                     p.read(target, TargetProperties::TopMargin),
                                     p.read(target, TargetProperties::BottomMargin),
                                     p.read(target, TargetProperties::OriginY)};
    // An item outside a window has no ratio of its own, so the application's is used.
    const qreal ratio = target->window() ? target->window()->devicePixelRatio() : qGuiApp->devicePixelRatio();

    QPointF pixel = pixelDelta;
    QPointF angle = angleDelta;
    // After the swap, an angle of (0, 120) becomes (120, 0), and a vertical wheel scrolls
    // sideways.
    if (WheelScroll::swapsAxesWithAlt(modifiers, QGuiApplication::platformName())) {
        pixel = pixel.transposed();
        angle = angle.transposed();
    }
    // One matching modifier is enough: with the default set, either Ctrl or Shift scrolls by
    // pages.
    const bool page = (modifiers & d->pageScrollModifiers) != 0;

    bool moved = false;
    const qreal newX = WheelScroll::scrolledPosition(horizontal, pixel.x(), angle.x(), d->horizontalStepSize, page, ratio);
    // An equal position is not written, so the target sees no change and the axis does not count
    // as moved.
    if (newX != contentX) {
        p.write(target, TargetProperties::ContentX, newX);
        moved = true;
    }
    const qreal newY = WheelScroll::scrolledPosition(vertical, pixel.y(), angle.y(), d->verticalStepSize, page, ratio);
    if (newY != contentY) {
        p.write(target, TargetProperties::ContentY, newY);
        moved = true;
    }
    return moved;
}

void WheelHandler::setWheelScrolling(bool scrolling)
{
    // A change of state switches the overlay, a repeated true prolongs the scroll, and a repeated
    // false has no effect.
    if (d->wheelScrolling != scrolling) {
        d->wheelScrolling = scrolling;
        if (d->filterItem) {
            d->filterItem->setEnabled(scrolling);
        }
        if (!scrolling) {
            d->scrollingTimer.stop();
            // Keeps a later timeout from measuring against a scroll that is over.
            d->lastScrollingEvent.invalidate();
        }
    } else if (scrolling) {
        // Restarting a timer on every event of a fast scroll costs more than the scroll: note
        // the time, and let a timeout that comes too early wait for the rest.
        d->lastScrollingEvent.start();
        if (!d->scrollingTimer.isActive()) {
            d->scrollingTimer.start(scrollingInterval);
        }
    }
}

bool WheelHandler::isWheelScrolling() const
{
    return d->wheelScrolling;
}

WheelFilterItem *WheelHandler::filterItem() const
{
    return d->filterItem;
}

bool WheelHandler::Private::handleWheel(QWheelEvent *event)
{
    if (filterMouseEvents) {
        // Undoes what the start of a touch did to the bars, as the wheel is turning now.
        setScrollBarsInteractive(true);
    }
    // Some mice report their notches as pixels too; such pixels mean nothing.
    if (event->pixelDelta() == event->angleDelta()) {
        // Equal deltas of (0, 120) leave an angle of (0, 120) and no pixels. The replacement event
        // lives only in this block, which is enough because its values are copied.
        QWheelEvent withoutPixels(event->position(), event->globalPosition(), QPoint(), event->angleDelta(), event->buttons(),
                                  event->modifiers(), event->phase(), event->inverted(), event->source());
        wheelEvent->fillFromEvent(&withoutPixels);
    } else {
        wheelEvent->fillFromEvent(event);
    }

    Q_EMIT q->wheel(wheelEvent);
    // Acceptance in QML consumes the event, whatever blockTargetWheel says, and leaves the
    // scrolling state as it was.
    if (wheelEvent->isAccepted()) {
        return true;
    }

    bool scrolled = false;
    // Tested after the signal, because a QML handler may have changed or removed the target.
    if (target) {
        // With scrollFlickableTarget off, only content that fits the page both ways gets here: 300
        // by 200 on a page of 400 by 300 does, 300 by 900 does not.
        const bool scroll = scrollFlickableTarget
            || (properties.read(target, TargetProperties::ContentHeight) <= pageHeight()
                && properties.read(target, TargetProperties::ContentWidth) <= pageWidth());
        if (scroll) {
            const QPointF angle = wheelEvent->angleDelta();
            // Angles win over pixels: an event with an angle of (0, 120) and pixels of (0, 30)
            // scrolls by the angle alone. Pixels count only when both angles are 0.
            const QPointF pixel = angle.x() == 0 && angle.y() == 0 ? wheelEvent->pixelDelta() : QPointF();
            scrolled = q->scrollTarget(pixel, angle, Qt::KeyboardModifiers(wheelEvent->modifiers()));
        }
    }
    // A wheel event that moved nothing, as at the end of the content, ends the scroll and disables
    // the overlay.
    q->setWheelScrolling(scrolled);

    // A touchpad gesture that did not scroll must not reach the target either.
    const bool touchpadGesture = event->source() != Qt::MouseEventNotSynthesized && !event->pixelDelta().isNull();
    // With blockTargetWheel off, an ordinary mouse wheel that moved nothing goes on to the watched
    // item.
    return scrolled || blockTargetWheel || touchpadGesture;
}

// True only if the content moved, so a key pressed at the edge remains available to other
// handlers.
bool WheelHandler::Private::handleKey(QKeyEvent *event)
{
    if (!target) {
        return false;
    }
    // Alt sends the page keys, Home and End along the horizontal axis; the arrow keys ignore it.
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Left:
        return q->scrollTarget(QPointF(std::trunc(horizontalStepSize), 0), QPointF(), Qt::NoModifier);
    case Qt::Key_Right:
        return q->scrollRight();
    case Qt::Key_Up:
        return q->scrollTarget(QPointF(0, verticalStepSize), QPointF(), Qt::NoModifier);
    case Qt::Key_Down:
        return q->scrollTarget(QPointF(0, -verticalStepSize), QPointF(), Qt::NoModifier);
    case Qt::Key_PageUp:
        // If the margins exceed the target, the page size is negative and scrollUp() falls back to
        // the step size: a height of 50 with margins of 30 and 30 gives -10.
        return alt ? q->scrollLeft(pageWidth()) : q->scrollUp(pageHeight());
    case Qt::Key_PageDown:
        return alt ? q->scrollRight(pageWidth()) : q->scrollDown(pageHeight());
    case Qt::Key_Home:
        // Home and End ask for a step as long as the whole content; scrolledPosition() settles
        // where it ends.
        return alt ? q->scrollLeft(properties.read(target, TargetProperties::ContentWidth))
                   : q->scrollUp(properties.read(target, TargetProperties::ContentHeight));
    case Qt::Key_End:
        return alt ? q->scrollRight(properties.read(target, TargetProperties::ContentWidth))
                   : q->scrollDown(properties.read(target, TargetProperties::ContentHeight));
    default:
        return false;
    }
}

// Serves the target, the overlay and both bars alike. Returning true keeps the event from the
// watched item.
bool WheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    auto item = qobject_cast<QQuickItem *>(watched);
    // This also skips the overlay while no wheel scroll is in progress.
    if (!item || !item->isEnabled()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        return d->handleWheel(static_cast<QWheelEvent *>(event));
    case QEvent::MouseButtonPress: {
        // Qt turns touches into mouse events: such a press still means touch.
        const bool synthesized = static_cast<QMouseEvent *>(event)->source() != Qt::MouseEventNotSynthesized;
        d->touchActive = synthesized;
        if (d->filterMouseEvents && !synthesized) {
            d->setScrollBarsInteractive(true);
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // Ends the wheel scroll without waiting for the timer, so the items under the pointer can
        // receive events again.
        setWheelScrolling(false);
        const bool synthesized = static_cast<QMouseEvent *>(event)->source() != Qt::MouseEventNotSynthesized;
        // Only genuine mouse events on the target are withheld; those on the bars pass, so the
        // bars can still be dragged.
        return d->filterMouseEvents && !synthesized && item == d->target;
    }
    case QEvent::KeyPress:
        // Without key navigation the key passes through and handleKey() is not called.
        return d->keyNavigationEnabled && d->handleKey(static_cast<QKeyEvent *>(event));
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        if (d->filterMouseEvents && d->touchActive && (item == d->verticalScrollBar || item == d->horizontalScrollBar)) {
            d->setScrollBarsInteractive(true);
        }
        return false;
    case QEvent::TouchBegin:
        d->touchActive = true;
        if (d->filterMouseEvents) {
            // The end of the touch does not restore the bars; a wheel event or a genuine mouse
            // press does.
            d->setScrollBarsInteractive(false);
        }
        return false;
    case QEvent::TouchEnd:
        d->touchActive = false;
        return false;
    default:
        return false;
    }
}

/*!
    \qmltype WheelHandler
    \instantiates WheelHandler
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-input
    \since org.vesk.quillora 2.9
    \brief Takes over wheel and keyboard scrolling of a Flickable or ListView.

    Scrolls its \l target by steps of 20 pixels per wheel scroll line of the system (3 lines,
    60 pixels, by default), a page per notch with Control or Shift held, sideways with Alt,
    always to whole device pixels; with \l keyNavigationEnabled the arrows, Page Up and Page
    Down, Home and End scroll too. Qt Quick 2.14 and later have a pointer handler of the same
    name, so import the module with a qualifier and write \c Q.WheelHandler.

    \qml
    ListView {
        id: view
        model: 100
        delegate: Text { text: qsTr("Row %1").arg(index + 1) }
        Q.WheelHandler { target: view; keyNavigationEnabled: true }
    }
    \endqml
*/

/*!
    \qmlproperty Item WheelHandler::target
    The \l Flickable to scroll; anything that is not a Flickable is refused. Null by default.
*/

/*!
    \qmlproperty real WheelHandler::verticalStepSize
    The pixels one wheel notch scrolls vertically: 20 per wheel scroll line of the system until
    set; resetting it (\c undefined) follows the system again.
*/

/*!
    \qmlproperty real WheelHandler::horizontalStepSize
    The pixels one wheel notch scrolls sideways: 20 per wheel scroll line of the system until
    set; resetting it (\c undefined) follows the system again. Horizontal steps are whole
    pixels.
*/

/*!
    \qmlproperty flags WheelHandler::pageScrollModifiers
    With any of these keys held, a notch scrolls a page: \c{Qt.ControlModifier |
    Qt.ShiftModifier} by default.
*/

/*!
    \qmlproperty bool WheelHandler::filterMouseEvents
    Whether the handler switches the target's scroll bars between mouse and touch use and keeps
    real mouse drags off the target: \c false by default.
*/

/*!
    \qmlproperty bool WheelHandler::keyNavigationEnabled
    Whether the arrows, Page Up, Page Down, Home and End scroll the target while it has focus:
    \c false by default.
*/

/*!
    \qmlproperty bool WheelHandler::blockTargetWheel
    Whether wheel events are kept from the target even when they do not scroll it: \c true by
    default.
*/

/*!
    \qmlproperty bool WheelHandler::scrollFlickableTarget
    Whether wheel events scroll the target: \c true by default. When \c false only the
    \l wheel signal reports them.
*/

/*!
    \qmlsignal WheelHandler::wheel(WheelEvent wheel)
    Emitted for each wheel event before the handler scrolls; setting \c accepted of \a wheel
    to \c true leaves the event to the handler of the signal.
*/

/*!
    \qmlmethod bool WheelHandler::scrollUp(real stepSize)
    Scrolls the target up by \a stepSize pixels, or by \l verticalStepSize when it is negative
    or left out. Returns whether the content moved.
*/

/*!
    \qmlmethod bool WheelHandler::scrollDown(real stepSize)
    Scrolls the target down by \a stepSize pixels, or by \l verticalStepSize when it is
    negative or left out. Returns whether the content moved.
*/

/*!
    \qmlmethod bool WheelHandler::scrollLeft(real stepSize)
    Scrolls the target left by \a stepSize pixels, or by \l horizontalStepSize when it is
    negative or left out. Returns whether the content moved.
*/

/*!
    \qmlmethod bool WheelHandler::scrollRight(real stepSize)
    Scrolls the target right by \a stepSize pixels, or by \l horizontalStepSize when it is
    negative or left out. Returns whether the content moved.
*/
