/*
 * \qmltype Hero
 * \inqmlmodule org.vesk.quillora
 * \since 2.15
 * \brief A shared-element transition: an item that seems to fly from one place to another.
 *
 * open() moves a picture of \l source to the place and size of \l destination, fading it
 * into a picture of the destination, while the two items themselves are hidden; at the end
 * the destination shows and the source stays hidden until close(), which flies back and shows
 * the source again, as it was. Both items stay where they are: only their pictures move, above
 * the window's content. A destination that goes away during the flight ends it at once, with
 * the source shown.
 *
 * \qml
 * Q.Hero {
 *     id: hero
 *     source: thumbnail
 *     destination: detailsPage.picture
 * }
 * // thumbnail's onClicked: hero.open()
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q

Item {
    id: root

    /*
     * \qmlproperty Item Hero::source
     * The item the flight starts from.
     */
    property Item source
    /*
     * \qmlproperty Item Hero::destination
     * The item the flight ends at.
     */
    property Item destination
    /*
     * \qmlproperty int Hero::duration
     * The length of a flight in milliseconds. Defaults to Units.longDuration.
     */
    property int duration: Q.Units.longDuration
    /*
     * \qmlproperty EasingCurve Hero::easing
     * The easing curve of a flight, as NumberAnimation.easing (easing.type, ...). In and out
     * quadratic by default.
     */
    property alias easing: flight.easing
    /*
     * \qmlproperty bool Hero::opened
     * Whether the hero is at the destination (after open(), until close()). Read-only.
     */
    readonly property bool opened: __p.opened
    /*
     * \qmlproperty bool Hero::running
     * Whether a flight is under way. Read-only.
     */
    readonly property alias running: flight.running

    /*
     * \qmlsignal Hero::finished()
     * A flight came to its end (or was cut short because its destination went away).
     */
    signal finished()

    /*
     * \qmlmethod void Hero::open()
     * Flies from the source to the destination. Nothing happens without both items.
     */
    function open() {
        __p.fly(true);
    }

    /*
     * \qmlmethod void Hero::close()
     * Flies from the destination back to the source.
     */
    function close() {
        __p.fly(false);
    }

    onDestinationChanged: if (!root.destination && flight.running) __p.abort()
    onSourceChanged: if (!root.source && flight.running) __p.abort()

    // The pictures fly above the window's content.
    Item {
        id: layer

        parent: root.Window.contentItem
        anchors.fill: parent
        z: 1000000
        // Kept while opened: the source picture then keeps the source itself hidden.
        visible: flight.running || __p.opened

        ShaderEffectSource {
            id: sourcePicture

            x: __p.fromRect.x + (__p.toRect.x - __p.fromRect.x) * __p.progress
            y: __p.fromRect.y + (__p.toRect.y - __p.fromRect.y) * __p.progress
            width: __p.fromRect.width + (__p.toRect.width - __p.fromRect.width) * __p.progress
            height: __p.fromRect.height + (__p.toRect.height - __p.fromRect.height) * __p.progress
            sourceItem: flight.running || __p.opened ? root.source : null
            hideSource: true
            live: true
            smooth: true
            opacity: 1 - __p.progress
        }

        ShaderEffectSource {
            id: destinationPicture

            x: sourcePicture.x
            y: sourcePicture.y
            width: sourcePicture.width
            height: sourcePicture.height
            sourceItem: flight.running ? root.destination : null
            hideSource: true
            live: true
            smooth: true
            opacity: __p.progress
            visible: flight.running
        }
    }

    NumberAnimation {
        id: flight

        target: __p
        property: "progress"
        duration: root.duration
        easing.type: Easing.InOutQuad
        onFinished: {
            __p.opened = __p.forward;
            root.finished();
        }
    }

    QtObject {
        id: __p

        // 0 at the source, 1 at the destination.
        property real progress: 0
        property bool forward: true
        property bool opened: false
        property rect fromRect
        property rect toRect

        function sceneRect(item) {
            const point = item.mapToItem(layer, 0, 0);
            return Qt.rect(point.x, point.y, item.width, item.height);
        }

        function fly(forward) {
            if (!root.source || !root.destination || !layer.parent || __p.opened === forward && !flight.running)
                return;
            flight.stop();
            __p.fromRect = __p.sceneRect(root.source);
            __p.toRect = __p.sceneRect(root.destination);
            __p.forward = forward;
            flight.from = __p.progress;
            flight.to = forward ? 1 : 0;
            flight.start();
        }

        function abort() {
            flight.stop();
            __p.progress = 0;
            __p.opened = false;
            root.finished();
        }
    }
}
