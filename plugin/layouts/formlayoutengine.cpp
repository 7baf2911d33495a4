/*
 * Lays the child items of a form out as rows of a label and a field, making the labels itself as
 * its own child items. Item-change callbacks and signals mostly just set dirty flags and ask for a
 * polish; layout() then does the work in one pass: it matches rows to children, makes labels,
 * finds buddies and names, measures the columns, and places everything. In the middle of that pass
 * it publishes the natural column widths and reads back the column widths and mode that bindings
 * may set in reply. The polishing and writing flags keep such feedback from scheduling another
 * pass. A row may borrow its field's enabled state and accessible name, and dropRow() hands them
 * back.
 */
#include "layouts/formlayoutengine.h"

#include "layouts/formlayoutattached.h"

// The engine follows its rows through one item-change listener per form, where signals would take
// several connections per field and label; the listener and the accessible-name attached object
// are only reachable through Qt Quick's private API, which this file alone includes. So is the
// text item: the labels, one beside every field, are made here without a QML component each.
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuick/private/qquicktext_p.h>

#include <QAccessible>

#include <QHash>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <vector>

namespace
{
// Geometry reports the form's width, and Children reports fields that come and go.
constexpr QQuickItemPrivate::ChangeTypes formChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Children;
// The mask is also stored in watched and compared in itemGeometryChanged() to tell a field from a
// chain item, so these sets must stay different from one another.
constexpr QQuickItemPrivate::ChangeTypes fieldChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::ImplicitWidth
    | QQuickItemPrivate::ImplicitHeight | QQuickItemPrivate::Visibility | QQuickItemPrivate::Destroyed;
// Visibility is left out on purpose: layout() shows and hides labels itself, and
// itemVisibilityChanged() polishes without looking at the writing flag.
constexpr QQuickItemPrivate::ChangeTypes labelChanges
    = QQuickItemPrivate::Geometry | QQuickItemPrivate::ImplicitWidth | QQuickItemPrivate::ImplicitHeight | QQuickItemPrivate::Destroyed;
// Items between a buddy and its field, whose positions place the buddy's baseline.
constexpr QQuickItemPrivate::ChangeTypes chainChanges
    = QQuickItemPrivate::Geometry | QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed;

// None also stands for a label that could not be made. layout() compares it with the wanted kind,
// so such a row is tried again in the next pass.
enum class Kind { None, Text, Section, Check };

// Properties found by name once per type, not once per row.
struct InputProperties {
    // Set when the type has an echoMode property; the two properties below are looked up just for
    // such types.
    bool isInput = false;
    QMetaProperty cursorRectangle;
    QMetaProperty topPadding;
};
// A delegate may declare either property, both or neither: one it lacks is invalid here and is
// skipped when the label is made.
struct DelegateProperties {
    QMetaProperty field;
    QMetaProperty formData;
};

// The slot as a meta method, for signals that are known only through a meta-object and so cannot
// be connected by member pointer. It is found by its text signature: if the slot is renamed and
// this string is not, the result is invalid and those connections fail.
QMetaMethod relayoutSlot()
{
    static const QMetaMethod slot
        = FormLayoutEngine::staticMetaObject.method(FormLayoutEngine::staticMetaObject.indexOfMethod("relayoutLater()"));
    return slot;
}

// The state of one child of the form. Rows live on the heap because signal handlers capture their
// address, which has to survive the reordering of the vector in syncRows(). Both connection lists
// must be disconnected before a row is freed, as dropRow() does.
struct Row {
    // Not owned. Once fieldGone is set it may serve as a lookup key but must not be dereferenced.
    QQuickItem *field = nullptr;
    QPointer<FormLayoutAttached> data;
    // Deleted by destroyLabel(), not by the row's destructor.
    QQuickItem *label = nullptr;
    Kind kind = Kind::None;
    // The buddy and the items from it up to (not including) the field.
    QQuickItem *buddy = nullptr;
    // Runs from the buddy upwards, and is empty when the buddy is the field itself.
    std::vector<QQuickItem *> chain;
    bool chainDirty = true;
    bool nameDirty = true;
    // The buddy's baseline in the field and its top, kept until the buddy or its place changes.
    bool baselineDirty = true;
    // Measured from the top of the field, not of the form.
    qreal buddyTop = 0;
    // Negative means that the buddy has no baseline to align with.
    qreal fieldBaseline = -1;
    // The horizontal alignment last written to the text; -1 means none yet, so the next pass
    // writes it.
    int alignment = -1;
    InputProperties input;
    // Mirrors the wrap mode of the text label, so that the mode is written only when it changes.
    bool wrapping = false;
    // The Layout attached object of the field, for Layout.fillWidth.
    QPointer<QObject> layout;
    QMetaProperty fillWidth;
    // The item this row gave its label as accessible name, and the name.
    QPointer<QQuickItem> named;
    // Compared with the current name to see whether it is still the one given here; a name changed
    // by somebody else is left alone.
    QString givenName;
    // True while the row controls the field's enabled state; savedEnabled means something only
    // during that time.
    bool enabledTaken = false;
    bool savedEnabled = true;
    // Set when the field is being destroyed or its form is. The row then gives nothing back to it.
    bool fieldGone = false;
    // Handlers tied to the field and its attached objects, which last as long as the row. Those in
    // buddyConnections are replaced whenever the chain is rebuilt.
    std::vector<QMetaObject::Connection> connections;
    std::vector<QMetaObject::Connection> buddyConnections;
};
} // namespace

// Holds the rows and receives the item-change callbacks. Callbacks can arrive in the middle of a
// pass, caused by the pass's own writes, so they check writing or go through relayout() where that
// can happen.
class FormLayoutEngine::Private : public QQuickItemChangeListener, public QAccessible::ActivationObserver
{
public:
    explicit Private(FormLayoutEngine *engine)
        : q(engine)
    {
        // Tells the engine when assistive technology appears after the labels were made.
        QAccessible::installActivationObserver(this);
    }

    ~Private() override
    {
        QAccessible::removeActivationObserver(this);
    }

