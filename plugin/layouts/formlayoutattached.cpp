#include "layouts/formlayoutattached.h"

// The buddy starts as the attached object itself; if that is not a QQuickItem, the cast yields
// null and setBuddyFor() then refuses every change.
FormLayoutAttached::FormLayoutAttached(QObject *parent)
    : QObject(parent)
    , m_buddyFor(qobject_cast<QQuickItem *>(parent))
{
}

QString FormLayoutAttached::label() const
{
    return m_label;
}

void FormLayoutAttached::setLabel(const QString &label)
{
    if (label == m_label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

int FormLayoutAttached::labelAlignment() const
{
    return m_labelAlignment;
}

void FormLayoutAttached::setLabelAlignment(int alignment)
{
    if (alignment == m_labelAlignment) {
        return;
    }
    m_labelAlignment = alignment;
    Q_EMIT labelAlignmentChanged();
}

bool FormLayoutAttached::isSection() const
{
    return m_isSection;
}

void FormLayoutAttached::setIsSection(bool section)
{
    if (section == m_isSection) {
        return;
    }
    m_isSection = section;
    Q_EMIT isSectionChanged();
}

bool FormLayoutAttached::checkable() const
{
    return m_checkable;
}

void FormLayoutAttached::setCheckable(bool checkable)
{
    if (checkable == m_checkable) {
        return;
    }
    m_checkable = checkable;
    Q_EMIT checkableChanged();
}

bool FormLayoutAttached::checked() const
{
    return m_checked;
}

void FormLayoutAttached::setChecked(bool checked)
{
    if (checked == m_checked) {
        return;
    }
    m_checked = checked;
    Q_EMIT checkedChanged();
}

bool FormLayoutAttached::enabled() const
{
    return m_enabled;
}

void FormLayoutAttached::setEnabled(bool enabled)
{
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

QQuickItem *FormLayoutAttached::buddyFor() const
{
    return m_buddyFor;
}

// From a row, the buddy can move to a field inside it, but then neither back to the row nor across
// to a sibling field. Once the current buddy is destroyed, the QPointer is null and later calls
// are ignored.
void FormLayoutAttached::setBuddyFor(QQuickItem *buddy)
{
    // The buddy only ever moves down the item tree, one descendant at a time.
    if (buddy == m_buddyFor || !buddy || !m_buddyFor || !m_buddyFor->isAncestorOf(buddy)) {
        return;
    }
    m_buddyFor = buddy;
    Q_EMIT buddyForChanged();
}

FormLayoutAttached *FormLayoutAttached::qmlAttachedProperties(QObject *object)
{
    // Parented to the object it describes, so it is deleted along with it.
    return new FormLayoutAttached(object);
}

/*!
    \qmltype FormData
    \instantiates FormLayoutAttached
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-layouts
    \since org.vesk.quillora 2.3
    \brief What a FormLayout reads from each of its children: the field's label and options.

    Attached to the children of a FormLayout as \c FormData; not created on its own.

    \qml
    Q.FormLayout {
        QQC2.TextField { Q.FormData.label: qsTr("Name:") }
        Item { Q.FormData.isSection: true; Q.FormData.label: qsTr("Network") }
        QQC2.SpinBox { Q.FormData.label: qsTr("Port:"); Q.FormData.checkable: true }
    }
    \endqml
*/

/*!
    \qmlattachedproperty string FormData::label
    The label shown for the field, or the heading of a section. Empty by default, for none; an
    "&" marks the mnemonic letter.
*/

/*!
    \qmlattachedproperty int FormData::labelAlignment
    The alignment of the label beside its field, a combination of \c Qt.Align flags: 0 by
    default, which leaves the alignment to the layout.
*/

/*!
    \qmlattachedproperty bool FormData::isSection
    Whether the child starts a section headed by \l label: \c false by default.
*/

/*!
    \qmlattachedproperty bool FormData::checkable
    Whether the label is a check box that enables the field: \c false by default.
*/

/*!
    \qmlattachedproperty bool FormData::checked
    Whether the check box of a \l checkable label is checked: \c false by default.
*/

/*!
    \qmlattachedproperty bool FormData::enabled
    Whether the label shows as enabled: \c true by default.
*/

/*!
    \qmlattachedproperty Item FormData::buddyFor
    The item the label describes and is aligned with: the child itself by default, or one of
    its descendants; anything else is ignored.
*/
