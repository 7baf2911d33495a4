import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

// One row of a FormLayout: the label (a text, a check box or a section heading) drawn here, and
// the place of the field, which stays a child of the form and is moved onto that place.
Item {
    id: row

    property Item field: null
    property bool firstRow: false
    property bool wideMode: true
    property real labelWidth: 0
    // Position of this row's layout inside the form, where the field lives.
    property real originX: 0
    property real originY: 0
    // Layouts collecting the natural widths of labels and fields.
    property Item labelMeasure: null
    property Item fieldMeasure: null

    visible: row.field !== null && row.field.visible
             && (__p.isSection || __p.label.length > 0 || row.field.height > 0)

    implicitHeight: {
        if (__p.isSection)
            return __p.sectionTop + labelBox.height + (__p.fieldHeight > 0 ? Q.Units.smallSpacing + __p.fieldHeight : 0);
        if (!row.wideMode)
            return (__p.hasLabel ? labelBox.height + (__p.fieldHeight > 0 ? Q.Units.smallSpacing : 0) : 0) + __p.fieldHeight;
        return Math.max(labelBox.y + labelBox.height, slot.y + __p.fieldHeight);
    }

    // The label: a text (a heading for sections), or a check box for checkable rows.
    Item {
        id: labelBox
        implicitWidth: checkLoader.item ? checkLoader.implicitWidth : labelText.visible ? labelText.implicitWidth : 0
        height: checkLoader.item ? checkLoader.height : labelText.visible ? labelText.height : 0
        // Labels keep their natural width and wrap only in a row narrower than that, so that a
        // change of the row's width lays out no text.
        width: Math.min(labelBox.implicitWidth, __p.isSection || !row.wideMode ? row.width : row.labelWidth)
        y: __p.isSection ? __p.sectionTop : (row.wideMode ? __p.labelTop : 0)
        anchors.left: __p.isSection || !row.wideMode || __p.horizontalAlignment === Qt.AlignLeft ? row.left : undefined
        anchors.right: row.wideMode && !__p.isSection && __p.horizontalAlignment === Qt.AlignRight ? labelColumn.right : undefined
        anchors.horizontalCenter: row.wideMode && !__p.isSection && __p.horizontalAlignment === Qt.AlignHCenter
                                  ? labelColumn.horizontalCenter : undefined

        // Level 5 is the size of body text.
        Q.Heading {
            id: labelText
            width: labelBox.width
            visible: !__p.checkable && (__p.isSection || __p.label.length > 0)
            level: __p.isSection ? 3 : 5
            text: labelText.visible ? __p.label : ""
            wrapMode: Text.Wrap
            enabled: __p.isSection || (__p.rowEnabled && (row.field === null || row.field.enabled))
            horizontalAlignment: __p.isSection || !row.wideMode ? Text.AlignLeft : __p.horizontalAlignment
            Accessible.role: __p.isSection ? Accessible.Heading : Accessible.StaticText
            Accessible.name: labelText.text
            TapHandler {
                enabled: !__p.isSection
                onTapped: {
                    if (__p.buddy)
                        __p.buddy.forceActiveFocus(Qt.MouseFocusReason);
                }
            }
        }
        Loader {
            id: checkLoader
            width: labelBox.width
            active: __p.checkable
            sourceComponent: QQC2.CheckBox {
                text: __p.label
                checked: __p.checked
                enabled: __p.rowEnabled
                palette: Q.Theme.palette
                Accessible.role: Accessible.CheckBox
                Accessible.name: __p.label
                onToggled: {
                    if (__p.formData)
                        __p.formData.checked = checked;
                }
            }
        }
    }

    Item {
        id: labelColumn
        anchors.left: row.left
        width: row.labelWidth
        height: 1
    }

    // Where the field goes.
    Item {
        id: slot
        anchors.left: row.wideMode && !__p.isSection ? labelColumn.right : row.left
        anchors.leftMargin: row.wideMode && !__p.isSection ? Q.Units.largeSpacing : 0
        anchors.right: row.right
        y: __p.isSection ? __p.sectionTop + labelBox.height + Q.Units.smallSpacing
                         : row.wideMode ? __p.fieldTop
                                        : (__p.hasLabel ? labelBox.height + Q.Units.smallSpacing : 0)
        height: __p.fieldHeight
    }

    Binding {
        target: row.field
        property: "x"
        value: row.originX + row.x + slot.x + (row.LayoutMirroring.enabled ? slot.width - __p.fieldWidth : 0)
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: row.field
        property: "y"
        value: row.originY + row.y + slot.y
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: row.field
        property: "width"
        value: __p.fieldWidth
        // A field without an implicit width keeps the width it was given.
        when: row.field !== null && (row.field.implicitWidth > 0 || __p.fill)
        restoreMode: Binding.RestoreBindingOrValue
    }
    // A checkable label switches its field on and off.
    Binding {
        target: row.field
        property: "enabled"
        value: __p.rowEnabled && (!__p.checkable || __p.checked)
        when: row.field !== null && (__p.checkable || !__p.rowEnabled)
        restoreMode: Binding.RestoreBindingOrValue
    }

    Item {
        parent: row.labelMeasure
        width: labelBox.implicitWidth
        // Positioners skip items without a height.
        height: 1
        visible: row.visible && !__p.isSection && __p.hasLabel
    }
    Item {
        parent: row.fieldMeasure
        width: row.field === null ? 0
                       : row.field.implicitWidth > 0 ? row.field.implicitWidth
                       : __p.fill ? 0 : row.field.width
        height: 1
        visible: row.visible && !__p.isSection
    }

    QtObject {
        id: __p
        readonly property var formData: row.field ? row.field.Q.FormData : null
        readonly property string label: __p.formData ? __p.formData.label : ""
        readonly property bool hasLabel: checkLoader.item !== null || labelText.visible
        readonly property bool isSection: __p.formData ? __p.formData.isSection : false
        readonly property bool checkable: __p.formData ? __p.formData.checkable : false
        readonly property bool checked: __p.formData ? __p.formData.checked : false
        readonly property bool rowEnabled: __p.formData ? __p.formData.enabled : true
        readonly property Item buddy: __p.formData ? __p.formData.buddyFor : null
        readonly property int horizontalAlignment: {
            const flags = (__p.formData ? __p.formData.labelAlignment : 0) & Qt.AlignHorizontal_Mask;
            if (flags & Qt.AlignHCenter)
                return Qt.AlignHCenter;
            return flags & Qt.AlignLeft ? Qt.AlignLeft : Qt.AlignRight;
        }
        readonly property bool fill: row.field !== null && (!row.wideMode || __p.isSection || row.field.Layout.fillWidth)
        readonly property real fieldWidth: row.field === null ? 0
                                          : __p.fill ? slot.width : Math.min(row.field.implicitWidth, slot.width)
        readonly property real fieldHeight: row.field ? row.field.height : 0
        readonly property real sectionTop: row.firstRow ? 0 : Q.Units.largeSpacing * 2

        // Top of the buddy inside the field, found through the buddy's parents.
        readonly property real buddyTop: {
            let top = 0;
            let item = __p.buddy;
            while (item && item !== row.field) {
                top += item.y;
                item = item.parent;
            }
            return item === row.field ? top : 0;
        }
        // A text input reports the baseline its text would have at the top; the style may centre
        // the line in a taller field, which its cursor rectangle shows.
        readonly property real inputShift: __p.buddy && __p.buddy.echoMode !== undefined
                                           ? __p.buddy.cursorRectangle.y - __p.buddy.topPadding : 0
        readonly property real fieldBaseline: __p.buddy && __p.buddy.baselineOffset > 0
                                              ? __p.buddyTop + __p.buddy.baselineOffset + __p.inputShift : -1
        readonly property real labelBaseline: checkLoader.item ? checkLoader.item.baselineOffset : labelText.baselineOffset
        // Label and field each move down until their baselines meet; a field without a
        // baseline gets its label at its buddy's top.
        readonly property real labelTop: __p.fieldBaseline < 0 ? __p.buddyTop
                                                               : Math.max(0, __p.fieldBaseline - __p.labelBaseline)
        readonly property real fieldTop: __p.fieldBaseline < 0 ? 0 : Math.max(0, __p.labelBaseline - __p.fieldBaseline)
    }
}
