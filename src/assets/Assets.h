#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/TextureAtlas.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

/// The program's four sprite atlases and its fonts.
class Assets : public EventDispatcher {
public:
    /// The face names of the two bitmap fonts and of the two outline fonts.
    static inline const QString BITMAP_BOLD = QStringLiteral("Lato");
    static inline const QString BITMAP_REGULAR = QStringLiteral("Lato HR");
    static inline const QString VECTOR_BOLD = QStringLiteral("Lato Bold");
    static inline const QString VECTOR_REGULAR = QStringLiteral("Lato HR");

    Assets() = delete;

    /// Each atlas is built when it is first asked for.
    static TextureAtlas& getMainMenuAtlas();
    static TextureAtlas& getListAtlas();
    static TextureAtlas& getFooterAtlas();
    static TextureAtlas& getFoodDetailAtlas();
    /// Releases the atlas whose field has that name, if it is built. Sprites taken from it stay usable.
    static void disposeAtlas(const QString& name);

    /// Builds the bitmap fonts, once, and registers their faces.
    static void initFonts();
    /// Makes the outline fonts known to text fields.
    static void embedVectorFonts();

    static inline std::unique_ptr<TextureAtlas> main_menu_atlas;
    static inline std::unique_ptr<TextureAtlas> footer_atlas;
    static inline std::unique_ptr<TextureAtlas> list_atlas;
    static inline std::unique_ptr<TextureAtlas> food_detail_atlas;

    static inline Texture lato_reg_texture;
    static inline std::shared_ptr<const FontDescriptor> lato_reg_xml;
    static inline std::shared_ptr<BitmapFont> lato_reg_font;
    static inline Texture lato_bold_texture;
    static inline std::shared_ptr<const FontDescriptor> lato_bold_xml;
    static inline std::shared_ptr<BitmapFont> lato_bold_font;
    /// The regular font with one line to each row of the nutrition table.
    static inline std::shared_ptr<BitmapFont> lato_reg_font_table;
    /// The regular font with tighter lines, for short descriptions.
    static inline std::shared_ptr<BitmapFont> lato_reg_font_low;

private:
    static inline Texture main_menu_atlas_texture;
    static inline Texture footer_atlas_texture;
    static inline Texture list_atlas_texture;
    static inline Texture food_detail_atlas_texture;
};
