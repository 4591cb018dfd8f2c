/*
 * Checks the pictures built into the program: that each atlas holds the expected sprites at the
 * expected sizes, that their pixels leave room for filtering, stretching and tinting, and that
 * textures are cached and rebuilt. Two tables drive most tests, one listing sprites by size and
 * one listing the atlases. Regions come from the atlas while pixels come from the decoded picture,
 * so a mismatch between the two shows up. The atlases are cached in Assets and shared by all
 * tests, which therefore fetch them through the getters each time.
 */
#include "assets/Assets.h"
#include "assets/EmbeddedPictures.h"
#include "support/Printers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

/// The screens are laid out around these sizes.
const struct {
    // A getter and not an atlas, so nothing is built while the table is initialised, and a test
    // that runs after a disposal gets the rebuilt atlas.
    TextureAtlas& (*atlas)();
    QSize size;
    // Split at single spaces, so a literal that goes on in the next line must end with one, or two
    // names would fuse into one.
    QString names;
} kSprites[] = {
    {Assets::getMainMenuAtlas, {52, 52}, "main-menu-icon-about main-menu-icon-settings"},
    {Assets::getMainMenuAtlas,
     {66, 66},
     "main-menu-icon-chart main-menu-icon-foods main-menu-icon-recipes main-menu-icon-tips"},
    {Assets::getMainMenuAtlas, {52, 97}, "menu-arrow-right menu-arrow-left"},
    {Assets::getMainMenuAtlas, {59, 99}, "menu-icon-female"},
    {Assets::getMainMenuAtlas, {73, 99}, "menu-icon-male"},
    {Assets::getMainMenuAtlas, {61, 61}, "menu-icon-settings"},
    {Assets::getMainMenuAtlas, {1024, 586}, "menu-image-bottom-cropped"},
    {Assets::getMainMenuAtlas, {29, 29}, "menu-text-input-border"},
    {Assets::getMainMenuAtlas, {173, 173}, "mjere-button-graphic"},
    {Assets::getListAtlas, {478, 730}, "Lato-HR-Bold"},
    {Assets::getListAtlas, {482, 681}, "Lato-HR-Regular"},
    {Assets::getListAtlas,
     {42, 42},
     "calendar_button_background food-list-picker-list-button-female food-list-picker-list-button-male "
     "list-dark-rounded-background-female list-dark-rounded-background-male review-background"},
    {Assets::getListAtlas, {150, 150}, "food-details-meh-big food-details-no-big food-details-yum-big"},
    {Assets::getListAtlas,
     {87, 87},
     "food-list-icon-cereal food-list-icon-fat food-list-icon-fruit food-list-icon-milk "
     "food-list-icon-protein food-list-icon-spice food-list-icon-vegetable recipe-list-icon-birthday "
     "recipe-list-icon-finger-food recipe-list-icon-fish recipe-list-icon-juice"},
    {Assets::getListAtlas, {43, 36}, "food-list-icon-favorite-female food-list-icon-favorite-male"},
    {Assets::getListAtlas,
     {59, 59},
     "food-list-icon-meh food-list-icon-no food-list-icon-reaction food-list-icon-yum"},
    {Assets::getListAtlas, {68, 68}, "header-back-arrow header-back-menu"},
    {Assets::getListAtlas, {101, 101}, "list-circle-green list-circle-red"},
    {Assets::getListAtlas, {29, 29}, "list-text-input-border"},
    {Assets::getListAtlas, {142, 125}, "popup-reaction-bad popup-reaction-good"},
    {Assets::getListAtlas, {256, 215}, "www"},
    {Assets::getFooterAtlas,
     {64, 64},
     "footer-icon-apple footer-icon-apple-white footer-icon-book footer-icon-book-white footer-icon-calendar "
     "footer-icon-calendar-white"},
    {Assets::getFooterAtlas, {11, 11}, "footer-sjena"},
    {Assets::getFoodDetailAtlas, {71, 63}, "alergen"},
    {Assets::getFoodDetailAtlas,
     {100, 100},
     "food-details-bad-reaction food-details-edit food-details-heart-empty food-details-heart-empty-pink "
     "food-details-heart-full food-details-heart-full-pink food-details-meh food-details-no "
     "food-details-yum"},
    {Assets::getFoodDetailAtlas, {154, 154}, "food-details-big-green-circle food-details-big-red-circle"},
    {Assets::getFoodDetailAtlas,
     {87, 87},
     "food-details-icon-contents food-details-icon-info food-details-icon-ingredients "
     "food-details-icon-instructions food-details-icon-recipes food-details-icon-similar"},
    {Assets::getFoodDetailAtlas, {9, 15}, "histogram_column_female histogram_column_male"},
    {Assets::getFoodDetailAtlas, {101, 101}, "list-circle-green list-circle-red"},
    {Assets::getFoodDetailAtlas, {77, 77}, "toggle_btn"},
    {Assets::getFoodDetailAtlas, {158, 77}, "toggle_track"},
};

