#pragma once

#include <QSGMaterial>

#include <memory>

class TexturePage;

/// A texture multiplied by the vertex colours. Pictures, skins and glyphs all use it, so that whatever
/// comes from one atlas can be drawn as one batch.
class ImageMaterial : public QSGMaterial {
public:
    ImageMaterial(std::shared_ptr<TexturePage> page, QSGTexture* texture);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    /// Keeps `texture` alive.
    const std::shared_ptr<TexturePage> page;
    QSGTexture* const texture;
};
