#pragma once

#include "platform/display/Texture.h"

#include <QHash>
#include <QStringList>

/// One texture and the names of its regions.
class TextureAtlas {
public:
    /// `xml` is a `TextureAtlas` document with one `SubTexture` for each sprite.
    TextureAtlas(const Texture& texture, const QByteArray& xml);

    /// The sprite of exactly that name, or a null texture.
    Texture getTexture(const QString& name) const { return sprites.value(name); }
    QStringList names() const;
    void dispose() { sprites.clear(); }

private:
    QHash<QString, Texture> sprites;
};
