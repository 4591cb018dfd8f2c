/*
 * Lets Qt Quick's scene graph draw a texture with the program's own shaders. The material carries
 * the texture and holds a share in its page; the shader object passes matrix, opacity and texture
 * to the graphics card.
 */
#include "platform/display/render/ImageMaterial.h"

#include "platform/display/render/TexturePage.h"

#include <QSGTexture>

#include <cstring>

namespace {

class ImageShader : public QSGMaterialShader {
public:
    ImageShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/image.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/shaders/image.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        // The matrix takes bytes 0 to 63 and the opacity follows at 64; the shaders' uniform block
        // must match.
        constexpr size_t kMatrixBytes = 16 * sizeof(float);
        const float opacity = state.opacity();
        char* uniforms = state.uniformData()->data();
        std::memcpy(uniforms, state.combinedMatrix().constData(), kMatrixBytes);
        std::memcpy(uniforms + kMatrixBytes, &opacity, sizeof opacity);
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override
    {
        *texture = static_cast<ImageMaterial*>(material)->texture;
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

} // namespace

ImageMaterial::ImageMaterial(std::shared_ptr<TexturePage> page, QSGTexture* texture)
    : page(std::move(page))
    , texture(texture)
{
    // The parameter `page` is empty after the move, hence `this->page`.
    setFlag(Blending, !this->page->isOpaque);
}

QSGMaterialType* ImageMaterial::type() const
{
    // Its address identifies the material class to the renderer, so all instances must return the
    // same one.
    static QSGMaterialType materialType;
    return &materialType;
}

QSGMaterialShader* ImageMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ImageShader;
}

int ImageMaterial::compare(const QSGMaterial* other) const
{
    // The renderer compares only materials of one type, which the cast depends on.
    const QSGTexture* theirs = static_cast<const ImageMaterial*>(other)->texture;
    // `std::less` orders unrelated pointers, which plain `<` does not guarantee.
    return texture == theirs ? 0 : std::less<>()(texture, theirs) ? -1 : 1;
}
