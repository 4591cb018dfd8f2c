/*
 * Checks the bitmap fonts that Assets cuts from the list atlas, from their registered names and
 * metrics to single pixels, and the vector faces used in text fields. The fonts are static, so
 * each bitmap test calls initFonts itself and none relies on the order in which tests run.
 */
#include "assets/Assets.h"
#include "assets/EmbeddedPictures.h"
#include "platform/display/VectorFonts.h"
#include "support/Printers.h"

#include <QRawFont>
#include <QRegion>
#include <gtest/gtest.h>

TEST(FontsTest, RegisterTwoFacesAndKeepTheVariantsApart)
{
    Assets::initFonts();
    const auto bold = Assets::lato_bold_font;
    // A second call must not replace the font: the lookup below has to return the object kept from
    // the first.
    Assets::initFonts();

    ASSERT_TRUE(bold);
    EXPECT_EQ(BitmapFont::find("Lato"), bold);
    EXPECT_EQ(BitmapFont::find("Lato HR"), Assets::lato_reg_font);
    EXPECT_FALSE(BitmapFont::find("Lato Bold"));
    EXPECT_EQ(Assets::lato_reg_font->lineHeight, 77);
    EXPECT_EQ(Assets::lato_reg_font_table->lineHeight, 116);
    EXPECT_EQ(Assets::lato_reg_font_low->lineHeight, 72);
    // The bold letter has to be the wider one, which would fail if the two sheets were swapped.
    EXPECT_GT(bold->descriptor->glyph(u'l')->onPage.width(),
              Assets::lato_reg_xml->glyph(u'l')->onPage.width());
}

TEST(FontsTest, KernLettersButNeverDigitsOrTheSpace)
{
    Assets::initFonts();
    for (const auto& font : {Assets::lato_bold_xml, Assets::lato_reg_xml}) {
        EXPECT_LT(font->kerning(u'A', u'V'), -2);
        EXPECT_LT(font->kerning(u'T', u'a'), -5);
        for (const QChar fixed : QString(" 0123456789")) {
            // Equal advances without kerning keep the width of a number independent of its digits:
            // any two digits take 2 × 37 = 74.
            EXPECT_EQ(font->glyph(fixed)->advance, fixed == u' ' ? 12 : 37);
            for (const char16_t other : font->glyphs.keys()) {
                EXPECT_EQ(font->kerning(fixed, other), 0);
                EXPECT_EQ(font->kerning(other, fixed), 0);
            }
        }
    }
}

TEST(FontsTest, KeepEachGlyphWholeInItsOwnRectangle)
{
    Assets::initFonts();
    for (const auto& font : {Assets::lato_bold_font, Assets::lato_reg_font}) {
        const FontDescriptor& descriptor = *font->descriptor;
        const QString accented = "ČčĆćĐđŠšŽžÄäÖöÜüßÀàÈèÉéÌìÒòÙù€";
        EXPECT_EQ(descriptor.drawable(accented), accented);
        EXPECT_EQ(descriptor.glyphs.size(), 177);

        const QImage page = List_atlas_Bitmap::pixels().copy(font->page.region());
        ASSERT_EQ(page.size(), descriptor.pageSize);
        QRegion covered;
        for (const auto& glyph : descriptor.glyphs) {
            // A glyph without pixels must be skipped, since growing its empty rectangle below
            // would make it collide with others.
            if (glyph.onPage.isEmpty())
                continue;
            EXPECT_TRUE(page.rect().contains(glyph.onPage));
            // Only the new rectangle is grown, so 2 clear pixels between glyphs are enough.
            EXPECT_FALSE(covered.intersects(glyph.onPage.adjusted(-2, -2, 2, 2)));
            covered += glyph.onPage;
        }
        // Anything visible outside the rectangles would be a piece of a glyph that is cut off when
        // drawn.
        int strayPixels = 0;
        for (const QRect& gap : QRegion(page.rect()) - covered) {
            for (int y = gap.top(); y <= gap.bottom(); ++y) {
                for (int x = gap.left(); x <= gap.right(); ++x)
                    strayPixels += qAlpha(page.pixel(x, y)) > 0;
            }
        }
        EXPECT_EQ(strayPixels, 0);

        const auto& capital = *descriptor.glyph(u'H');
        // An offset of 13 and a height of 50, for example, put the foot of the letter at 63.
        EXPECT_NEAR(capital.offset.y() + capital.onPage.height(), 63, 1) << "stands on the baseline";
    }
}

TEST(FontsTest, EmbedBothWeightsForTextFields)
{
    Assets::embedVectorFonts();
    const QRawFont bold = QRawFont::fromFont(VectorFonts::font("Lato Bold", 40));
    const QRawFont regular = QRawFont::fromFont(VectorFonts::font("Lato HR", 40));
    // Both faces report the same family, so only their weight tells them apart.
    EXPECT_EQ(bold.familyName(), "Lato");
    EXPECT_EQ(regular.familyName(), "Lato");
    EXPECT_GT(bold.weight(), regular.weight());
}
