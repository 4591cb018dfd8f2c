/*
 * Builds the sprite atlases on demand and makes the bitmap fonts from one of them. Each getter
 * passes its static atlas and texture to built, and disposeAtlas passes the same pair to release,
 * after which the next getter call builds the atlas anew. initFonts takes its glyph textures from
 * the list atlas and so builds that atlas if need be.
 */
#include "assets/Assets.h"

#include "assets/EmbeddedPictures.h"
#include "assets/Skins.h"
#include "platform/display/VectorFonts.h"

namespace {

constexpr int kTableLineHeight = 116;
constexpr int kLowLineHeight = 72;

// The atlas pointer alone tells whether the pair is built. The texture is filled first, because
// the atlas is made from it.
template <typename Picture>
TextureAtlas& built(std::unique_ptr<TextureAtlas>& atlas, Texture& texture, const char* tableFile)
{
    if (!atlas) {
        texture = Texture::fromImage(Picture::pixels());
        atlas = std::make_unique<TextureAtlas>(texture, Skins::read(tableFile));
    }
    return *atlas;
}

// Does nothing for an atlas that was not built. Otherwise the pointer is cleared so that built
// starts over, and references handed out by the getter are no longer valid.
void release(std::unique_ptr<TextureAtlas>& atlas, Texture& texture)
{
    if (!atlas)
        return;
    atlas->dispose();
    atlas.reset();
    texture.dispose();
}

std::shared_ptr<const FontDescriptor> readDescriptor(const QString& fileName)
{
    return std::make_shared<const FontDescriptor>(FontDescriptor::parse(Skins::read(fileName)));
}

} // namespace

TextureAtlas& Assets::getMainMenuAtlas()
{
    return built<Main_menu_atlas_Bitmap>(main_menu_atlas, main_menu_atlas_texture, "main_menu_atlas.xml");
}

TextureAtlas& Assets::getListAtlas()
{
    return built<List_atlas_Bitmap>(list_atlas, list_atlas_texture, "list_atlas.xml");
}

TextureAtlas& Assets::getFooterAtlas()
{
    return built<Footer_atlas_Bitmap>(footer_atlas, footer_atlas_texture, "footer_atlas.xml");
}

TextureAtlas& Assets::getFoodDetailAtlas()
{
    return built<Food_detail_atlas_Bitmap>(food_detail_atlas, food_detail_atlas_texture,
                                           "food_detail_atlas.xml");
}

// A name that matches none of the four is ignored.
void Assets::disposeAtlas(const QString& name)
{
    if (name == "main_menu_atlas")
        release(main_menu_atlas, main_menu_atlas_texture);
    else if (name == "list_atlas")
        release(list_atlas, list_atlas_texture);
    else if (name == "footer_atlas")
        release(footer_atlas, footer_atlas_texture);
    else if (name == "food_detail_atlas")
        release(food_detail_atlas, food_detail_atlas_texture);
}

void Assets::initFonts()
{
    // The bold font stands for the whole set: all are made together, so one check is enough.
    if (!lato_bold_font) {
        lato_bold_xml = readDescriptor("lato-bold.fnt");
        lato_reg_xml = readDescriptor("lato-regular.fnt");
        lato_bold_texture = getListAtlas().getTexture("Lato-HR-Bold");
        lato_reg_texture = getListAtlas().getTexture("Lato-HR-Regular");

        lato_bold_font = std::make_shared<BitmapFont>(lato_bold_texture, lato_bold_xml);
        lato_reg_font = std::make_shared<BitmapFont>(lato_reg_texture, lato_reg_xml);
        // The three regular fonts share texture and descriptor, but the line height belongs to the
        // font object, so each height needs an object of its own.
        lato_reg_font_table = std::make_shared<BitmapFont>(lato_reg_texture, lato_reg_xml);
        lato_reg_font_table->lineHeight = kTableLineHeight;
        lato_reg_font_low = std::make_shared<BitmapFont>(lato_reg_texture, lato_reg_xml);
        lato_reg_font_low->lineHeight = kLowLineHeight;
    }
    // Registration is repeated on every call. The table and low variants are not registered here,
    // so users take them from their fields.
    BitmapFont::registerFont(lato_bold_font);
    BitmapFont::registerFont(lato_reg_font);
}

void Assets::embedVectorFonts()
{
    VectorFonts::embed(VECTOR_BOLD, Skins::path("Lato-Bold.ttf"));
    VectorFonts::embed(VECTOR_REGULAR, Skins::path("Lato-Regular.ttf"));
}
