#include "scenegraph/managedtexturenode.h"

ManagedTextureNode::ManagedTextureNode() = default;

ManagedTextureNode::~ManagedTextureNode() = default;

void ManagedTextureNode::setTexture(QSharedPointer<QSGTexture> texture)
{
    if (!texture) {
        return;
    }
    // Point the node at the new texture before the old handle goes, so that the node never
    // refers to a deleted texture.
    QSGSimpleTextureNode::setTexture(texture.data());
    m_texture = std::move(texture);
}

QSharedPointer<QSGTexture> ManagedTextureNode::sharedTexture() const
{
    return m_texture;
}
