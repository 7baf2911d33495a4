import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype SearchField
    \inqmlmodule org.vesk.quillora
    \since 2.8
    \brief A field for search terms, with a search icon and a clear button.

    With \l autoAccept the field emits \c accepted as the text changes, so that a view can
    filter while the user types; with \l delaySearch it waits until typing pauses for
    \c searchFieldTimer.interval milliseconds. Enter searches at once; the clear button and
    Escape empty the field and emit \c accepted.

    \code
    Q.SearchField {
        delaySearch: true
        onAccepted: model.filterString = text
    }
    \endcode
*/
ActionTextField {
    id: root

    /*!
        \qmlproperty bool SearchField::autoAccept
        Whether \c accepted is emitted while the user types, not only on Enter. True by default.
    */
    property bool autoAccept: true

    /*!
        \qmlproperty bool SearchField::delaySearch
        Whether \c accepted waits for a pause in typing (with \l autoAccept). False by default.
    */
    property bool delaySearch: false

    /*!
        \qmlproperty Timer SearchField::searchFieldTimer
        The timer that delays the search; its \c interval is the pause that counts.
    */
    readonly property Timer searchFieldTimer: Timer {
        interval: Q.Units.longDuration * 2
        onTriggered: root.accepted()
    }

    placeholderText: qsTr("Search…")
    inputMethodHints: Qt.ImhNoPredictiveText
    Accessible.name: qsTr("Search")
    Accessible.searchEdit: true

    leftActions: Q.Action {
        icon.name: "search"
        text: qsTr("Search")
        onTriggered: {
            root.forceActiveFocus();
            root.accepted();
        }
    }
    rightActions: Q.Action {
        icon.name: "edit-clear"
        text: qsTr("Clear search")
        visible: root.text.length > 0
        onTriggered: __p.clear()
    }

    onTextChanged: {
        if (!root.autoAccept || __p.clearing)
            return;
        if (root.delaySearch)
            root.searchFieldTimer.restart();
        else
            root.accepted();
    }
    onAccepted: root.searchFieldTimer.stop()

    Keys.onEscapePressed: event => {
        if (root.text.length > 0)
            __p.clear();
        else
            event.accepted = false;
    }

    QtObject {
        id: __p
        property bool clearing: false

        function clear() {
            __p.clearing = true;
            root.clear();
            __p.clearing = false;
            root.forceActiveFocus();
            root.accepted();
        }
    }
}