    // A screen reader came: the text labels read as static text named by their text. Until then
    // they go without the accessibility object, which is costly for one beside every field.
    // Controls name themselves anew as it comes (a button by its text, also an empty one): the
    // fields are named again in the next pass, after every control has.
    void accessibilityActiveChanged(bool active) override
    {
        if (!active) {
            return;
        }
        for (auto &row : rows) {
            if (row->label && row->kind == Kind::Text) {
                describeText(row.get());
            }
            // Marks the row for updateName() in the coming pass, whatever kind of label it has.
            row->nameDirty = true;
        }
        q->polish();
    }

    // Needs a row with a text label and its FormData. The name is set implicitly so that it does
    // not count as one chosen by the application.
    void describeText(Row *row)
    {
        auto *accessible
            = qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(row->label, true));
        if (accessible) {
            accessible->setRole(QAccessible::StaticText);
            accessible->setNameImplicitly(withoutMnemonic(row->data->label()));
        }
    }

    static QString withoutMnemonic(const QString &label)
    {
        return FormLayoutEngine::withoutMnemonic(label);
    }

    // Needs a text label, since the cast is unchecked. A new text changes the label's implicit
    // size, which comes back through the item listener and asks for a pass.
    void updateText(Row *row)
    {
        auto *text = static_cast<QQuickText *>(row->label);
        text->setText(row->data->label());
        if (QAccessible::isActive()) {
            describeText(row);
        }
    }

    // Colours do not affect sizes, so this repaints the text labels without asking for a layout.
    void recolor()
    {
        for (auto &row : rows) {
            if (row->label && row->kind == Kind::Text) {
                updateTextEnabled(row.get());
            }
        }
    }

    // Disables the item as well as greying it, which also stops mousePressEvent() from accepting
    // clicks on it.
    void updateTextEnabled(Row *row)
    {
        const bool enabled = textEnabled(row);
        row->label->setEnabled(enabled);
        static_cast<QQuickText *>(row->label)->setColor(enabled ? labelColor : disabledLabelColor);
    }

    FormLayoutEngine *const q;
    QFont labelFont;
    QColor labelColor;
    QColor disabledLabelColor;
    QPointer<QQmlComponent> sectionDelegate;
    QPointer<QQmlComponent> checkDelegate;
    // The parent item whose children are the fields; not owned, and null while the engine has no
    // parent.
    QQuickItem *form = nullptr;
    bool wideMode = true;
    bool mirrored = false;
    // The two column widths come from outside, normally in answer to the implicit widths below;
    // layout() does not compute them itself.
    qreal labelColumnWidth = 0;
    qreal fieldColumnWidth = 0;
    qreal rowSpacing = 0;
    qreal columnSpacing = 0;
    qreal sectionSpacing = 0;
    qreal implicitLabelWidth = 0;
    qreal implicitFieldWidth = 0;

    // After syncRows() these stand in the order of the form's child items, which is the order from
    // top to bottom.
    std::vector<std::unique_ptr<Row>> rows;
    // Leads from an item in a callback to its row. syncRows() fills it and dropRow() removes from
    // it, so it must change together with rows.
    QHash<QQuickItem *, Row *> rowOfField;
    // Each watched item with the mask it was registered with, because removing a listener takes
    // the same mask again.
    QHash<QQuickItem *, QQuickItemPrivate::ChangeTypes> watched;
    bool childrenDirty = true;
    // Set while the engine writes geometry itself: what that changes is read back in the same pass.
    bool writing = false;
    // Set for the whole pass. Property setters called by bindings during it go through relayout(),
    // which then does nothing because the pass reads their values afterwards.
    bool polishing = false;
    // Makes every labelled row of the wide layout measure its buddy again, where
    // Row::baselineDirty does so for one row.
    bool baselinesDirty = true;
    // The label under a press that has not been released yet; it turns null by itself if the label
    // is deleted.
    QPointer<QQuickItem> pressedLabel;
    QHash<const QMetaObject *, InputProperties> inputProperties;
    QHash<const QMetaObject *, DelegateProperties> delegateProperties;

    // Looks the properties up at the first item of a type and keeps them by meta-object. A
    // property the type lacks is stored as invalid, and reading that gives an empty value that
    // converts to 0. The reference points into the hash, so copy the result if it is to be kept,
    // as updateChain() does.
    const InputProperties &inputPropertiesOf(const QMetaObject *meta)
    {
        auto it = inputProperties.find(meta);
        if (it == inputProperties.end()) {
            InputProperties properties;
            properties.isInput = meta->indexOfProperty("echoMode") >= 0;
            if (properties.isInput) {
                properties.cursorRectangle = meta->property(meta->indexOfProperty("cursorRectangle"));
                properties.topPadding = meta->property(meta->indexOfProperty("topPadding"));
            }
            it = inputProperties.insert(meta, properties);
        }
        return it.value();
    }

    const DelegateProperties &delegatePropertiesOf(const QMetaObject *meta)
    {
        auto it = delegateProperties.find(meta);
        if (it == delegateProperties.end()) {
            DelegateProperties properties;
            properties.field = meta->property(meta->indexOfProperty("field"));
            properties.formData = meta->property(meta->indexOfProperty("formData"));
            it = delegateProperties.insert(meta, properties);
        }
        return it.value();
    }

    // Null is ignored, and an item already watched keeps its first mask: there is one registration
    // per item.
    void watch(QQuickItem *item, QQuickItemPrivate::ChangeTypes types)
    {
        if (!item || watched.contains(item)) {
            return;
        }
        watched.insert(item, types);
        QQuickItemPrivate::get(item)->addItemChangeListener(this, types);
    }

    // Does nothing for an item that is not registered, so it can be called for one whose listener
    // has already gone.
    void unwatch(QQuickItem *item)
    {
        const auto it = watched.find(item);
        if (it == watched.end()) {
            return;
        }
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, it.value());
        watched.erase(it);
    }

    void relayout()
    {
        if (!polishing) {
            q->polish();
        }
    }

    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &) override
    {
        if (item == form) {
            // Only the width of the form feeds the layout, so a change of its height asks for
            // nothing.
            if (change.widthChange() && !writing) {
                q->polish();
            }
            return;
        }
        // A move inside a field or a field's new size can move a buddy's baseline, also when the
        // engine's own write caused it: the rows after the written one read it in the same pass.
        const QQuickItemPrivate::ChangeTypes types = watched.value(item);
        // The stored mask tells the role of the item. For a field only its size matters, since its
        // position in the form does not move the buddy inside it.
        if (types == chainChanges || (types == fieldChanges && change.sizeChange())) {
            baselinesDirty = true;
        }
        if (!writing) {
            q->polish();
        }
    }
    void itemImplicitWidthChanged(QQuickItem *) override
    {
        if (!writing) {
            q->polish();
        }
    }
    void itemImplicitHeightChanged(QQuickItem *) override
    {
        if (!writing) {
            q->polish();
        }
    }
    void itemVisibilityChanged(QQuickItem *) override
    {
        q->polish();
    }
    void itemChildAdded(QQuickItem *, QQuickItem *) override
    {
        // The row is not made here but in the next pass, so several children added in a row cost
        // one sync.
        childrenDirty = true;
        q->polish();
    }
    void itemChildRemoved(QQuickItem *, QQuickItem *child) override
    {
        childrenDirty = true;
        // A field that leaves the form is let go at once, while it is still whole.
        if (Row *row = rowOfField.value(child)) {
            // A field being destroyed is past the point where it could take anything back.
            row->fieldGone = row->fieldGone || QQuickItemPrivate::get(child)->inDestructor;
            // This frees the row, so nothing may use it afterwards.
            dropRow(row);
        }
        q->polish();
    }
    void itemParentChanged(QQuickItem *, QQuickItem *) override
    {
        // Called for items of a buddy chain. Which rows the item belongs to is not looked up;
        // marking them all costs a rebuild of some chains, but misses none.
        for (auto &row : rows) {
            row->chainDirty = true;
        }
        q->polish();
    }
    void itemDestroyed(QQuickItem *item) override
    {
        // Its listeners go with it.
        watched.remove(item);
        // The row stays until syncRows() drops it in the next pass; fieldGone keeps that from
        // touching the dead field.
        if (Row *row = rowOfField.value(item)) {
            row->fieldGone = true;
            childrenDirty = true;
            q->polish();
        }
        for (auto &row : rows) {
            // A label deleted from outside leaves the row as if it had none, and the next pass
            // makes a new one.
            if (row->label == item) {
                row->label = nullptr;
                row->kind = Kind::None;
            }
            if (row->buddy == item || std::find(row->chain.begin(), row->chain.end(), item) != row->chain.end()) {
                row->chain.clear();
                row->buddy = nullptr;
                row->chainDirty = true;
            }
        }
    }

    // Switches to another form, or to none when item is null: the old rows are let go, watch()
    // ignores the null, and syncRows() then finds no children.
    void attachForm(QQuickItem *item)
    {
        if (form == item) {
            return;
        }
        if (form) {
            // The old form is unwatched before its rows go, so what dropping them changes is not
            // reported as a change of this form.
            unwatch(form);
            // Fields of a form being destroyed go with it: they need nothing back.
            if (QQuickItemPrivate::get(form)->inDestructor) {
                for (auto &row : rows) {
                    row->fieldGone = true;
                }
            }
            clearRows();
        }
        form = item;
        watch(form, formChanges);
        childrenDirty = true;
        q->polish();
    }

    void clearRows()
    {
        // dropRow() erases the row from the vector, which is what ends this loop.
        while (!rows.empty()) {
            dropRow(rows.back().get());
        }
    }

    // Leaves the row with no label and kind None, so that the next pass makes a fresh one if one
    // is wanted. Safe to call when there is no label.
    void destroyLabel(Row *row)
    {
        if (!row->label) {
            return;
        }
        if (pressedLabel == row->label) {
            pressedLabel = nullptr;
        }
        // Listener and connections go before the item does, so that deleting it calls nothing back
        // into the engine.
        unwatch(row->label);
        QObject::disconnect(row->label, nullptr, q, nullptr);
        QQuickItem *label = row->label;
        // Cleared before the deletion, so the row does not point to a half-destroyed item at any
        // time.
        row->label = nullptr;
        row->kind = Kind::None;
        label->setParentItem(nullptr);
        delete label;
    }

    // Leaves the row without a buddy until updateChain() runs. The connections go first because
    // their handler holds the address of the row.
    void unwatchChain(Row *row)
    {
        for (QMetaObject::Connection &connection : row->buddyConnections) {
            QObject::disconnect(connection);
        }
        row->buddyConnections.clear();
        for (QQuickItem *item : row->chain) {
            unwatch(item);
        }
        row->chain.clear();
        row->buddy = nullptr;
    }

    // Lets go of a row: its label goes, its field gets back what the row took from it.
    void dropRow(Row *row)
    {
        destroyLabel(row);
        unwatchChain(row);
        // The handlers hold the row's address. Disconnecting them before the field is restored
        // also keeps the restored enabled state from calling back into this row.
        for (QMetaObject::Connection &connection : row->connections) {
            QObject::disconnect(connection);
        }
        unwatch(row->field);
        if (!row->fieldGone) {
            releaseName(row);
            if (row->enabledTaken) {
                // Example: a field that was enabled and then switched off by an unchecked label
                // leaves the form enabled again.
                row->field->setEnabled(row->savedEnabled);
            }
        }
        rowOfField.remove(row->field);
        const auto it = std::find_if(rows.begin(), rows.end(), [row](const std::unique_ptr<Row> &r) {
            return r.get() == row;
        });
        if (it != rows.end()) {
            // Frees the row; the label and the handlers must be gone by now.
            rows.erase(it);
        }
    }

    // Makes the row and connects it, but leaves it to syncRows() to add it to rows and rowOfField.
    // The label and the chain come later in the same pass, as the kind and chainDirty start out
    // unset.
    std::unique_ptr<Row> makeRow(QQuickItem *field)
    {
        auto row = std::make_unique<Row>();
        Row *r = row.get();
        r->field = field;
        // Creates the attached object when the child has none, so a child that sets no FormData
        // gets one with the default values.
        r->data = qobject_cast<FormLayoutAttached *>(qmlAttachedPropertiesObject<FormLayoutAttached>(field, true));
        watch(field, fieldChanges);
        if (r->data) {
            FormLayoutAttached *data = r->data;
            const auto update = [this] {
                relayout();
            };
            r->connections.push_back(QObject::connect(data, &FormLayoutAttached::labelChanged, q, [this, r] {
                // The text is replaced at once, while the name and the positions wait for the
                // pass.
                if (r->label && r->kind == Kind::Text) {
                    updateText(r);
                }
                r->nameDirty = true;
                relayout();
            }));
            r->connections.push_back(QObject::connect(data, &FormLayoutAttached::isSectionChanged, q, update));
            r->connections.push_back(QObject::connect(data, &FormLayoutAttached::labelAlignmentChanged, q, update));
            r->connections.push_back(QObject::connect(data, &FormLayoutAttached::buddyForChanged, q, [this, r] {
                // The name moves along with the buddy, so both are marked.
                r->chainDirty = true;
                r->nameDirty = true;
                relayout();
            }));
            // A checkable label switches its field at once, not at the next frame.
            const auto enable = [this, r] {
                updateEnabled(r);
                if (r->label && r->kind == Kind::Text) {
                    updateTextEnabled(r);
                }
                relayout();
            };
            r->connections.push_back(QObject::connect(data, &FormLayoutAttached::checkableChanged, q, enable));
            r->connections.push_back(QObject::connect(data, &FormLayoutAttached::checkedChanged, q, enable));
            r->connections.push_back(QObject::connect(data, &FormLayoutAttached::enabledChanged, q, enable));
        }
        // Layout.fillWidth, when the field's own file set any Layout property.
        const QObjectList children = field->children();
        for (QObject *child : children) {
            // Attached objects are QObject children of their item. This looks for an existing one
            // by class name and creates none, so fields that use no Layout property stay without
            // it.
            if (qstrcmp(child->metaObject()->className(), "QQuickLayoutAttached") == 0) {
                r->layout = child;
                r->fillWidth = child->metaObject()->property(child->metaObject()->indexOfProperty("fillWidth"));
                const int index = child->metaObject()->indexOfSignal("fillWidthChanged()");
                if (index >= 0) {
                    r->connections.push_back(QObject::connect(child, child->metaObject()->method(index), q, relayoutSlot()));
                }
                break;
            }
        }
        // A label stands greyed out beside a disabled field.
        r->connections.push_back(QObject::connect(field, &QQuickItem::enabledChanged, q, [this, r] {
            if (r->label && r->kind == Kind::Text) {
                updateTextEnabled(r);
            }
        }));
        // Applied at once, before there is a label: a field that is checkable but not checked
        // starts out disabled.
        updateEnabled(r);
        return row;
    }

    static bool textEnabled(const Row *row)
    {
        return (!row->data || row->data->enabled()) && row->field->isEnabled();
    }

    // Takes over the field's enabled state while the label is checkable or the row is disabled,
    // and gives it back afterwards. Example: for an enabled field, checkable saves true and
    // disables it, checked enables it, and turning checkable off again restores the saved true.
    void updateEnabled(Row *row)
    {
        if (row->fieldGone || !row->data) {
            return;
        }
        const bool rowEnabled = row->data->enabled();
        const bool checkable = row->data->checkable();
        if (checkable || !rowEnabled) {
            // Saved only on taking over; on later calls the field holds a value written by this
            // row, which must not replace the saved one.
            if (!row->enabledTaken) {
                row->savedEnabled = row->field->isEnabled();
                row->enabledTaken = true;
            }
            row->field->setEnabled(rowEnabled && (!checkable || row->data->checked()));
        } else if (row->enabledTaken) {
            // Cleared before the write, so that anything the write triggers sees the field as no
            // longer controlled.
            row->enabledTaken = false;
            row->field->setEnabled(row->savedEnabled);
        }
    }

    // Checkable wins over section, and both win over plain text. An empty label gives no text
    // item, but a check box or a section is still made.
    Kind wantedKind(const Row *row) const
    {
        if (!row->data) {
            return Kind::None;
        }
        if (row->data->checkable()) {
            return Kind::Check;
        }
        if (row->data->isSection()) {
            return Kind::Section;
        }
        return row->data->label().isEmpty() ? Kind::None : Kind::Text;
    }

    // Expects a row without a label. When there is no component, or it does not make an item, the
    // row keeps kind None and is laid out as one without a label.
    void makeLabel(Row *row, Kind kind)
    {
        QQuickItem *label = nullptr;
        if (kind == Kind::Text) {
            // Labels keep their natural width and wrap only in a row narrower than that (the
            // layout switches it), so that a change of the row's width lays out no text.
            auto *text = new QQuickText(q);
            text->setWrapMode(QQuickText::NoWrap);
            text->setFont(labelFont);
            row->label = text;
            row->kind = kind;
            // Both caches are set to match a new text item, or the pass would skip the first write
            // to it.
            row->wrapping = false;
            row->alignment = -1;
            // Reads row->label and row->data, so it must come after the label is stored in the
            // row.
            updateText(row);
            updateTextEnabled(row);
            label = text;
        } else {
            QQmlComponent *component = kind == Kind::Check ? checkDelegate.data() : sectionDelegate.data();
            if (!component) {
                return;
            }
            // The context in which the component was declared lets the delegate see the names of
            // its own file. A component without one gets the context of the engine item.
            QQmlContext *context = component->creationContext();
            if (!context) {
                context = qmlContext(q);
            }
            // Creation is split in two so that field, formData and the parent item are set before
            // completeCreate() finishes the bindings and runs Component.onCompleted.
            QObject *object = component->beginCreate(context);
            label = qobject_cast<QQuickItem *>(object);
            if (!label) {
                // A begun creation has to be completed even when its result is thrown away;
                // deleting a null object does nothing.
                component->completeCreate();
                delete object;
                return;
            }
            // destroyLabel() deletes the label, so the JavaScript garbage collector must not.
            QQmlEngine::setObjectOwnership(label, QQmlEngine::CppOwnership);
            label->setParent(q);
            const DelegateProperties &properties = delegatePropertiesOf(label->metaObject());
            if (properties.field.isValid()) {
                properties.field.write(label, QVariant::fromValue(row->field));
            }
            if (properties.formData.isValid()) {
                properties.formData.write(label, QVariant::fromValue<QObject *>(row->data.data()));
            }
            label->setParentItem(q);
            component->completeCreate();
            row->label = label;
            row->kind = kind;
        }
        watch(label, labelChanges);
        // The item listener does not report baselines. This connection has the label as sender and
        // ends with the disconnect in destroyLabel().
        QObject::connect(label, &QQuickItem::baselineOffsetChanged, q, [this] {
            relayout();
        });
    }

    // Finds the buddy and watches the items whose positions place it in the field. Example: for a
    // buddy inside a column inside the field, the chain is the buddy, then the column. A buddy
    // that no longer exists is replaced by the field, which gives an empty chain, since the field
    // has its own registration.
    void updateChain(Row *row)
    {
        row->chainDirty = false;
        unwatchChain(row);
        QQuickItem *buddy = row->data ? row->data->buddyFor() : row->field;
        if (!buddy) {
            buddy = row->field;
        }
        row->buddy = buddy;
        for (QQuickItem *item = buddy; item && item != row->field; item = item->parentItem()) {
            row->chain.push_back(item);
            watch(item, chainChanges);
        }
        row->baselineDirty = true;
        const auto update = [this, row] {
            row->baselineDirty = true;
            relayout();
        };
        row->buddyConnections.push_back(QObject::connect(buddy, &QQuickItem::baselineOffsetChanged, q, update));
        // A text input reports the baseline its text would have at its top; the style may centre
        // the line in a taller field, which its cursor rectangle shows. That rectangle reports a
        // change at every move of the input, so the engine does not follow it: what moves the
        // line, the input's size and padding, reaches it through the field's geometry and the
        // padding's signal.
        row->input = inputPropertiesOf(buddy->metaObject());
        // False also for an invalid property, so types without this padding are not connected.
        if (row->input.isInput && row->input.topPadding.hasNotifySignal()) {
            row->buddyConnections.push_back(QObject::connect(buddy, row->input.topPadding.notifySignal(), q, relayoutSlot()));
        }
    }

    // Gives the label's text to the buddy as its accessible name, so that a screen reader
    // announces the field by its label: "&Name:" becomes "Name:". Sections and rows without a
    // label want no name. It needs the current kind and buddy, so layout() calls it after both are
    // settled.
    void updateName(Row *row)
    {
        const QString wanted = (row->kind == Kind::Text || row->kind == Kind::Check) && row->data
            ? FormLayoutEngine::withoutMnemonic(row->data->label())
            : QString();
        QQuickItem *target = row->buddy ? row->buddy : row->field;
        // The buddy has changed or no name is wanted any more: the earlier target gets its name
        // cleared first.
        if (row->named && (row->named != target || wanted.isEmpty())) {
            releaseName(row);
        }
        if (wanted.isEmpty() || !target) {
            return;
        }
        auto *accessible = qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(target, true));
        if (!accessible) {
            return;
        }
        // A name the field has of its own (one the application gave, or a button's text, which the
        // button takes as its name once a screen reader is there) stays.
        const QString current = target->inherits("QQuickAbstractButton") && !target->property("text").toString().isEmpty()
            ? target->property("text").toString()
            : accessible->name();
        // True only if the name is on this target and unchanged since it was given; a name set by
        // anyone else is not replaced.
        const bool ours = row->named == target && current == row->givenName;
        if (!current.isEmpty() && !ours) {
            return;
        }
        if (ours && current == wanted) {
            return;
        }
        accessible->setNameImplicitly(wanted);
        row->named = target;
        row->givenName = wanted;
    }

    // Clears the name only if it still is the one given. The attached object is looked up without
    // creating one.
    void releaseName(Row *row)
    {
        if (!row->named) {
            return;
        }
        auto *accessible
            = qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(row->named, false));
        if (accessible && accessible->name() == row->givenName) {
            accessible->setNameImplicitly(QString());
        }
        row->named = nullptr;
        row->givenName.clear();
    }

    // Brings the rows in line with the form's children: drops those whose field has left, keeps
    // the row and label of each child still there, and makes rows for new ones, all in child
    // order.
    void syncRows()
    {
        childrenDirty = false;
        // Rows of fields that went away.
        for (size_t i = rows.size(); i-- > 0;) {
            // Going backwards, an erased row shifts only rows that have been checked already.
            Row *row = rows[i].get();
            // fieldGone is tested first, because the parent of a destroyed field must not be read.
            if (row->fieldGone || row->field->parentItem() != form) {
                dropRow(row);
            }
        }
        std::vector<std::unique_ptr<Row>> ordered;
        ordered.reserve(rows.size() + 4);
        if (form) {
            const QList<QQuickItem *> children = form->childItems();
            QHash<QQuickItem *, size_t> index;
            // Built after the removals, so these positions are valid for the moves below.
            for (size_t i = 0; i < rows.size(); ++i) {
                index.insert(rows[i]->field, i);
            }
            for (QQuickItem *child : children) {
                // The engine is itself a child of the form and gets no row.
                if (child == q) {
                    continue;
                }
                const auto it = index.find(child);
                if (it != index.end()) {
                    // The row object moves without changing its address, so its handlers and its
                    // entry in rowOfField stay valid.
                    ordered.push_back(std::move(rows[it.value()]));
                } else {
                    ordered.push_back(makeRow(child));
                    rowOfField.insert(child, ordered.back().get());
                }
            }
        }
        rows = std::move(ordered);
    }

    // Adds up y from the buddy to just below the field. Example: a buddy at y 4 in an item at y 10
    // has its top at 14. With a baseline offset of 12, and as an input with its cursor at y 9 and
    // a top padding of 6, the shift is 3 and the baseline 14 + 12 + 3 = 29.
    void measureBuddy(Row *row)
    {
        qreal top = 0;
        bool inside = false;
        for (QQuickItem *item = row->buddy; item; item = item->parentItem()) {
            if (item == row->field) {
                inside = true;
                break;
            }
            top += item->y();
        }
        // A buddy that is no longer inside the field has no meaningful distance, so its top counts
        // as 0.
        row->buddyTop = inside ? top : 0;
        row->fieldBaseline = -1;
        // An offset of 0 is taken as no baseline, which leaves fieldBaseline at -1.
        if (row->buddy && row->buddy->baselineOffset() > 0) {
            qreal shift = 0;
            if (row->input.isInput) {
                shift = row->input.cursorRectangle.read(row->buddy).toRectF().y() - row->input.topPadding.read(row->buddy).toReal();
            }
            row->fieldBaseline = row->buddyTop + row->buddy->baselineOffset() + shift;
        }
    }

    void layout();
};

