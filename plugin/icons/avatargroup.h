/*
 * Offers QML two independent variant properties, each with its own change signal; both are invalid
 * variants until set.
 */
#ifndef QUILLORA_PLUGIN_AVATARGROUP_H
#define QUILLORA_PLUGIN_AVATARGROUP_H

#include <QObject>
#include <QVariant>

/// The main and secondary actions of an avatar, as a grouped property.
class AvatarGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant main READ main WRITE setMain NOTIFY mainActionChanged)
    Q_PROPERTY(QVariant secondary READ secondary WRITE setSecondary NOTIFY secondaryActionChanged)

public:
    using QObject::QObject;

    QVariant main() const;
    void setMain(const QVariant &action);

    QVariant secondary() const;
    void setSecondary(const QVariant &action);

Q_SIGNALS:
    // Emitted after the new value is stored, so a handler that reads the property gets the new
    // action.
    void mainActionChanged();
    void secondaryActionChanged();

private:
    QVariant m_main;
    QVariant m_secondary;
};

#endif
