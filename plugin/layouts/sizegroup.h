#ifndef QUILLORA_PLUGIN_SIZEGROUP_H
#define QUILLORA_PLUGIN_SIZEGROUP_H

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQuickItem>

#include <unordered_map>
#include <utility>
#include <vector>

/**
 * Makes items in Qt Quick layouts equally wide, tall, or both: the largest implicit size of the
 * group goes into every item's Layout.preferredWidth / Layout.preferredHeight.
 */
class SizeGroup : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> items READ items CONSTANT)

public:
    // A fixed underlying type makes every integer QML writes a value of the type.
    enum Mode : int {
        None = 0,
        Width = 1,
        Height = 2,
        Both = 3,
    };
    Q_ENUM(Mode)

    explicit SizeGroup(QObject *parent = nullptr);

    Mode mode() const;
    void setMode(Mode mode);
    QQmlListProperty<QQuickItem> items();

    /// Writes the largest implicit width and height of the group into every item again.
    Q_INVOKABLE void relayout();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();

private:
    void adjust(Mode change);

    static void appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static int itemCount(QQmlListProperty<QQuickItem> *list);
    static QQuickItem *itemAt(QQmlListProperty<QQuickItem> *list, int index);
    static void clearItems(QQmlListProperty<QQuickItem> *list);

    Mode m_mode = None;
    std::vector<QPointer<QQuickItem>> m_items;
    std::unordered_map<QQuickItem *, std::pair<QMetaObject::Connection, QMetaObject::Connection>> m_connections;
};

#endif
