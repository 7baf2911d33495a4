#ifndef QUILLORA_PLUGIN_SHADOWEDTEXTURE_H
#define QUILLORA_PLUGIN_SHADOWEDTEXTURE_H

#include "scenegraph/shadowedrectangle.h"

#include <QMetaObject>
#include <QPointer>

/**
 * A ShadowedRectangle that shows the texture of another item, its source (normally an
 * image), inside its rounded, bordered and shadowed shape.
 */
class ShadowedTexture : public ShadowedRectangle
{
    Q_OBJECT
    /// The item whose texture is shown; not owned. A parentless source is shown as a child.
    /// Reads null once the source is destroyed.
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit ShadowedTexture(QQuickItem *parent = nullptr);
    ~ShadowedTexture() override;

    QQuickItem *source() const;
    void setSource(QQuickItem *source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void sourceDestroyed();

    QPointer<QQuickItem> m_source;
    QMetaObject::Connection m_sourceDestroyed;
    bool m_sourceChanged = false;
};

#endif
