import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q
import org.vesk.quillora.private 2.6 as QP
import "private" as P

/*!
    \qmltype AboutItem
    \inqmlmodule org.vesk.quillora
    \since 2.19
    \brief The information about an application: name, version, people, licences.

    It is a column of rows, sized by its content; give it a width.

    Shows what \l aboutData holds: the icon, name, version and description; the homepage and
    the address for bug reports; the copyright and other text; the licences (each opens its
    text in a dialog); the components with their versions, followed by the versions of the
    framework and of Qt; and the authors, credits and translators with their avatars. Fields
    that are missing or of the wrong type leave their rows out. "Copy to Clipboard" copies
    the name, version and component versions as text, for bug reports.

    \code
    Q.AboutItem {
        aboutData: {
            "displayName": "Notes",
            "version": "1.2",
            "shortDescription": qsTr("Takes notes"),
            "homepage": "https://example.org/notes",
            "licenses": [{ "name": "GPL v3", "text": "…" }],
            "authors": [{ "name": "Ada Lovelace", "task": qsTr("Maintainer") }]
        }
    }
    \endcode
*/
ColumnLayout {
    id: root

    /*!
        \qmlproperty var AboutItem::aboutData
        A JavaScript object with the fields \c displayName, \c version, \c shortDescription,
        \c programLogo (an icon name or URL), \c homepage, \c bugAddress,
        \c copyrightStatement, \c otherText, \c licenses (objects with \c name and \c text),
        \c components (objects with \c name, \c version, \c description, \c webAddress),
        \c authors, \c credits and \c translators (objects with \c name, \c task,
        \c emailAddress, \c webAddress, \c avatarUrl). A string stands for a list of one
        entry of that name.
    */
    property var aboutData: ({})

    spacing: Q.Units.largeSpacing

    RowLayout {
        Layout.fillWidth: true
        spacing: Q.Units.largeSpacing * 2
        Q.Icon {
            Layout.preferredWidth: Q.Units.iconSizes.huge
            Layout.preferredHeight: Q.Units.iconSizes.huge
            Layout.alignment: Qt.AlignTop
            source: __p.logo
            visible: __p.logo !== ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Q.Units.smallSpacing
            Q.Heading {
                Layout.fillWidth: true
                level: 1
                text: __p.text("displayName")
                visible: text.length > 0
                horizontalAlignment: Text.AlignLeft
            }
            Q.Label {
                Layout.fillWidth: true
                text: qsTr("Version %1").arg(__p.text("version"))
                visible: __p.text("version").length > 0
                horizontalAlignment: Text.AlignLeft
            }
            Q.Label {
                Layout.fillWidth: true
                text: __p.text("shortDescription")
                visible: text.length > 0
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: Q.Units.largeSpacing
        visible: homepageButton.visible || bugButton.visible
        QQC2.Button {
            id: homepageButton
            visible: __p.text("homepage").length > 0
            icon.name: "go-home"
            text: qsTr("Homepage")
            Accessible.name: text
            onClicked: Qt.openUrlExternally(__p.text("homepage"))
        }
        QQC2.Button {
            id: bugButton
            visible: __p.text("bugAddress").length > 0
            icon.name: "emblem-warning"
            text: qsTr("Report a Bug")
            Accessible.name: text
            onClicked: Qt.openUrlExternally(__p.text("bugAddress"))
        }
    }

    Q.Label {
        Layout.fillWidth: true
        text: __p.text("copyrightStatement")
        visible: text.length > 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }
    Q.Label {
        Layout.fillWidth: true
        text: __p.text("otherText")
        visible: text.length > 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }

    Q.Heading {
        Layout.fillWidth: true
        Layout.topMargin: Q.Units.largeSpacing
        level: 3
        text: __p.licenses.length > 1 ? qsTr("Licenses") : qsTr("License")
        visible: __p.licenses.length > 0
        horizontalAlignment: Text.AlignLeft
    }
    Flow {
        Layout.fillWidth: true
        spacing: Q.Units.largeSpacing
        visible: __p.licenses.length > 0
        Repeater {
            model: __p.licenses
            delegate: QQC2.Button {
                text: modelData.name
                flat: true
                icon.name: "document-open"
                enabled: modelData.text.length > 0
                Accessible.name: qsTr("Read the license %1").arg(modelData.name)
                onClicked: __p.showLicense(modelData)
            }
        }
    }

    Q.Heading {
        Layout.fillWidth: true
        Layout.topMargin: Q.Units.largeSpacing
        level: 3
        text: qsTr("Components")
        horizontalAlignment: Text.AlignLeft
    }
    Repeater {
        model: __p.components
        delegate: Q.Label {
            Layout.fillWidth: true
            text: modelData.version.length > 0 ? qsTr("%1 %2").arg(modelData.name).arg(modelData.version) : modelData.name
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
    }
    Repeater {
        model: Q.Settings.information
        delegate: Q.Label {
            Layout.fillWidth: true
            text: modelData
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
    }
    QQC2.Button {
        icon.name: "edit-copy"
        text: qsTr("Copy to Clipboard")
        Accessible.name: text
        onClicked: QP.CopyHelperPrivate.copyTextToClipboard(__p.summary())
    }

    Repeater {
        // One section per group of people.
        model: [
            { title: qsTr("Authors"), people: __p.people("authors") },
            { title: qsTr("Credits"), people: __p.people("credits") },
            { title: qsTr("Translators"), people: __p.people("translators") }
        ]
        delegate: ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: Q.Units.largeSpacing
            spacing: Q.Units.largeSpacing
            visible: modelData.people.length > 0
            Q.Heading {
                Layout.fillWidth: true
                level: 3
                text: modelData.title
                horizontalAlignment: Text.AlignLeft
            }
            Repeater {
                model: modelData.people
                delegate: P.AboutPerson {
                    Layout.fillWidth: true
                    name: modelData.name
                    task: modelData.task
                    emailAddress: modelData.emailAddress
                    webAddress: modelData.webAddress
                    avatarUrl: modelData.avatarUrl
                }
            }
        }
    }

    Loader {
        id: licenseDialog
        property var license: null
        // Holds a popup only: no room in the layout.
        visible: false
        active: false
        sourceComponent: Dialog {
            title: licenseDialog.license ? licenseDialog.license.name : ""
            preferredWidth: Q.Units.gridUnit * 30
            standardButtons: QQC2.Dialog.Close
            Q.Label {
                text: licenseDialog.license ? licenseDialog.license.text : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }
    }

    QtObject {
        id: __p

        readonly property var data: root.aboutData !== null && typeof root.aboutData === "object" ? root.aboutData : ({})
        readonly property string logo: {
            const value = __p.data.programLogo;
            if (typeof value === "string" || (value && typeof value === "object" && value.toString().indexOf(":") > 0))
                return String(value);
            return "";
        }
        readonly property var licenses: __p.list("licenses").map(entry => ({
            name: __p.field(entry, "name") || __p.field(entry, "spdx") || qsTr("License"),
            text: __p.field(entry, "text")
        }))
        readonly property var components: __p.list("components").map(entry => ({
            name: __p.field(entry, "name"),
            version: __p.field(entry, "version")
        })).filter(entry => entry.name.length > 0)

        // A text field of the data, "" when it is missing or not text.
        function text(name) {
            const value = __p.data[name];
            return typeof value === "string" || typeof value === "number" ? String(value) : "";
        }
        // A list field: an array as it is, a string as one entry of that name, anything else none.
        function list(name) {
            const value = __p.data[name];
            if (Array.isArray(value))
                return value;
            if (typeof value === "string" && value.length > 0)
                return [{ name: value }];
            return [];
        }
        function field(entry, name) {
            if (typeof entry === "string")
                return name === "name" ? entry : "";
            if (entry === null || typeof entry !== "object")
                return "";
            const value = entry[name];
            return typeof value === "string" || typeof value === "number" ? String(value) : "";
        }
        function people(name) {
            return __p.list(name).map(entry => ({
                name: __p.field(entry, "name"),
                task: __p.field(entry, "task"),
                emailAddress: __p.field(entry, "emailAddress"),
                webAddress: __p.field(entry, "webAddress"),
                avatarUrl: __p.field(entry, "avatarUrl")
            })).filter(person => person.name.length > 0);
        }
        function showLicense(license) {
            licenseDialog.license = license;
            licenseDialog.active = true;
            licenseDialog.item.open();
        }
        function summary() {
            const lines = [];
            const name = __p.text("displayName");
            if (name.length > 0)
                lines.push(__p.text("version").length > 0 ? name + " " + __p.text("version") : name);
            for (const component of __p.components)
                lines.push(component.version.length > 0 ? component.name + " " + component.version : component.name);
            for (const line of Q.Settings.information)
                lines.push(line);
            return lines.join("\n");
        }
    }
}
