#include "benchutil.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

// The layouts against what an application would use otherwise:
//  - a ToolBarLayout of 50 actions whose width is swept over 1000 values, against a RowLayout
//    of 50 QQC2.ToolButtons swept the same way: time per width step, and heap allocations per
//    step once the row exists;
//  - a ListView of 10,000 rows (an ItemDelegate with text and icon each) scrolled end to end
//    with DelegateRecycler delegates, against the same view with reuseItems: true and with plain
//    delegates: content items created, time and heap allocations per scroll step.
// A width or scroll step is the property change plus the polish step that lays the items out,
// run through a render control so that no rendering is timed.

// Heap allocations, counted by replacing malloc and friends for the whole process while a
// measurement has counting switched on.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
}

namespace
{
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocationCount{0};

inline void countAllocation()
{
    if (countingAllocations.load(std::memory_order_relaxed)) {
        allocationCount.fetch_add(1, std::memory_order_relaxed);
    }
}
} // namespace

extern "C" {
void *malloc(size_t size)
{
    countAllocation();
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc(count, size);
}
void *realloc(void *pointer, size_t size)
{
    countAllocation();
    return __libc_realloc(pointer, size);
}
void *memalign(size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}
void *aligned_alloc(size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void **pointer, size_t alignment, size_t size)
{
    countAllocation();
    void *memory = __libc_memalign(alignment, size);
    if (!memory) {
        return 12; // ENOMEM
    }
    *pointer = memory;
    return 0;
}
void free(void *pointer)
{
    __libc_free(pointer);
}
}

namespace
{
constexpr int actionCount = 50;
constexpr int widthSteps = 1000;
constexpr int rowCount = 10000;
constexpr int rowHeight = 40;
constexpr int viewHeight = 600;
constexpr int scrollStep = 100;

// Counts the content items of the list benchmarks.
class CountedRow : public QQuickItem
{
    Q_OBJECT

public:
    explicit CountedRow(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
        ++created;
    }
    static int created;
};
int CountedRow::created = 0;

const char toolBarSource[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.14 as Q

Item {
    property Item row: layout
    Repeater {
        id: actions
        model: 50
        delegate: Item {
            property QtObject action: Q.Action { text: "Action " + index; iconName: "document-open" }
        }
    }
    Q.ToolBarLayout {
        id: layout
        height: 40
        actions: {
            let list = [];
            for (let i = 0; i < actions.count; ++i) {
                list.push(actions.itemAt(i).action);
            }
            return list;
        }
        fullDelegate: QQC2.ToolButton {
            action: Q.ToolBarLayout.action
            display: QQC2.AbstractButton.TextBesideIcon
        }
        iconDelegate: QQC2.ToolButton {
            action: Q.ToolBarLayout.action
            display: QQC2.AbstractButton.IconOnly
        }
        moreButton: QQC2.ToolButton {
            icon.name: "overflow-menu"
        }
    }
}
)";

const char rowLayoutSource[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.vesk.quillora 2.14 as Q

Item {
    property Item row: layout
    RowLayout {
        id: layout
        height: 40
        spacing: 0
        Repeater {
            model: 50
            delegate: QQC2.ToolButton {
                action: Q.Action { text: "Action " + index; iconName: "document-open" }
                display: QQC2.AbstractButton.TextBesideIcon
            }
        }
    }
}
)";

const char recyclerListSource[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.14 as Q
import Bench 1.0

ListView {
    width: 400
    height: 600
    cacheBuffer: 0
    model: 10000
    delegate: Q.DelegateRecycler {
        width: ListView.view.width
        sourceComponent: row
    }
    Component {
        id: row
        CountedRow {
            implicitHeight: 40
            QQC2.ItemDelegate {
                anchors.fill: parent
                text: "Row " + (index + 1)
                icon.name: index % 2 ? "document-open" : "edit-copy"
            }
        }
    }
}
)";

// The module is imported here too, unused: loading it sets up the icon theme paths for the whole
// process, which every row's icon lookup walks, so that all three lists look icons up alike
// whichever of them runs first.
const char plainListSource[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.14 as Q
import Bench 1.0

ListView {
    width: 400
    height: 600
    cacheBuffer: 0
    model: 10000
    reuseItems: %1
    delegate: CountedRow {
        width: ListView.view.width
        implicitHeight: 40
        QQC2.ItemDelegate {
            anchors.fill: parent
            text: "Row " + (index + 1)
            icon.name: index % 2 ? "document-open" : "edit-copy"
        }
    }
}
)";

// An offscreen window whose polish step runs on request, without rendering.
struct Stage {
    QQuickRenderControl control;
    QQuickWindow window{&control};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;

