#ifndef QUILLORA_VIRTUALKEYBOARDWATCHER_H
#define QUILLORA_VIRTUALKEYBOARDWATCHER_H

#include <QObject>

#include <memory>

#include <Quillora/quillora_export.h>

namespace Quillora
{

/**
 * State of the platform's on-screen keyboard. Without a keyboard back-end everything reads
 * false except what is written through setEnabled() and setActive().
 */
class QUILLORA_EXPORT VirtualKeyboardWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged)

public:
    explicit VirtualKeyboardWatcher(QObject *parent = nullptr);
    ~VirtualKeyboardWatcher() override;

    /// The process-wide instance, created on first use; null once process teardown has destroyed it.
    static VirtualKeyboardWatcher *self();

    /// Whether the platform has an on-screen keyboard at all.
    bool available() const;

    /// Whether the on-screen keyboard may be used.
    bool enabled() const;
    void setEnabled(bool enabled);

    /// Whether the keyboard is wanted for the focused input.
    bool active() const;
    void setActive(bool active);

    /// Whether the keyboard is on screen.
    bool visible() const;

    /// Whether making the keyboard active would also show it.
    bool willShowOnActive() const;

Q_SIGNALS:
    void availableChanged();
    void enabledChanged();
    void activeChanged();
    void visibleChanged();
    void willShowOnActiveChanged();

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace Quillora

#endif