FormLayoutEngine::FormLayoutEngine(QQuickItem *parent)
    : QQuickItem(parent)
    , d(new Private(this))
{
    // For clicks on the text labels, which do not handle the mouse themselves.
    setAcceptedMouseButtons(Qt::LeftButton);
}

FormLayoutEngine::~FormLayoutEngine()
{
    // All listeners are removed first, from a copy of the table. With the table empty, the
    // unwatch() calls made while dropping the rows find nothing to do.
    const auto watched = d->watched;
    for (auto it = watched.begin(); it != watched.end(); ++it) {
        QQuickItemPrivate::get(it.key())->removeItemChangeListener(d.get(), it.value());
    }
    d->watched.clear();
    d->form = nullptr;
    // Done while the private object is still alive, so that fields get back what was taken and the
    // labels do not outlive their rows.
    d->clearRows();
}

QFont FormLayoutEngine::labelFont() const
{
    return d->labelFont;
}

void FormLayoutEngine::setLabelFont(const QFont &font)
{
    if (d->labelFont == font) {
        return;
    }
    d->labelFont = font;
    // Only the font is set here; a changed implicit size reaches the engine through the label's
    // listener and brings the new layout.
    for (auto &row : d->rows) {
        if (row->label && row->kind == Kind::Text) {
            static_cast<QQuickText *>(row->label)->setFont(font);
        }
    }
    Q_EMIT labelFontChanged();
}

