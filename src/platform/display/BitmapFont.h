#pragma once

#include "platform/display/Texture.h"
#include "platform/text/FontDescriptor.h"

/// A page of glyph pictures and the descriptor that says where they are.
class BitmapFont {
public:
    BitmapFont(Texture page, std::shared_ptr<const FontDescriptor> descriptor);

    /// Makes the font known by its face name, in place of an earlier one.
    static void registerFont(const std::shared_ptr<BitmapFont>& font);
    /// The registered font of that face, or null.
    static std::shared_ptr<BitmapFont> find(const QString& face);

    const Texture page;
    const std::shared_ptr<const FontDescriptor> descriptor;
    /// From one line to the next, at the descriptor's size.
    int lineHeight;
};
