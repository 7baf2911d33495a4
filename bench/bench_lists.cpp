#include "benchutil.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>

// List rows against what an application would build from Qt Quick Controls 2.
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

// A view tall enough for about 110 rows, filled with the 10,000 rows and laid out by each timed
// run, and emptied again (untimed) after it.
struct ListRowsFill {
    ListRowsWindow tall;

    double once()
    {
        QQuickItem *view = tall.view;
        const QuilloraBench::Timing timing = QuilloraBench::measure([] {},
                                                                    [view] {
                                                                        view->setProperty("model", 10000);
                                                                        QMetaObject::invokeMethod(view, "forceLayout");
                                                                    },
                                                                    [view] {
                                                                        view->setProperty("model", 0);
                                                                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                                                                    },
                                                                    QuilloraBench::Repeat{1, 3});
        return timing.median;
    }

    void describe(ListRowsFigures *figures)
    {
        QQuickItem *view = tall.view;
        view->setProperty("model", 10000);
        QMetaObject::invokeMethod(view, "forceLayout");
        figures->rowsMade = view->property("contentItem").value<QQuickItem *>()->childItems().size();
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0));
        figures->itemsPerRow = row ? listRowsItemCount(row) : 0;
        view->setProperty("model", 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The median frame time of a window-sized view of the 10,000 rows scrolled 20 pixels a frame.
double listRowsScrollFrame(QQmlEngine *engine, const QByteArray &delegate)
{
    ListRowsWindow shown = makeListRowsWindow(engine, delegate, 600);
    if (!shown.view) {
        return 0;
    }
    shown.view->setProperty("model", 10000);
    QQuickItem *view = shown.view;
    const std::vector<double> times = QuilloraBench::frameTimes(
        shown.window.get(), 300,
        [view](int frame) {
            view->setProperty("contentY", 20.0 * frame);
        },
        20);
    return QuilloraBench::median(times);
}

void benchListRows(QQmlEngine *engine)
{
    const QByteArray oursDelegate(listRowsOurs);
    const QByteArray peerDelegate = QByteArray(listRowsPeer).replace("%1", QByteArray(QUILLORA_ICON_DIR));
    ListRowsFigures ours;
    ListRowsFigures peer;
    {
        ListRowsFill oursFill{makeListRowsWindow(engine, oursDelegate, 6000)};
        ListRowsFill peerFill{makeListRowsWindow(engine, peerDelegate, 6000)};
        if (!oursFill.tall.view || !peerFill.tall.view) {
            return;
        }
        oursFill.describe(&ours);
        peerFill.describe(&peer);
        // The two sides take turns, so that the machine's load drifts over both alike.
        std::vector<double> oursRuns;
        std::vector<double> peerRuns;
        for (int round = 0; round < 7; ++round) {
            oursRuns.push_back(oursFill.once());
            peerRuns.push_back(peerFill.once());
        }
        ours.creationPerRow = ours.rowsMade > 0 ? QuilloraBench::median(oursRuns) / ours.rowsMade : 0;
        peer.creationPerRow = peer.rowsMade > 0 ? QuilloraBench::median(peerRuns) / peer.rowsMade : 0;
    }
    ours.scrollFrame = listRowsScrollFrame(engine, oursDelegate);
    peer.scrollFrame = listRowsScrollFrame(engine, peerDelegate);

    std::printf(
        "list rows: BasicListItem %d items per row, %d rows made for the tall view; ItemDelegate %d items per row, "
        "%d rows made\n",
        ours.itemsPerRow, ours.rowsMade, peer.itemsPerRow, peer.rowsMade);
    QuilloraBench::result(QStringLiteral("list row creation"), ours.creationPerRow, QStringLiteral("ItemDelegate"), peer.creationPerRow,
                          QStringLiteral("ms/row"), 1.3);
    QuilloraBench::result(QStringLiteral("list scrolling frame"), ours.scrollFrame, QStringLiteral("ItemDelegate"), peer.scrollFrame,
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
