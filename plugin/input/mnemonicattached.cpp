#include "input/mnemonicattached.h"

#include "input/mnemoniclabel_p.h"
#include "input/mnemonicsequencetable.h"
#include "input/mnemonicwindowfilter.h"
#include "loggingcategory.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <vector>

namespace
{
int baseWeightOf(MnemonicAttached::ControlType type)
{
    switch (type) {
    case MnemonicAttached::ActionElement:
        return 50;
    case MnemonicAttached::DialogButton:
        return 300;
    case MnemonicAttached::MenuItem:
        return 250;
    case MnemonicAttached::FormLabel:
        return 20;
    case MnemonicAttached::SecondaryControl:
        return 10;
    }
    return 0;
}

// Key events of a window rendered off-screen through a render control reach the window that
// shows it, not the window itself.
QWindow *filteredWindow(QQuickWindow *window)
{
    if (!window) {
        return nullptr;
    }
    QWindow *renderWindow = QQuickRenderControl::renderWindowFor(window);
    return renderWindow ? renderWindow : window;
}
} // namespace

class MnemonicAttached::Private
{
public:
    explicit Private(MnemonicAttached *q)
        : q(q)
    {
    }

    // Alt tracking: the window's key events reach windowKeyEvent() while subscribed.
    void installWindowFilter()
    {
        QWindow *target = filteredWindow(window);
        if (target == subscribedWindow) {
            return;
        }
        removeWindowFilter();
        if (target) {
            MnemonicWindowFilter::subscribe(target, q);
            subscribedWindow = target;
        }
    }

    void removeWindowFilter()
    {
        if (subscribedWindow) {
            MnemonicWindowFilter::unsubscribe(subscribedWindow, q);
        }
        subscribedWindow = nullptr;
    }

    void assignSequence();
    MnemonicAttached *claimSequence();
    void publish(const QKeySequence &previous);

    MnemonicAttached *const q;
    QString label;
    bool enabled = true;
    ControlType controlType = SecondaryControl;
    // A new object is a secondary control of weight 0; the table's weights apply from the
    // first change of control type on.
    int baseWeight = 0;
    int weight = 0;
    std::vector<MnemonicLabel::Candidate> candidates;
    QKeySequence sequence;
    QString displayLabel;
    QString underlinedLabel;
    QString mnemonicLabel;
    bool active = false;
    QPointer<QQuickWindow> window;
    // Where the filter went, which need not be the window when it renders off-screen.
    QPointer<QWindow> subscribedWindow;
};

// Frees this object's sequence, ranks its characters and, when enabled, takes the best
// sequence that is free or held by a lighter object. Returns the object it took the sequence
// from, which then needs a new one. Emits nothing, so the table is consistent before any
// handler runs.
MnemonicAttached *MnemonicAttached::Private::claimSequence()
{
    MnemonicSequenceTable &table = MnemonicSequenceTable::self();
    if (!sequence.isEmpty()) {
        table.remove(sequence, q);
        sequence = QKeySequence();
    }
    candidates = MnemonicLabel::computeWeights(label);
    weight = baseWeight + (candidates.empty() ? 0 : candidates.front().weight);
    if (!enabled) {
        return nullptr;
    }
    for (const MnemonicLabel::Candidate &candidate : candidates) {
        const QKeySequence wanted = table.sequenceFor(candidate.character);
        if (wanted.isEmpty()) {
            continue;
        }
        MnemonicAttached *displaced = table.holder(wanted);
        if (displaced) {
            if (displaced->d->weight >= weight) {
                continue;
            }
            table.remove(wanted, displaced);
            displaced->d->sequence = QKeySequence();
        }
        table.insert(wanted, q);
        sequence = wanted;
        // Underline the very character a marker chose ("Open (&O)"), not an earlier one that
        // happens to be the same letter.
        const int position = candidate.marked ? MnemonicLabel::workingPosition(label, candidate.position) : -1;
        underlinedLabel = MnemonicLabel::underlined(MnemonicLabel::workingText(label), candidate.character, position);
        return displaced;
    }
    // Nothing left to take: no sequence, and the underlined label stays as it was.
    return nullptr;
}

