#include "benchutil.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

// The content components against what an application would build from Qt Quick Controls 2.
//
// List rows: a ListView of 10,000 BasicListItem rows (icon, label, subtitle, trailing tool
// button) against the same rows made of a QQC2.ItemDelegate with an Image, two Labels and a
// ToolButton in a RowLayout. Creation per row is the time to fill a tall view (its delegates
// made and laid out), divided by the rows it made; the scrolling frame time is the median time
// between frames while the view moves 20 pixels a frame. The items per row count every
// QQuickItem under one row, the row included.
namespace
{
const char listRowsDocument[] = R"QML(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.20 as Q

ListView {
    // What a view of list rows is given; the plain delegates ignore it.
    Q.Theme.colorSet: Q.Theme.View
    Q.Theme.inherit: false
    width: 400
    height: %1
    model: 0
    delegate: %2
}
)QML";

const char listRowsOurs[] = R"QML(Q.BasicListItem {
        width: ListView.view.width
        label: "Row " + index
        subtitle: "Subtitle of row " + index
        icon.name: "document-open"
        trailing: QQC2.ToolButton {
            icon.name: "configure"
            display: QQC2.AbstractButton.IconOnly
        }
    })QML";

const char listRowsPeer[] = R"QML(QQC2.ItemDelegate {
        width: ListView.view.width
        contentItem: RowLayout {
            spacing: 8
            Image {
                source: "file://%1/document-open.svg"
                sourceSize.width: 22
                sourceSize.height: 22
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                QQC2.Label {
                    Layout.fillWidth: true
                    text: "Row " + index
                    elide: Text.ElideRight
                }
                QQC2.Label {
                    Layout.fillWidth: true
                    text: "Subtitle of row " + index
                    elide: Text.ElideRight
                    font.pointSize: 8
                    opacity: 0.7
                }
            }
            QQC2.ToolButton {
                icon.name: "configure"
                display: QQC2.AbstractButton.IconOnly
            }
        }
    })QML";

struct ListRowsWindow {
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *view = nullptr;
};

ListRowsWindow makeListRowsWindow(QQmlEngine *engine, const QByteArray &delegate, int height)
{
    QQmlComponent component(engine);
    component.setData(QByteArray(listRowsDocument).replace("%1", QByteArray::number(height)).replace("%2", delegate),
                      QUrl(QStringLiteral("bench_content_lists.qml")));
    ListRowsWindow made;
    made.view = qobject_cast<QQuickItem *>(component.create());
    if (!made.view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return made;
    }
    made.window = std::make_unique<QQuickWindow>();
    made.view->setParent(made.window->contentItem());
    made.view->setParentItem(made.window->contentItem());
    made.window->resize(400, qMin(height, 800));
    made.window->show();
    if (!QTest::qWaitForWindowExposed(made.window.get())) {
        std::fprintf(stderr, "the window was not exposed\n");
        made.view = nullptr;
    }
    return made;
}

int listRowsItemCount(QQuickItem *item)
{
    int count = 1;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        count += listRowsItemCount(child);
    }
    return count;
}

struct ListRowsFigures {
    double creationPerRow = 0; // ms
    int rowsMade = 0;
    int itemsPerRow = 0;
    double scrollFrame = 0; // ms
};

// Fills a view tall enough for about 150 rows with the 10,000 rows, lays it out, and empties it
// again (untimed); then scrolls a window-sized view of the same rows frame by frame.
ListRowsFigures measureListRows(QQmlEngine *engine, const QByteArray &delegate)
{
    ListRowsFigures figures;
    {
        ListRowsWindow tall = makeListRowsWindow(engine, delegate, 6000);
        if (!tall.view) {
            return figures;
        }
        QQuickItem *view = tall.view;
        QQuickItem *content = view->property("contentItem").value<QQuickItem *>();
        const QuilloraBench::Timing timing = QuilloraBench::measure([] {},
                                                                    [view] {
                                                                        view->setProperty("model", 10000);
                                                                        QMetaObject::invokeMethod(view, "forceLayout");
                                                                    },
                                                                    [view] {
                                                                        view->setProperty("model", 0);
                                                                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                                                    });
        view->setProperty("model", 10000);
        QMetaObject::invokeMethod(view, "forceLayout");
        figures.rowsMade = content->childItems().size();
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0));
        figures.itemsPerRow = row ? listRowsItemCount(row) : 0;
        figures.creationPerRow = figures.rowsMade > 0 ? timing.median / figures.rowsMade : 0;
    }

    ListRowsWindow shown = makeListRowsWindow(engine, delegate, 600);
    if (!shown.view) {
        return figures;
    }
    shown.view->setProperty("model", 10000);
    QQuickItem *view = shown.view;
    const std::vector<double> times = QuilloraBench::frameTimes(
        shown.window.get(), 300,
        [view](int frame) {
            view->setProperty("contentY", 20.0 * frame);
        },
        20);
    figures.scrollFrame = QuilloraBench::median(times);
    return figures;
}

void benchListRows(QQmlEngine *engine)
{
    const QByteArray peer = QByteArray(listRowsPeer).replace("%1", QByteArray(QUILLORA_ICON_DIR));
    const ListRowsFigures ours = measureListRows(engine, QByteArray(listRowsOurs));
    const ListRowsFigures theirs = measureListRows(engine, peer);
    std::printf(
        "list rows: BasicListItem %d items per row, %d rows made for the tall view; ItemDelegate %d items per row, "
        "%d rows made\n",
        ours.itemsPerRow, ours.rowsMade, theirs.itemsPerRow, theirs.rowsMade);
    QuilloraBench::result(QStringLiteral("list row creation"), ours.creationPerRow, QStringLiteral("ItemDelegate"), theirs.creationPerRow,
                          QStringLiteral("ms/row"), 1.3);
    QuilloraBench::result(QStringLiteral("list scrolling frame"), ours.scrollFrame, QStringLiteral("ItemDelegate"), theirs.scrollFrame,
                          QStringLiteral("ms"), 1.2);
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
    benchListRows(&engine);
    QuilloraBench::printResults();
    return 0;
}