const struct {
    // The key that disposeAtlas expects, in exactly this letter case.
    QString name;
    TextureAtlas& (*atlas)();
    QImage (*pixels)();
    // Equals the number of names kSprites lists for the atlas, such as 6 + 1 = 7 for the footer. A
    // new sprite has to be entered in both tables.
    int spriteCount;
} kAtlases[] = {
    {"main_menu_atlas", Assets::getMainMenuAtlas, Main_menu_atlas_Bitmap::pixels, 14},
    {"list_atlas", Assets::getListAtlas, List_atlas_Bitmap::pixels, 36},
    {"footer_atlas", Assets::getFooterAtlas, Footer_atlas_Bitmap::pixels, 7},
    {"food_detail_atlas", Assets::getFoodDetailAtlas, Food_detail_atlas_Bitmap::pixels, 24},
};

// Cuts the sprite out of the decoded picture by the region the atlas gives. The fixed 32-bit
// format lets cuts be compared pixel by pixel.
QImage listSprite(const QString& name)
{
    return List_atlas_Bitmap::pixels()
        .copy(Assets::getListAtlas().getTexture(name).region())
        .convertToFormat(QImage::Format_ARGB32);
}

/// The colours of all pixels that are more than half opaque.
QSet<QRgb> coloursOf(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha 128 and above counts, which leaves out the faint edges of smoothed shapes. The
            // mask drops the alpha, so 0xC8FFFFFF and 0xFFFFFFFF are both the one colour 0xFFFFFF.
            if (qAlpha(picture.pixel(x, y)) > 127)
                colours.insert(picture.pixel(x, y) & 0xFFFFFF);
        }
    }
    return colours;
}

} // namespace

TEST(AtlasesTest, HoldEverySpriteAtItsSize)
{
    for (const auto& [atlas, size, names] : kSprites) {
        for (const QString& name : names.split(' '))
            EXPECT_EQ(atlas().getTexture(name).size(), QSizeF(size)) << qPrintable(name);
    }
    // Names are case-sensitive: "www" exists, and the upper-case form yields a null texture, not
    // the nearest match.
    EXPECT_TRUE(Assets::getListAtlas().getTexture("WWW").isNull());
}

TEST(AtlasesTest, DrawEverySpriteClearOfItsNeighbours)
{
    for (const auto& row : kAtlases) {
        const QImage picture = row.pixels();
        std::vector<QRect> taken;
        for (const QString& name : row.atlas().names()) {
            SCOPED_TRACE(qPrintable(name));
            const QRect region = row.atlas().getTexture(name).region();
            const QImage sprite = picture.copy(region);
            // An empty picture of the same size and format; a sprite equal to it would mean that
            // its region points at bare background.
            QImage blank(sprite.size(), sprite.format());
            blank.fill(Qt::transparent);
            EXPECT_TRUE(sprite != blank);

            // Scaled drawing also reads pixels around a sprite, so each one claims 8 more on every
            // side. As both neighbours are grown, 16 pixels must lie between them: a sprite on
            // columns 10 to 19 claims 2 to 27, and the next may begin at 36.
            const QRect sampled = region.adjusted(-8, -8, 8, 8);
            EXPECT_TRUE(picture.rect().contains(sampled));
            for (const QRect& other : taken)
                EXPECT_FALSE(other.intersects(sampled));
            taken.push_back(sampled);
        }
    }
}

