#ifndef QUILLORA_PLUGIN_TRANSPARENTTEXTURE_H
#define QUILLORA_PLUGIN_TRANSPARENTTEXTURE_H

#include <QtGui/qopengl.h>

class QOpenGLFunctions;

/**
 * A 1×1 fully transparent OpenGL texture that a textured shader binds while its material has
 * no texture (a source that provides none, or one that is gone), so that it never samples
 * whatever texture happens to be bound. Made on first use in the current context; belongs to
 * one shader, and so to that shader's context.
 */
class TransparentTexture
{
public:
    TransparentTexture() = default;
    ~TransparentTexture();

    TransparentTexture(const TransparentTexture &) = delete;
    TransparentTexture &operator=(const TransparentTexture &) = delete;

    /// Binds the texture to the active texture unit.
    void bind(QOpenGLFunctions *functions);

private:
    GLuint m_id = 0;
};

#endif
