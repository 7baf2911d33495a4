#ifndef QUILLORA_TESTS_FAKETEXTURES_H
#define QUILLORA_TESTS_FAKETEXTURES_H

#include <QSGDynamicTexture>
#include <QSGTexture>
#include <QSGTextureProvider>

// Textures and providers that need no graphics context, for node and ownership rules.

class FakeTexture : public QSGTexture
{
public:
    int textureId() const override
    {
        return 0;
    }
    QSize textureSize() const override
    {
        return QSize(1, 1);
    }
    bool hasAlphaChannel() const override
    {
        return false;
    }
    bool hasMipmaps() const override
    {
        return false;
    }
    void bind() override
    {
    }
};

// An atlas texture hands out a copy of itself taken out of the atlas.
class FakeAtlasTexture : public FakeTexture
{
public:
    bool isAtlasTexture() const override
    {
        return true;
    }
    QSGTexture *removedFromAtlas() const override
    {
        // Points into this object, so the result dies with the atlas texture and must not be
        // deleted on its own.
        return const_cast<FakeTexture *>(&copy);
    }

    FakeTexture copy;
};

class FakeDynamicTexture : public QSGDynamicTexture
{
public:
    int textureId() const override
    {
        return 0;
    }
    QSize textureSize() const override
    {
        return QSize(1, 1);
    }
    bool hasAlphaChannel() const override
    {
        return false;
    }
    bool hasMipmaps() const override
    {
        return false;
    }
    void bind() override
    {
    }
    bool updateTexture() override
    {
        ++updates;
        return true;
    }

    int updates = 0;
};

class FakeProvider : public QSGTextureProvider
{
public:
    QSGTexture *texture() const override
    {
        return current;
    }
    void setTexture(QSGTexture *texture)
    {
        current = texture;
        // Emitted even when the same pointer is set again, so a listener is notified on every
        // call.
        Q_EMIT textureChanged();
    }

    int listeners() const
    {
        // QObject::receivers() is protected, hence this wrapper; it lets a test see connections
        // come and go.
        return receivers(SIGNAL(textureChanged()));
    }

    QSGTexture *current = nullptr;
};

#endif