TEST(AtlasesTest, ContinueASkinIntoItsGutter)
{
    // The white of this skin must reach the eighth pixel outside its left and lower edges, the
    // last one the gutter allows. With transparent pixels there, filtering would blend the edges
    // of the skin with nothing and leave a faint seam.
    const QRect skin = Assets::getListAtlas().getTexture("review-background").region();
    const QImage picture = List_atlas_Bitmap::pixels();
    EXPECT_EQ(picture.pixel(skin.left() - 8, skin.center().y()), 0xFFFFFFFF);
    EXPECT_EQ(picture.pixel(skin.center().x(), skin.bottom() + 8), 0xFFFFFFFF);
}

TEST(AtlasesTest, KeepRoundedCornersOutOfTheStretchedPartOfASkin)
{
    // The rectangle is the part that stretches. {9, 9, 12, 12} covers columns 9 to 20 with its
    // middle at 14, leaving 9 columns on the left and 8 on the right of a skin 29 wide.
    const std::pair<QString, QRect> skins[] = {
        {"review-background", {9, 9, 12, 12}},
        {"list-text-input-border", {9, 9, 12, 12}},
        {"calendar_button_background", {11, 11, 20, 20}},
        {"food-list-picker-list-button-male", {11, 11, 20, 20}},
    };
    for (const auto& [name, centre] : skins) {
        const QImage skin = listSprite(name);
        const auto column = [&](int x) { return skin.copy(x, 0, 1, skin.height()); };
        const auto row = [&](int y) { return skin.copy(0, y, skin.width(), 1); };
        // If the outermost columns and rows of the stretched part equal the middle ones, no corner
        // curve reaches into it; a curve there would be smeared when the skin grows.
        EXPECT_TRUE(column(centre.left()) == column(centre.center().x())) << qPrintable(name);
        EXPECT_TRUE(column(centre.right()) == column(centre.center().x())) << qPrintable(name);
        EXPECT_TRUE(row(centre.top()) == row(centre.center().y())) << qPrintable(name);
        EXPECT_TRUE(row(centre.bottom()) == row(centre.center().y())) << qPrintable(name);
    }
}

TEST(AtlasesTest, DrawTintedSpritesInWhiteAlone)
{
    // A tint multiplies the colours of a sprite, so only white takes on the tint exactly. The two
    // Lato sheets are included because text is coloured in the same way.
    for (const char* name : {"food-details-yum-big", "food-details-meh-big", "food-details-no-big",
                             "popup-reaction-good", "popup-reaction-bad", "Lato-HR-Bold", "Lato-HR-Regular"})
        EXPECT_EQ(coloursOf(listSprite(name)), QSet<QRgb>{0xFFFFFF}) << name;
}

TEST(AtlasesTest, AreBuiltOnceAndAgainAfterDisposal)
{
    for (const auto& row : kAtlases) {
        SCOPED_TRACE(qPrintable(row.name));
        const QString name = row.atlas().names().first();
        // Held by value, because the atlas it came from is disposed of further down while the
        // comparison still needs its page.
        const Texture sprite = row.atlas().getTexture(name);

        // Matches no atlas because of the letter case, so the cached one stays and the same
        // texture comes back.
        Assets::disposeAtlas(row.name.toUpper());
        Assets::disposeAtlas("");
        EXPECT_TRUE(row.atlas().getTexture(name) == sprite);

        // The repeated call finds nothing left to dispose of and must do no harm. The next getter
        // call then builds the atlas anew, on a different page but with all its sprites.
        Assets::disposeAtlas(row.name);
        Assets::disposeAtlas(row.name);
        EXPECT_NE(row.atlas().getTexture(name).page(), sprite.page());
        EXPECT_EQ(row.atlas().names().size(), row.spriteCount);
    }
}

TEST(EmbeddedPicturesTest, DecodeAndKeepOneTexture)
{
    // A picture that failed to decode would have no pixels, and so no colours.
    for (const auto pixels : {MainLogo_Bmp::pixels, Splash_image_Bmp::pixels, HeaderBtnMenu::pixels,
                              HeaderBtnBack::pixels, ToggleButton_Bmp::pixels, ToggleTrack_Bmp::pixels,
                              Close_btn_Bmp::pixels, DelMeasure_Bmp::pixels, AppIcon::pixels})
        EXPECT_FALSE(coloursOf(pixels()).isEmpty());
    EXPECT_EQ(graph_dot_Bmp::texture().size(), QSizeF(28, 28));
    // Two calls must give the same texture, which shows that it is made once and kept.
    EXPECT_TRUE(graph_dot_Bmp::texture() == graph_dot_Bmp::texture());
}