QColor FormLayoutEngine::labelColor() const
{
    return d->labelColor;
}

void FormLayoutEngine::setLabelColor(const QColor &color)
{
    if (d->labelColor == color) {
        return;
    }
    d->labelColor = color;
    d->recolor();
    Q_EMIT labelColorChanged();
}

QColor FormLayoutEngine::disabledLabelColor() const
{
    return d->disabledLabelColor;
}

void FormLayoutEngine::setDisabledLabelColor(const QColor &color)
{
    if (d->disabledLabelColor == color) {
        return;
    }
    d->disabledLabelColor = color;
    d->recolor();
    Q_EMIT disabledLabelColorChanged();
}

QQmlComponent *FormLayoutEngine::sectionDelegate() const
{
    return d->sectionDelegate;
}

void FormLayoutEngine::setSectionDelegate(QQmlComponent *delegate)
{
    if (d->sectionDelegate == delegate) {
        return;
    }
    d->sectionDelegate = delegate;
    // Destroying the labels resets their kind to None, so the next pass sees a difference and
    // builds them from the new component. Text and check labels stay.
    for (auto &row : d->rows) {
        if (row->kind == Kind::Section) {
            d->destroyLabel(row.get());
        }
    }
    polish();
    Q_EMIT sectionDelegateChanged();
}

