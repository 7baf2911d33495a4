#ifndef QUILLORA_PLUGIN_SPELLCHECKINGATTACHED_H
#define QUILLORA_PLUGIN_SPELLCHECKINGATTACHED_H

#include <QObject>
#include <QtQml>

/**
 * Whether a text field asks for spell checking. A plain flag for styles and text components
 * to read; it checks nothing itself. QML type and attached type "SpellChecking".
 */
class SpellCheckingAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit SpellCheckingAttached(QObject *parent = nullptr);
    ~SpellCheckingAttached() override;

    bool enabled() const;
    void setEnabled(bool enabled);

    static SpellCheckingAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = false;
};

QML_DECLARE_TYPEINFO(SpellCheckingAttached, QML_HAS_ATTACHED_PROPERTIES)

#endif
