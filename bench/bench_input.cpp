#include "benchutil.h"

#include "input/mnemonicattached.h"
#include "input/mnemonicsequencetable.h"
#include "input/wheelhandler.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QWheelEvent>

#include <cstdio>
#include <memory>
#include <vector>

// The input helpers under load.
//
// Mnemonics: list rows in a window, each with a label drawn from a word list of menu and
// button texts (few distinct first letters, so most labels conflict), every row's mnemonic
// created and labelled, then every row relabelled once. The peer is the same rows with a
// plain label object that only derives its "&" shortcut as a Shortcut would, without any
// assignment: the floor. Run at 500 and 5,000 rows to show how the cost per label grows.
//
// Wheel: one wheel notch sent to a Flickable with a WheelHandler, against the same notch
// handled by a Flickable on its own.
namespace
{
const char *const words[] = {
    "&Open",     "&Save",   "Save &As", "Se&ttings",    "&Search",    "Sen&d",      "S&hare",   "Select &All",    "S&ort",       "Sta&rt",
    "Sto&p",     "&Copy",   "Cu&t",     "&Paste",       "&Close",     "Cancel",     "C&lear",   "Con&figure",     "Create",      "&Delete",
    "&Edit",     "E&xport", "&Import",  "&File",        "&Find",      "Find &Next", "&Forward", "&Back",          "Bookmark",    "&Help",
    "Histor&y",  "&Home",   "&Insert",  "&New",         "Ne&xt",      "&Previous",  "&Print",   "Print Pre&view", "Prop&erties", "&Quit",
    "&Redo",     "&Undo",   "Re&fresh", "Reload",       "Rena&me",    "Re&place",   "Restore",  "R&un",           "&View",       "Zoom &In",
    "Zoom &Out", "&Tools",  "&Window",  "&About",       "&Add",       "Apply",      "Attach",   "Archive",        "Browse",      "&Move",
    "Mute",      "Pause",   "Play",     "Preferences",  "Reply",      "Reply All",  "Report",   "Reset",          "Rotate",      "Show",
    "Hide",      "Sync",    "Tag",      "Mark as Read", "Send Later", "Save Draft", "Sign",     "Spell Check",    "Statistics",  "Status",
};
constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));

// A label as Qt's own shortcuts take it: the character after "&" makes the sequence, and the
// text loses its markers. Nothing is reserved, nothing conflicts.
class PlainLabel : public QObject
{
    Q_OBJECT

public:
    explicit PlainLabel(QObject *parent)
        : QObject(parent)
    {
    }

    void setLabel(const QString &label)
    {
        if (m_label == label) {
            return;
        }
        m_label = label;
        m_sequence = QKeySequence::mnemonic(label);
        m_text = QString(label).remove(QLatin1Char('&'));
        Q_EMIT labelChanged();
    }

    QKeySequence sequence() const
    {
        return m_sequence;
    }

Q_SIGNALS:
    void labelChanged();

private:
    QString m_label;
    QString m_text;
    QKeySequence m_sequence;
};

struct Rows {
    std::vector<QQuickItem *> items;
    std::vector<QString> labels;
    std::vector<QString> relabels;
};

Rows makeRows(QQuickItem *parent, int count)
{
    Rows rows;
    QRandomGenerator random(20240611);
    for (int i = 0; i < count; ++i) {
        rows.items.push_back(new QQuickItem(parent));
        rows.labels.push_back(QString::fromUtf8(words[random.bounded(wordCount)]));
        rows.relabels.push_back(QString::fromUtf8(words[random.bounded(wordCount)]));
    }
    return rows;
}

void destroyRows(Rows &rows)
{
    for (QQuickItem *item : rows.items) {
        delete item;
    }
    rows.items.clear();
}

struct LabelCost {
    double mnemonic = 0; // µs per label
    double plain = 0;
    int holders = 0; // rows that ended with a sequence
};

