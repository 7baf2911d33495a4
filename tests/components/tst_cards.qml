import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "Cards"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: cardComponent
        Q.Card {
            width: 300
            contentItem: Q.Label { text: "Some content of the card" }
        }
    }

    Component {
        id: abstractCardComponent
        Q.AbstractCard {
            width: 300
            header: Rectangle { implicitWidth: 60; implicitHeight: 40; color: "red" }
            contentItem: Rectangle { implicitWidth: 100; implicitHeight: 50; color: "blue" }
            footer: Rectangle { implicitWidth: 80; implicitHeight: 20; color: "green" }
        }
    }

    Component {
        id: actionComponent
        Q.Action {}
    }

    Component {
        id: layoutComponent
        Q.CardsLayout {
            columnSpacing: 10
            minimumColumnWidth: 200
            maximumColumnWidth: 300
            Repeater {
                model: 6
                delegate: Q.AbstractCard {
                    // Texts of different lengths: the cards of a row are still equally tall.
                    contentItem: Q.Label { text: "Card " + index + " ".repeat(index * 3) + "word ".repeat(index * 12) }
                }
            }
        }
    }

    Component {
        id: gridComponent
        Q.CardsGridView {
            height: 400
            spacing: 10
            leftMargin: 0
            rightMargin: 0
            minimumColumnWidth: 190
            maximumColumnWidth: 290
            model: 12
            delegate: Q.Card {
                width: GridView.view.cellWidth - GridView.view.spacing
                height: GridView.view.cellHeight - GridView.view.spacing
                banner.title: "Card " + index
            }
        }
    }

    Component {
        id: listComponent
        Q.CardsListView {
            width: 800
            height: 400
            leftMargin: 10
            rightMargin: 10
            minimumColumnWidth: 200
            maximumColumnWidth: 500
            model: 20
            delegate: Q.Card {
                x: ListView.view.cellX
                width: ListView.view.cellWidth
                banner.title: "Card " + index
                actions: [
                    Q.Action { text: "Open " + index }
                ]
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    QtObject { id: colorProbe; property color value }

    function toColor(value) {
        colorProbe.value = value;
        return colorProbe.value;
    }

    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    }

    function contrast(a, b) {
        const la = luminance(toColor(a));
        const lb = luminance(toColor(b));
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }

    function descendants(item, predicate, found) {
        found = found || [];
        if (!item)
            return found;
        if (predicate(item))
            found.push(item);
        for (let i = 0; i < item.children.length; ++i)
            descendants(item.children[i], predicate, found);
        return found;
    }

    function effectivelyShown(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible || i.opacity === 0)
                return false;
        }
        return item.width > 0;
    }

    // The buttons a user sees in an item: shown, with an action.
    function shownActionButtons(item) {
        return descendants(item, i => i.action !== undefined && i.action !== null && effectivelyShown(i)
                                      && i.hasOwnProperty("display"))
            .sort((a, b) => a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x);
    }

    function overflowButton(card) {
        const buttons = descendants(card.footer, i => i.icon !== undefined && i.icon.name === "overflow-menu"
                                                      && i.checkable !== undefined && effectivelyShown(i));
        return buttons.length === 1 ? buttons[0] : null;
    }

    function menuTexts() {
        const overlay = testCase.QQC2.Overlay.overlay;
        return descendants(overlay, i => i.hasOwnProperty("highlighted") && i.text !== undefined && i.action !== undefined
                                         && effectivelyShown(i)).map(i => i.text);
    }

    function test_banner_data() {
        return [
            { tag: "title over a white photo", image: "white.png" },
            { tag: "title over a black photo", image: "black.png" },
            { tag: "title over a yellow photo", image: "yellow.png" },
            { tag: "title without a photo", image: "" },
        ];
    }

    // The title sits at the bottom of the photo and keeps a readable contrast with what is
    // drawn right beside it, whatever the photo; without a photo it is plain text of the card.
    function test_banner(data) {
        const card = createTemporaryObject(cardComponent, testCase, {
            "banner.title": "Harbour",
            "banner.source": data.image ? Qt.resolvedUrl("data/tst_cards/" + data.image) : ""
        });
        verify(card);
        if (data.image)
            tryCompare(card.banner, "status", Image.Ready);
        const title = card.banner.titleItem;
        verify(title.visible);
        const titleRect = title.mapToItem(card, 0, 0, title.width, title.height);
        verify(titleRect.y >= 0);
        verify(titleRect.y + titleRect.height <= card.banner.height, "the title lies within the banner");
        if (!data.image) {
            compare(title.color, card.Q.Theme.textColor);
            verify(card.banner.height < 100, "a title alone is a line high");
            return;
        }
        verify(card.banner.height >= 100, "the photo is shown at its width " + card.banner.height);
        verify(card.banner.height - (titleRect.y + titleRect.height) <= Q.Units.largeSpacing * 2,
               "the title sits at the bottom");
        const image = grabImage(card);
        if (image.pixel(1, 1) === undefined)
            skip("the window's pixels cannot be read on this platform");
        // Just before the start of the title, at its middle: the shade under the title.
        const behind = image.pixel(Math.max(1, Math.floor(titleRect.x) - 3), Math.floor(titleRect.y + titleRect.height / 2));
        const ratio = contrast(title.color, behind);
        verify(ratio >= 4.5, "contrast " + ratio.toFixed(2) + " of " + title.color + " on " + behind);
        // And the photo itself still shows above the title.
        const top = image.pixel(Math.floor(card.width / 2), 4);
        verify(contrast(top, data.image === "white.png" ? "white" : data.image === "black.png" ? "black" : "#ffe600") < 1.2,
               "the photo shows at the top: " + top);
    }

    function test_bannerHidden() {
        const card = createTemporaryObject(cardComponent, testCase);
        verify(!card.banner.visible);
        // The content starts at the card's padding when there is no banner.
        compare(card.contentItem.y, card.padding);
    }

    function test_headerOrientation_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical, mirrored: false },
            { tag: "vertical, right to left", orientation: Qt.Vertical, mirrored: true },
            { tag: "horizontal", orientation: Qt.Horizontal, mirrored: false },
            { tag: "horizontal, right to left", orientation: Qt.Horizontal, mirrored: true },
        ];
    }

    function test_headerOrientation(data) {
        const card = createTemporaryObject(abstractCardComponent, testCase, {
            headerOrientation: data.orientation,
            "LayoutMirroring.enabled": data.mirrored
        });
        verify(card);
        const header = card.header.mapToItem(card, 0, 0, card.header.width, card.header.height);
        const content = card.contentItem.mapToItem(card, 0, 0, card.contentItem.width, card.contentItem.height);
        const footer = card.footer.mapToItem(card, 0, 0, card.footer.width, card.footer.height);
        if (data.orientation === Qt.Vertical) {
            compare(header.x, 0);
            compare(header.y, 0);
            compare(header.width, 300);
            compare(header.height, 40);
            verify(content.y >= header.y + header.height, "the content is under the header");
            compare(content.x, card.padding);
        } else {
            compare(header.y, 0);
            compare(header.width, 60);
            compare(header.height, card.height);
            if (data.mirrored) {
                compare(header.x, 300 - 60);
                verify(content.x + content.width <= header.x, "the content is left of the header");
            } else {
                compare(header.x, 0);
                verify(content.x >= 60, "the content is right of the header");
            }
            compare(content.y, card.padding);
        }
        // The footer closes the card, under the content, as wide as the content.
        verify(footer.y >= content.y + content.height);
        compare(footer.y + footer.height, card.height - card.padding);
        compare(footer.width, content.width);
        compare(footer.x, content.x);
    }

    // Actions fold into the overflow menu when the card gets narrow; hidden actions always sit
    // in that menu, after the folded ones.
    function test_footerActions_data() {
        return [
            { tag: "wide", width: 600, hidden: false, shown: ["Share", "Edit", "Copy", "Open"], menu: [] },
            { tag: "wide, hidden actions", width: 600, hidden: true, shown: ["Share", "Edit", "Copy", "Open"], menu: ["Delete"] },
            { tag: "narrow", width: 160, hidden: false },
            { tag: "narrow, hidden actions", width: 160, hidden: true },
        ];
    }

    function test_footerActions(data) {
        const names = ["Share", "Edit", "Copy", "Open"];
        const actions = names.map(n => createTemporaryObject(actionComponent, testCase, { text: n }));
        const properties = { width: data.width, actions: actions };
        if (data.hidden)
            properties.hiddenActions = [createTemporaryObject(actionComponent, testCase, { text: "Delete" })];
        const card = createTemporaryObject(cardComponent, testCase, properties);
        verify(card);
        // The toolbar makes its buttons asynchronously: wait until the folding has settled, with
        // the overflow button there when some actions fold.
        tryVerify(() => {
            const buttons = shownActionButtons(card.footer);
            const folds = data.shown ? data.menu.length > 0 : buttons.length < names.length;
            return buttons.length > 0 && !!overflowButton(card) === folds
                && (!data.shown || buttons.length === data.shown.length);
        }, 5000, "the footer settles");
        const shown = shownActionButtons(card.footer).map(b => b.text);
        if (data.shown) {
            compare(shown, data.shown);
        } else {
            // The first actions stay, in order, and the others fold into the menu, in order.
            verify(shown.length > 0 && shown.length < names.length, "some actions fold: " + shown);
            compare(shown, names.slice(0, shown.length));
            data.menu = names.slice(shown.length).concat(data.hidden ? ["Delete"] : []);
        }
        const more = overflowButton(card);
        compare(!!more, data.menu.length > 0, "an overflow button when the menu has entries");
        const moreRect = more ? more.mapToItem(card, 0, 0, more.width, more.height) : null;
        if (more)
            verify(moreRect.x + moreRect.width <= card.width - card.padding + 0.5, "the overflow button is inside the card");
        if (!more)
            return;
        mouseClick(more);
        tryVerify(() => menuTexts().length > 0);
        compare(menuTexts(), data.menu);
        // A press outside closes it (Escape is a shortcut, which needs the window active).
        mouseClick(testCase, testCase.width - 5, testCase.height - 5);
        tryVerify(() => menuTexts().length === 0);
    }

    function test_footerActionTriggers() {
        const action = createTemporaryObject(actionComponent, testCase, { text: "Share" });
        const spy = createTemporaryObject(spyComponent, testCase, { target: action, signalName: "triggered" });
        const card = createTemporaryObject(cardComponent, testCase, { actions: [action] });
        tryVerify(() => shownActionButtons(card.footer).length === 1);
        mouseClick(shownActionButtons(card.footer)[0]);
        compare(spy.count, 1);
    }

    // Null actions are skipped; an action destroyed while shown disappears from the row.
    function test_badActions() {
        const share = createTemporaryObject(actionComponent, testCase, { text: "Share" });
        const doomed = actionComponent.createObject(testCase, { text: "Doomed" });
        const card = createTemporaryObject(cardComponent, testCase, { width: 600, actions: [share, null, doomed] });
        tryVerify(() => shownActionButtons(card.footer).length === 2);
        compare(shownActionButtons(card.footer).map(b => b.text), ["Share", "Doomed"]);
        doomed.destroy();
        tryVerify(() => shownActionButtons(card.footer).length === 1);
        compare(shownActionButtons(card.footer)[0].text, "Share");
        // A card whose actions are all gone has no footer.
        card.actions = [];
        verify(!card.footer.visible);
    }

    function test_brokenBanner() {
        ignoreWarning(new RegExp(".*broken.png.*"));
        const card = createTemporaryObject(cardComponent, testCase, {
            "banner.title": "Broken",
            "banner.source": Qt.resolvedUrl("data/tst_content/broken.png")
        });
        tryCompare(card.banner, "status", Image.Error);
        // The title stays, as plain text of the card.
        verify(card.banner.visible);
        compare(card.banner.titleItem.color, card.Q.Theme.textColor);
        verify(card.banner.height < 100);
    }

    function test_clickFeedback_data() {
        return [
            { tag: "plain", feedback: false },
            { tag: "click feedback", feedback: true },
        ];
    }

    // A card with click feedback is a button: it changes under the mouse and when pressed,
    // takes focus with Tab and clicks with Enter and Space. A plain card does none of it.
    function test_clickFeedback(data) {
        const card = createTemporaryObject(abstractCardComponent, testCase, { showClickFeedback: data.feedback, x: 20, y: 20 });
        const spy = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "clicked" });
        mouseMove(testCase, 790, 590);
        const idle = String(card.background.color); // a copy, not a reference to the property
        const idleShadow = card.background.shadow.size;
        mouseMove(card, card.width / 2, card.height - 5);
        tryVerify(() => (!Qt.colorEqual(card.background.color, idle) || card.background.shadow.size !== idleShadow) === data.feedback, 1000,
                  "hover feedback");
        const hovered = String(card.background.color);
        mousePress(card, card.width / 2, card.height - 5);
        compare(!Qt.colorEqual(card.background.color, hovered), data.feedback, "press feedback");
        mouseRelease(card, card.width / 2, card.height - 5);
        compare(spy.count, 1, "a click is a click");

        compare(card.activeFocusOnTab, data.feedback);
        compare(card.Accessible.role, data.feedback ? Accessible.Button : Accessible.Grouping);
        if (!data.feedback)
            return;
        // Tab reaches the card from elsewhere in the window.
        testCase.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(card.activeFocus);
        verify(card.visualFocus);
        compare(card.background.border.color, card.Q.Theme.focusColor);
        keyClick(Qt.Key_Return);
        compare(spy.count, 2);
        keyClick(Qt.Key_Space);
        compare(spy.count, 3);
    }

    function test_layoutColumns_data() {
        // Columns of at least 200 with 10 between them: floor((width + 10) / 210).
        return [
            { tag: "150", width: 150, maximum: 0, columns: 1, cardWidth: 150 },
            { tag: "409", width: 409, maximum: 0, columns: 1, cardWidth: 300 },
            { tag: "410", width: 410, maximum: 0, columns: 2, cardWidth: 200 },
            { tag: "640", width: 640, maximum: 0, columns: 3, cardWidth: 206.67 },
            { tag: "1000", width: 1000, maximum: 0, columns: 4, cardWidth: 242.5 },
            { tag: "1000, at most 2", width: 1000, maximum: 2, columns: 2, cardWidth: 300 },
            { tag: "300, at most 2", width: 300, maximum: 2, columns: 1, cardWidth: 300 },
        ];
    }

    function test_layoutColumns(data) {
        const properties = { width: data.width };
        if (data.maximum > 0)
            properties.maximumColumns = data.maximum;
        const layout = createTemporaryObject(layoutComponent, testCase, properties);
        verify(layout);
        compare(layout.columns, data.columns);
        waitForRendering(layout);
        const cards = Array.prototype.filter.call(layout.children, c => c.hasOwnProperty("showClickFeedback"));
        compare(cards.length, 6);
        for (let i = 0; i < cards.length; ++i)
            fuzzyCompare(cards[i].width, data.cardWidth, 1, "card " + i + " width");
        compare(new Set(cards.map(c => Math.round(c.x))).size, data.columns, "cards side by side");
        // Every card of a row is as tall as the tallest of it, once wrapped texts have their
        // heights for the widths they were given (a layout pass or two).
        const rows = [];
        for (let row = 0; row * data.columns < cards.length; ++row)
            rows.push(cards.slice(row * data.columns, (row + 1) * data.columns));
        tryVerify(() => rows.every(inRow => inRow.every(c => c.height === Math.max(...inRow.map(d => d.implicitHeight))
                                                             && c.y === inRow[0].y)), 2000, "rows of equal height");
        for (let row = 0; row * data.columns < cards.length; ++row) {
            const inRow = cards.slice(row * data.columns, (row + 1) * data.columns);
            const tallest = Math.max(...inRow.map(c => c.implicitHeight));
            for (const card of inRow) {
                compare(card.height, tallest, "row " + row);
                compare(card.y, inRow[0].y);
            }
        }
    }

    function test_gridColumns_data() {
        // Cells of at least 190 plus 10 of spacing, each at most 300.
        return [
            { tag: "150", width: 150, maximum: 0, columns: 1, cellWidth: 150 },
            { tag: "399", width: 399, maximum: 0, columns: 1, cellWidth: 300 },
            { tag: "400", width: 400, maximum: 0, columns: 2, cellWidth: 200 },
            { tag: "799", width: 799, maximum: 0, columns: 3, cellWidth: 266 },
            { tag: "1000", width: 1000, maximum: 0, columns: 5, cellWidth: 200 },
            { tag: "1000, at most 3", width: 1000, maximum: 3, columns: 3, cellWidth: 300 },
        ];
    }

    function test_gridColumns(data) {
        const properties = { width: data.width };
        if (data.maximum > 0)
            properties.maximumColumns = data.maximum;
        const grid = createTemporaryObject(gridComponent, testCase, properties);
        compare(grid.columns, data.columns);
        compare(grid.cellWidth, data.cellWidth);
        waitForRendering(grid);
        const first = grid.itemAtIndex(0);
        const second = grid.itemAtIndex(1);
        compare(first.width, data.cellWidth - 10);
        if (data.columns > 1) {
            compare(second.y, first.y);
            compare(second.x, data.cellWidth);
            compare(second.height, first.height);
        } else {
            compare(second.x, first.x);
            compare(second.y, grid.cellHeight);
        }
    }

    function test_listColumn_data() {
        // Margins of 10, cards of 200 to 500 wide.
        return [
            { tag: "800", width: 800, maximum: 500, cellWidth: 500, cellX: 140 },
            { tag: "520, as wide as the widest card", width: 520, maximum: 500, cellWidth: 500, cellX: 0 },
            { tag: "400", width: 400, maximum: 500, cellWidth: 380, cellX: 0 },
            { tag: "220, the narrowest card", width: 220, maximum: 500, cellWidth: 200, cellX: 0 },
            { tag: "214, into the margins", width: 214, maximum: 500, cellWidth: 200, cellX: -3 },
            { tag: "150, the view's whole width", width: 150, maximum: 500, cellWidth: 150, cellX: -10 },
            { tag: "800, at most 300", width: 800, maximum: 300, cellWidth: 300, cellX: 240 },
        ];
    }

    function test_listColumn(data) {
        const list = createTemporaryObject(listComponent, testCase, { width: data.width, maximumColumnWidth: data.maximum });
        compare(list.maximumColumns, 1);
        compare(list.cellWidth, data.cellWidth);
        compare(list.cellX, data.cellX);
        waitForRendering(list);
        const first = list.itemAtIndex(0);
        const second = list.itemAtIndex(1);
        compare(first.width, data.cellWidth);
        // Centred in the view: between the margins, or in the whole view once it takes them.
        const left = first.mapToItem(list, 0, 0).x;
        compare(left, 10 + data.cellX);
        verify(left >= 0 && left + first.width <= data.width, "the card lies within the view");
        verify(Math.abs(left - (data.width - left - first.width)) <= 1, "centred: " + left);
        compare(second.x, first.x);
        compare(second.y, first.y + first.height + list.spacing);
    }

    function test_listView() {
        const list = createTemporaryObject(listComponent, testCase);
        waitForRendering(list);
        const first = list.itemAtIndex(0);
        list.width = 300;
        compare(first.width, 280);
        compare(first.x, 0);
        // Cards reused further down show their own row.
        list.positionViewAtEnd();
        waitForRendering(list);
        const last = list.itemAtIndex(19);
        verify(last);
        compare(last.banner.title, "Card 19");
        compare(last.Accessible.name, "Card 19");
        list.positionViewAtBeginning();
        waitForRendering(list);
        compare(list.itemAtIndex(0).banner.title, "Card 0");
    }

    // Scrolls a few pixels a frame, as a wheel or a flick does, and so reuses or creates one
    // delegate at a time; the view's origin moves as it learns the heights of its cards.
    function scrollStepwise(list, down, distance) {
        for (let moved = 0, step = 0; moved < distance && step < 500; moved += 40, ++step) {
            if (down ? list.atYEnd : list.atYBeginning)
                break;
            list.contentY = down ? list.contentY + 40 : Math.max(list.originY - list.topMargin, list.contentY - 40);
            wait(0);
        }
    }

    function test_listTabOrder_data() {
        return [
            { tag: "reused delegates", reuse: true },
            { tag: "new delegates", reuse: false },
        ];
    }

    // Delegates placed as the view scrolls, reused or created, keep Tab in the order of the cards,
    // forwards and back, and one that is restacked while it holds the focus keeps it.
    // The row of the card the view holds that has the focus, or -1. The view may also keep
    // cards it built in the background after it scrolled past their rows (culled, not shown,
    // still in the focus chain, where Qt's ListView leaves them): they count as none.
    function focusedRow(list) {
        let card = testCase.Window.activeFocusItem;
        while (card && card.parent !== list.contentItem)
            card = card.parent;
        var found = -1;
        for (let i = 0; card && found < 0 && i < list.count; ++i)
            found = list.itemAtIndex(i) === card ? i : -1;
        return found;
    }

    // Presses the key until the focus reaches another card than the one it leaves (a card's
    // toolbar may still be making a second button, which Tab visits first).
    function tabToCard(list, key) {
        const from = focusedRow(list);
        var found = -1;
        for (let press = 0; press < 5 && (found < 0 || found === from); ++press) {
            keyClick(key);
            found = focusedRow(list);
        }
        return found;
    }

    // Tab from the first card the view holds goes through the buttons of every card it holds, in
    // and beyond the viewport, in order. Cards the view still builds in the background (their
    // buttons not there yet) have nothing to stop at.
    function tabThroughCards(list) {
        // The view restacks delegates once it has placed them (later, for those built in the
        // background): wait until the cards it shows stand in reading order.
        tryVerify(() => {
            const content = list.contentItem;
            let last = -Infinity;
            for (let i = 0; i < content.children.length; ++i) {
                const child = content.children[i];
                if (!child.visible)
                    continue;
                if (child.y < last)
                    return false;
                last = child.y;
            }
            return true;
        }, 5000, "the cards stand in reading order");
        const expected = [];
        for (let i = 0; i < list.count; ++i) {
            if (list.itemAtIndex(i) && shownActionButtons(list.itemAtIndex(i)).length === 1)
                expected.push(i);
        }
        verify(expected.length >= 6, "cards held: " + expected);
        shownActionButtons(list.itemAtIndex(expected[0]))[0].forceActiveFocus(Qt.TabFocusReason);
        const rows = [focusedRow(list)];
        while (rows.length < expected.length) {
            const row = tabToCard(list, Qt.Key_Tab);
            // The view's origin moves as it learns its cards' heights, and it may let the last
            // cards go meanwhile: Tab then wraps to the view, which gives the focus back to the
            // card that had it. What is still held must be in order.
            if (row === rows[rows.length - 1] && !list.itemAtIndex(expected[rows.length]))
                break;
            rows.push(row);
        }
        verify(rows.length >= 6, "cards reached: " + rows);
        compare(rows, expected.slice(0, rows.length));
    }

    function test_listTabOrder(data) {
        const list = createTemporaryObject(listComponent, testCase, { reuseItems: data.reuse });
        waitForRendering(list);
        // Down by a few cards: the first ones are placed again further down.
        scrollStepwise(list, true, 300);
        waitForRendering(list);
        tabThroughCards(list);
        // To the end and back: the first ones are placed again above.
        scrollStepwise(list, true, Infinity);
        verify(list.atYEnd);
        scrollStepwise(list, false, Infinity);
        verify(list.atYBeginning);
        waitForRendering(list);
        tabThroughCards(list);
        // Back from the fifth card.
        shownActionButtons(list.itemAtIndex(5))[0].forceActiveFocus(Qt.TabFocusReason);
        compare(tabToCard(list, Qt.Key_Backtab), 4);
        // A short scroll down and back replaces the cards above and restacks the one with the focus.
        const focused = testCase.Window.activeFocusItem;
        compare(focused.text, "Open 4");
        scrollStepwise(list, true, list.height);
        scrollStepwise(list, false, Infinity);
        waitForRendering(list);
        verify(focused.activeFocus, "the focus stays");
        verify(focused.visualFocus, "and shows");
        compare(tabToCard(list, Qt.Key_Tab), 5);
        compare(tabToCard(list, Qt.Key_Backtab), 4);
        compare(tabToCard(list, Qt.Key_Backtab), 3);
    }
}
