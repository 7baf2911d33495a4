#ifndef QUILLORA_ICONSIZES_H
#define QUILLORA_ICONSIZES_H

#include <QObject>

#include <Quillora/quillora_export.h>

#include <memory>

namespace Quillora
{
class Units;

/**
 * The standard icon sizes, reached from QML as Units.iconSizes. All sizes are fixed except
 * sizeForLabels, which matches the line height of the application font.
 */
class QUILLORA_EXPORT IconSizes : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int sizeForLabels READ sizeForLabels NOTIFY sizeForLabelsChanged)
    Q_PROPERTY(int small READ small NOTIFY smallChanged)
    Q_PROPERTY(int smallMedium READ smallMedium NOTIFY smallMediumChanged)
    Q_PROPERTY(int medium READ medium NOTIFY mediumChanged)
    Q_PROPERTY(int large READ large NOTIFY largeChanged)
    Q_PROPERTY(int huge READ huge NOTIFY hugeChanged)
    Q_PROPERTY(int enormous READ enormous NOTIFY enormousChanged)

public:
    /// Becomes a child of @p units and reads its font metrics.
    explicit IconSizes(Units *units);
    ~IconSizes() override;

    /// The icon size that fits a line of text of the units' font.
    int sizeForLabels() const;
    int small() const;
    int smallMedium() const;
    int medium() const;
    int large() const;
    int huge() const;
    int enormous() const;

    /// Rounds @p size down to a standard size between 16 and 48; other sizes pass unchanged.
    Q_INVOKABLE int roundedIconSize(int size) const;

Q_SIGNALS:
    void sizeForLabelsChanged();
    // The fixed sizes never change; the signals exist so that bindings have something to
    // notify them, as for every other property of the units.
    void smallChanged();
    void smallMediumChanged();
    void mediumChanged();
    void largeChanged();
    void hugeChanged();
    void enormousChanged();

private:
    class Private;
    const std::unique_ptr<Private> d;
};

} // namespace Quillora

#endif