LabelCost labelCost(QQuickWindow &window, int count)
{
    LabelCost cost;
    Rows rows;
    const QuilloraBench::Repeat repeat{1, 5};
    const int labels = 2 * count; // each row is labelled, then relabelled

    std::vector<MnemonicAttached *> mnemonics;
    const QuilloraBench::Timing ours = QuilloraBench::measure(
        [&] {
            rows = makeRows(window.contentItem(), count);
            mnemonics.clear();
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                auto mnemonic = new MnemonicAttached(rows.items[i]);
                mnemonic->setControlType(MnemonicAttached::ControlType(i % 5));
                mnemonic->setLabel(rows.labels[i]);
                mnemonics.push_back(mnemonic);
            }
            for (int i = 0; i < count; ++i) {
                mnemonics[i]->setLabel(rows.relabels[i]);
            }
        },
        [&] {
            cost.holders = 0;
            for (MnemonicAttached *mnemonic : mnemonics) {
                cost.holders += mnemonic->sequence().isEmpty() ? 0 : 1;
            }
            destroyRows(rows);
        },
        repeat);

    std::vector<PlainLabel *> plains;
    const QuilloraBench::Timing plain = QuilloraBench::measure(
        [&] {
            rows = makeRows(window.contentItem(), count);
            plains.clear();
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                auto label = new PlainLabel(rows.items[i]);
                label->setLabel(rows.labels[i]);
                plains.push_back(label);
            }
            for (int i = 0; i < count; ++i) {
                plains[i]->setLabel(rows.relabels[i]);
            }
        },
        [&] {
            destroyRows(rows);
        },
        repeat);

    cost.mnemonic = ours.median * 1000 / labels;
    cost.plain = plain.median * 1000 / labels;
    std::printf("%d rows: MnemonicData %.3f us/label (min %.3f, max %.3f), plain label %.3f us/label; %d rows hold a sequence\n", count,
                cost.mnemonic, ours.min * 1000 / labels, ours.max * 1000 / labels, cost.plain, cost.holders);
    return cost;
}

QQuickItem *createFlickable(QQmlEngine &engine, QQuickWindow &window)
{
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick 2.15\n"
        "Flickable { width: 400; height: 400; contentWidth: 400; contentHeight: 100000\n"
        "    Column { Repeater { model: 50; Rectangle { width: 400; height: 40 } } } }",
        QUrl());
    auto flickable = qobject_cast<QQuickItem *>(component.create());
    if (!flickable) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    flickable->setParentItem(window.contentItem());
    flickable->setProperty("contentY", 50000);
    return flickable;
}

// Microseconds per wheel notch sent to @p flickable, alternating up and down.
double wheelCost(QQuickItem *flickable)
{
    int notch = 0;
    static ulong timestamp = 1000;
    const QuilloraBench::Timing timing = QuilloraBench::measurePerCall(
        [&] {
            const int delta = (++notch % 2) ? -120 : 120;
            QWheelEvent event(QPointF(200, 200), QPointF(200, 200), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // A notch every 50 ms, as a hand turns a wheel: the flickable drops events
            // that come without time between them.
            timestamp += 50;
            event.setTimestamp(timestamp);
            QCoreApplication::sendEvent(flickable, &event);
        },
        20000, {1, 7});
    return timing.median * 1000;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(400, 400);

    const LabelCost small = labelCost(window, 500);
    const LabelCost large = labelCost(window, 5000);
    MnemonicSequenceTable::self().reset();

    QQmlEngine engine;
    QQuickItem *own = createFlickable(engine, window);
    QQuickItem *handled = createFlickable(engine, window);
    WheelHandler handler;
    handler.setTarget(handled);
    const double plainWheel = wheelCost(own);
    const double handledWheel = wheelCost(handled);
    std::printf("wheel notch: WheelHandler %.3f us, Flickable %.3f us\n", handledWheel, plainWheel);

    using QuilloraBench::Goal;
    QuilloraBench::result(QStringLiteral("mnemonic_label_5000"), large.mnemonic, QStringLiteral("budget"), 20, QStringLiteral("us/label"),
                          Goal::AtMost, 1);
    QuilloraBench::result(QStringLiteral("mnemonic_label_5000_vs_plain"), large.mnemonic, QStringLiteral("plain label"), large.plain,
                          QStringLiteral("us/label"), Goal::AtMost, qInf());
    QuilloraBench::result(QStringLiteral("mnemonic_label_500_vs_plain"), small.mnemonic, QStringLiteral("plain label"), small.plain,
                          QStringLiteral("us/label"), Goal::AtMost, qInf());
    QuilloraBench::result(QStringLiteral("mnemonic_label_growth"), large.mnemonic, QStringLiteral("at 500 rows"), small.mnemonic,
                          QStringLiteral("us/label"), Goal::AtMost, 1);
    QuilloraBench::result(QStringLiteral("wheel_event"), handledWheel, QStringLiteral("Flickable"), plainWheel, QStringLiteral("us"),
                          Goal::AtMost, 1.5);
    delete own;
    delete handled;
    return 0;
}

#include "bench_input.moc"
