#ifndef QUILLORA_PLUGIN_SETTINGS_H
#define QUILLORA_PLUGIN_SETTINGS_H

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

/**
 * What QML needs to know about the platform: tablet mode, touch input, the style in use,
 * the wheel scroll lines and version information. One instance serves every engine.
 */
class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY isMobileChanged)
    Q_PROPERTY(bool tabletMode READ tabletMode NOTIFY tabletModeChanged)
    Q_PROPERTY(bool hasPlatformMenuBar READ hasPlatformMenuBar CONSTANT)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput NOTIFY hasTransientTouchInputChanged)
    Q_PROPERTY(QString style READ style CONSTANT)
    Q_PROPERTY(int mouseWheelScrollLines READ mouseWheelScrollLines CONSTANT)
    Q_PROPERTY(QStringList information READ information CONSTANT)
    Q_PROPERTY(QVariant applicationWindowIcon READ applicationWindowIcon CONSTANT)

public:
    /// The process-wide instance, created on first use; null once process teardown destroyed it.
    static Settings *self();

    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    bool isTabletModeAvailable() const;
    bool isMobile() const;
    bool tabletMode() const;
    /// Whether the platform shows a menu bar of its own, outside the window.
    bool hasPlatformMenuBar() const;
    /// Whether the last input came from touch, or touch is the only input (tablet mode).
    bool hasTransientTouchInput() const;

    QString style() const;
    /// Set by the singleton factory, which knows the style chain is complete by then.
    void setStyle(const QString &style);

    int mouseWheelScrollLines() const;
    /// The framework, windowing system and Qt versions, one translated line each.
    QStringList information() const;
    /// The application's window icon, or an invalid variant without one.
    QVariant applicationWindowIcon() const;

    /**
     * Tracks whether input is transient touch: a touch begins it, a real mouse press or move
     * and a wheel end it. Meant to be installed on the application where touch and mouse
     * coexist; on a tablet-only system it is not installed and the value stays put.
     */
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void tabletModeAvailableChanged();
    void tabletModeChanged();
    void isMobileChanged();
    void hasTransientTouchInputChanged();

private:
    void setTabletModeAvailable(bool available);
    void setTabletMode(bool tablet);
    void setTransientTouchInput(bool touch);

    struct Private;
    const std::unique_ptr<Private> d;
};

#endif