QQmlComponent *FormLayoutEngine::checkDelegate() const
{
    return d->checkDelegate;
}

void FormLayoutEngine::setCheckDelegate(QQmlComponent *delegate)
{
    if (d->checkDelegate == delegate) {
        return;
    }
    d->checkDelegate = delegate;
    // Only the check labels are remade, in the coming pass.
    for (auto &row : d->rows) {
        if (row->kind == Kind::Check) {
            d->destroyLabel(row.get());
        }
    }
    polish();
    Q_EMIT checkDelegateChanged();
}

// Getter and setter of a plain layout value. The setter uses relayout() rather than polish():
// bindings call it from within a pass, between measuring and placing, where the new value is
// picked up without another pass.
#define QUILLORA_FORMLAYOUT_SETTER(type, name, setter, member) \
    type FormLayoutEngine::name() const \
    { \
        return d->member; \
    } \
    void FormLayoutEngine::setter(type value) \
    { \
        if (d->member == value) { \
            return; \
        } \
        d->member = value; \
        d->relayout(); \
        Q_EMIT name##Changed(); \
    }

QUILLORA_FORMLAYOUT_SETTER(bool, wideMode, setWideMode, wideMode)
QUILLORA_FORMLAYOUT_SETTER(bool, mirrored, setMirrored, mirrored)
QUILLORA_FORMLAYOUT_SETTER(qreal, labelColumnWidth, setLabelColumnWidth, labelColumnWidth)
QUILLORA_FORMLAYOUT_SETTER(qreal, fieldColumnWidth, setFieldColumnWidth, fieldColumnWidth)
QUILLORA_FORMLAYOUT_SETTER(qreal, rowSpacing, setRowSpacing, rowSpacing)
QUILLORA_FORMLAYOUT_SETTER(qreal, columnSpacing, setColumnSpacing, columnSpacing)
QUILLORA_FORMLAYOUT_SETTER(qreal, sectionSpacing, setSectionSpacing, sectionSpacing)

