import QtQuick 2.15
import QtTest 1.15
import org.vesk.quillora 2.7 as Q

// The view's defaults follow the units of its engine until they are written. (A file of its
// own: it changes the engine's Units.)
TestCase {
    id: testCase
    name: "ColumnViewUnits"
    width: 1000
    height: 400
    visible: true
    when: windowShown

    property var pages: []

    Component {
        id: defaultView
        Q.ColumnView {
            width: 1000
            height: 400
        }
    }
    Component {
        id: explicitView
        Q.ColumnView {
            width: 1000
            height: 400
            columnWidth: 300
            scrollDuration: 10
        }
    }
    Component {
        id: pageComponent
        Rectangle {}
    }
    Rectangle {
        id: ticker
        width: 1
        height: 1
    }

    // Two frames: one already under way when the change came might not have polished.
    function settle() {
        for (var i = 0; i < 2; ++i) {
            ticker.color = Qt.rgba(Math.random(), Math.random(), Math.random(), 1);
            waitForRendering(ticker);
        }
    }

    function test_defaultsFollowTheUnits() {
        var unit = Q.Units.gridUnit;
        verify(unit > 0);
        var view = createTemporaryObject(defaultView, testCase);
        var fixed = createTemporaryObject(explicitView, testCase);
        compare(view.columnWidth, 20 * unit);
        compare(view.scrollDuration, Q.Units.longDuration);

        Q.Units.gridUnit = unit + 2;
        compare(view.columnWidth, 20 * (unit + 2));
        compare(fixed.columnWidth, 300, "a declared column width is kept");
        Q.Units.longDuration = 321;
        compare(view.scrollDuration, 321);
        compare(fixed.scrollDuration, 10);

        view.columnWidth = 250;
        view.scrollDuration = 20;
        Q.Units.gridUnit = unit + 4;
        Q.Units.longDuration = 123;
        compare(view.columnWidth, 250, "a written column width no longer follows");
        compare(view.scrollDuration, 20);
    }

    // Columns whose reserved space is explicit do not ask for a layout pass themselves when
    // the column width follows the grid unit: the view must.
    function test_layoutFollowsTheGridUnit() {
        var view = createTemporaryObject(defaultView, testCase);
        for (var i = 0; i < 2; ++i) {
            var page = pageComponent.createObject(null);
            pages.push(page);
            view.addItem(page);
            page.Q.ColumnView.reservedSpace = 0;
            page.Q.ColumnView.fillWidth = false;
        }
        settle();
        compare(view.contentChildren[0].width, view.columnWidth);
        Q.Units.gridUnit = Q.Units.gridUnit + 1;
        settle();
        compare(view.contentChildren[0].width, view.columnWidth);
        compare(view.contentChildren[1].x, view.columnWidth);
    }
}
