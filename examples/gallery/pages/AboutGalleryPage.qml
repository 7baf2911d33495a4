import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

Q.AboutPage {
    aboutData: {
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
    }
}