#undef QUILLORA_FORMLAYOUT_SETTER

qreal FormLayoutEngine::implicitLabelWidth() const
{
    return d->implicitLabelWidth;
}

qreal FormLayoutEngine::implicitFieldWidth() const
{
    return d->implicitFieldWidth;
}

// Drops single ampersands and turns a double one into one: "&Port" becomes "Port" and "R&&D"
// becomes "R&D". An ampersand at the very end is dropped.
QString FormLayoutEngine::withoutMnemonic(const QString &label)
{
    if (!label.contains(QLatin1Char('&'))) {
        return label;
    }
    QString result;
    result.reserve(label.size());
    for (int i = 0; i < label.size(); ++i) {
        if (label.at(i) == QLatin1Char('&')) {
            if (i + 1 < label.size() && label.at(i + 1) == QLatin1Char('&')) {
                result += QLatin1Char('&');
                // Skips the second of the pair, or it would be taken for a marker of the next
                // letter.
                ++i;
            }
            continue;
        }
        result += label.at(i);
    }
    return result;
}

void FormLayoutEngine::componentComplete()
{
    QQuickItem::componentComplete();
    d->attachForm(parentItem());
    // The form's children are made by now: lay them out at once, so that the form has its
    // implicit size as soon as it is made, not only from its first frame on.
    if (d->form && !d->polishing) {
        // Calls the pass directly instead of waiting for the scene to polish; the polish requested
        // by attachForm() may still follow.
        updatePolish();
    }
}

