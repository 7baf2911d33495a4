#ifndef QUILLORA_PLUGIN_SCENEPOSITIONATTACHED_H
#define QUILLORA_PLUGIN_SCENEPOSITIONATTACHED_H

#include <QObject>
#include <QtQml>

#include <memory>

class QQuickItem;

/**
 * An item's position in scene coordinates, in whole pixels, with change signals that follow
 * every ancestor's moves and reparenting. QML attached type "ScenePosition".
 */
class ScenePositionAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x NOTIFY xChanged)
    Q_PROPERTY(int y READ y NOTIFY yChanged)

public:
    explicit ScenePositionAttached(QObject *parent = nullptr);
    ~ScenePositionAttached() override;

    /// The sum of the x of the item and its ancestors, truncated; 0 without an item.
    int x() const;
    int y() const;

    static ScenePositionAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void xChanged();
    void yChanged();

private:
    class Private;
    const std::unique_ptr<Private> d;
};

QML_DECLARE_TYPEINFO(ScenePositionAttached, QML_HAS_ATTACHED_PROPERTIES)

#endif
