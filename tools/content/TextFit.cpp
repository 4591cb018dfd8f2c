/*
 * Tests the content's texts against two fonts and adds what fails to the shared Problems. The
 * public check() pairs each field with the slots that show it, the overload for Translated repeats
 * the test per language, and the one for a single text looks for missing glyphs and then asks
 * overflow() about each slot in turn. Fields passed without slots are tested for glyphs only.
 */
#include "TextFit.h"

#include "platform/text/TextLayout.h"

#include <QtMath>

namespace {

constexpr bool kBold = true;
constexpr bool kRegular = false;

// Each width runs from the text's left edge to just short of what stands on its right: the age circle
// of a row, the review button beside a title, the header's padding.
constexpr TextFit::Slot kHeader{"header", kBold, 50, 910, 1, true};
constexpr TextFit::Slot kTitle{"title", kBold, 50, 690};
constexpr TextFit::Slot kRelatedRow{"related row", kBold, 52, 715};
constexpr TextFit::Slot kGroupRow{"list's group row", kBold, 60, 865};

// Checking stops at the first slot that is too small, so the order here decides which place a
// problem names.
constexpr TextFit::Slot kFoodName[]{
    {"calendar cell", kBold, 44, 456}, {"list row", kBold, 52, 723}, kRelatedRow, kTitle, kHeader};
constexpr TextFit::Slot kLatinName[]{
    {"list row", kRegular, 40, 723}, {"related row", kRegular, 40, 715}, {"subtitle", kRegular, 35, 690}};
constexpr TextFit::Slot kRecipeName[]{{"list row", kBold, 52, 733}, kRelatedRow, kTitle, kHeader};
constexpr TextFit::Slot kSummary[]{{"list row", kRegular, 40, 720, 2},
                                   {"related row", kRegular, 40, 700, 2},
                                   {"subtitle", kRegular, 35, 714, 2}};
constexpr TextFit::Slot kFoodGroupName[]{{"calendar column", kBold, 45, 520}, kGroupRow};
constexpr TextFit::Slot kRecipeGroupName[]{kGroupRow};
constexpr TextFit::Slot kAuthorName[]{{"author card", kBold, 50, 350}};
constexpr TextFit::Slot kAuthorTitle[]{{"author card", kBold, 36, 500}};

} // namespace

TextFit::TextFit(FontDescriptor bold, FontDescriptor regular, Problems& problems)
    : boldFont(std::move(bold))
    , regularFont(std::move(regular))
    , problems(problems)
{
}

void TextFit::check(const Content& content)
{
    for (const Group& group : content.foodGroups)
        check(group, "name", group.name, kFoodGroupName);
    for (const Group& group : content.recipeGroups)
        check(group, "name", group.name, kRecipeGroupName);
    for (const Food& food : content.foods) {
        check(food, "name", food.name, kFoodName);
        // The Latin name is one text for all languages, so it goes straight to the QString
        // overload, and its problem names the field without a language code.
        check(food, "latin", food.latin, kLatinName);
        check(food, "values", food.values);
        check(food, "tip", food.tip);
    }
    for (const Recipe& recipe : content.recipes) {
        check(recipe, "name", recipe.name, kRecipeName);
        check(recipe, "summary", recipe.summary, kSummary);
        check(recipe, "about", recipe.about);
        check(recipe, "ingredients", recipe.ingredients);
        check(recipe, "instructions", recipe.instructions);
        check(recipe, "keywords", recipe.keywords);
    }
    for (const Passage& passage : content.eula + content.instructions + content.about + content.settings)
        check(passage, "text", passage.text);
    for (const AuthorCard& card : content.authors) {
        check(card, "name", card.name, kAuthorName);
        check(card, "title", card.title, kAuthorTitle);
        check(card, "info", card.info);
    }
}

void TextFit::check(const Written& entry, const QString& field, const Translated& texts, Slots places)
{
    for (const Language& language : kLanguages)
        check(entry, field + '.' + language.code, texts[language.index], places);
}

void TextFit::check(const Written& entry, const QString& field, const QString& text, Slots places)
{
    // Both fonts must have the character, whichever of them the text is drawn in. Only the first
    // one lacking is reported.
    const auto stranger = std::ranges::find_if(text, [this](QChar character) {
        return character != '\n' && !(boldFont.glyph(character) && regularFont.glyph(character));
    });
    if (stranger != text.end()) {
        // Padded to at least four hex digits, so 0x151 reads U+0151.
        const QString code = QString::number(stranger->unicode(), 16).toUpper().rightJustified(4, '0');
        problems.add(entry.place, QString("%1: the fonts have no %2 (U+%3)").arg(field, *stranger, code));
    }

    for (const Slot& slot : places) {
        if (const QString reason = overflow(text, slot); !reason.isEmpty()) {
            // The arg() with several texts fills all places in one pass, so a "%3" inside the text
            // stays as it is.
            problems.add(entry.place, QString(R"(%1: "%2" %3)").arg(field, text, reason));
            return;
        }
    }
}

QString TextFit::overflow(const QString& text, const Slot& slot) const
{
    const bool wraps = slot.lines > 1;
    // A one-line slot is laid out without wrapping, to learn the text's own width; a slot of
    // several lines wraps at its width, and its line count is judged first. Upper-case slots are
    // measured in capitals, while the problem quotes the text as written.
    const TextLayout layout(
        slot.bold ? boldFont : regularFont, slot.upperCase ? text.toUpper() : text,
        {.size = double(slot.size), .width = wraps ? slot.width : 0.0, .wordWrap = wraps});
    if (layout.lineCount > slot.lines)
        return QString("takes %1 lines in the %2, which has %3")
            .arg(layout.lineCount)
            .arg(slot.name)
            .arg(slot.lines);
    // Rounding up counts a started unit as used: 690.2 becomes 691 and fails in a slot of 690,
    // while exactly 690 fits.
    if (const int width = qCeil(layout.size.width()); width > slot.width)
        return QString("is %1 wide in the %2, which has %3").arg(width).arg(slot.name).arg(slot.width);
    return {};
}