void MnemonicAttached::Private::publish(const QKeySequence &previous)
{
    const QString plain = MnemonicLabel::stripMarkers(MnemonicLabel::workingText(label));
    // Also when the sequence went away, so that a shortcut bound to it stops firing.
    if (!sequence.isEmpty() || !previous.isEmpty()) {
        Q_EMIT q->sequenceChanged();
    }
    if (enabled) {
        displayLabel = plain;
        mnemonicLabel = plain;
        Q_EMIT q->richTextLabelChanged();
        Q_EMIT q->mnemonicLabelChanged();
        return;
    }
    displayLabel = plain;
    if (mnemonicLabel != plain) {
        mnemonicLabel = plain;
        Q_EMIT q->mnemonicLabelChanged();
        Q_EMIT q->richTextLabelChanged();
    }
}

// An object that takes a sequence from a lighter one makes that one choose again, which may
// displace a still lighter one, and so on. Weights fall strictly along the chain, so it ends;
// it is walked in a loop rather than by recursion because a chain may be as long as there are
// distinct weights. Signals go out afterwards, last displaced object first, each with the
// sequence it held before.
void MnemonicAttached::Private::assignSequence()
{
    struct Step {
        QPointer<MnemonicAttached> object;
        QKeySequence previous;
    };
    std::vector<Step> chain;
    MnemonicAttached *current = q;
    QKeySequence previous = sequence;
    while (current) {
        chain.push_back({current, previous});
        MnemonicAttached *displaced = current->d->claimSequence();
        // What the displaced object held is what the current one just took.
        previous = current->d->sequence;
        current = displaced;
    }
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        // A handler of an earlier step may have destroyed the object.
        if (step->object) {
            step->object->d->publish(step->previous);
        }
    }
}

MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    auto item = qobject_cast<QQuickItem *>(parent);
    if (!item) {
        return;
    }
    d->window = item->window();
    d->installWindowFilter();
    connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        d->removeWindowFilter();
        d->window = window;
        d->installWindowFilter();
    });
}

MnemonicAttached::~MnemonicAttached()
{
    if (!d->sequence.isEmpty()) {
        MnemonicSequenceTable::self().remove(d->sequence, this);
    }
    d->removeWindowFilter();
}

QString MnemonicAttached::label() const
{
    return d->label;
}

void MnemonicAttached::setLabel(const QString &label)
{
    if (d->label == label) {
        return;
    }
    d->label = label;
    d->assignSequence();
    Q_EMIT labelChanged();
}

QString MnemonicAttached::richTextLabel() const
{
    return d->displayLabel.isEmpty() ? MnemonicLabel::stripMarkers(d->label) : d->displayLabel;
}

QString MnemonicAttached::mnemonicLabel() const
{
    return d->mnemonicLabel;
}

bool MnemonicAttached::enabled() const
{
    return d->enabled;
}

void MnemonicAttached::setEnabled(bool enabled)
{
    if (d->enabled == enabled) {
        return;
    }
    d->enabled = enabled;
    d->assignSequence();
    Q_EMIT enabledChanged();
}

MnemonicAttached::ControlType MnemonicAttached::controlType() const
{
    return d->controlType;
}

void MnemonicAttached::setControlType(ControlType controlType)
{
    if (controlType < ActionElement || controlType > SecondaryControl) {
        qCWarning(QuilloraLog) << "Invalid value" << int(controlType) << "for MnemonicData.controlType ignored.";
        return;
    }
    if (d->controlType == controlType) {
        return;
    }
    d->controlType = controlType;
    d->baseWeight = baseWeightOf(controlType);
    d->weight = d->baseWeight + (d->candidates.empty() ? 0 : d->candidates.front().weight);
    // Choose again with the new weight: otherwise who wins a conflict would depend on whether
    // QML happens to set the label or the control type first.
    if (!d->label.isEmpty()) {
        d->assignSequence();
    }
    Q_EMIT controlTypeChanged();
}

