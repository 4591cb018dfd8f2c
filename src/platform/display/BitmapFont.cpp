/*
 * Keeps fonts in a shared registry by face name.
 */
#include "platform/display/BitmapFont.h"

namespace {

QHash<QString, std::shared_ptr<BitmapFont>> registry;

} // namespace

// The line height is read through `this->descriptor`, as the parameter has been moved from by
// then.
BitmapFont::BitmapFont(Texture page, std::shared_ptr<const FontDescriptor> descriptor)
    : page(std::move(page))
    , descriptor(std::move(descriptor))
    , lineHeight(this->descriptor->lineHeight)
{
}

void BitmapFont::registerFont(const std::shared_ptr<BitmapFont>& font)
{
    registry.insert(font->descriptor->face, font);
}

std::shared_ptr<BitmapFont> BitmapFont::find(const QString& face)
{
    return registry.value(face);
}
