#include "platform/display/render/TexturePage.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <QSet>

namespace {

QSet<TexturePage*>& livePages()
{
    // Never destroyed: the atlases are static too, and may go after this file's statics.
    static auto* pages = new QSet<TexturePage*>;
    return *pages;
}

} // namespace

TexturePage::TexturePage(const QImage& image)
    : size(image.size())
    , isOpaque(!image.hasAlphaChannel())
    , pixels(image)
{
    livePages().insert(this);
}

TexturePage::~TexturePage()
{
    livePages().remove(this);
}

QSGTexture* TexturePage::onGraphicsCard(QQuickWindow* window)
{
    if (uploaded)
        return uploaded.get();
    // One byte order for all: a driver may stop to compile its drawing code anew for each one that it meets.
    const auto format = isOpaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888_Premultiplied;
    uploaded.reset(
        window->createTextureFromImage(pixels.convertToFormat(format), QQuickWindow::TextureHasMipmaps));
    uploaded->setFiltering(QSGTexture::Linear);
    uploaded->setMipmapFiltering(QSGTexture::Linear);
    if (!keepPixels)
        pixels = {};
    return uploaded.get();
}

void TexturePage::releaseAll()
{
    for (TexturePage* page : std::as_const(livePages()))
        page->uploaded.reset();
}
