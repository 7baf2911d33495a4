#ifndef QUILLORA_PLUGIN_MANAGEDTEXTURENODE_H
#define QUILLORA_PLUGIN_MANAGEDTEXTURENODE_H

#include <QSGSimpleTextureNode>
#include <QSharedPointer>

/**
 * A texture node that shares ownership of the texture it shows, so that the texture lives at
 * least as long as the node. Made for textures from ImageTexturesCache.
 */
class ManagedTextureNode : public QSGSimpleTextureNode
{
public:
    ManagedTextureNode();
    ~ManagedTextureNode() override;

    /// Shows @p texture and keeps the handle; the previous texture's handle is released.
    /// A null handle is ignored: the node keeps showing what it showed.
    void setTexture(QSharedPointer<QSGTexture> texture);
    /// The handle kept; null until a texture was set.
    QSharedPointer<QSGTexture> sharedTexture() const;

private:
    // The handle owns the texture: the node must never delete it as well.
    using QSGSimpleTextureNode::setOwnsTexture;

    QSharedPointer<QSGTexture> m_texture;
};

#endif
