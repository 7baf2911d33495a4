#ifndef QUILLORA_PLUGIN_MNEMONICATTACHED_H
#define QUILLORA_PLUGIN_MNEMONICATTACHED_H

#include <QKeySequence>
#include <QObject>
#include <QtQml>

#include <memory>

class QKeyEvent;

/**
 * A unique keyboard mnemonic for a control: picks a character of the label, reserves Alt plus
 * that character for the whole process, and publishes the label plain, with the character
 * underlined while Alt is held, and the sequence itself. QML attached type "MnemonicData".
 */
class MnemonicAttached : public QObject
{
    Q_OBJECT
    /// The label as the control shows it, possibly with "&" markers.
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    /// The label for display: plain, or with the mnemonic underlined while active.
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged)
    Q_PROPERTY(QString mnemonicLabel READ mnemonicLabel NOTIFY mnemonicLabelChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(MnemonicAttached::ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged)
    /// The reserved sequence, empty when the control has none.
    Q_PROPERTY(QKeySequence sequence READ sequence NOTIFY sequenceChanged)
    /// Whether the underlined label shows: Alt is held, or QML set it.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    /// What kind of control the label belongs to; more important kinds win conflicts.
    // A fixed underlying type makes every integer QML writes a value of the type.
    enum ControlType : int {
        ActionElement,
        DialogButton,
        MenuItem,
        FormLabel,
        SecondaryControl,
    };
    Q_ENUM(ControlType)

    explicit MnemonicAttached(QObject *parent = nullptr);
    ~MnemonicAttached() override;

    QString label() const;
    void setLabel(const QString &label);

    QString richTextLabel() const;
    QString mnemonicLabel() const;

    bool enabled() const;
    void setEnabled(bool enabled);

    ControlType controlType() const;
    void setControlType(ControlType controlType);

    QKeySequence sequence() const;

    bool active() const;
    void setActive(bool active);

    /// The control type's weight plus that of the best character: the rank in conflicts.
    int weight() const;

    static MnemonicAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void labelChanged();
    void enabledChanged();
    void sequenceChanged();
    void richTextLabelChanged();
    void mnemonicLabelChanged();
    void controlTypeChanged();
    void activeChanged();

private:
    friend class MnemonicWindowFilter;
    /// An Alt key press or release in the window.
    void windowKeyEvent(QKeyEvent *event);

    class Private;
    const std::unique_ptr<Private> d;
};

QML_DECLARE_TYPEINFO(MnemonicAttached, QML_HAS_ATTACHED_PROPERTIES)

#endif
