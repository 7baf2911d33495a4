import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "CategorizedSettings"
    width: 1000
    height: 600
    visible: true
    when: windowShown

    Component {
        id: generalPage
        Q.GenericSettingsPage {
            module: Component {
                QQC2.CheckBox { text: "Start at login" }
            }
        }
    }
    Component {
        id: appearancePage
        QQC2.Page {
            title: "Appearance page"
            QQC2.Label { text: "Colours and fonts" }
        }
    }

    Component {
        id: genericPage
        Q.GenericSettingsPage {
            width: 500
            height: 300
        }
    }
    Component {
        id: tallModule
        Column {
            Repeater {
                model: 30
                QQC2.CheckBox { text: "Option " + index }
            }
        }
    }

    Component {
        id: settingsComponent
        Q.CategorizedSettings {
            height: 600
            actions: [
                Q.SettingAction { actionName: "general"; text: "General"; icon.name: "configure"; page: generalPage },
                Q.SettingAction { actionName: "hidden"; text: "Hidden"; visible: false; page: appearancePage },
                Q.SettingAction { actionName: "broken"; text: "Broken"; page: "no/such/page.qml" },
                Q.SettingAction { actionName: "appearance"; text: "Appearance"; page: appearancePage }
            ]
        }
    }

    function activate(item) {
        const window = testCase.Window.window;
        tryVerify(() => {
            if (!window.active)
                window.requestActivate();
            else if (item && !item.activeFocus)
                item.forceActiveFocus(Qt.TabFocusReason);
            return window.active && (!item || item.activeFocus);
        }, 10000);
    }

    function findText(item, text) {
        if (item.text === text)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    function shown(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible)
                return false;
        }
        return true;
    }

    // Shown and wholly within the settings' bounds: the row keeps pages it scrolled away from.
    function inView(item, settings) {
        if (!item || !shown(item))
            return false;
        const pos = item.mapToItem(settings, 0, 0);
        return pos.x >= 0 && pos.x + item.width <= settings.width;
    }

    // Scrolled away from: no part of it within the settings' bounds.
    function outOfView(item, settings) {
        const pos = item.mapToItem(settings, 0, 0);
        return pos.x >= settings.width || pos.x + item.width <= 0;
    }

    // The row of a category, once the list has laid it out.
    function category(settings, text) {
        const list = settings.pageRow.get(0);
        tryVerify(() => findText(list, text) !== null, 5000, text);
        return findText(list, text);
    }

    function test_wide() {
        const settings = createTemporaryObject(settingsComponent, testCase, { width: 1000 });
        waitForRendering(settings);
        verify(settings.wideMode);
        verify(!findText(settings, "Hidden") || !shown(findText(settings, "Hidden")));
        // The first category's page beside the list, titled by its action.
        tryVerify(() => settings.currentPage !== null);
        compare(settings.currentPage.title, "General");
        verify(shown(findText(settings.currentPage, "Start at login")));
        const general = category(settings, "General");
        verify(general.highlighted);
        verify(settings.currentPage.mapToItem(settings, 0, 0).x >= general.width);
        mouseClick(category(settings, "Appearance"));
        compare(settings.currentIndex, 2);
        tryVerify(() => settings.currentPage && settings.currentPage.title === "Appearance page");
        // The list stays, and there is no way back from beside it.
        verify(shown(category(settings, "General")));
        const back = findText(settings, "Back");
        verify(!back || !shown(back));
        verify(category(settings, "Appearance").highlighted);
    }

    function test_narrow() {
        const settings = createTemporaryObject(settingsComponent, testCase, { width: 400 });
        waitForRendering(settings);
        verify(!settings.wideMode);
        compare(settings.currentPage, null);
        const general = category(settings, "General");
        verify(shown(general));
        mouseClick(general);
        tryVerify(() => settings.currentPage !== null);
        tryVerify(() => outOfView(general, settings));
        tryVerify(() => inView(findText(settings.currentPage, "Start at login"), settings));
        tryCompare(settings.currentPage, "width", 400);
        const back = findText(settings, "Back");
        verify(shown(back));
        mouseClick(back);
        tryVerify(() => inView(general, settings));
        compare(settings.currentPage, null);
        // Escape goes back as well.
        mouseClick(category(settings, "Appearance"));
        tryVerify(() => settings.currentPage && settings.currentPage.title === "Appearance page");
        activate();
        keyClick(Qt.Key_Escape);
        tryVerify(() => inView(category(settings, "Appearance"), settings), 5000,
                  "index " + settings.pageRow.currentIndex);
        compare(settings.currentPage, null);
        // From wide to narrow and back keeps the category.
        settings.width = 1000;
        tryVerify(() => settings.currentPage && settings.currentPage.title === "Appearance page");
    }

    function test_brokenPage() {
        const settings = createTemporaryObject(settingsComponent, testCase, { width: 1000 });
        waitForRendering(settings);
        ignoreWarning(new RegExp(".*no/such/page\\.qml.*"));
        ignoreWarning("CategorizedSettings: cannot load the page of Broken");
        mouseClick(category(settings, "Broken"));
        compare(settings.currentIndex, 1);
        tryVerify(() => settings.currentPage === null);
        // The list still works.
        mouseClick(category(settings, "Appearance"));
        tryVerify(() => settings.currentPage && settings.currentPage.title === "Appearance page");
    }

    function test_keyboard() {
        const settings = createTemporaryObject(settingsComponent, testCase, { width: 400 });
        waitForRendering(settings);
        const general = category(settings, "General");
        activate(general);
        keyClick(Qt.Key_Return);
        tryVerify(() => settings.currentPage !== null);
        compare(settings.currentPage.title, "General");
    }

    // The module fills the page's width and scrolls; a module that cannot be loaded leaves
    // the page empty but titled.
    function test_genericPage() {
        const action = createTemporaryQmlObject("import org.vesk.quillora 2.20 as Q; Q.SettingAction { text: \"Behaviour\" }", testCase);
        const page = createTemporaryObject(genericPage, testCase, { module: tallModule, action: action });
        waitForRendering(page);
        compare(page.title, "Behaviour");
        const option = findText(page, "Option 0");
        verify(option);
        compare(option.parent.width, page.width - 2 * page.padding);
        verify(page.flickable.contentHeight > page.height);
        mouseWheel(page, page.width / 2, page.height / 2, 0, -240);
        tryVerify(() => page.flickable.contentY > 0);

        ignoreWarning(new RegExp(".*no/such/module\\.qml.*"));
        ignoreWarning(new RegExp("GenericSettingsPage: cannot load the settings module .*no/such/module\\.qml"));
        page.module = "no/such/module.qml";
        compare(findText(page, "Option 0"), null);
        compare(page.title, "Behaviour");
    }
}