    explicit Stage(const QByteArray &source)
    {
        engine.addImportPath(QStringLiteral(QUILLORA_BUILD_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("bench.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qFatal("cannot create the scene: %s", qPrintable(component.errorString()));
        }
        window.resize(4000, viewHeight);
        root->setParentItem(window.contentItem());
        settle();
    }
    ~Stage()
    {
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            control.polishItems();
        }
    }
};

struct SweepFigures {
    double microsecondsPerStep = 0;
    double allocationsPerStep = 0;
};

// The width goes down from wide enough for every item to narrower than one, and back up,
// over widthSteps values.
double widthAt(int step, double fullWidth)
{
    const int half = widthSteps / 2;
    const int position = step % widthSteps;
    const double fraction = position < half ? 1.0 - double(position) / half : double(position - half) / half;
    return 40 + fraction * (fullWidth + 40);
}

SweepFigures sweepWidths(const QByteArray &source, const char *name)
{
    Stage stage(source);
    auto row = qvariant_cast<QQuickItem *>(stage.root->property("row"));
    row->setWidth(20000);
    stage.settle();
    const double fullWidth = row->implicitWidth();
    std::printf("%s: %d items, %.0f px wide in full\n", name, actionCount, fullWidth);

    int step = 0;
    const auto widthStep = [&] {
        row->setWidth(widthAt(step++, fullWidth));
        stage.control.polishItems();
    };
    // One sweep creates whatever is created lazily; the next one is counted.
    for (int i = 0; i < widthSteps; ++i) {
        widthStep();
    }
    allocationCount = 0;
    countingAllocations = true;
    for (int i = 0; i < widthSteps; ++i) {
        widthStep();
    }
    countingAllocations = false;

    SweepFigures figures;
    figures.allocationsPerStep = double(allocationCount) / widthSteps;
    // The passes did lay the row out: at a third of the full width, part of it is folded away.
    row->setWidth(fullWidth / 3);
    stage.control.polishItems();
    const QVariant hidden = row->property("hiddenActions");
    if (hidden.isValid()) {
        std::printf("%s: %d of %d actions in the overflow at %.0f px\n", name, int(hidden.value<QList<QObject *>>().size()), actionCount,
                    fullWidth / 3);
    }
    figures.microsecondsPerStep = QuilloraBench::measurePerCall(widthStep, widthSteps, {1, 7}).median * 1000;
    std::printf("%s: %.2f us and %.2f allocations per width step\n", name, figures.microsecondsPerStep, figures.allocationsPerStep);
    return figures;
}

struct ScrollFigures {
    int created = 0; // content items, from the first fill to the end of one sweep
    int rowsInView = 0;
    double microsecondsPerStep = 0;
    double allocationsPerStep = 0; // over a sweep once every step has been done once
};

ScrollFigures scrollList(const QByteArray &source, const char *name)
{
    CountedRow::created = 0;
    Stage stage(source);
    QQuickItem *view = stage.root.get();
    const int steps = (rowCount * rowHeight - viewHeight) / scrollStep;
    int step = 0;
    const auto scrollOne = [&] {
        view->setProperty("contentY", (step++ % (steps + 1)) * scrollStep);
        stage.control.polishItems();
        // One event-loop turn per step. Views delete dropped delegates later; a recycler parks
        // its item when that happens.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    ScrollFigures figures;
    figures.rowsInView = viewHeight / rowHeight + 1;
    for (int i = 0; i <= steps; ++i) {
        scrollOne();
    }
    figures.created = CountedRow::created;
    step = 0;
    allocationCount = 0;
    countingAllocations = true;
    for (int i = 0; i <= steps; ++i) {
        scrollOne();
    }
    countingAllocations = false;
    figures.allocationsPerStep = double(allocationCount) / (steps + 1);
    step = 0;
    figures.microsecondsPerStep = QuilloraBench::measurePerCall(scrollOne, steps + 1, {1, 5}).median * 1000;
    std::printf("%s: %d content items created over one sweep of %d steps, %.2f us and %.1f allocations per step\n", name, figures.created,
                steps + 1, figures.microsecondsPerStep, figures.allocationsPerStep);
    return figures;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    qmlRegisterType<CountedRow>("Bench", 1, 0, "CountedRow");

    // The counter must see what Qt allocates, or zero would mean nothing.
    allocationCount = 0;
    countingAllocations = true;
    const QString probe = QString::number(argc).repeated(100);
    countingAllocations = false;
    if (allocationCount == 0 || probe.isEmpty()) {
        qFatal("the allocation counter sees no allocations");
    }
    std::printf("allocation counter: %ld allocation(s) for one string\n", long(allocationCount));

    const SweepFigures toolBar = sweepWidths(toolBarSource, "ToolBarLayout");
    const SweepFigures rowLayout = sweepWidths(rowLayoutSource, "RowLayout");

    const ScrollFigures recycler = scrollList(recyclerListSource, "DelegateRecycler");
    const ScrollFigures reuse = scrollList(QByteArray(plainListSource).replace("%1", "true"), "reuseItems");
    const ScrollFigures plain = scrollList(QByteArray(plainListSource).replace("%1", "false"), "plain delegates");

    using QuilloraBench::Goal;
    QuilloraBench::result(QStringLiteral("toolbar width step"), toolBar.microsecondsPerStep, QStringLiteral("RowLayout"),
                          rowLayout.microsecondsPerStep, QStringLiteral("us"), Goal::AtMost, 1.0);
    QuilloraBench::result(QStringLiteral("toolbar allocations per pass"), toolBar.allocationsPerStep, QStringLiteral("RowLayout"),
                          rowLayout.allocationsPerStep, QStringLiteral("allocations"), Goal::AtMost, 0.0);
    const int budget = recycler.rowsInView + 40 + 4;
    QuilloraBench::result(QStringLiteral("recycler items created"), recycler.created, QStringLiteral("rows in view + 44"), budget,
                          QStringLiteral("items"), Goal::AtMost, 1.0);
    QuilloraBench::result(QStringLiteral("recycler scroll step"), recycler.microsecondsPerStep, QStringLiteral("reuseItems"),
                          reuse.microsecondsPerStep, QStringLiteral("us"), Goal::AtMost, 1.2);
    QuilloraBench::result(QStringLiteral("recycler scroll step vs plain delegates"), recycler.microsecondsPerStep,
                          QStringLiteral("plain delegates"), plain.microsecondsPerStep, QStringLiteral("us"), Goal::AtMost, 1.0);
    std::printf("content items created: DelegateRecycler %d, reuseItems %d, plain delegates %d; %d rows in view\n", recycler.created,
                reuse.created, plain.created, recycler.rowsInView);
    std::printf("heap allocations per scroll step: DelegateRecycler %.1f, reuseItems %.1f, plain delegates %.1f\n",
                recycler.allocationsPerStep, reuse.allocationsPerStep, plain.allocationsPerStep);
    return 0;
}

#include "bench_layouts.moc"
