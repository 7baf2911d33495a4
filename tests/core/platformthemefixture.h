#ifndef QUILLORA_TESTS_PLATFORMTHEMEFIXTURE_H
#define QUILLORA_TESTS_PLATFORMTHEMEFIXTURE_H

// What the theme tests share: trees of named items and objects built from a short
// description, the record each theme took, and logs of the signals and of other queued work.

#include <Quillora/platformtheme.h>
#include <Quillora/platformthemedata.h>
#include <Quillora/platformthemeevents.h>

#include <QCoreApplication>
#include <QHash>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

#include <memory>
#include <utility>

namespace ThemeTesting
{
using namespace Quillora;
using namespace Quillora::PlatformThemeEvents;

// Remembers, for every theme, the record it last took; themes announce that to themselves.
class RecordProbe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == DataChangedEvent::type) {
            auto changed = static_cast<DataChangedEvent *>(event);
            if (changed->origin == watched) {
                records[watched] = changed->after;
            }
        }
        return false;
    }

    QHash<QObject *, std::weak_ptr<PlatformThemeData>> records;
};

inline RecordProbe *probe = nullptr;

inline std::shared_ptr<PlatformThemeData> recordOf(PlatformTheme *theme)
{
    return probe->records.value(theme).lock();
}

inline PlatformTheme *themeOf(QObject *object, bool create = true)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, create));
}

// One event-loop turn: the posted calls that are due now, not the ones they post in turn.
inline void turn()
{
    QCoreApplication::sendPostedEvents();
}

inline void settle()
{
    for (int i = 0; i < 12; ++i) {
        turn();
    }
}

inline QString hex(const QColor &color)
{
    return color.isValid() ? color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb) : QStringLiteral("invalid");
}

// A tree of named items and plain objects; everything is deleted with the fixture.
class Tree
{
public:
    ~Tree()
    {
        qDeleteAll(roots);
    }

    QQuickItem *item(const QString &name, const QString &parent = QString())
    {
        QQuickItem *parentItem = parent.isEmpty() ? nullptr : qobject_cast<QQuickItem *>(nodes.value(parent));
        auto item = new QQuickItem(parentItem);
        add(item, name, parentItem);
        return item;
    }

    // A plain QObject child: found by the descendant refresh, but not by parentItem().
    QObject *object(const QString &name, const QString &parent)
    {
        auto object = new QObject(nodes.value(parent));
        add(object, name, object->parent());
        return object;
    }

    /**
     * Builds a tree from a description: names separated by spaces, each followed by its
     * children in parentheses; a name that starts with a dot is a plain QObject, the others
     * are items. "root(a(a1) b .obj(.objChild))" gives root with the items a and b and the
     * plain object obj, a1 below a, and the plain object objChild below obj.
     */
    void build(const char *description, const QString &parent = QString())
    {
        const QByteArray text(description);
        QStringList parents{parent};
        QString last;
        int i = 0;
        while (i < text.size()) {
            const char c = text.at(i);
            if (c == '(') {
                parents.append(last);
                ++i;
            } else if (c == ')') {
                parents.removeLast();
                ++i;
            } else if (c == ' ') {
                ++i;
            } else {
                const bool plain = c == '.';
                int end = plain ? i + 1 : i;
                while (end < text.size() && !QByteArray("() ").contains(text.at(end))) {
                    ++end;
                }
                last = QString::fromLatin1(text.mid(plain ? i + 1 : i, end - (plain ? i + 1 : i)));
                if (plain) {
                    object(last, parents.constLast());
                } else {
                    item(last, parents.constLast());
                }
                i = end;
            }
        }
    }

    /// Creates the themes of @p names, in that order.
    void themes(const QStringList &names)
    {
        for (const QString &name : names) {
            theme(name);
        }
    }

    // root -> a, both themed and settled: the smallest owner and a theme sharing its record.
    void ownerAndSharer()
    {
        build("root(a)");
        themes({QStringLiteral("root"), QStringLiteral("a")});
        settle();
    }

    PlatformTheme *theme(const QString &name)
    {
        return themeOf(nodes.value(name));
    }