void FormLayoutEngine::itemChange(ItemChange change, const ItemChangeData &data)
{
    // A parent set during creation is ignored here, because componentComplete() picks up the final
    // one.
    if (change == ItemParentHasChanged && isComponentComplete()) {
        d->attachForm(data.item);
    }
    QQuickItem::itemChange(change, data);
}

void FormLayoutEngine::relayoutLater()
{
    // What the engine's own writes change is read back in the same pass.
    d->baselinesDirty = true;
    // The flag above is set even while writing, so rows later in the running pass still measure
    // again.
    if (!d->writing) {
        polish();
    }
}

void FormLayoutEngine::updatePolish()
{
    // Set around the whole pass, including the signals it emits, so setters called in reply do not
    // request another.
    d->polishing = true;
    d->layout();
    d->polishing = false;
}

// The order of the steps matters: rows, then labels, buddies and names, then the natural widths,
// then the signals that may change the columns, and only then the positions. Moving the reads of
// the column widths above the signals would place items with old values.
void FormLayoutEngine::Private::layout()
{
    if (childrenDirty) {
        syncRows();
    }

    // Labels and chains first: the widths to measure come from them.
    for (auto &row : rows) {
        const Kind kind = wantedKind(row.get());
        if (kind != row->kind) {
            row->nameDirty = true;
            row->alignment = -1;
            // Also resets the kind, so a label that cannot be made leaves the row at None.
            destroyLabel(row.get());
            if (kind != Kind::None) {
                makeLabel(row.get(), kind);
            }
        }
        if (row->chainDirty) {
            updateChain(row.get());
        }
        if (row->nameDirty) {
            row->nameDirty = false;
            // Comes after the label and the chain, since it reads the kind and the buddy; the flag
            // is cleared first so that a change made meanwhile counts again.
            updateName(row.get());
        }
    }

    // A row takes room when its field is shown and it has a label or the field a height.
    const auto rowShown = [](const Row *row) {
        // Asks for the field's own visible flag, not the effective one: while the whole form is
        // hidden, every field would count as invisible and the form would lose its height.
        return QQuickItemPrivate::get(row->field)->explicitVisible
            && (row->kind == Kind::Section || (row->data && !row->data->label().isEmpty()) || row->field->height() > 0);
    };
    const auto fills = [](const Row *row, bool wide) {
        return !wide || row->kind == Kind::Section || (row->layout && row->fillWidth.read(row->layout).toBool());
    };

    // The natural widths of the label and field columns. A field that has no implicit width
    // keeps the width it was given, unless it fills its row.
    qreal labels = 0;
    // Example: a field with implicit width 0 and width 120 counts as 120, but as 0 if it fills,
    // since its width then comes from the layout and would feed back into the column.
    qreal fields = 0;
    for (auto &row : rows) {
        if (!rowShown(row.get()) || row->kind == Kind::Section) {
            continue;
        }
        if (row->label) {
            labels = std::max(labels, row->label->implicitWidth());
        }
        const qreal implicit = row->field->implicitWidth();
        fields = std::max(fields, implicit > 0 ? implicit : fills(row.get(), true) ? 0 : row->field->width());
    }
    if (labels != implicitLabelWidth) {
        // Stored before the signal, because bindings read the getter while it is emitted.
        implicitLabelWidth = labels;
        Q_EMIT q->implicitLabelWidthChanged();
    }
    if (fields != implicitFieldWidth) {
        implicitFieldWidth = fields;
        Q_EMIT q->implicitFieldWidthChanged();
    }
    // The signals above set the column widths and the mode through the form's bindings.

    const qreal formWidth = form ? form->width() : 0;
    // Example: columns of 100 and 200 with a spacing of 8 make 308. In a form 500 wide the rows
    // are 308 wide and start at 96; in one 250 wide they take 250 and start at 0, and the field
    // slot shrinks to 142.
    const qreal wideWidth = labelColumnWidth + columnSpacing + fieldColumnWidth;
    const bool wide = wideMode;
    const qreal rowWidth = wide ? std::min(formWidth, wideWidth) : formWidth;
    const qreal left = (formWidth - rowWidth) / 2;
    // Mirrored, every x is reflected inside the rows' box.
    const auto place = [&](QQuickItem *item, qreal x, qreal y, qreal width) {
        // Example: in a box 308 wide starting at 96, an item 60 wide at x 0 goes to 96, or
        // mirrored to 96 + 308 - 0 - 60 = 344. Labels are placed in the engine and fields in the
        // form with the same numbers, so the engine has to sit at the form's origin.
        const qreal shownX = mirrored ? left + rowWidth - x - width : left + x;
        item->setPosition(QPointF(shownX, y));
    };

    writing = true;
    qreal y = 0;
    bool first = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        Row *row = rows[i].get();
        QQuickItem *field = row->field;
        const bool shown = rowShown(row);
        if (row->label) {
            row->label->setVisible(shown);
        }
        if (!shown) {
            continue;
        }
        if (!first) {
            // Spacing goes between shown rows only, so a hidden row leaves no gap.
            y += rowSpacing;
        }
        first = false;

        const bool section = row->kind == Kind::Section;
        QQuickItem *label = row->label;
        const bool fill = fills(row, wide);
        // Sections, and labels above their fields, may use the whole row; otherwise a label stays
        // in its column.
        const qreal labelRoom = section || !wide ? rowWidth : labelColumnWidth;
        qreal labelWidth = 0;
        qreal labelHeight = 0;
        if (label) {
            labelWidth = std::min(label->implicitWidth(), labelRoom);
            // A text label wraps only in a row narrower than its text: finding where lines may
            // break is most of the cost of laying a short text out.
            const bool wrap = labelWidth < label->implicitWidth();
            if (row->kind == Kind::Text && wrap != row->wrapping) {
                row->wrapping = wrap;
                static_cast<QQuickText *>(label)->setWrapMode(wrap ? QQuickText::Wrap : QQuickText::NoWrap);
            }
            label->setWidth(labelWidth);
            // Read after the wrap mode and the width are set, since a wrapped text grows in
            // height.
            labelHeight = label->height();
            if (row->kind == Kind::Text) {
                int alignment = Qt::AlignLeft;
                if (wide) {
                    // Without a horizontal flag the label goes to the right, next to its field. In
                    // the narrow layout the flags are ignored and labels stay on the left.
                    const int flags = row->data->labelAlignment() & Qt::AlignHorizontal_Mask;
                    alignment = flags & Qt::AlignHCenter ? Qt::AlignHCenter : flags & Qt::AlignLeft ? Qt::AlignLeft : Qt::AlignRight;
                }
                if (row->alignment != alignment) {
                    row->alignment = alignment;
                    static_cast<QQuickText *>(label)->setHAlign(alignment == Qt::AlignLeft          ? QQuickText::AlignLeft
                                                                    : alignment == Qt::AlignHCenter ? QQuickText::AlignHCenter
                                                                                                    : QQuickText::AlignRight);
                }
            }
        }

        // The field's slot.
        const qreal slotX = wide && !section ? labelColumnWidth + columnSpacing : 0;
        const qreal slotWidth = std::max<qreal>(0, rowWidth - slotX);
        const qreal implicitWidth = field->implicitWidth();
        if (implicitWidth > 0 || fill) {
            // A field keeps its natural width if it fits and is cut to the slot if not. One
            // without an implicit width that does not fill keeps the width it has.
            field->setWidth(fill ? slotWidth : std::min(implicitWidth, slotWidth));
        }
        const qreal fieldWidth = field->width();
        // Read after the width is set, because the height of a field may depend on it, as with
        // wrapped text.
        const qreal fieldHeight = field->height();

        qreal labelTop = 0;
        qreal fieldTop = 0;
        qreal height = 0;
        if (section) {
            const qreal top = i == 0 ? 0 : sectionSpacing;
            labelTop = top;
            fieldTop = top + labelHeight + rowSpacing;
            // Example: with spacing 16 above, a heading 20 high and a row spacing of 6, a section
            // takes 36, or 72 with a field 30 high. A field without height adds no spacing.
            height = top + labelHeight + (fieldHeight > 0 ? rowSpacing + fieldHeight : 0);
        } else if (!wide) {
            fieldTop = label ? labelHeight + rowSpacing : 0;
            // The spacing between label and field counts only if both take room.
            height = (label ? labelHeight + (fieldHeight > 0 ? rowSpacing : 0) : 0) + fieldHeight;
        } else {
            if (label) {
                if (row->baselineDirty || baselinesDirty) {
                    row->baselineDirty = false;
                    // Happens after this row's field got its width, so the measured positions
                    // belong to the new size.
                    measureBuddy(row);
                }
                // Label and field each move down until their baselines meet; a field without a
                // baseline gets its label at its buddy's top.
                const qreal buddyTop = row->buddyTop;
                const qreal fieldBaseline = row->fieldBaseline;
                const qreal labelBaseline = label->baselineOffset();
                // Example: a field baseline of 24 and a label baseline of 14 put the label at 10
                // and the field at 0; with the values swapped, the label is at 0 and the field at
                // 10.
                labelTop = fieldBaseline < 0 ? buddyTop : std::max<qreal>(0, fieldBaseline - labelBaseline);
                fieldTop = fieldBaseline < 0 ? 0 : std::max<qreal>(0, labelBaseline - fieldBaseline);
            }
            height = std::max(labelTop + labelHeight, fieldTop + fieldHeight);
        }

        if (label) {
            qreal labelX = 0;
            if (wide && !section && row->kind == Kind::Text) {
                const int alignment = row->alignment;
                // Labels are only as wide as their text, so their position does the aligning.
                // Example: 60 wide in a column of 100, x is 0 on the left, 20 centred and 40 on
                // the right.
                labelX = alignment == Qt::AlignLeft ? 0
                    : alignment == Qt::AlignHCenter ? (labelColumnWidth - labelWidth) / 2
                                                    : labelColumnWidth - labelWidth;
            } else if (wide && !section) {
                // Check labels ignore labelAlignment and stand next to the field.
                labelX = labelColumnWidth - labelWidth;
            }
            place(label, labelX, y + labelTop, labelWidth);
        }
        place(field, slotX, y + fieldTop, fieldWidth);
        y += height;
    }
    writing = false;
    // Cleared at the end, because the writes above may have set it again for the rows after them.
    baselinesDirty = false;

    // Hidden rows at the end add nothing, and an empty form gives 0.
    q->setImplicitHeight(y);
}

