import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

/*!
    \qmltype DrawerWindowState
    \inqmlmodule org.vesk.quillora.private
    \internal

    What a drawer reads from the window it lives in. Any window works: an application window of
    the module gives wideScreen and pageStack, a plain one only its width, so every read is
    defensive and falls back to the width and to no page.
*/
QtObject {
    id: root

    property QtObject drawer: null

    readonly property var window: {
        if (!root.drawer) {
            return null;
        }
        const applicationWindow = root.drawer.QQC2.ApplicationWindow.window;
        if (applicationWindow) {
            return applicationWindow;
        }
        return root.drawer.parent ? root.drawer.parent.Window.window : null;
    }

    readonly property bool wideScreen: {
        const window = root.window;
        if (!window) {
            return false;
        }
        if (typeof window.wideScreen === "boolean") {
            return window.wideScreen;
        }
        return window.width > Q.Units.gridUnit * 60;
    }

    // The window mirrors its content (LayoutMirroring on its content item, inherited or set), or
    // the whole application runs right to left. Popups live outside the content item, so they
    // follow it here rather than through inheritance.
    readonly property bool rtl: {
        if (Qt.application.layoutDirection === Qt.RightToLeft) {
            return true;
        }
        const window = root.window;
        return window && window.contentItem ? window.contentItem.LayoutMirroring.enabled : false;
    }

    readonly property var currentPage: {
        const window = root.window;
        if (!window || !window.pageStack) {
            return null;
        }
        return window.pageStack.currentItem || null;
    }
}
