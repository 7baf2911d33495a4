#ifndef QUILLORA_UNITS_H
#define QUILLORA_UNITS_H

#include <QObject>

#include <Quillora/iconsizes.h>
#include <Quillora/quillora_export.h>

#include <memory>

namespace Quillora
{

/**
 * The object behind the QML singleton Units: the grid unit and spacings that the components
 * are sized with, animation durations and the standard icon sizes.
 *
 * The grid unit and the spacings follow the application font until any of them is written;
 * wheelScrollLines follows the platform until setWheelScrollLines() is called. A style
 * plug-in may supply its own instance.
 */
class QUILLORA_EXPORT Units : public QObject
{
    Q_OBJECT

    /// The basic unit of length of the components: the line height of the application font.
    Q_PROPERTY(int gridUnit READ gridUnit WRITE setGridUnit NOTIFY gridUnitChanged)
    Q_PROPERTY(Quillora::IconSizes *iconSizes READ iconSizes CONSTANT)
    Q_PROPERTY(int smallSpacing READ smallSpacing WRITE setSmallSpacing NOTIFY smallSpacingChanged)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing WRITE setMediumSpacing NOTIFY mediumSpacingChanged)
    Q_PROPERTY(int largeSpacing READ largeSpacing WRITE setLargeSpacing NOTIFY largeSpacingChanged)
    /// Deprecated: 1 whenever Qt's own high-DPI scaling is in use.
    Q_PROPERTY(double devicePixelRatio READ devicePixelRatio NOTIFY devicePixelRatioChanged)
    Q_PROPERTY(int veryLongDuration READ veryLongDuration WRITE setVeryLongDuration NOTIFY veryLongDurationChanged)
    Q_PROPERTY(int longDuration READ longDuration WRITE setLongDuration NOTIFY longDurationChanged)
    Q_PROPERTY(int shortDuration READ shortDuration WRITE setShortDuration NOTIFY shortDurationChanged)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration WRITE setVeryShortDuration NOTIFY veryShortDurationChanged)
    Q_PROPERTY(int humanMoment READ humanMoment WRITE setHumanMoment NOTIFY humanMomentChanged)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay WRITE setToolTipDelay NOTIFY toolTipDelayChanged)
    /// Deprecated: use Qt.styleHints.wheelScrollLines. Writable from native code only.
    Q_PROPERTY(int wheelScrollLines READ wheelScrollLines NOTIFY wheelScrollLinesChanged)
    /// Deprecated: a FontMetrics object of the application font.
    Q_PROPERTY(QObject *fontMetrics READ fontMetrics CONSTANT)
    /// The largest value an int property can hold, for QML code that needs "unlimited".
    Q_PROPERTY(int maximumInteger READ maximumInteger CONSTANT)

public:
    explicit Units(QObject *parent = nullptr);
    ~Units() override;

    int gridUnit() const;
    void setGridUnit(int size);

    IconSizes *iconSizes() const;

    int smallSpacing() const;
    void setSmallSpacing(int size);

    int mediumSpacing() const;
    void setMediumSpacing(int size);

    int largeSpacing() const;
    void setLargeSpacing(int size);

    double devicePixelRatio() const;

    int veryLongDuration() const;
    void setVeryLongDuration(int duration);

    int longDuration() const;
    void setLongDuration(int duration);

    int shortDuration() const;
    void setShortDuration(int duration);

    int veryShortDuration() const;
    void setVeryShortDuration(int duration);

    int humanMoment() const;
    void setHumanMoment(int duration);

    int toolTipDelay() const;
    void setToolTipDelay(int delay);

    int wheelScrollLines() const;
    /// Overrides the platform's value for good: later platform changes are ignored.
    void setWheelScrollLines(int lines);

    /// Created on first use in the QML engine of this object; null without an engine.
    QObject *fontMetrics() const;

    int maximumInteger() const;

Q_SIGNALS:
    void gridUnitChanged();
    void smallSpacingChanged();
    void mediumSpacingChanged();
    void largeSpacingChanged();
    void devicePixelRatioChanged();
    void veryLongDurationChanged();
    void longDurationChanged();
    void shortDurationChanged();
    void veryShortDurationChanged();
    void humanMomentChanged();
    void toolTipDelayChanged();
    void wheelScrollLinesChanged();

private:
    friend class IconSizes;
    // Line height of the font the units follow; it keeps following after custom values.
    qreal fontLineHeight() const;

    class Private;
    const std::unique_ptr<Private> d;
};

} // namespace Quillora

#endif
