import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q
import "private" as P

/*!
    \qmltype AbstractListItem
    \inqmlmodule org.vesk.quillora
    \since 2.0
    \brief The base of a list row: background, feedback, separator and keyboard highlight.

    The row takes the View colour set. A mouse hovering it lights it up, a press or
    \c highlighted gives it the active colours (a light tint of the highlight colour with a
    bar in the highlight colour at the leading edge), and the current row of a view that has
    the keyboard focus, or a row reached with Tab, shows a focus frame; Space or Enter
    activates it. Without a content item of its own the row shows its \c text in
    \l textColor. In a narrow window the
    row grows to a finger-sized height. It works as a plain \c ListView delegate and inside a
    \c DelegateRecycler.

    \code
    ListView {
        model: 20
        delegate: Q.AbstractListItem {
            width: ListView.view.width
            contentItem: Q.Label { text: qsTr("Row %1").arg(index + 1) }
            onClicked: ListView.view.currentIndex = index
        }
    }
    \endcode
*/
QQC2.ItemDelegate {
    id: root

    /*!
        \qmlproperty bool AbstractListItem::separatorVisible
        Whether a light line separates the row from the next one. Default: true.
    */
    property bool separatorVisible: true

    /*!
        \qmlproperty bool AbstractListItem::supportsMouseEvents
        Whether the row gives hover and press feedback. Default: true.
    */
    property bool supportsMouseEvents: true

    /*!
        \qmlproperty bool AbstractListItem::containsMouse
        True while a mouse (not a finger) is over the row and it supports mouse events.
    */
    readonly property bool containsMouse: mouseHover.hovered && root.supportsMouseEvents

    /*!
        \qmlproperty bool AbstractListItem::alternatingBackground
        Whether rows with an odd index take the theme's alternate background colour.
        Default: false.
    */
    property bool alternatingBackground: false

    /*!
        \qmlproperty color AbstractListItem::activeTextColor
        The text colour of a highlighted or pressed row. Default: the theme's text colour, which
        reads on the default \l activeBackgroundColor.
    */
    property color activeTextColor: Q.Theme.textColor

    /*!
        \qmlproperty color AbstractListItem::activeBackgroundColor
        The background colour of a highlighted or pressed row. Default: the background colour
        tinted with 30 % of the highlight colour; light text on the full highlight colour would
        be too faint to read. A bar in the highlight colour at the row's leading edge marks the
        state as well.
    */
    property color activeBackgroundColor: Q.ColorUtils.tintWithAlpha(Q.Theme.backgroundColor, Q.Theme.highlightColor, 0.3)

    /*!
        \qmlproperty Component AbstractListItem::sectionDelegate
        Shown above the row when it is the first of its section in a \c ListView whose
        \c section.property is set. The shown item reads the section's name as
        \c parent.section.
    */
    property Component sectionDelegate: null

    /*!
        \qmlproperty color AbstractListItem::textColor
        The colour content should use for text: the active text colour while the row is
        highlighted or pressed, the theme's text colour otherwise.
    */
    readonly property color textColor: __p.active ? root.activeTextColor
                                                  : (root.enabled ? Q.Theme.textColor : Q.Theme.disabledTextColor)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             __p.minimumHeight + topInset)

    leftPadding: Q.Units.largeSpacing
    rightPadding: Q.Units.largeSpacing
    topPadding: __p.verticalPadding + __p.sectionHeight
    bottomPadding: __p.verticalPadding
    topInset: __p.sectionHeight
    spacing: Q.Units.largeSpacing

    focusPolicy: Qt.StrongFocus
    hoverEnabled: root.supportsMouseEvents

    // A row in a view of the View colour set shares the view's colours; a row elsewhere takes
    // the View colour set itself, at the price of a colour record of its own.
    Q.Theme.colorSet: Q.Theme.View
    Q.Theme.inherit: __p.inViewColors

    // The controls in a row (check boxes, buttons) take the row's colours, in one assignment:
    // a palette resolves and propagates to the children once per assigned colour.
    palette: Q.Theme.palette

    // The row's text in its own colour: a style's content item would write the style's light
    // highlighted text on the tinted active colour.
    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root.textColor
        // An explicit alignment is what LayoutMirroring flips.
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }

    background: P.ListItemBackground {
        baseColor: root.Q.Theme.backgroundColor
        alternateColor: root.Q.Theme.alternateBackgroundColor
        hoverColor: root.Q.Theme.hoverColor
        focusColor: root.Q.Theme.focusColor
        indicatorColor: root.Q.Theme.highlightColor
        textColor: root.Q.Theme.textColor
        active: __p.active
        focused: root.visualFocus
        mirrored: root.mirrored
        activeColor: root.activeBackgroundColor
        hovered: root.containsMouse
        keyboardCurrent: __p.keyboardCurrent
        alternate: root.alternatingBackground && __p.rowIndex % 2 === 1
        separatorVisible: root.separatorVisible
        separatorLeftMargin: root.leftPadding
        separatorRightMargin: root.rightPadding
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: root.text
    Accessible.selected: root.highlighted
    Accessible.onPressAction: root.clicked()

    // Space is the button's own key; Enter and Return activate the row as well.
    Keys.onReturnPressed: __p.activate()
    Keys.onEnterPressed: __p.activate()

    HoverHandler {
        id: mouseHover
        acceptedDevices: PointerDevice.Mouse
        enabled: root.supportsMouseEvents
    }

    // The section header's loader is made only for a row given a section delegate: most rows
    // of most lists have none, and a row is made for every line scrolled into view.
    Component {
        id: sectionHeader
        Loader {
            readonly property string section: __p.attached !== null ? __p.attached.section : ""
            // At the row's top left corner already: a width is all it needs.
            width: root.width
            active: root.sectionDelegate !== null && __p.attached !== null && __p.attached.section !== ""
                    && __p.attached.section !== __p.attached.previousSection
            sourceComponent: root.sectionDelegate
        }
    }
    onSectionDelegateChanged: __p.followSectionDelegate()

    // A row keeps its size while it has no window (parked in a recycler's pool, or its window
    // going away): sizes that flip during a teardown only cause needless relayouts.
    Window.onWindowChanged: __p.followWindow()
    Window.onWidthChanged: __p.followWindow()
    Component.onCompleted: {
        __p.followWindow();
        __p.followSectionDelegate();
    }

    QtObject {
        id: __p

        // Inside a DelegateRecycler the view's attached properties belong to the recycler,
        // the row's parent.
        readonly property var attached: root.ListView.view !== null ? root.ListView
                                      : (root.parent !== null && root.parent.ListView.view !== null ? root.parent.ListView : null)
        readonly property bool inViewColors: __p.attached !== null && __p.attached.view !== null && __p.attached.view.Q.Theme.colorSet === Q.Theme.View
        readonly property bool keyboardCurrent: __p.attached !== null && __p.attached.view !== null && __p.attached.isCurrentItem
                                                && __p.attached.view.activeFocus
        readonly property bool active: root.highlighted || (root.down && root.supportsMouseEvents)
        // A delegate's row number comes from the view through its context.
        readonly property int rowIndex: typeof index === "number" ? index : -1
        // A narrow window asks for finger-sized rows; see followWindow().
        property bool narrow: false
        readonly property real verticalPadding: __p.narrow ? Q.Units.largeSpacing : Q.Units.smallSpacing
        readonly property real minimumHeight: __p.narrow ? Q.Units.gridUnit * 2.5 : 0
        property Loader sectionLoader: null
        readonly property real sectionHeight: __p.sectionLoader !== null && __p.sectionLoader.item !== null ? __p.sectionLoader.height : 0

        function activate() {
            if (root.checkable) {
                root.toggle();
                root.toggled();
            }
            root.clicked();
        }

        function followSectionDelegate() {
            if (root.sectionDelegate !== null && __p.sectionLoader === null)
                __p.sectionLoader = sectionHeader.createObject(root);
        }

        function followWindow() {
            if (root.Window.window !== null)
                __p.narrow = root.Window.width < Q.Units.gridUnit * 40;
        }
    }
}
