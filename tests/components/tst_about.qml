import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.vesk.quillora 2.20 as Q

TestCase {
    id: testCase
    name: "About"
    width: 700
    height: 900
    visible: true
    when: windowShown

    readonly property var fullData: ({
        displayName: "Notes",
        version: "1.2.3",
        shortDescription: "Takes notes quickly",
        programLogo: "document-edit",
        homepage: "https://example.org/notes",
        bugAddress: "https://example.org/notes/bugs",
        copyrightStatement: "© 2026 The Notes authors",
        otherText: "Made with care",
        licenses: [{ name: "MIT", text: "Permission is hereby granted, free of charge" }],
        components: [{ name: "Sync engine", version: "0.9" }],
        authors: [{ name: "Ada Lovelace", task: "Maintainer", emailAddress: "ada@example.org", webAddress: "https://example.org/ada" }],
        credits: [{ name: "Charles Babbage", task: "Ideas" }],
        translators: [{ name: "Grace Hopper" }]
    })

    Component {
        id: aboutItem
        Q.AboutItem { width: 600 }
    }
    Component {
        id: aboutPage
        Q.AboutPage { width: 600; height: 500 }
    }
    Component {
        id: wideAboutPage
        Q.AboutPage {
            property bool rtl: false
            width: 1400
            height: 500
            LayoutMirroring.enabled: rtl
            LayoutMirroring.childrenInherit: true
        }
    }
    Component {
        id: pasteTarget
        TextEdit { }
    }

    function texts(item, found) {
        found = found || [];
        if (item.visible === false)
            return found;
        if (typeof item.text === "string" && item.text.length > 0)
            found.push(item.text);
        for (let i = 0; i < item.children.length; ++i)
            texts(item.children[i], found);
        return found;
    }

    function findText(item, text) {
        if (item.text === text && item.visible)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    QtObject { id: colorProbe; property color value }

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

    // Each person's initials read on the colour their name gives the round avatar, light or dark.
    function test_initialsContrast() {
        const names = ["Mira Vesk", "Tomasz Lind", "Ada Lovelace", "Grace Hopper", "Jana Krause", "Edsger Dijkstra",
                       "Mary Jackson", "Alan Turing", "Zeno Wolf", "Olga Rau"];
        const about = createTemporaryObject(aboutItem, testCase, {
            aboutData: { displayName: "Notes", version: "1", authors: names.map(name => ({ name: name })) }
        });
        waitForRendering(about);
        const colours = {};
        for (const name of names) {
            const label = findText(about, Q.NameUtils.initialsFromString(name));
            verify(label, "initials of " + name);
            const background = label.parent.color;
            colours[background.toString()] = true;
            const ratio = contrastRatio(label.color, background);
            verify(ratio >= 4.5, name + ": " + label.color + " on " + background + " is " + ratio.toFixed(2) + ":1");
        }
        verify(Object.keys(colours).length > 3, "the fixture's names give several colours");
    }

    function test_fullData() {
        const about = createTemporaryObject(aboutItem, testCase, { aboutData: testCase.fullData });
        waitForRendering(about);
        const shown = texts(about);
        for (const expected of ["Notes", "Version 1.2.3", "Takes notes quickly", "Homepage", "Report a Bug",
                                "© 2026 The Notes authors", "Made with care", "License", "MIT", "Components",
                                "Sync engine 0.9", "Authors", "Ada Lovelace", "Maintainer", "Credits",
                                "Charles Babbage", "Translators", "Grace Hopper", "Copy to Clipboard"])
            verify(shown.indexOf(expected) >= 0, expected + " in " + JSON.stringify(shown));
        // The framework and Qt versions.
        for (const line of Q.Settings.information)
            verify(shown.indexOf(line) >= 0, line);
        verify(Q.Settings.information.some(line => line.indexOf("Qt ") === 0));
        // Initials stand for people without pictures.
        verify(shown.indexOf("AL") >= 0);
        // Rows follow each other.
        verify(findText(about, "Authors").mapToItem(about, 0, 0).y > findText(about, "MIT").mapToItem(about, 0, 0).y);
        verify(about.implicitHeight > 0);
    }

    function test_minimalData_data() {
        return [
            { tag: "name only", data: { displayName: "Tiny" }, name: "Tiny" },
            { tag: "empty object", data: {}, name: "" },
            { tag: "null", data: null, name: "" },
            { tag: "a string", data: "not an object", name: "" },
            { tag: "wrong types", name: "7",
              data: { displayName: 7, version: { major: 1 }, authors: "Jane Doe", credits: 42, licenses: 5,
                      components: [null, 3, { name: { nested: true } }, "Plain component"], translators: [{ task: "no name" }],
                      homepage: ["not", "text"], programLogo: 12 } },
        ];
    }

    function test_minimalData(data) {
        const about = createTemporaryObject(aboutItem, testCase, { aboutData: data.data });
        waitForRendering(about);
        const shown = texts(about);
        for (const text of shown) {
            verify(text.indexOf("undefined") < 0, text);
            verify(text.indexOf("null") < 0, text);
            verify(text.indexOf("[object") < 0, text);
        }
        if (data.name.length > 0)
            verify(shown.indexOf(data.name) >= 0);
        for (const absent of ["Homepage", "Report a Bug", "License", "Licenses", "Credits", "Translators"])
            verify(shown.indexOf(absent) < 0, absent);
        verify(!shown.some(text => text.indexOf("Version") === 0));
        // Still the versions of what it runs on, and the copy button.
        verify(shown.indexOf(Q.Settings.information[0]) >= 0);
        verify(shown.indexOf("Copy to Clipboard") >= 0);
        if (data.tag === "wrong types") {
            // A string in place of a list stands for one entry.
            verify(shown.indexOf("Jane Doe") >= 0);
            verify(shown.indexOf("Plain component") >= 0);
            verify(shown.indexOf("Authors") >= 0);
        } else {
            verify(shown.indexOf("Authors") < 0);
        }
    }

    function test_licenseDialog() {
        const about = createTemporaryObject(aboutItem, testCase, { aboutData: testCase.fullData });
        waitForRendering(about);
        const button = findText(about, "MIT");
        compare(button.Accessible.name, "Read the license MIT");
        mouseClick(button);
        // The dialog opens in the window's overlay with the licence's text.
        const overlay = QQC2.Overlay.overlay;
        tryVerify(() => findText(overlay, "Permission is hereby granted, free of charge") !== null);
        verify(findText(overlay, "MIT"));
        const close = findText(overlay, "Close");
        mouseClick(close);
        tryVerify(() => findText(overlay, "Permission is hereby granted, free of charge") === null);
    }

    function test_copyToClipboard() {
        const about = createTemporaryObject(aboutItem, testCase, { aboutData: testCase.fullData });
        waitForRendering(about);
        mouseClick(findText(about, "Copy to Clipboard"));
        const edit = createTemporaryObject(pasteTarget, testCase);
        edit.paste();
        const lines = edit.text.split("\n");
        compare(lines[0], "Notes 1.2.3");
        compare(lines[1], "Sync engine 0.9");
        compare(lines.slice(2), Q.Settings.information);
    }

    function test_page() {
        const page = createTemporaryObject(aboutPage, testCase, { aboutData: testCase.fullData });
        waitForRendering(page);
        compare(page.title, "About Notes");
        // Taller than the page: it scrolls.
        const flickable = page.flickable;
        verify(flickable);
        verify(flickable.contentHeight > page.height);
        mouseWheel(page, page.width / 2, page.height / 2, 0, -240);
        tryVerify(() => flickable.contentY > 0);
        page.aboutData = { version: "2" };
        compare(page.title, "About");
    }

    // While the window resizes, the page's width sets where the information wraps and so how
    // tall it is, and that decides whether the page scrolls: showing the scroll bar must not
    // narrow the content again (which looped), and the height that scrolls follows at once.
    function test_resizing_data() {
        return [
            { tag: "narrowing", from: 900, to: 250, step: -13 },
            { tag: "widening", from: 250, to: 900, step: 17 },
        ];
    }

    function test_resizing(data) {
        // A long text, which wraps to more lines the narrower the page is.
        const aboutData = Object.assign({}, testCase.fullData, {
            otherText: "Notes keeps what you write on this device and on the devices you sync it with. ".repeat(8)
        });
        const page = createTemporaryObject(aboutPage, testCase, { aboutData: aboutData, width: data.from });
        waitForRendering(page);
        const about = findAboutItem(page, page);
        const flickable = page.flickable;
        // A height at which the bar comes and goes while the width changes: the page's height
        // at a width halfway.
        page.width = (data.from + data.to) / 2;
        wait(50);
        page.height = flickable.contentHeight + (page.height - flickable.height);
        page.width = data.from;
        wait(50);
        let scrolled = 0;
        let unscrolled = 0;
        for (let width = data.from; data.step < 0 ? width >= data.to : width <= data.to; width += data.step) {
            page.width = width;
            // A frame, in which the layouts settle.
            wait(20);
            compare(flickable.contentHeight, about.height + 2 * page.padding, "height that scrolls at width " + width);
            verify(about.width <= flickable.width, "the information fits across at width " + width);
            if (flickable.contentHeight > flickable.height)
                ++scrolled;
            else
                ++unscrolled;
        }
        // The widths passed on both sides of the one at which the page starts to scroll.
        verify(scrolled > 0 && unscrolled > 0, scrolled + " widths scrolled, " + unscrolled + " did not");
    }

    function findAboutItem(item, page) {
        if (item !== page && item.aboutData !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findAboutItem(item.children[i], page);
            if (found)
                return found;
        }
        return null;
    }

    // On a wide page the information keeps a readable width at the leading edge.
    function test_widePage_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ];
    }

    function test_widePage(data) {
        const page = createTemporaryObject(wideAboutPage, testCase, { aboutData: testCase.fullData, rtl: data.rtl });
        waitForRendering(page);
        const about = findAboutItem(page, page);
        verify(about);
        compare(about.width, Q.Units.gridUnit * 40);
        const x = about.mapToItem(page, 0, 0).x;
        if (data.rtl)
            compare(x + about.width, page.width - page.padding);
        else
            compare(x, page.padding);
    }
}