QKeySequence MnemonicAttached::sequence() const
{
    return d->sequence;
}

bool MnemonicAttached::active() const
{
    return d->active;
}

void MnemonicAttached::setActive(bool active)
{
    if (!active && !d->active) {
        return;
    }
    if (active) {
        // Set from QML, the state no longer follows the Alt key.
        d->removeWindowFilter();
        d->active = true;
        if (d->displayLabel != d->underlinedLabel) {
            d->displayLabel = d->underlinedLabel;
            Q_EMIT richTextLabelChanged();
        }
        Q_EMIT activeChanged();
        return;
    }
    d->installWindowFilter();
    d->active = false;
    d->displayLabel = MnemonicLabel::stripMarkers(d->label);
    Q_EMIT richTextLabelChanged();
    Q_EMIT activeChanged();
}

int MnemonicAttached::weight() const
{
    return d->weight;
}

MnemonicAttached *MnemonicAttached::qmlAttachedProperties(QObject *object)
{
    return new MnemonicAttached(object);
}

void MnemonicAttached::windowKeyEvent(QKeyEvent *event)
{
    if (d->underlinedLabel.isEmpty() || event->key() != Qt::Key_Alt) {
        return;
    }
    const bool pressed = event->type() == QEvent::KeyPress;
    d->displayLabel = pressed ? d->underlinedLabel : MnemonicLabel::stripMarkers(d->label);
    Q_EMIT richTextLabelChanged();
    d->active = pressed;
    Q_EMIT activeChanged();
}

/*!
    \qmltype MnemonicData
    \instantiates MnemonicAttached
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-input
    \since org.vesk.quillora 2.3
    \brief A keyboard mnemonic for a control that no other control of the process has.

    Attached to a control as \c MnemonicData. Set \l label (an "&" asks for the letter after
    it) and \l controlType; the control shows \l richTextLabel as styled text, which underlines
    the letter while Alt is held, and binds a \l Shortcut to \l sequence. Menu items and dialog
    buttons win a contested letter over other controls, which move to their next-best one.

    \qml
    QQC2.Button {
        id: button
        Q.MnemonicData.label: qsTr("&Open")
        Q.MnemonicData.controlType: Q.MnemonicData.ActionElement
        contentItem: Text { text: button.Q.MnemonicData.richTextLabel; textFormat: Text.StyledText }
        Shortcut { sequence: button.Q.MnemonicData.sequence; onActivated: button.clicked() }
    }
    \endqml
*/

/*!
    \qmlattachedproperty string MnemonicData::label
    The label as the control shows it, possibly with an "&" before the preferred letter.
    Empty by default.
*/

/*!
    \qmlattachedproperty string MnemonicData::richTextLabel
    \readonly
    The label for display as styled text: plain, with the mnemonic letter underlined while
    \l active.
*/

/*!
    \qmlattachedproperty string MnemonicData::mnemonicLabel
    \readonly
    The label without its "&" markers.
*/

/*!
    \qmlattachedproperty bool MnemonicData::enabled
    Whether the control takes part in mnemonics: \c true by default.
*/

/*!
    \qmlattachedproperty enumeration MnemonicData::controlType
    What kind of control the label belongs to; more important kinds win contested letters:
    \value MnemonicData.ActionElement    a button or other action
    \value MnemonicData.DialogButton     a button of a dialog's button box
    \value MnemonicData.MenuItem         an item of a menu
    \value MnemonicData.FormLabel        the label of a form field
    \value MnemonicData.SecondaryControl any other control (the default)
*/

/*!
    \qmlattachedproperty keysequence MnemonicData::sequence
    \readonly
    The reserved sequence, Alt plus the chosen letter; empty when the control has none.
*/

/*!
    \qmlattachedproperty bool MnemonicData::active
    Whether the underlined label shows: while Alt is held, or when set from QML.
*/
