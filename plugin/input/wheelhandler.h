#ifndef QUILLORA_PLUGIN_WHEELHANDLER_H
#define QUILLORA_PLUGIN_WHEELHANDLER_H

#include "input/quillorawheelevent.h"

#include <QObject>
#include <QPointF>

#include <memory>

class QQuickItem;
class WheelFilterItem;

/**
 * Mouse-wheel and keyboard scrolling of a Flickable: fixed steps that follow the platform's
 * wheel scroll lines instead of the flickable's kinetic wheel handling, whole pages with
 * modifier keys, positions on device pixels, arrow, page and Home/End keys, and scroll bars
 * that are interactive for the mouse and thin for touch. Every wheel event goes to QML first
 * through the wheel signal.
 */
class WheelHandler : public QObject
{
    Q_OBJECT
    /// The flickable to scroll; anything that is not a Flickable is refused.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    /// Pixels per wheel notch; follows the platform's wheel scroll lines until set.
    Q_PROPERTY(
        qreal verticalStepSize READ verticalStepSize WRITE setVerticalStepSize RESET resetVerticalStepSize NOTIFY verticalStepSizeChanged)
    Q_PROPERTY(qreal horizontalStepSize READ horizontalStepSize WRITE setHorizontalStepSize RESET resetHorizontalStepSize NOTIFY
                   horizontalStepSizeChanged)
    /// With any of these held, a notch scrolls a page; Control and Shift by default.
    Q_PROPERTY(Qt::KeyboardModifiers pageScrollModifiers READ pageScrollModifiers WRITE setPageScrollModifiers RESET
                   resetPageScrollModifiers NOTIFY pageScrollModifiersChanged)
    /// Switches the scroll bars between mouse and touch use and keeps real mouse drags off the target.
    Q_PROPERTY(bool filterMouseEvents READ filterMouseEvents WRITE setFilterMouseEvents NOTIFY filterMouseEventsChanged)
    Q_PROPERTY(bool keyNavigationEnabled READ keyNavigationEnabled WRITE setKeyNavigationEnabled NOTIFY keyNavigationEnabledChanged)
    /// Keeps wheel events from the target even when they do not scroll.
    Q_PROPERTY(bool blockTargetWheel READ blockTargetWheel WRITE setBlockTargetWheel NOTIFY blockTargetWheelChanged)
    /// Whether wheel events scroll the target; when false only content that fits is handled.
    Q_PROPERTY(bool scrollFlickableTarget READ scrollFlickableTarget WRITE setScrollFlickableTarget NOTIFY scrollFlickableTargetChanged)

public:
    explicit WheelHandler(QObject *parent = nullptr);
    ~WheelHandler() override;

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);

    qreal verticalStepSize() const;
    void setVerticalStepSize(qreal stepSize);
    void resetVerticalStepSize();

    qreal horizontalStepSize() const;
    void setHorizontalStepSize(qreal stepSize);
    void resetHorizontalStepSize();

    Qt::KeyboardModifiers pageScrollModifiers() const;
    void setPageScrollModifiers(Qt::KeyboardModifiers modifiers);
    void resetPageScrollModifiers();

    bool filterMouseEvents() const;
    void setFilterMouseEvents(bool filter);

    bool keyNavigationEnabled() const;
    void setKeyNavigationEnabled(bool enabled);

    bool blockTargetWheel() const;
    void setBlockTargetWheel(bool block);

    bool scrollFlickableTarget() const;
    void setScrollFlickableTarget(bool scroll);

    /// Scroll by @p stepSize pixels, or by the step size when negative; true if the content moved.
    Q_INVOKABLE bool scrollUp(qreal stepSize = -1);
    Q_INVOKABLE bool scrollDown(qreal stepSize = -1);
    /// Horizontal steps are whole pixels: the fraction of @p stepSize is dropped.
    Q_INVOKABLE bool scrollLeft(qreal stepSize = -1);
    Q_INVOKABLE bool scrollRight(qreal stepSize = -1);

    /**
     * Moves the target's content by one wheel event's deltas: @p pixelDelta in pixels, or
     * @p angleDelta in notches of the step size, or in pages when @p modifiers hold a page
     * scroll modifier. Returns whether contentX or contentY changed.
     */
    bool scrollTarget(const QPointF &pixelDelta, const QPointF &angleDelta, Qt::KeyboardModifiers modifiers);

    /// Starts, extends or ends a wheel scroll: the filter item lies over the content meanwhile.
    void setWheelScrolling(bool scrolling);
    bool isWheelScrolling() const;

    /// The item laid over the content during a wheel scroll.
    WheelFilterItem *filterItem() const;

Q_SIGNALS:
    void targetChanged();
    void verticalStepSizeChanged();
    void horizontalStepSizeChanged();
    void pageScrollModifiersChanged();
    void filterMouseEventsChanged();
    void keyNavigationEnabledChanged();
    void blockTargetWheelChanged();
    void scrollFlickableTargetChanged();
    /// Before scrolling; setting wheel.accepted leaves the event to QML.
    void wheel(QuilloraWheelEvent *wheel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void _k_rebindScrollBars();

private:
    class Private;
    const std::unique_ptr<Private> d;
};

#endif
