#ifndef QUILLORA_PLUGIN_FORMLAYOUTATTACHED_H
#define QUILLORA_PLUGIN_FORMLAYOUTATTACHED_H

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <qqml.h>

/**
 * `FormData`: what a form layout reads from each of its children. A plain holder of the
 * field's label and its options; the layout logic lives in the form layout component.
 */
class FormLayoutAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int labelAlignment READ labelAlignment WRITE setLabelAlignment NOTIFY labelAlignmentChanged)
    Q_PROPERTY(bool isSection READ isSection WRITE setIsSection NOTIFY isSectionChanged)
    Q_PROPERTY(bool checkable READ checkable WRITE setCheckable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    /// The item the label describes: the child itself, or one of its descendants.
    Q_PROPERTY(QQuickItem *buddyFor READ buddyFor WRITE setBuddyFor NOTIFY buddyForChanged)

public:
    explicit FormLayoutAttached(QObject *parent = nullptr);

    QString label() const;
    void setLabel(const QString &label);
    int labelAlignment() const;
    void setLabelAlignment(int alignment);
    bool isSection() const;
    void setIsSection(bool section);
    bool checkable() const;
    void setCheckable(bool checkable);
    bool checked() const;
    void setChecked(bool checked);
    bool enabled() const;
    void setEnabled(bool enabled);
    QQuickItem *buddyFor() const;
    /// Moves the buddy down to @p buddy, a descendant of the current one; anything else is ignored.
    void setBuddyFor(QQuickItem *buddy);

    static FormLayoutAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void labelChanged();
    void isSectionChanged();
    void checkableChanged();
    void checkedChanged();
    void enabledChanged();
    void buddyForChanged();
    void labelAlignmentChanged();

private:
    QString m_label;
    int m_labelAlignment = 0;
    bool m_isSection = false;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_enabled = true;
    QPointer<QQuickItem> m_buddyFor;
};

QML_DECLARE_TYPEINFO(FormLayoutAttached, QML_HAS_ATTACHED_PROPERTIES)

#endif