// Accepts a press on a visible, enabled text label and remembers the label; any other press is
// ignored and so goes on to the items below. The labels are children of the engine, so their
// positions and the event share its coordinates.
void FormLayoutEngine::mousePressEvent(QMouseEvent *event)
{
    d->pressedLabel = nullptr;
    for (auto &row : d->rows) {
        QQuickItem *label = row->label;
        if (label && row->kind == Kind::Text && row->buddy && label->isVisible() && label->isEnabled()
            && QRectF(label->position(), label->size()).contains(event->localPos())) {
            d->pressedLabel = label;
            event->accept();
            return;
        }
    }
    event->ignore();
}

// Moves focus to the buddy, provided the button is released over the label it was pressed on;
// dragging off the label first cancels the click.
void FormLayoutEngine::mouseReleaseEvent(QMouseEvent *event)
{
    QQuickItem *label = d->pressedLabel;
    d->pressedLabel = nullptr;
    if (!label || !QRectF(label->position(), label->size()).contains(event->localPos())) {
        return;
    }
    // The row is looked up again by its label, since rows may have been dropped or reordered since
    // the press.
    for (auto &row : d->rows) {
        if (row->label == label && row->buddy) {
            row->buddy->forceActiveFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

void FormLayoutEngine::mouseUngrabEvent()
{
    // Another item took over the mouse, for instance a flickable that started to scroll, so the
    // click is forgotten.
    d->pressedLabel = nullptr;
}
