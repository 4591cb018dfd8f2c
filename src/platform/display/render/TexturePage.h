#pragma once

#include <QImage>

#include <memory>

class QQuickWindow;
class QSGTexture;

/// The pixels behind textures, and their copy in graphics memory, which is made when first drawn.
class TexturePage {
public:
    explicit TexturePage(const QImage& image);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    QSGTexture* onGraphicsCard(QQuickWindow* window);
    /// Called when the graphics context goes; pages that kept their pixels come back when next drawn.
    static void releaseAll();

    /// Whether pages keep their pixels after the upload, in order to outlive the graphics context.
    static inline bool keepPixels = true;

    const QSize size;
    const bool isOpaque;

private:
    QImage pixels;
    std::unique_ptr<QSGTexture> uploaded;
};
