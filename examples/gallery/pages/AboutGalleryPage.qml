import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import org.vesk.quillora 2.20 as Q

// The gallery's own About page, with the action that opens the gallery's settings window.
Q.AboutPage {
    id: page

    // Shown here and in the settings' About category.
    readonly property var galleryAbout: ({
        "displayName": qsTr("Quillora Gallery"),
        "version": "2.20",
        "programLogo": "help-about",
        "shortDescription": qsTr("Shows the components of Quillora."),
        "homepage": "https://example.org/quillora",
        "bugAddress": "https://example.org/quillora/issues",
        "copyrightStatement": qsTr("© 2026 The Quillora developers"),
        "licenses": [{
            "name": "LGPL-2.1-or-later",
            "text": qsTr("This library is free software; you can redistribute it and/or modify it under the terms "
                         + "of the GNU Lesser General Public License as published by the Free Software Foundation; "
                         + "either version 2.1 of the License, or (at your option) any later version.")
        }],
        "components": [{ "name": "Qt Quick Controls 2", "version": "2.15" }],
        "authors": [
            { "name": "Mira Vesk", "task": qsTr("Maintainer"), "emailAddress": "mira@example.org" },
            { "name": "Tomasz Lind", "task": qsTr("Forms and dialogs"), "webAddress": "https://example.org/tl" }
        ],
        "translators": [{ "name": "Jana Krause", "task": qsTr("German") }]
    })

    // The settings window while it is open. (The page's only item is its information: the
    // window is made and destroyed from this component instead of standing in a Loader.)
    property Window settingsWindow: null

    aboutData: page.galleryAbout

    actions.main: Q.Action {
        icon.name: "configure"
        text: qsTr("Settings")
        tooltip: qsTr("Open the gallery's settings")
        onTriggered: {
            if (page.settingsWindow === null)
                page.settingsWindow = settingsWindowComponent.createObject(page);
            page.settingsWindow.raise();
            page.settingsWindow.requestActivate();
        }
    }

    Component {
        id: settingsWindowComponent
        Window {
            id: window
            title: qsTr("Gallery Settings")
            width: Q.Units.gridUnit * 40
            height: Q.Units.gridUnit * 28
            visible: true
            LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true
            onClosing: {
                page.settingsWindow = null;
                window.destroy();
            }

            Q.CategorizedSettings {
                anchors.fill: parent
                actions: [
                    Q.SettingAction {
                        actionName: "appearance"
                        text: qsTr("Appearance")
                        icon.name: "configure"
                        page: appearancePage
                    },
                    Q.SettingAction {
                        actionName: "about"
                        text: qsTr("About")
                        icon.name: "help-about"
                        page: aboutPage
                    }
                ]
            }
        }
    }

    Component {
        id: appearancePage
        Q.GenericSettingsPage {
            module: Component {
                Q.FormLayout {
                    QQC2.CheckBox {
                        Q.FormData.label: qsTr("Window:")
                        text: qsTr("Show the list of pages as a sidebar")
                        checked: true
                    }
                    QQC2.CheckBox {
                        text: qsTr("Animate page changes")
                        checked: true
                    }
                    QQC2.ComboBox {
                        Q.FormData.label: qsTr("Icon size:")
                        model: [qsTr("Small"), qsTr("Medium"), qsTr("Large")]
                        currentIndex: 1
                    }
                    QQC2.Slider {
                        Q.FormData.label: qsTr("Text scale:")
                        from: 0.5
                        to: 2
                        value: 1
                    }
                }
            }
        }
    }

    Component {
        id: aboutPage
        Q.AboutPage {
            aboutData: page.galleryAbout
        }
    }
}
