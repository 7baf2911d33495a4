import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "ListItems"
    width: 800
    height: 600
    visible: true
    when: windowShown

    property int clickedIndex: -1
    property int clickCount: 0

    Component {
        id: rowComponent
        Q.BasicListItem {
            width: 300
            label: "Row " + index
            subtitle: "Subtitle " + index
            alternatingBackground: true
            onClicked: {
                testCase.clickedIndex = index;
                testCase.clickCount++;
            }
        }
    }

    Component {
        id: plainView
        ListView {
            width: 300
            height: 300
            model: 6
            delegate: Q.BasicListItem {
                width: ListView.view.width
                label: "Row " + index
                alternatingBackground: true
                onClicked: {
                    testCase.clickedIndex = index;
                    testCase.clickCount++;
                }
            }
        }
    }

    Component {
        id: recycledView
        ListView {
            width: 300
            height: 300
            model: 6
            delegate: Q.DelegateRecycler {
                width: ListView.view.width
                sourceComponent: rowComponent
            }
        }
    }

    Component {
        id: sectionView
        ListView {
            width: 300
            height: 400
            model: ListModel {
                ListElement { name: "Anna"; group: "A" }
                ListElement { name: "Arno"; group: "A" }
                ListElement { name: "Bea"; group: "B" }
            }
            section.property: "group"
            delegate: Q.BasicListItem {
                width: ListView.view.width
                label: model.name
                sectionDelegate: Q.ListSectionHeader { label: parent.section }
            }
        }
    }

    Component {
        id: singleRow
        Q.BasicListItem {
            width: 300
            label: "Single"
        }
    }

    Component {
        id: checkableRow
        Q.CheckableListItem {
            width: 300
            label: "Check me"
        }
    }

    Component { id: toolButton; QQC2.ToolButton { icon.name: "configure" } }
    QtObject { id: source; property bool flag: false }
    QtObject { id: colorProbe; property color value }

    function init() {
        testCase.clickedIndex = -1;
        testCase.clickCount = 0;
    }

    function rowAt(view, index) {
        const item = view.itemAtIndex(index);
        // Recycled rows sit inside their DelegateRecycler.
        return item instanceof Q.DelegateRecycler ? item.children[0] : item;
    }

    function findLabel(item, text) {
        if (item.text === text && item instanceof Text)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findLabel(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    function sameColor(a, b) {
        colorProbe.value = b;
        return Qt.colorEqual(a, colorProbe.value);
    }

    function test_keyboard_data() {
        return [
            { tag: "plain delegates", view: plainView },
            { tag: "recycled delegates", view: recycledView },
        ];
    }

    // Arrows move the highlight of a focused view, Return, Enter and Space activate the row.
    function test_keyboard(data) {
        const view = createTemporaryObject(data.view, testCase);
        verify(view);
        view.forceActiveFocus();
        waitForRendering(view);
        const first = rowAt(view, 0);
        compare(first.background.border.width, 1, "the current row of a focused view is framed");
        verify(first.activeFocus, "the current row has the keyboard focus");

        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        compare(view.currentIndex, 2);
        const third = rowAt(view, 2);
        compare(third.background.border.width, 1);
        compare(first.background.border.width, 0);
        verify(!sameColor(third.background.color, rowAt(view, 4).background.color),
               "the current row is tinted");

        keyClick(Qt.Key_Return);
        compare(testCase.clickedIndex, 2);
        keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Space);
        compare(testCase.clickedIndex, 1);
        keyClick(Qt.Key_Enter);
        compare(testCase.clickCount, 3);

        // The frame is a keyboard affordance: it goes when the view loses the focus.
        testCase.forceActiveFocus();
        compare(rowAt(view, 1).background.border.width, 0);
    }

    function test_clickWithMouse() {
        const view = createTemporaryObject(plainView, testCase);
        waitForRendering(view);
        const row = rowAt(view, 3);
        mouseClick(row);
        compare(testCase.clickedIndex, 3);
        compare(row.Accessible.role, Accessible.ListItem);
        compare(row.Accessible.name, "Row 3");
    }

    function test_hoverAndPress() {
        const row = createTemporaryObject(singleRow, testCase);
        // The pointer may rest where an earlier test left it.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        waitForRendering(row);
        tryVerify(() => !row.containsMouse);
        const rest = Qt.rgba(row.background.color.r, row.background.color.g, row.background.color.b, 1);
        mouseMove(row, 10, 10);
        tryVerify(() => row.containsMouse);
        verify(!sameColor(row.background.color, rest), "a hovered row lights up");
        mousePress(row, 10, 10);
        verify(sameColor(row.background.color, row.activeBackgroundColor), "a pressed row takes the active colour");
        mouseRelease(row, 10, 10);
        row.supportsMouseEvents = false;
        verify(!row.containsMouse);
        verify(sameColor(row.background.color, rest));
        mousePress(row, 10, 10);
        verify(sameColor(row.background.color, rest), "no press feedback without mouse support");
        mouseRelease(row, 10, 10);
    }

    function test_separatorVisible_data() {
        return [
            { tag: "default", set: {}, visible: true },
            { tag: "switched off", set: { separatorVisible: false }, visible: false },
            { tag: "highlighted row", set: { highlighted: true }, visible: false },
        ];
    }

    function test_separatorVisible(data) {
        const row = createTemporaryObject(singleRow, testCase, data.set);
        waitForRendering(row);
        const separator = row.background.children[0];
        compare(separator.height, 1);
        verify(!sameColor(separator.color, row.background.color), "the line shows on the background");
        compare(separator.visible, data.visible);
        if (data.visible) {
            compare(separator.y + separator.height, row.background.height);
            compare(separator.x, row.leftPadding);
            compare(separator.width, row.width - row.leftPadding - row.rightPadding);
        }
    }

    function test_alternatingBackground() {
        const view = createTemporaryObject(plainView, testCase);
        waitForRendering(view);
        view.currentIndex = -1;
        const alternate = rowAt(view, 0).Q.Theme.alternateBackgroundColor;
        const base = rowAt(view, 0).Q.Theme.backgroundColor;
        verify(!Qt.colorEqual(alternate, base));
        for (let i = 0; i < 4; ++i)
            verify(sameColor(rowAt(view, i).background.color, i % 2 === 1 ? alternate : base), "row " + i);
        rowAt(view, 1).alternatingBackground = false;
        verify(sameColor(rowAt(view, 1).background.color, base));
    }

    // The contrast ratio of the Web Content Accessibility Guidelines.
    function contrastRatio(one, other) {
        const lum = c => {
            colorProbe.value = c;
            const f = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            return 0.2126 * f(colorProbe.value.r) + 0.7152 * f(colorProbe.value.g) + 0.0722 * f(colorProbe.value.b);
        };
        const a = lum(one);
        const b = lum(other);
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    }

    Component {
        id: subtitleRow
        Q.BasicListItem {
            width: 300
            label: "Label"
            subtitle: "Subtitle"
            icon.name: "document-open"
        }
    }

    Component {
        id: subtitleView
        ListView {
            width: 300
            height: 200
            model: 3
            delegate: Q.BasicListItem {
                width: ListView.view.width
                label: "Label"
                subtitle: "Subtitle"
            }
        }
    }

    function test_textContrast_data() {
        return [
            { tag: "at rest", set: {} },
            { tag: "highlighted", set: { highlighted: true } },
            { tag: "faded", set: { fadeContent: true } },
            { tag: "faded and highlighted", set: { fadeContent: true, highlighted: true } },
            { tag: "right to left, highlighted", set: { highlighted: true }, mirrored: true },
            { tag: "current row of a focused view", set: {}, inView: true },
        ];
    }

    // Label and subtitle read (4.5:1) on the row in every state; a highlighted row is a light
    // tint of the highlight colour with a solid bar at its leading edge.
    function test_textContrast(data) {
        // The pointer may rest where an earlier test left it: a row at rest is not hovered.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        let row;
        if (data.inView) {
            const view = createTemporaryObject(subtitleView, testCase);
            view.forceActiveFocus();
            row = view.itemAtIndex(0);
            verify(row.background.border.width === 1, "the fixture's row is current and framed");
        } else {
            row = createTemporaryObject(subtitleRow, testCase, data.set);
        }
        if (data.mirrored) {
            row.LayoutMirroring.enabled = true;
            row.LayoutMirroring.childrenInherit = true;
        }
        waitForRendering(row);
        const background = row.background.color;
        for (const text of ["Label", "Subtitle"]) {
            const item = findLabel(row.contentItem, text);
            const ratio = contrastRatio(item.color, background);
            verify(ratio >= 4.5, text + ": " + item.color + " on " + background + " is " + ratio.toFixed(2) + ":1");
            compare(item.opacity, 1, "the colour alone makes the text secondary");
        }
        const highlighted = data.set.highlighted === true;
        verify(sameColor(row.textColor, row.Q.Theme.textColor), "the theme's text colour in every state");
        const bar = row.background.children[1];
        compare(bar.visible, highlighted);
        if (highlighted) {
            verify(!sameColor(background, row.Q.Theme.highlightColor), "not the full highlight colour");
            verify(sameColor(bar.color, row.Q.Theme.highlightColor));
            compare(bar.height, row.background.height);
            verify(bar.width >= 2);
            compare(bar.x, data.mirrored ? row.background.width - bar.width : 0);
        }
        // The label of a faded row is secondary, not gone.
        const label = findLabel(row.contentItem, "Label");
        compare(!sameColor(label.color, row.textColor), data.set.fadeContent === true);
    }

    function test_fadeContent() {
        const row = createTemporaryObject(subtitleRow, testCase, { fadeContent: true });
        waitForRendering(row);
        const icon = row.contentItem.children[1];
        verify(icon.opacity < 1, "the icon is drawn lighter");
        const clicked = signalSpy.createObject(testCase, { target: row, signalName: "clicked" });
        mouseClick(row);
        compare(clicked.count, 1, "a faded row stays interactive");
        row.fadeContent = false;
        compare(icon.opacity, 1);
        verify(sameColor(findLabel(row.contentItem, "Label").color, row.textColor));
    }

    Component {
        id: focusRows
        Column {
            property alias first: first
            property alias second: second
            Q.BasicListItem { id: first; width: 300; label: "First" }
            Q.BasicListItem { id: second; width: 300; label: "Second" }
        }
    }

    // A row reached with Tab, outside a view or not its current row, shows a focus frame; a
    // click does not.
    function test_tabFocusShowsFrame() {
        const rows = createTemporaryObject(focusRows, testCase);
        waitForRendering(rows);
        compare(rows.second.background.border.width, 0);
        rows.first.forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Tab);
        verify(rows.second.activeFocus);
        compare(rows.second.background.border.width, 1);
        compare(rows.first.background.border.width, 0);
        mouseClick(rows.first);
        verify(rows.first.activeFocus);
        compare(rows.first.background.border.width, 0, "no frame after a click");
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
    }

    function test_reserveSpaceForIcon_data() {
        return [
            { tag: "icon", set: { "icon.name": "document-open" }, indented: true },
            { tag: "no icon, space kept", set: { reserveSpaceForIcon: true }, indented: true },
            { tag: "no icon", set: {}, indented: false },
            { tag: "missing icon", set: { "icon.name": "no-such-icon-anywhere" }, indented: true },
        ];
    }

    function test_reserveSpaceForIcon(data) {
        const row = createTemporaryObject(singleRow, testCase, data.set);
        waitForRendering(row);
        const label = findLabel(row.contentItem, "Single");
        verify(label);
        const x = label.mapToItem(row, 0, 0).x;
        compare(x, data.indented ? row.leftPadding + row.iconSize + row.spacing : row.leftPadding);

        // Mirrored, the label ends where the icon's room begins on the right.
        row.LayoutMirroring.enabled = true;
        waitForRendering(row);
        compare(label.effectiveHorizontalAlignment, Text.AlignRight, "mirrored text starts on the right");
        const right = label.mapToItem(row, label.width, 0).x;
        compare(right, data.indented ? row.width - row.rightPadding - row.iconSize - row.spacing
                                     : row.width - row.rightPadding);
    }

    // Rows with icons the theme lacks must not print a warning each; the test fails on any.
    function test_missingIconsInALongList() {
        const view = createTemporaryObject(plainView, testCase, { model: 200 });
        for (let i = 0; i < 200; i += 5) {
            view.positionViewAtIndex(i, ListView.Beginning);
            const row = rowAt(view, i);
            row.icon.name = "missing-" + i;
        }
        waitForRendering(view);
        verify(view.count === 200);
    }

    function test_leadingAndTrailing() {
        const row = createTemporaryObject(singleRow, testCase, { "icon.name": "document-open" });
        const trailing = createTemporaryObject(toolButton, testCase);
        const leading = createTemporaryObject(toolButton, testCase);
        row.trailing = trailing;
        row.leading = leading;
        waitForRendering(row);
        const t = trailing.mapToItem(row, 0, 0);
        const l = leading.mapToItem(row, 0, 0);
        compare(t.x + trailing.width, row.width - row.rightPadding);
        compare(l.x, row.leftPadding);
        fuzzyCompare(t.y + trailing.height / 2, row.topPadding + row.availableHeight / 2, 1);
        const label = findLabel(row.contentItem, "Single");
        verify(label.mapToItem(row, 0, 0).x > l.x + leading.width);
        verify(row.implicitHeight >= trailing.height + row.topPadding + row.bottomPadding);
    }

    function test_narrowWindowGrowsRows() {
        const row = createTemporaryObject(singleRow, testCase);
        waitForRendering(row);
        const wide = row.height;
        const window = testCase.Window.window;
        const oldWidth = window.width;
        window.width = 400;
        tryVerify(() => row.height > wide);
        verify(row.height >= Q.Units.gridUnit * 2.5);
        window.width = oldWidth;
        tryCompare(row, "height", wide);
    }

    function test_sectionDelegate() {
        const view = createTemporaryObject(sectionView, testCase);
        waitForRendering(view);
        const anna = rowAt(view, 0), arno = rowAt(view, 1), bea = rowAt(view, 2);
        verify(anna.height > arno.height, "the first row of a section carries its header");
        compare(bea.height, anna.height);
        const header = findLabel(bea, "B");
        verify(header, "the header shows the section's name");
        verify(header.mapToItem(bea, 0, 0).y < findLabel(bea, "Bea").mapToItem(bea, 0, 0).y);
        // The row's own background starts below the header.
        compare(bea.background.y, bea.height - arno.height);
    }

    function test_checkable_data() {
        return [
            { tag: "click on the row", act: row => mouseClick(row, row.width - 10, row.height / 2) },
            { tag: "tap on the row", act: row => touchEvent(row).press(0, row, row.width - 10, row.height / 2).commit()
                                                             .release(0, row, row.width - 10, row.height / 2).commit() },
            { tag: "click on the box", act: row => mouseClick(row.leading) },
            { tag: "space", act: row => { row.forceActiveFocus(); keyClick(Qt.Key_Space); } },
            { tag: "return", act: row => { row.forceActiveFocus(); keyClick(Qt.Key_Return); } },
        ];
    }

    function test_checkable(data) {
        const row = createTemporaryObject(checkableRow, testCase);
        row.checked = Qt.binding(() => source.flag);
        waitForRendering(row);
        const toggled = signalSpy.createObject(testCase, { target: row, signalName: "toggled" });
        const box = row.leading;
        verify(box instanceof QQC2.CheckBox);
        compare(box.checked, false);

        data.act(row);
        compare(row.checked, true);
        compare(box.checked, true);
        compare(toggled.count, 1);
        data.act(row);
        compare(row.checked, false);
        compare(box.checked, false);
        compare(toggled.count, 2);

        // The application's binding survives the toggling.
        source.flag = true;
        compare(row.checked, true);
        compare(box.checked, true);
        source.flag = false;
        compare(row.checked, false);
        compare(row.Accessible.role, Accessible.CheckBox);
    }

    function test_sectionHeader() {
        const header = createTemporaryObject(sectionHeaderComponent, testCase);
        waitForRendering(header);
        verify(findLabel(header, "Fruit"));
        compare(header.focusPolicy, Qt.NoFocus);
        compare(header.Accessible.role, Accessible.Heading);
        mouseMove(header, 10, 10);
        verify(!header.containsMouse);
        const trailing = header.trailing;
        compare(trailing.mapToItem(header, 0, 0).x + trailing.width, header.width - header.rightPadding);
    }

    Component {
        id: sectionHeaderComponent
        Q.ListSectionHeader {
            width: 300
            label: "Fruit"
            trailing: QQC2.ToolButton { icon.name: "list-add" }
        }
    }

    Component { id: signalSpy; SignalSpy {} }

    Component {
        id: viewColoredList
        ListView {
            width: 300
            height: 200
            model: 3
            Q.Theme.colorSet: Q.Theme.View
            Q.Theme.inherit: false
            delegate: Q.BasicListItem { width: 300; label: "Row" }
        }
    }
    Item {
        id: windowArea
        Q.Theme.colorSet: Q.Theme.Window
        Q.Theme.inherit: false
        Item {
            id: viewArea
            Q.Theme.colorSet: Q.Theme.View
            Q.Theme.inherit: false
        }
    }

    // Rows take the View colours: from their view when it has them, on their own elsewhere.
    function test_viewColours() {
        const viewBackground = viewArea.Q.Theme.backgroundColor;
        verify(!Qt.colorEqual(viewBackground, windowArea.Q.Theme.backgroundColor),
               "the fixture's colour sets differ");
        const alone = createTemporaryObject(singleRow, windowArea);
        compare(alone.Q.Theme.inherit, false);
        verify(Qt.colorEqual(alone.Q.Theme.backgroundColor, viewBackground));
        verify(sameColor(alone.background.color, viewBackground));

        const view = createTemporaryObject(viewColoredList, windowArea);
        waitForRendering(view);
        const row = rowAt(view, 1);
        compare(row.Q.Theme.inherit, true, "a row of a View-coloured view shares its colours");
        verify(Qt.colorEqual(row.Q.Theme.backgroundColor, viewBackground));

        const plain = createTemporaryObject(plainView, windowArea);
        waitForRendering(plain);
        compare(rowAt(plain, 1).Q.Theme.inherit, false);
        verify(Qt.colorEqual(rowAt(plain, 1).Q.Theme.backgroundColor, viewBackground));
    }

    function test_bold() {
        const row = createTemporaryObject(singleRow, testCase);
        const label = findLabel(row.contentItem, "Single");
        compare(label.font.bold, false);
        compare(label.font.family, row.Q.Theme.defaultFont.family);
        compare(label.font.pointSize, row.Q.Theme.defaultFont.pointSize);
        row.bold = true;
        compare(label.font.bold, true);
        compare(label.font.pointSize, row.Q.Theme.defaultFont.pointSize);
    }
}
