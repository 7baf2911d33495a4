/*
 * \qmltype LoadingPlaceholder
 * \inqmlmodule org.vesk.quillora
 * \since 2.19
 * \brief A placeholder that shows that content is on its way.
 *
 * "Loading…" above a progress bar that runs without an end (default), or shows
 * \l progressBarValue from 0 to 1 when \l determinate.
 *
 * \qml
 * Q.LoadingPlaceholder {
 *     anchors.centerIn: parent
 *     visible: model.loading
 *     determinate: true
 *     progressBarValue: model.progress
 * }
 * \endqml
 */
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

Q.PlaceholderMessage {
    id: root

    /*
     * \qmlproperty bool LoadingPlaceholder::determinate
     * Whether the progress bar shows progressBarValue (true) or runs without an end (false, default).
     */
    property bool determinate: false
    /*
     * \qmlproperty real LoadingPlaceholder::progressBarValue
     * The progress from 0 to 1, shown when determinate.
     */
    property real progressBarValue: 0
    /*
     * \qmlproperty Item LoadingPlaceholder::progressBar
     * The progress bar itself (a ProgressBar). Read-only.
     */
    readonly property Item progressBar: bar

    text: qsTr("Loading…")
    type: Q.PlaceholderMessage.Type.Informational

    Accessible.role: Accessible.ProgressBar

    QQC2.ProgressBar {
        id: bar

        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Q.Units.gridUnit * 12
        Layout.maximumWidth: root.width
        from: 0
        to: 1
        value: root.progressBarValue
        indeterminate: !root.determinate
        Accessible.name: root.text
    }
}
