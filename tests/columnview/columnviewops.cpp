/*
 * Turns a byte string into calls on a column view and reports the first step after which the view
 * contradicts itself. The run function installs a message handler, builds a harness around one
 * view and lets it take bytes until the data ends, 400 steps have run or a step returns a
 * description. Each step picks an operation, applies it and compares the view's answers with one
 * another, or makes a new view if the old one was deleted. Items are followed through guarded
 * pointers, because the view, the signal handlers and the operations can each delete them. The
 * message list and the previous handler sit in file-level pointers, so one run must end before the
 * next begins, and types must be registered before both.
 */
#include "columnviewops.h"

#include "columnview/columnview.h"
#include "columnview/columnviewattached.h"
#include "columnview/contentitem.h"

#include <Quillora/units.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <memory>
#include <vector>

namespace ColumnViewOps
{
namespace
{
// Reads the operations; past the end every byte reads 0.
class Reader
{
public:
    // The bytes are borrowed, not copied, so they must outlive the reader.
    Reader(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool atEnd() const
    {
        return m_position >= m_size;
    }
    // Past the end the position stays put, so a step begun on the last byte still completes, with
    // zeros for its remaining choices.
    int byte()
    {
        return m_position < m_size ? m_data[m_position++] : 0;
    }
    int below(int range)
    {
        // A range of zero or less gives 0 without using up a byte, which also keeps the modulo
        // from dividing by zero. Otherwise one byte is spent: with a range of 23, byte 30 gives 7.
        return range > 0 ? byte() % range : 0;
    }
    /// A position around 0 … count: a few out of range on both sides.
    int position(int count)
    {
        // With three columns the range is 8, so the result runs from -2 to 5: two negatives, the
        // indexes 0 to 2, the count itself and two values beyond it.
        return below(count + 5) - 2;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// The two warnings of replaceItem are expected; any other message is a finding.
QtMessageHandler previousHandler = nullptr;
// Points at a local list of the run in progress and is null outside it, hence the check before
// appending.
QStringList *unexpectedMessages = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The sign is optional because positions down to -2 are passed on purpose. Static, so the
    // pattern is built once and not for each message.
    static const QRegularExpression outOfRange(QStringLiteral("^Position -?\\d+ passed to ColumnView::replaceItem is out of range\\.$"));
    if (message == QLatin1String("Null item passed to ColumnView::replaceItem.") || outOfRange.match(message).hasMatch()) {
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        if (unexpectedMessages) {
            unexpectedMessages->append(message);
        }
        return;
    }
    // Only debug and info messages get this far; warnings and worse were collected above.
    previousHandler(type, context, message);
}

ColumnViewAttached *attachedOf(QObject *object)
{
    // The last argument creates the attached object when the item has none yet, so items that were
    // never columns can be asked too.
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(object, true));
}

// Holds one view, the item it sits in and guarded pointers to the items made for it. The view may
// be replaced during a run, while the items carry over to the next view.
class Harness
{
public:
    explicit Harness(QQmlEngine *engine)
        : m_engine(engine)
    {
        QQmlComponent component(engine);
        component.setData("import QtQuick 2.7\nItem { width: 900; height: 300 }", QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        // Needs the root item: without one no view is made, and ready() then returns false.
        makeView();
        m_outsider.reset(new QQuickItem);
    }

    ~Harness()
    {
        // Delivers pending deleteLater() calls while the view still exists, so it sees these
        // columns go as it would in a running application.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The view does not own its columns: they go after it.
        m_root.reset();
        // Entries of items that are already gone read null, and deleting null does nothing.
        for (const QPointer<QQuickItem> &item : m_items) {
            delete item.data();
        }
        // Goes after the items because it owns some of them; each has removed itself from its
        // parent by now.
        m_outsider.reset();
        // Catches deletions scheduled during the teardown itself, so that they do not run into a
        // later harness and their messages still count for this run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool ready() const
    {
        return m_view;
    }

    // Needs a living view on entry, as the column count is read at once. Returns an empty string
    // when the view is consistent or has just been replaced.
    QString step(Reader &reader)
    {
        // The range must match the switch: 0 to 21 are cases and 22 is the default. Changing it
        // gives the bytes of existing sequences, including those from fixed seeds, another
        // meaning.
        const int operation = reader.below(23);
        const int count = m_view->count();
        // Handlers that delete run only where a C++ owner could: inside the view's own
        // operations, not while Qt is in the middle of reparenting or destroying an item.
        m_handlersMayDelete = operation <= 11 || operation == 16 || operation >= 20;
        switch (operation) {
        case 0:
            m_view->addItem(newItem(reader));
            break;
        case 1:
            m_view->insertItem(reader.position(count), newItem(reader));
            break;
        case 2:
            // The item may already be a column, so this also covers inserting one twice; check()
            // then insists that it is listed once.
            m_view->insertItem(reader.position(count), anyItem(reader));
            break;
        case 3:
            m_view->replaceItem(reader.position(count), reader.below(4) == 0 ? nullptr : newItem(reader));
            break;
        case 4:
            m_view->replaceItem(reader.position(count), anyItem(reader));
            break;
        case 5:
            m_view->moveItem(reader.position(count), reader.position(count));
            break;
        case 6:
            m_view->removeItem(reader.position(count));
            break;
        case 7:
            m_view->removeItem(anyItem(reader));
            break;
        case 8:
            removeOddValue(reader);
            break;
        case 9:
            switch (reader.below(3)) {
            case 0:
                m_view->pop(nullptr);
                break;
            case 1:
                m_view->pop(anyItem(reader));
                break;
            default:
                // The outsider is never put into the view, so this pops down to an item that is no
                // column.
                m_view->pop(m_outsider.get());
                break;
            }
            break;
        case 10:
            // Clears for one choice in four only, which leaves the other operations columns to
            // work on.
            if (reader.below(4) == 0) {
                m_view->clear();
            }
            break;
        case 11:
            m_view->setCurrentIndex(reader.position(count));
            break;
        case 12:
            // Destroyed behind the view's back, at once or later.
            if (QQuickItem *item = anyItem(reader)) {
                // An immediate delete empties the guarded pointer at once. A deferred one leaves a
                // living item until the event is delivered, as operation 19 does.
                if (reader.below(2) == 0) {
                    delete item;
                } else {
                    item->deleteLater();
                }
            }
            break;
        case 13:
            reparent(reader);
            break;
        case 14:
            changeColumn(reader);
            break;
        case 15:
            changeView(reader);
            break;
        case 16:
            scroll(reader);
            break;
        case 17:
            if (reader.below(6) == 0) {
                // The list property's functions take the address of the property itself, hence the
                // local variable.
                QQmlListProperty<QQuickItem> children = m_view->contentChildren();
                children.clear(&children);
            } else {
                QQmlListProperty<QQuickItem> children = m_view->contentChildren();
                children.append(&children, reader.below(2) ? newItem(reader) : anyItem(reader));
            }
            break;
        case 18: {
            // What cannot be a column.
            QQuickItem *bad[] = {m_view, m_view->contentItem(), m_root.get(), nullptr};
            // None of the four is in m_items, so if the view took one as a column, check() would
            // report that column as no living item.
            QQuickItem *item = bad[reader.below(4)];
            m_view->insertItem(reader.position(count), item);
            m_view->replaceItem(0, item);
            QQmlListProperty<QQuickItem> children = m_view->contentChildren();
            children.append(&children, item);
            break;
        }
        case 19:
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        case 20:
            // Called by name, so the compiler does not notice a rename. Qt would then log a
            // warning, which ends the run as an unexpected message.
            QMetaObject::invokeMethod(m_view->contentItem(), "syncItemsOrder");
            break;
        case 21:
            compareWithFullLayout();
            break;
        default:
            armDeletion(reader);
            break;
        }
        // Withdrawn before a new view is made or the checks run, so an armed handler cannot delete
        // in the middle of them.
        m_handlersMayDelete = false;
        if (!m_view) {
            // A handler deleted it; the columns it had live on.
            makeView();
            if (!m_view) {
                return QStringLiteral("after operation %1: no new view").arg(operation);
            }
            // The new view starts without columns and has been through no operation, so there is
            // nothing to compare yet.
            return QString();
        }
        return check(operation);
    }

private:
    void makeView()
    {
        if (!m_root) {
            return;
        }
        QQmlComponent component(m_engine);
        component.setData(
            "import QtQuick 2.7\nimport org.vesk.quillora 2.7\n"
            "ColumnView { width: 800; height: 300; columnWidth: 300; scrollDuration: 0 }",
            QUrl());
        m_view = qobject_cast<ColumnView *>(component.create());
        if (m_view) {
            // The object parent makes the root own the view, and the visual parent places it in
            // the item tree. Both are needed: the first destroys the view with the root, the
            // second shows it.
            m_view->setParent(m_root.get());
            m_view->setParentItem(m_root.get());
        }
    }

    // Where the columns are and how large, and the size and implicit size of the content.
    QVector<QRectF> geometries() const
    {
        QVector<QRectF> geometries;
        QQmlListProperty<QQuickItem> children = m_view->contentChildren();
        for (int i = 0, n = children.count(&children); i < n; ++i) {
            QQuickItem *column = children.at(&children, i);
            // A hidden column adds an empty rectangle, which keeps the entries aligned but ignores
            // where the column lies. Two columns give four entries: one each, then the content's
            // size and implicit size.
            geometries.append(column->isVisible() ? QRectF(column->position(), column->size()) : QRectF());
        }
        QQuickItem *content = m_view->contentItem();
        geometries.append(QRectF(0, 0, content->width(), content->height()));
        geometries.append(QRectF(0, 0, content->implicitWidth(), content->implicitHeight()));
        return geometries;
    }

    /// The pending layout pass, which places only what changed since the last one, must leave
    /// what a full pass makes.
    void compareWithFullLayout()
    {
        auto content = static_cast<ContentItem *>(m_view->contentItem());
        content->layOut();
        // An armed handler may delete the view during the pass, and the content pointer must not
        // be used after that.
        if (!m_view) {
            return;
        }
        const QVector<QRectF> before = geometries();
        content->arrangeColumns();
        // The view is tested first because the full pass can lose it too, and geometries() reads
        // from it. The finding is stored and returned by check() at the end of the same step.
        if (m_view && geometries() != before) {
            m_finding = QStringLiteral("a full layout pass moved columns that the pass before it had placed");
        }
    }

    /// Deletes what a handler of one of the view's signals picks, once, the next time it runs.
    /// One such handler at a time: receivers after it would get the item it deleted.
    void armDeletion(Reader &reader)
    {
        QObject::disconnect(m_armed);
        const int signal = reader.below(5);
        const int victim = reader.below(4);
        // All choices are drawn now and captured by value, because the handler runs in a later
        // step and has no reader.
        const int pick = reader.byte();
        // A plain pointer is enough for the handler: the connection ends with the view, so the
        // handler never starts without it.
        ColumnView *view = m_view;
        const auto run = [this, view, victim, pick](QQuickItem *subject) {
            // Returns without disconnecting, so the deletion stays armed until a step that permits
            // it. Operations 12 to 15 and 17 to 19 do not.
            if (!m_handlersMayDelete) {
                return;
            }
            // Disconnected before the deletion, so signals the deletion causes cannot start the
            // handler again.
            QObject::disconnect(m_armed);
            // What the deletion sets off runs inside Qt's removal of the item.
            m_handlersMayDelete = false;
            switch (victim) {
            case 0:
                // What the signal is about: the removed or inserted item, the current column.
                delete (subject ? subject : view->currentItem());
                break;
            case 1:
                if (view->count() > 0) {
                    QQmlListProperty<QQuickItem> children = view->contentChildren();
                    // The count is checked first, since a modulo by zero is undefined. With three
                    // columns a pick of 200 takes index 2.
                    delete children.at(&children, pick % view->count());
                }
                break;
            case 2:
                if (!m_items.empty()) {
                    // Picks among all items made so far, columns or not; an entry that is already
                    // gone is null and nothing happens.
                    delete m_items[size_t(pick) % m_items.size()].data();
                }
                break;
            default:
                // The harness survives this, so the flag below can still be written; step()
                // notices the empty m_view and makes another.
                delete view;
                break;
            }
            m_handlersMayDelete = true;
        };
        switch (signal) {
        case 0:
            // This signal carries no item, so the first kind of victim falls back to the current
            // column.
            m_armed = QObject::connect(view, &ColumnView::currentIndexChanged, [run] {
                run(nullptr);
            });
            break;
        case 1:
            m_armed = QObject::connect(view, &ColumnView::currentItemChanged, [run] {
                run(nullptr);
            });
            break;
        case 2:
            m_armed = QObject::connect(view, &ColumnView::itemRemoved, run);
            break;
        case 3:
            m_armed = QObject::connect(view, &ColumnView::itemInserted, [run](int, QQuickItem *item) {
                run(item);
            });
            break;
        default:
            m_armed = QObject::connect(view, &ColumnView::contentChildrenChanged, [run] {
                run(nullptr);
            });
            break;
        }
    }

    QQuickItem *newItem(Reader &reader)
    {
        // A parent given to the constructor becomes both owner and visual parent, so one item in
        // four has to be taken over from elsewhere when it is added.
        auto item = new QQuickItem(reader.below(4) == 0 ? m_outsider.get() : nullptr);
        // Gives 0, 150, 300 or 450, so columns without an implicit width occur too.
        item->setImplicitWidth(reader.below(4) * 150);
        if (reader.below(2) == 0) {
            // As if made by a script: the view deletes it on removal.
            QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
        }
        // Entries are never removed, only emptied when their item dies, which is why anyItem() can
        // return null even from a filled list.
        m_items.push_back(item);
        return item;
    }

    // An item made earlier, a column or not; null when it is gone.
    QQuickItem *anyItem(Reader &reader)
    {
        // With no items below() would return 0, and reading entry 0 of an empty vector is
        // undefined.
        if (m_items.empty()) {
            return nullptr;
        }
        return m_items[reader.below(int(m_items.size()))];
    }

    // Passes text, digits in a string, a fraction such as 1.5, an object that is no item and an
    // invalid variant. What the view does with each is not asserted here; check() only requires
    // that it agrees with itself afterwards.
    void removeOddValue(Reader &reader)
    {
        switch (reader.below(5)) {
        case 0:
            m_view->removeItem(QVariant(QStringLiteral("x")));
            break;
        case 1:
            m_view->removeItem(QVariant(QString::number(reader.position(m_view->count()))));
            break;
        case 2:
            m_view->removeItem(QVariant(reader.position(m_view->count()) + 0.5));
            break;
        case 3:
            m_view->removeItem(QVariant::fromValue<QObject *>(&m_plainObject));
            break;
        default:
            m_view->removeItem(QVariant());
            break;
        }
    }

    void reparent(Reader &reader)
    {
        QQuickItem *item = anyItem(reader);
        if (!item) {
            return;
        }
        switch (reader.below(4)) {
        case 0:
            // The view is not told by a call. If it went on listing the column, check() would find
            // that its parent is not the content item.
            item->setParentItem(m_outsider.get());
            break;
        case 1:
            item->setParentItem(nullptr);
            break;
        case 2:
            // Arrives in the content item without the view: becomes a column.
            item->setParentItem(m_view->contentItem());
            break;
        default:
            // A direct child of the view: becomes a column too.
            item->setParentItem(m_view);
            break;
        }
    }

    void changeColumn(Reader &reader)
    {
        // The item need not be a column: the same properties are also changed on items outside the
        // view, which may be added later.
        QQuickItem *item = anyItem(reader);
        if (!item) {
            return;
        }
        ColumnViewAttached *attached = attachedOf(item);
        switch (reader.below(8)) {
        case 0:
            item->setVisible(!item->isVisible());
            break;
        case 1:
            attached->setPinned(!attached->isPinned());
            break;
        case 2:
            attached->setFillWidth(!attached->fillWidth());
            break;
        case 3:
            // Gives -100, 100 or 300, so a negative value is among them.
            attached->setReservedSpace(reader.below(3) * 200 - 100);
            break;
        case 4:
            // Runs from 0 to 1200 in steps of 300, so the largest exceed the 800 the view is
            // created with.
            item->setImplicitWidth(reader.below(5) * 300);
            break;
        case 5:
            // What an application writes on a column, which the view lays out again.
            item->setWidth(reader.below(4) * 150);
            break;
        case 6:
            item->setPosition(QPointF(reader.below(4) * 250, reader.below(2) * 20));
            break;
        default:
            item->setImplicitHeight(reader.below(4) * 100);
            break;
        }
    }

    void changeView(Reader &reader)
    {
        switch (reader.below(7)) {
        case 6:
            // Hidden columns become visible when a hidden view lets them go at its end.
            m_view->setVisible(!m_view->isVisible());
            break;
        case 0:
            m_view->setColumnResizeMode(ColumnView::ColumnResizeMode(reader.below(3)));
            break;
        case 1:
            // Gives -50, 200, 450 or 700, again with one negative value.
            m_view->setColumnWidth(reader.below(4) * 250 - 50);
            break;
        case 2:
            // Gives 0, 400, 800 or 1200: a view without width, and widths on both sides of the
            // initial one.
            m_view->setWidth(reader.below(4) * 400);
            break;
        case 3:
            m_view->setSeparatorVisible(!m_view->separatorVisible());
            break;
        case 4:
            m_view->setTopPadding(reader.below(3) * 10);
            break;
        default:
            m_view->setInteractive(!m_view->interactive());
            break;
        }
    }

    void scroll(Reader &reader)
    {
        auto content = static_cast<ContentItem *>(m_view->contentItem());
        switch (reader.below(4)) {
        case 0:
            // Ranges from -300 to 1100, so it starts before the beginning and may lie beyond the
            // last column.
            m_view->setContentX(reader.below(8) * 200 - 300);
            break;
        case 1:
            content->snapToNearestColumn();
            break;
        case 2:
            // Targets run from 0 down to -1400: they are positions of the content item, which
            // moves left as the view scrolls right.
            content->slideContentTo(-reader.below(8) * 200);
            break;
        default:
            content->moveContentTo(-reader.below(8) * 200);
            break;
        }
    }

    // The order matters: the counts are compared before entries are read by index, and each column
    // is proved alive before it is dereferenced.
    QString check(int operation) const
    {
        const auto failure = [operation](const QString &what) {
            return QStringLiteral("after operation %1: %2").arg(operation).arg(what);
        };
        if (!m_finding.isEmpty()) {
            return failure(m_finding);
        }
        // Built from the guarded pointers, which are the harness's own record of what still
        // exists, independent of the view.
        QSet<const QObject *> alive;
        for (const QPointer<QQuickItem> &item : m_items) {
            if (item) {
                alive.insert(item.data());
            }
        }
        QQmlListProperty<QQuickItem> children = m_view->contentChildren();
        const int count = m_view->count();
        if (children.count(&children) != count) {
            return failure(QStringLiteral("contentChildren has %1 entries, count is %2").arg(children.count(&children)).arg(count));
        }
        QSet<const QObject *> columns;
        for (int i = 0; i < count; ++i) {
            QQuickItem *column = children.at(&children, i);
            // Compares addresses only. A column that was destroyed would be a dangling pointer,
            // and asking it for its parent would be undefined.
            if (!alive.contains(column)) {
                return failure(QStringLiteral("column %1 is not a living item").arg(i));
            }
            if (columns.contains(column)) {
                return failure(QStringLiteral("column %1 is listed twice").arg(i));
            }
            columns.insert(column);
            if (column->parentItem() != m_view->contentItem()) {
                return failure(QStringLiteral("column %1 is not in the content item").arg(i));
            }
            ColumnViewAttached *attached = attachedOf(column);
            if (attached->index() != i) {
                return failure(QStringLiteral("column %1 has the index %2").arg(i).arg(attached->index()));
            }
            if (attached->view() != m_view) {
                return failure(QStringLiteral("column %1 does not know its view").arg(i));
            }
        }
        const int current = m_view->currentIndex();
        // -1 stands for no current column and is accepted even when there are columns. With three
        // columns, -1 to 2 pass.
        if (current < -1 || current >= count) {
            return failure(QStringLiteral("current index %1 of %2 columns").arg(current).arg(count));
        }
        if (m_view->currentItem() != (current >= 0 ? children.at(&children, current) : nullptr)) {
            return failure(QStringLiteral("the current item is not the column at the current index %1").arg(current));
        }
        const QList<QObject *> visible = m_view->visibleItems();
        for (QObject *column : visible) {
            // Again only addresses are compared, so a destroyed item left in the visible list is
            // reported rather than read.
            if (!columns.contains(column)) {
                return failure(QStringLiteral("a visible item is no column"));
            }
        }
        if (m_view->firstVisibleItem() != (visible.isEmpty() ? nullptr : visible.constFirst())
            || m_view->lastVisibleItem() != (visible.isEmpty() ? nullptr : visible.constLast())) {
            return failure(QStringLiteral("first or last visible item disagrees with the visible items"));
        }
        return QString();
    }

    // Borrowed from the caller and must outlive the harness, as later views are created with it
    // too.
    QQmlEngine *m_engine;
    std::unique_ptr<QQuickItem> m_root;
    // Becomes null by itself when a handler deletes the view; step() and compareWithFullLayout()
    // rely on that.
    QPointer<ColumnView> m_view;
    bool m_handlersMayDelete = false;
    // Set by compareWithFullLayout() and not cleared, since check() turns it into the result that
    // ends the run.
    QString m_finding;
    QMetaObject::Connection m_armed;
    std::unique_ptr<QQuickItem> m_outsider;
    // An object that is not an item, for removeOddValue(). Being a member, it is never on the heap
    // and must not be deleted.
    QObject m_plainObject;
    std::vector<QPointer<QQuickItem>> m_items;
};
} // namespace

void registerTypes()
{
    // The module name and version must match the import in makeView(), or the view cannot be
    // created.
    qmlRegisterType<ColumnView>("org.vesk.quillora", 2, 7, "ColumnView");
    // Version 2.0 is also visible to an import of 2.7. The engine becomes the parent of the
    // object.
    qmlRegisterSingletonType<Quillora::Units>("org.vesk.quillora", 2, 0, "Units", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        return new Quillora::Units(engine);
    });
}

QString run(QQmlEngine *engine, const std::uint8_t *data, std::size_t size)
{
    QStringList messages;
    // Set before the handler is installed, so a warning logged while the view is being created is
    // recorded.
    unexpectedMessages = &messages;
    previousHandler = qInstallMessageHandler(messageHandler);
    QString result;
    {
        // The inner scope makes the harness tear down while messages are still collected, so
        // trouble in destructors shows up in the check after it.
        Harness harness(engine);
        if (!harness.ready()) {
            result = QStringLiteral("no view");
        }
        Reader reader(data, size);
        int steps = 0;
        // A missing view has already filled the result, which skips the loop. The cap bounds the
        // run time for long input; empty input just creates and destroys a view.
        while (result.isEmpty() && !reader.atEnd() && steps++ < 400) {
            result = harness.step(reader);
            // A description from the step itself wins over a message logged during it.
            if (result.isEmpty() && !messages.isEmpty()) {
                result = QStringLiteral("unexpected message: ") + messages.constFirst();
            }
        }
    }
    if (result.isEmpty() && !messages.isEmpty()) {
        result = QStringLiteral("unexpected message at teardown: ") + messages.constFirst();
    }
    // The previous handler is restored before the pointer is cleared and the local list goes out
    // of scope.
    qInstallMessageHandler(previousHandler);
    unexpectedMessages = nullptr;
    return result;
}
} // namespace ColumnViewOps
