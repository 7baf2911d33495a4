import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype PassiveNotifications
    \inqmlmodule org.vesk.quillora.private
    \internal

    Toasts at the bottom of a window: short messages that stack, each going away after its
    timeout, with an optional button that runs a callback.
*/
Item {
    id: root

    // The number of notifications shown.
    readonly property int count: notificationModel.count

    function show(message, timeout, actionText, callback) {
        let duration = 4000;
        if (timeout === "long")
            duration = 12000;
        else if (typeof timeout === "number" && timeout > 0)
            duration = timeout;
        else if (timeout !== undefined && timeout !== null && timeout !== "short" && timeout !== 0)
            console.warn("showPassiveNotification(): unknown timeout", timeout, "- using \"short\"");
        const id = ++__p.lastId;
        if (typeof callback === "function")
            __p.callbacks[id] = callback;
        notificationModel.append({
            message: String(message),
            timeout: duration,
            actionText: actionText ? String(actionText) : "",
            notificationId: id,
        });
    }

    function hide(index) {
        if (index === undefined || index === null) {
            notificationModel.clear();
            __p.callbacks = {};
            return;
        }
        if (index < 0 || index >= notificationModel.count) {
            console.warn("hidePassiveNotification(): no notification at index", index);
            return;
        }
        delete __p.callbacks[notificationModel.get(index).notificationId];
        notificationModel.remove(index);
    }

    function hideById(id) {
        for (let i = 0; i < notificationModel.count; ++i) {
            if (notificationModel.get(i).notificationId === id) {
                root.hide(i);
                return;
            }
        }
    }

    ListModel {
        id: notificationModel
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: Q.Units.smallSpacing

        Repeater {
            model: notificationModel
            delegate: QQC2.Control {
                id: toast
                readonly property var notification: model
                objectName: "passiveNotification"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Math.min(root.width, Q.Units.gridUnit * 30)
                padding: Q.Units.largeSpacing
                leftPadding: Q.Units.largeSpacing * 2
                rightPadding: toast.notification.actionText !== "" ? Q.Units.smallSpacing : Q.Units.largeSpacing * 2
                Q.Theme.colorSet: Q.Theme.Complementary
                Q.Theme.inherit: false
                palette: Q.Theme.palette
                Accessible.role: Accessible.AlertMessage
                Accessible.name: toast.notification.message

                background: Q.ShadowedRectangle {
                    radius: Q.Units.smallSpacing * 2
                    color: Q.Theme.backgroundColor
                    shadow.size: Q.Units.largeSpacing
                    shadow.yOffset: Q.Units.smallSpacing / 2
                    shadow.color: Qt.rgba(0, 0, 0, 0.3)
                }
                contentItem: RowLayout {
                    spacing: Q.Units.largeSpacing
                    Q.Label {
                        Layout.fillWidth: true
                        text: toast.notification.message
                        color: Q.Theme.textColor
                    }
                    QQC2.Button {
                        objectName: "passiveNotificationAction"
                        visible: toast.notification.actionText !== ""
                        flat: true
                        text: toast.notification.actionText
                        onClicked: {
                            const callback = __p.callbacks[toast.notification.notificationId];
                            root.hideById(toast.notification.notificationId);
                            if (callback)
                                callback();
                        }
                    }
                }
                // A hovering mouse keeps the toast so that it can be read and acted on.
                HoverHandler {
                    id: toastHover
                    acceptedDevices: PointerDevice.Mouse
                }
                Timer {
                    running: !toastHover.hovered
                    interval: toast.notification.timeout
                    onTriggered: root.hideById(toast.notification.notificationId)
                }
            }
        }
    }

    QtObject {
        id: __p
        property int lastId: 0
        // Callbacks by notification id: a list model cannot hold functions.
        property var callbacks: ({})
    }
}
