#ifndef QUILLORA_PLUGIN_INPUTMETHOD_H
#define QUILLORA_PLUGIN_INPUTMETHOD_H

#include <QObject>

#include <memory>

/**
 * The on-screen keyboard as QML sees it: mirrors the core library's virtual keyboard
 * watcher. Writes from QML stay with this object; the watcher only reports the platform.
 */
class InputMethod : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged)

public:
    explicit InputMethod(QObject *parent = nullptr);
    ~InputMethod() override;

    bool available() const;

    bool enabled() const;
    void setEnabled(bool enabled);

    bool active() const;
    void setActive(bool active);

    bool visible() const;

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

#endif
