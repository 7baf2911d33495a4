import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "Content"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property url red: Qt.resolvedUrl("data/tst_content/red.png")
    readonly property url blue: Qt.resolvedUrl("data/tst_content/blue.png")
    readonly property url broken: Qt.resolvedUrl("data/tst_content/broken.png")
    readonly property url missing: Qt.resolvedUrl("data/tst_content/missing.png")

    Component { id: avatarComponent; Q.Avatar { width: 64; height: 64 } }
    Component { id: actionComponent; Q.Action {} }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: chipComponent; Q.Chip { text: "Tag" } }
    Component { id: placeholderComponent; Q.PlaceholderMessage { width: 400; text: "Nothing here" } }
    Component { id: loadingComponent; Q.LoadingPlaceholder { width: 400 } }
    Component { id: linkComponent; Q.LinkButton { text: "Show all" } }
    Component { id: urlComponent; Q.UrlButton { url: "https://example.org/help" } }
    Component { id: selectableComponent; Q.SelectableLabel { width: 300; text: "Order number 2027" } }
    Component { id: pasteTarget; TextEdit {} }
    Component {
        id: imageComponent
        Q.ShadowedImage {
            width: 64
            height: 64
            radius: 16
            border.width: 4
            border.color: "#00ff00"
        }
    }

    Component {
        id: messageColumn
        ColumnLayout {
            property alias message: message
            property alias below: below
            width: 500
            spacing: 0
            Q.InlineMessage {
                id: message
                Layout.fillWidth: true
                text: "Something happened"
            }
            Rectangle {
                id: below
                Layout.fillWidth: true
                implicitHeight: 20
                color: "black"
            }
        }
    }

    Component {
        id: flexComponent
        Item {
            property alias column: column
            Q.FlexColumn {
                id: column
                maximumWidth: 400
                padding: 10
                Rectangle { Layout.fillWidth: true; implicitHeight: 10 }
            }
        }
    }

    Component {
        id: heroScene
        Item {
            property alias source: sourceItem
            property alias destination: destinationItem
            property alias hero: hero
            anchors.fill: parent
            Rectangle { id: sourceItem; x: 20; y: 20; width: 40; height: 40; color: "#ff0000" }
            Rectangle { id: destinationItem; x: 400; y: 300; width: 160; height: 120; color: "#0000ff" }
            Q.Hero { id: hero; source: sourceItem; destination: destinationItem; duration: 400 }
        }
    }

    QtObject { id: colorProbe; property color value }

    function sameColor(actual, expected, tolerance) {
        // Copies: a colour read from a property follows the property.
        colorProbe.value = expected;
        const e = { r: colorProbe.value.r, g: colorProbe.value.g, b: colorProbe.value.b };
        colorProbe.value = actual;
        const a = { r: colorProbe.value.r, g: colorProbe.value.g, b: colorProbe.value.b };
        return ["r", "g", "b"].every(c => Math.abs(a[c] - e[c]) <= (tolerance || 2) / 255);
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

    function shown(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible || i.opacity === 0)
                return false;
        }
        return item.width > 0 && item.height > 0;
    }

    function pasted() {
        const target = createTemporaryObject(pasteTarget, testCase);
        target.paste();
        return target.text;
    }

    function requireClipboard() {
        const target = createTemporaryObject(pasteTarget, testCase, { text: "probe" });
        target.selectAll();
        target.copy();
        if (pasted() !== "probe")
            skip("no usable clipboard on this platform");
    }

    function requirePixels(image) {
        if (image.pixel(0, 0) === undefined)
            skip("the window's pixels cannot be read on this platform");
    }

    function menuItems() {
        return descendants(testCase.QQC2.Overlay.overlay, i => i.hasOwnProperty("highlighted") && i.text !== undefined
                                                             && i.action !== undefined && shown(i));
    }

    // --- Avatar

    function test_avatar_data() {
        const UseInitials = Q.Avatar.InitialsMode.UseInitials;
        const UseIcon = Q.Avatar.InitialsMode.UseIcon;
        const Always = Q.Avatar.ImageMode.AlwaysShowImage;
        const Adaptive = Q.Avatar.ImageMode.AdaptiveImageOrInitals;
        const Never = Q.Avatar.ImageMode.AlwaysShowInitials;
        return [
            { tag: "name, no picture", name: "Ada Lovelace", source: "", image: Adaptive, initials: UseInitials, shows: "initials", text: "AL" },
            { tag: "name, no picture, icon", name: "Ada Lovelace", source: "", image: Adaptive, initials: UseIcon, shows: "icon" },
            { tag: "one word", name: "ada", source: "", image: Adaptive, initials: UseInitials, shows: "initials", text: "A" },
            { tag: "empty name", name: "", source: "", image: Adaptive, initials: UseInitials, shows: "icon" },
            { tag: "a number", name: "42", source: "", image: Adaptive, initials: UseInitials, shows: "icon" },
            { tag: "picture, adaptive", name: "Ada Lovelace", source: "red", image: Adaptive, initials: UseInitials, shows: "image" },
            { tag: "picture, always", name: "Ada Lovelace", source: "red", image: Always, initials: UseIcon, shows: "image" },
            { tag: "picture, never", name: "Ada Lovelace", source: "red", image: Never, initials: UseInitials, shows: "initials", text: "AL" },
            { tag: "picture, never, icon", name: "Ada Lovelace", source: "red", image: Never, initials: UseIcon, shows: "icon" },
            { tag: "broken picture, adaptive", name: "Ada Lovelace", source: "broken", image: Adaptive, initials: UseInitials, shows: "initials", text: "AL" },
            { tag: "broken picture, always", name: "Ada Lovelace", source: "broken", image: Always, initials: UseInitials, shows: "initials", text: "AL" },
            { tag: "missing picture, always", name: "", source: "missing", image: Always, initials: UseInitials, shows: "icon" },
        ];
    }

    function test_avatar(data) {
        if (data.source === "broken" || data.source === "missing")
            ignoreWarning(new RegExp(".*" + data.source + ".png.*"));
        const avatar = createTemporaryObject(avatarComponent, testCase, {
            name: data.name,
            source: data.source ? testCase[data.source] : "",
            imageMode: data.image,
            initialsMode: data.initials
        });
        verify(avatar);
        if (data.source === "broken" || data.source === "missing")
            tryVerify(() => descendants(avatar, i => i.status === Image.Error && i.source !== undefined).length > 0);
        tryCompare(avatar, "shownContent", data.shows);
        // The avatar is a button, with a text of its own: its initials are inside.
        const texts = descendants(avatar, i => i !== avatar && i.text !== undefined && i.font !== undefined && shown(i));
        const icons = descendants(avatar, i => i.isMask !== undefined && shown(i));
        compare(texts.map(t => t.text), data.text ? [data.text] : []);
        compare(icons.length, data.shows === "icon" ? 1 : 0, "the icon shows instead of initials");
        compare(avatar.Accessible.name, data.name || "Avatar");

        const image = grabImage(avatar);
        requirePixels(image);
        if (data.shows === "image") {
            verify(sameColor(image.pixel(32, 32), "#ff0000"), "the picture fills the avatar: " + image.pixel(32, 32));
            if (testCase.GraphicsInfo.api === GraphicsInfo.OpenGL)
                verify(!sameColor(image.pixel(2, 2), "#ff0000", 60), "and is round: " + image.pixel(2, 2));
        } else {
            // The name's colour behind the initials or icon, between the centre and the rim.
            verify(sameColor(image.pixel(32, 8), avatar.color, 8), image.pixel(32, 8) + " is not " + avatar.color);
        }
    }

    // The same name always gives the same colour, and the colour goes with the name.
    function test_avatarColor() {
        const one = createTemporaryObject(avatarComponent, testCase, { name: "Ada Lovelace" });
        const two = createTemporaryObject(avatarComponent, testCase, { name: "Ada Lovelace" });
        const other = createTemporaryObject(avatarComponent, testCase, { name: "Grace Hopper" });
        compare(one.color, two.color);
        compare(one.color, Q.NameUtils.colorsFromString("Ada Lovelace"));
        compare(other.color, Q.NameUtils.colorsFromString("Grace Hopper"));
        one.color = "#123456";
        compare(one.color, "#123456");
    }

    // The contrast ratio of the Web Content Accessibility Guidelines, from colours read off
    // a colour property.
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

    function test_avatarInitialsContrast_data() {
        // Saturated mid colours are where a brightness threshold picks the weaker of two colours.
        return [
            { tag: "yellow", color: "#ffeb3b" },
            { tag: "amber", color: "#ffc107" },
            { tag: "pink", color: "#e91e63" },
            { tag: "blue", color: "#2196f3" },
            { tag: "green", color: "#4caf50" },
            { tag: "orange", color: "#ff9800" },
            { tag: "purple", color: "#9c27b0" },
            { tag: "teal", color: "#009688" },
            { tag: "black", color: "#000000" },
            { tag: "white", color: "#ffffff" },
            { tag: "a name's colour", name: "Mary Jackson" },
            { tag: "another name's colour", name: "Edsger Dijkstra" },
        ];
    }

    // Initials read on the avatar's colour, whatever it is.
    function test_avatarInitialsContrast(data) {
        const properties = { name: data.name || "Ada Lovelace" };
        if (data.color)
            properties.color = data.color;
        const avatar = createTemporaryObject(avatarComponent, testCase, properties);
        waitForRendering(avatar);
        const texts = descendants(avatar, i => i !== avatar && i.text !== undefined && i.font !== undefined && shown(i));
        compare(texts.length, 1);
        const ratio = contrastRatio(texts[0].color, avatar.color);
        verify(ratio >= 4.5, texts[0].color + " on " + avatar.color + " is " + ratio.toFixed(2) + ":1");
    }

    function test_avatarBadgeSize_data() {
        return [
            { tag: "small", size: 32 },
            { tag: "medium", size: 48 },
            { tag: "large", size: 128 },
        ];
    }

    // The secondary action's badge is a target a finger can hit, on however small an avatar.
    function test_avatarBadgeSize(data) {
        const secondary = createTemporaryObject(actionComponent, testCase, { text: "Call", iconName: "list-add" });
        const avatar = createTemporaryObject(avatarComponent, testCase, { x: 50, y: 50, width: data.size, height: data.size, name: "Ada" });
        avatar.actions.secondary = secondary;
        let badges = [];
        tryVerify(() => (badges = descendants(avatar, i => i.action === secondary && shown(i))).length === 1);
        verify(badges[0].width >= 24 && badges[0].height >= 24, badges[0].width + "x" + badges[0].height);
        verify(badges[0].width <= Math.max(24 + 8, data.size / 2), "the badge stays a badge: " + badges[0].width);
    }

    function test_avatarActions() {
        const main = createTemporaryObject(actionComponent, testCase, { text: "Show profile" });
        const secondary = createTemporaryObject(actionComponent, testCase, { text: "Call", iconName: "list-add" });
        const mainSpy = createTemporaryObject(spyComponent, testCase, { target: main, signalName: "triggered" });
        const secondarySpy = createTemporaryObject(spyComponent, testCase, { target: secondary, signalName: "triggered" });
        const avatar = createTemporaryObject(avatarComponent, testCase, { x: 100, y: 100, name: "Ada Lovelace" });
        // No action: a picture, not a button.
        compare(avatar.Accessible.role, Accessible.Graphic);
        verify(!avatar.activeFocusOnTab);
        mouseClick(avatar);
        avatar.actions.main = main;
        compare(avatar.Accessible.role, Accessible.Button);
        verify(avatar.activeFocusOnTab);
        mouseClick(avatar, 20, 20);
        compare(mainSpy.count, 1);
        avatar.forceActiveFocus();
        keyClick(Qt.Key_Space);
        keyClick(Qt.Key_Return);
        compare(mainSpy.count, 3);

        avatar.actions.secondary = secondary;
        let badges = [];
        tryVerify(() => (badges = descendants(avatar, i => i.action === secondary && shown(i))).length === 1);
        const badge = badges[0];
        const badgeRect = badge.mapToItem(avatar, 0, 0, badge.width, badge.height);
        verify(badgeRect.x + badgeRect.width > avatar.width / 2 && badgeRect.y + badgeRect.height > avatar.height / 2,
               "the badge sits at the bottom right");
        compare(badge.Accessible.name, "Call");
        mouseClick(badge);
        compare(secondarySpy.count, 1);
        compare(mainSpy.count, 3, "the badge's click is its own");

        // Mirrored, the badge moves to the bottom left.
        avatar.LayoutMirroring.enabled = true;
        avatar.LayoutMirroring.childrenInherit = true;
        const mirrored = badge.mapToItem(avatar, 0, 0, badge.width, badge.height);
        verify(mirrored.x < avatar.width / 2, "mirrored badge at " + mirrored.x);

        // An action that goes away leaves a plain avatar.
        secondary.destroy();
        main.destroy();
        tryCompare(avatar, "activeFocusOnTab", false);
        tryVerify(() => descendants(avatar, i => i !== avatar && i.action !== undefined && shown(i)).length === 0);
        mouseClick(avatar, 20, 20);
    }

    // --- ShadowedImage

    function test_shadowedImage() {
        const image = createTemporaryObject(imageComponent, testCase, { x: 10, y: 10, source: testCase.red });
        tryCompare(image, "status", Image.Ready);
        let pixels = grabImage(image);
        requirePixels(pixels);
        verify(sameColor(pixels.pixel(32, 32), "#ff0000"), "image in the middle: " + pixels.pixel(32, 32));
        verify(sameColor(pixels.pixel(32, 1), "#00ff00", 40), "border over the edge: " + pixels.pixel(32, 1));
        if (testCase.GraphicsInfo.api === GraphicsInfo.OpenGL)
            verify(!sameColor(pixels.pixel(1, 1), "#ff0000", 60) && !sameColor(pixels.pixel(1, 1), "#00ff00", 60),
                   "rounded corner: " + pixels.pixel(1, 1));
        // A new source shows.
        image.source = testCase.blue;
        tryCompare(image, "status", Image.Ready);
        tryVerify(() => sameColor(grabImage(image).pixel(32, 32), "#0000ff"));
        // No image: the colour behind it.
        image.source = "";
        image.color = "#ffff00";
        tryVerify(() => sameColor(grabImage(image).pixel(32, 32), "#ffff00"));
    }

    // --- Chip

    function test_chipRemoved() {
        const chip = createTemporaryObject(chipComponent, testCase, { closable: true });
        const removed = createTemporaryObject(spyComponent, testCase, { target: chip, signalName: "removed" });
        const clicked = createTemporaryObject(spyComponent, testCase, { target: chip, signalName: "clicked" });
        const close = descendants(chip, i => i.icon !== undefined && i.icon.name === "dialog-close" && i.checkable !== undefined)[0];
        verify(close && shown(close));
        compare(close.Accessible.name, "Remove Tag");
        mouseClick(close);
        compare(removed.count, 1);
        compare(clicked.count, 0, "closing is not a click on the chip");
        chip.forceActiveFocus();
        keyClick(Qt.Key_Delete);
        compare(removed.count, 2);
        keyClick(Qt.Key_Backspace);
        compare(removed.count, 3);
        chip.closable = false;
        verify(!shown(close));
        keyClick(Qt.Key_Delete);
        compare(removed.count, 3);
    }

    function test_chipCheckable_data() {
        return [
            { tag: "interactive", interactive: true },
            { tag: "not interactive", interactive: false },
        ];
    }

    function test_chipCheckable(data) {
        const chip = createTemporaryObject(chipComponent, testCase, { checkable: true, interactive: data.interactive });
        const clicked = createTemporaryObject(spyComponent, testCase, { target: chip, signalName: "clicked" });
        compare(chip.Accessible.role, Accessible.CheckBox);
        mouseClick(chip);
        compare(chip.checked, data.interactive);
        compare(clicked.count, data.interactive ? 1 : 0);
        chip.forceActiveFocus();
        keyClick(Qt.Key_Space);
        compare(chip.checked, false);
        compare(clicked.count, data.interactive ? 2 : 0);
        // What takes the presses of a chip that is not interactive reads as the chip's text.
        const catchers = descendants(chip, i => i instanceof MouseArea && i.enabled);
        compare(catchers.length, data.interactive ? 0 : 1);
        if (!data.interactive) {
            compare(catchers[0].Accessible.role, Accessible.StaticText);
            compare(catchers[0].Accessible.name, "Tag");
        }
    }

    // --- InlineMessage

    function test_messageType_data() {
        return [
            { tag: "information", type: Q.MessageType.Information, color: "activeTextColor", icon: "emblem-information" },
            { tag: "positive", type: Q.MessageType.Positive, color: "positiveTextColor", icon: "emblem-positive" },
            { tag: "warning", type: Q.MessageType.Warning, color: "neutralTextColor", icon: "emblem-warning" },
            { tag: "error", type: Q.MessageType.Error, color: "negativeTextColor", icon: "emblem-error" },
        ];
    }

    function test_messageType(data) {
        const column = createTemporaryObject(messageColumn, testCase);
        const message = column.message;
        message.type = data.type;
        const expected = message.Q.Theme[data.color];
        compare(message.background.border.color, expected);
        const icons = descendants(message, i => i.isMask !== undefined && shown(i));
        compare(icons.length, 1);
        compare(icons[0].source, data.icon);
        compare(message.Accessible.role, Accessible.AlertMessage);
        compare(message.Accessible.name, "Something happened");
        const pixels = grabImage(message);
        requirePixels(pixels);
        // The frame in the type's colour, a light tint of it inside.
        verify(sameColor(pixels.pixel(Math.floor(message.width / 2), 0), expected, 30),
               pixels.pixel(Math.floor(message.width / 2), 0) + " is not " + expected);
        const inside = pixels.pixel(message.width - 3, Math.floor(message.height / 2));
        verify(!sameColor(inside, message.Q.Theme.backgroundColor, 4), "tinted: " + inside);
    }

    function test_messagePosition_data() {
        return [
            { tag: "inline", position: Q.InlineMessage.Position.Inline, frame: true, line: -1 },
            { tag: "header", position: Q.InlineMessage.Position.Header, frame: false, line: 1 },
            { tag: "footer", position: Q.InlineMessage.Position.Footer, frame: false, line: 0 },
        ];
    }

    // Inline, a framed and rounded bar; across a page's top or bottom, a band with a line on
    // the side of the content.
    function test_messagePosition(data) {
        const column = createTemporaryObject(messageColumn, testCase);
        const message = column.message;
        message.type = Q.MessageType.Error;
        message.position = data.position;
        const pixels = grabImage(message);
        requirePixels(pixels);
        const color = message.Q.Theme.negativeTextColor;
        const middle = Math.floor(message.width / 2);
        compare(message.background.radius > 0, data.frame);
        compare(sameColor(pixels.pixel(0, Math.floor(message.height / 2)), color, 30), data.frame, "frame at the side");
        if (data.line === 1)
            verify(sameColor(pixels.pixel(middle, message.height - 1), color, 30), "line at the bottom");
        if (data.line === 0)
            verify(sameColor(pixels.pixel(middle, 0), color, 30), "line at the top");
    }

    function test_messageLinks() {
        const column = createTemporaryObject(messageColumn, testCase);
        const message = column.message;
        message.text = "See <a href=\"first\">the first</a> or <a href=\"second\">the second</a>.";
        const spy = createTemporaryObject(spyComponent, testCase, { target: message, signalName: "linkActivated" });
        const label = descendants(message, i => i.hoveredLink !== undefined && i.linkAt !== undefined)[0];
        verify(label);
        // Click on a link.
        let point = null;
        for (let x = 0; x < label.width && !point; x += 2) {
            if (label.linkAt(x, label.height / 2) === "second")
                point = Qt.point(x + 1, label.height / 2);
        }
        verify(point, "the second link is in the text");
        mouseClick(label, point.x, point.y);
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "second");
        // Keyboard: Tab reaches the text, Enter runs the first link, Right moves to the second.
        testCase.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(label.activeFocus);
        compare(label.Accessible.role, Accessible.Link);
        keyClick(Qt.Key_Return);
        compare(spy.count, 2);
        compare(spy.signalArguments[1][0], "first");
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_Enter);
        compare(spy.signalArguments[2][0], "second");
        // Without links the text is not a tab stop.
        testCase.forceActiveFocus();
        message.text = "No links";
        verify(!label.activeFocusOnTab);
        compare(message.Accessible.name, "No links");
    }

    function test_messageMalformedMarkup_data() {
        return [
            { tag: "unclosed tags", text: "<b>bold <a href='x'>link", plain: "bold link" },
            { tag: "stray brackets", text: "a < b > c & d", plain: "a  c & d" },
            { tag: "empty link", text: "<a href=''></a>text", plain: "text" },
        ];
    }

    function test_messageMalformedMarkup(data) {
        const column = createTemporaryObject(messageColumn, testCase);
        column.message.text = data.text;
        verify(column.message.height > 0);
        compare(column.message.Accessible.name, data.plain);
    }

    function test_messageActions() {
        const reload = createTemporaryObject(actionComponent, testCase, { text: "Reload" });
        const spy = createTemporaryObject(spyComponent, testCase, { target: reload, signalName: "triggered" });
        const column = createTemporaryObject(messageColumn, testCase);
        const heightWithout = column.message.height;
        column.message.actions = [reload, null];
        let buttons = [];
        tryVerify(() => (buttons = descendants(column.message, i => i.action === reload && shown(i))).length === 1);
        verify(column.message.height > heightWithout, "the actions take a row");
        mouseClick(buttons[0]);
        compare(spy.count, 1);
        // Narrow, actions fold into a menu.
        const more = createTemporaryObject(actionComponent, testCase, { text: "More things to do" });
        const other = createTemporaryObject(actionComponent, testCase, { text: "Something else entirely" });
        column.message.actions = [reload, more, other];
        column.width = 150;
        tryVerify(() => descendants(column.message, i => i.icon !== undefined && i.icon.name === "overflow-menu"
                                                       && i.checkable !== undefined && shown(i)).length === 1);
        verify(descendants(column.message, i => i.action !== undefined && i.action !== null && shown(i)).length < 3);
    }

    function test_messageClose() {
        const column = createTemporaryObject(messageColumn, testCase);
        const message = column.message;
        message.showCloseButton = true;
        const close = descendants(message, i => i.icon !== undefined && i.icon.name === "dialog-close" && i.checkable !== undefined)[0];
        verify(close && shown(close));
        compare(close.Accessible.name, "Close");
        const openY = column.below.y;
        verify(openY > 0);
        mouseClick(close);
        // The content below moves up step by step, not in one jump.
        const positions = [];
        tryVerify(() => { positions.push(column.below.y); return !message.visible; }, 2000);
        tryCompare(column.below, "y", 0);
        const between = positions.filter(y => y > 1 && y < openY - 1);
        verify(between.length >= 2, "moved through " + positions);
        for (let i = 1; i < positions.length; ++i)
            verify(positions[i] <= positions[i - 1], "only upwards: " + positions);
    }

    function test_messageVisibility() {
        const column = createTemporaryObject(messageColumn, testCase);
        const message = column.message;
        const openY = column.below.y;
        message.visible = false;
        verify(message.visible, "still shown while it closes");
        tryCompare(message, "visible", false);
        tryCompare(column.below, "y", 0);
        // Opening grows from nothing to the full height.
        message.visible = true;
        verify(column.below.y < openY / 2, "opens from nothing: " + column.below.y);
        const positions = [];
        tryVerify(() => { positions.push(column.below.y); return !message.animating; }, 2000);
        compare(column.below.y, openY);
        verify(positions.filter(y => y > 1 && y < openY - 1).length >= 2, "grew through " + positions);
    }

    // A message created hidden opens like any other when shown.
    function test_messageCreatedHidden() {
        const column = createTemporaryObject(messageColumn, testCase);
        column.message.visible = false;
        tryCompare(column.message, "visible", false);
        column.destroy();
        const hidden = createTemporaryObject(messageColumn, testCase, { "message.visible": false });
        compare(hidden.below.y, 0);
        hidden.message.visible = true;
        tryCompare(hidden.message, "animating", false);
        verify(hidden.below.y > 0);
        compare(hidden.message.height, hidden.message.implicitHeight);
    }

    // --- Placeholders

    function test_placeholderAction() {
        const action = createTemporaryObject(actionComponent, testCase, { text: "Add Account" });
        const spy = createTemporaryObject(spyComponent, testCase, { target: action, signalName: "triggered" });
        const placeholder = createTemporaryObject(placeholderComponent, testCase, {
            explanation: "Accounts show here", helpfulAction: action
        });
        const buttons = descendants(placeholder, i => i.action === action && shown(i));
        compare(buttons.length, 1);
        compare(buttons[0].text, "Add Account");
        mouseClick(buttons[0]);
        compare(spy.count, 1);
        buttons[0].forceActiveFocus();
        keyClick(Qt.Key_Space);
        compare(spy.count, 2);
        action.visible = false;
        compare(descendants(placeholder, i => i.action === action && shown(i)).length, 0);
        action.visible = true;
        compare(descendants(placeholder, i => i.action === action && shown(i)).length, 1);
        action.destroy();
        tryVerify(() => descendants(placeholder, i => i.action !== undefined && shown(i)).length === 0);
        const texts = descendants(placeholder, i => i !== placeholder && i.text !== undefined && shown(i)).map(i => i.text);
        compare(texts, ["Nothing here", "Accounts show here"]);
    }

    function test_placeholderType() {
        const placeholder = createTemporaryObject(placeholderComponent, testCase);
        const heading = descendants(placeholder, i => i.level !== undefined)[0];
        compare(heading.type, Q.Heading.Type.Secondary);
        placeholder.type = Q.PlaceholderMessage.Type.Actionable;
        compare(heading.type, Q.Heading.Type.Normal);
    }

    function test_loadingPlaceholder() {
        const loading = createTemporaryObject(loadingComponent, testCase);
        const texts = descendants(loading, i => i !== loading && i.text !== undefined && shown(i)).map(i => i.text);
        compare(texts, ["Loading…"]);
        verify(shown(loading.progressBar));
        verify(loading.progressBar.indeterminate);
        loading.determinate = true;
        loading.progressBarValue = 0.25;
        verify(!loading.progressBar.indeterminate);
        compare(loading.progressBar.position, 0.25);
        loading.progressBarValue = 1;
        compare(loading.progressBar.position, 1);
    }

    // --- Hero

    function test_hero() {
        const scene = createTemporaryObject(heroScene, testCase);
        let pixels = grabImage(testCase);
        requirePixels(pixels);
        verify(sameColor(pixels.pixel(40, 40), "#ff0000"));
        const finished = createTemporaryObject(spyComponent, testCase, { target: scene.hero, signalName: "finished" });

        scene.hero.open();
        verify(scene.hero.running);
        // Half way, the picture is between the two places, at neither.
        wait(200);
        pixels = grabImage(testCase);
        verify(!sameColor(pixels.pixel(40, 40), "#ff0000", 40), "the source left its place");
        finished.wait(2000);
        verify(scene.hero.opened);
        pixels = grabImage(testCase);
        verify(!sameColor(pixels.pixel(40, 40), "#ff0000", 40), "the source stays hidden while opened");
        verify(sameColor(pixels.pixel(480, 360), "#0000ff"), "the destination shows");

        scene.hero.close();
        finished.wait(2000);
        verify(!scene.hero.opened);
        pixels = grabImage(testCase);
        verify(sameColor(pixels.pixel(40, 40), "#ff0000"), "back where it started");
        verify(sameColor(pixels.pixel(480, 360), "#0000ff"), "the destination is back too");
        // Nothing moved for good.
        compare(scene.source.x, 20);
        compare(scene.source.width, 40);
        compare(scene.destination.x, 400);
        compare(scene.source.opacity, 1);
        verify(scene.source.visible);
    }

    function test_heroDestinationDestroyed() {
        const scene = createTemporaryObject(heroScene, testCase);
        scene.hero.open();
        wait(100);
        scene.destination.destroy();
        tryCompare(scene.hero, "running", false);
        verify(!scene.hero.opened);
        compare(scene.hero.destination, null);
        const pixels = grabImage(testCase);
        requirePixels(pixels);
        verify(sameColor(pixels.pixel(40, 40), "#ff0000"), "the source is shown again");
        // Without a destination nothing flies.
        scene.hero.open();
        verify(!scene.hero.running);
    }

    // --- Links

    function test_linkButton() {
        const link = createTemporaryObject(linkComponent, testCase);
        const spy = createTemporaryObject(spyComponent, testCase, { target: link, signalName: "clicked" });
        compare(link.Accessible.role, Accessible.Link);
        compare(link.color, link.Q.Theme.linkColor);
        mouseClick(link);
        compare(spy.count, 1);
        testCase.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(link.activeFocus);
        keyClick(Qt.Key_Return);
        keyClick(Qt.Key_Enter);
        compare(spy.count, 3);
        mouseClick(link, link.width / 2, link.height / 2, Qt.RightButton);
        compare(spy.count, 3, "other buttons do not click it");
    }

    // Opening the URL is checked by tst_urlbutton, which can catch it; here its copying.
    function test_urlButtonCopy() {
        requireClipboard();
        const button = createTemporaryObject(urlComponent, testCase, { x: 50, y: 50 });
        compare(button.text, "https://example.org/help");
        mouseClick(button, button.width / 2, button.height / 2, Qt.RightButton);
        let items = [];
        tryVerify(() => (items = menuItems()).length === 1);
        compare(items[0].text, "Copy Link");
        mouseClick(items[0]);
        compare(pasted(), "https://example.org/help");
        // The menu key opens the same menu.
        button.forceActiveFocus();
        keyClick(Qt.Key_Menu);
        tryVerify(() => menuItems().length === 1);
        // A press outside closes it (Escape is a shortcut, which needs the window active).
        mouseClick(testCase, testCase.width - 5, testCase.height - 5);
        tryVerify(() => menuItems().length === 0);
    }

    // --- SelectableLabel

    Component {
        id: linkedLabel
        Column {
            property alias label: label
            property alias after: after
            property var activated: []
            QQC2.Button { id: before; text: "Before" }
            Q.SelectableLabel {
                id: label
                width: 300
                textFormat: TextEdit.RichText
                // Addresses that are no valid URLs: the label opens what it follows, and these
                // it cannot open.
                text: "See <a href=\"http://[one\">the first</a> or <a href=\"http://[two\">the second</a> page."
                onLinkActivated: parent.activated.push(link)
            }
            QQC2.Button { id: after; text: "After" }
            function start() { before.forceActiveFocus(Qt.TabFocusReason); }
        }
    }

    function test_selectableLabelLinks_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
        ];
    }

    // Tab walks the links of the text, then leaves; Shift+Tab walks them back; Enter or
    // Return follows the selected one.
    function test_selectableLabelLinks(data) {
        const fixture = createTemporaryObject(linkedLabel, testCase);
        waitForRendering(fixture);
        const label = fixture.label;
        fixture.start();
        keyClick(Qt.Key_Tab);
        verify(label.activeFocus);
        compare(label.selectedText, "");
        keyClick(data.key);
        compare(fixture.activated.length, 0, "no link selected, nothing to follow");
        keyClick(Qt.Key_Tab);
        compare(label.selectedText, "the first");
        keyClick(Qt.Key_Tab);
        compare(label.selectedText, "the second");
        keyClick(data.key);
        compare(fixture.activated, ["http://[two"]);
        keyClick(Qt.Key_Backtab);
        compare(label.selectedText, "the first");
        keyClick(data.key);
        compare(fixture.activated, ["http://[two", "http://[one"]);
        keyClick(Qt.Key_Tab);
        keyClick(Qt.Key_Tab);
        verify(fixture.after.activeFocus, "Tab leaves after the last link");
        compare(label.selectedText, "");
        // Back in from the end, Shift+Tab starts at the last link.
        keyClick(Qt.Key_Backtab);
        verify(label.activeFocus);
        keyClick(Qt.Key_Backtab);
        compare(label.selectedText, "the second");
    }

    function test_selectableLabel() {
        requireClipboard();
        const label = createTemporaryObject(selectableComponent, testCase);
        verify(label.readOnly);
        testCase.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(label.activeFocus);
        keyClick(Qt.Key_Home);
        keyClick(Qt.Key_Right, Qt.ShiftModifier);
        keyClick(Qt.Key_Right, Qt.ShiftModifier);
        keyClick(Qt.Key_Right, Qt.ShiftModifier);
        keyClick(Qt.Key_Right, Qt.ShiftModifier);
        keyClick(Qt.Key_Right, Qt.ShiftModifier);
        compare(label.selectedText, "Order");
        keyClick(Qt.Key_C, Qt.ControlModifier);
        compare(pasted(), "Order");
        keyClick(Qt.Key_End);
        keyClick(Qt.Key_Left, Qt.ShiftModifier);
        keyClick(Qt.Key_Left, Qt.ShiftModifier);
        compare(label.selectedText, "27");
        // Typing changes nothing.
        keyClick(Qt.Key_X);
        compare(label.text, "Order number 2027");
        // The context menu copies too.
        label.select(6, 12);
        mouseClick(label, 10, label.height / 2, Qt.RightButton);
        let items = [];
        tryVerify(() => (items = menuItems()).length === 2);
        compare(items.map(i => i.text), ["Copy", "Select All"]);
        mouseClick(items[0]);
        compare(pasted(), "number");
    }

    // --- FlexColumn

    function test_flexColumn_data() {
        return [
            { tag: "wide", width: 1000, x: 300, columnWidth: 400 },
            { tag: "narrow", width: 300, x: 10, columnWidth: 280 },
        ];
    }

    function test_flexColumn(data) {
        const holder = createTemporaryObject(flexComponent, testCase, { width: data.width, height: 200 });
        compare(holder.column.width, data.columnWidth);
        compare(holder.column.x, data.x);
        compare(holder.column.y, 10);
        compare(holder.column.children[0].width, data.columnWidth);
    }
}