    // Name of the object whose theme owns the record that @p name's theme uses.
    QString owner(const QString &name)
    {
        PlatformTheme *theme = themeOf(nodes.value(name), false);
        if (!theme) {
            return QStringLiteral("no theme");
        }
        const std::shared_ptr<PlatformThemeData> record = recordOf(theme);
        if (!record) {
            return QStringLiteral("no record");
        }
        return record->ownerTheme() ? record->ownerTheme()->parent()->objectName() : QStringLiteral("gone");
    }

    QHash<QString, QObject *> nodes;
    QList<QObject *> roots;

private:
    void add(QObject *object, const QString &name, QObject *parent)
    {
        object->setObjectName(name);
        nodes.insert(name, object);
        if (!parent) {
            roots.append(object);
        }
    }
};

// Counts every signal of a theme and keeps their order.
class SignalLog : public QObject
{
public:
    explicit SignalLog(PlatformTheme *theme)
    {
        connect(theme, &PlatformTheme::colorsChanged, this, [this] {
            names << QStringLiteral("colorsChanged");
        });
        connect(theme, &PlatformTheme::defaultFontChanged, this, [this] {
            names << QStringLiteral("defaultFontChanged");
        });
        connect(theme, &PlatformTheme::smallFontChanged, this, [this] {
            names << QStringLiteral("smallFontChanged");
        });
        connect(theme, &PlatformTheme::colorSetChanged, this, [this] {
            names << QStringLiteral("colorSetChanged");
        });
        connect(theme, &PlatformTheme::colorGroupChanged, this, [this] {
            names << QStringLiteral("colorGroupChanged");
        });
        connect(theme, &PlatformTheme::paletteChanged, this, [this] {
            names << QStringLiteral("paletteChanged");
        });
        connect(theme, &PlatformTheme::inheritChanged, this, [this] {
            names << QStringLiteral("inheritChanged");
        });
    }

    QStringList names;
};

// The signals of several themes in one sequence, each as "<item name> <signal>": the queued
// colorsChanged, and colorSetChanged for the synchronous ones of a record change.
class SequenceLog : public QObject
{
public:
    void watch(PlatformTheme *theme)
    {
        const QString name = theme->parent()->objectName();
        connect(theme, &PlatformTheme::colorsChanged, this, [this, name] {
            entries << name + QStringLiteral(" colorsChanged");
        });
        connect(theme, &PlatformTheme::colorSetChanged, this, [this, name] {
            entries << name + QStringLiteral(" colorSetChanged");
        });
    }

    QStringList take()
    {
        return std::exchange(entries, QStringList());
    }

    QStringList entries;
};

// Work of other code, queued in each of Qt's ways; it enters a log when it runs.
class QueuedWork : public QObject
{
    Q_OBJECT

public:
    enum Kind { InvokeMethod, QueuedSignal, PostedEvent };

    explicit QueuedWork(QStringList *log)
        : m_log(log)
    {
        connect(this, &QueuedWork::poked, this, &QueuedWork::run, Qt::QueuedConnection);
    }

    void queue(Kind kind)
    {
        switch (kind) {
        case InvokeMethod:
            QMetaObject::invokeMethod(this, &QueuedWork::run, Qt::QueuedConnection);
            break;
        case QueuedSignal:
            Q_EMIT poked();
            break;
        case PostedEvent:
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            break;
        }
    }

Q_SIGNALS:
    void poked();

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User) {
            run();
            return true;
        }
        return QObject::event(event);
    }

private:
    void run()
    {
        *m_log << QStringLiteral("queued work");
    }

    QStringList *m_log;
};

/// Registers the attached type and starts remembering records; call from initTestCase().
inline void setUpThemeTests(QObject *owner)
{
    // The attached type must be known before the first lookup through the template.
    qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.test", 1, 0, "Theme", QStringLiteral("attached only"));
    probe = new RecordProbe;
    probe->setParent(owner);
    QCoreApplication::instance()->installEventFilter(probe);
}
} // namespace ThemeTesting

#endif
