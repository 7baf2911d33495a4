/*
 * Creates the texture lazily: the first bind() generates and fills it, later calls only bind the
 * stored name, and a zero m_id means nothing was made.
 */
#include "scenegraph/transparenttexture.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

TransparentTexture::~TransparentTexture()
{
    // Shaders are deleted with their context current; without one the texture goes with it.
    if (m_id && QOpenGLContext::currentContext()) {
        QOpenGLContext::currentContext()->functions()->glDeleteTextures(1, &m_id);
    }
}

void TransparentTexture::bind(QOpenGLFunctions *functions)
{
    if (!m_id) {
        const quint32 pixel = 0;
        functions->glGenTextures(1, &m_id);
        functions->glBindTexture(GL_TEXTURE_2D, m_id);
        // The default minification filter needs mipmaps; with only level 0 uploaded, the texture
        // would be incomplete.
        functions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        functions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        functions->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return;
    }
    functions->glBindTexture(GL_TEXTURE_2D, m_id);
}
