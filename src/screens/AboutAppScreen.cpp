/*
 * Sets up a header and an empty scrolling container, then loads the texts once the screen has slid
 * in and builds the body from them a single time. The body is laid out from top to bottom by
 * passing a y along: each step starts at the y it is given and returns where it ended, and the
 * caller adds the gap before the next. Logos share one tap handler, which looks up the site by the
 * button tapped.
 */
#include "screens/AboutAppScreen.h"

#include "Settings.h"
#include "platform/device/Device.h"
#include "screens/aboutappassets/AboutColumns.h"
#include "screens/aboutappassets/AboutInfo.h"
#include "screens/aboutappassets/PersonInfo.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/ImageButton.h"
#include "ui/Request.h"

namespace {

// These are design units, which `px` or `scaled` must convert before they are used as positions.
constexpr double kTopMargin = 70;
constexpr double kSectionGap = 80;
constexpr double kRowGap = 45;
constexpr double kLegendSymbolCentre = 235;
constexpr double kLegendTextLeft = 350;
constexpr double kLegendTextWidth = 670;
/// The logos' files are this large; the layout does not wait for them.
constexpr QSizeF kLogoSize(520, 160);

const QString kNutritionPartnerText =
    QStringLiteral("Naš partner Palunet je naučnopopularna internet stranica o zdravoj ishrani i zdravlju. "
                   "Dodirnite logo da je posjetite.");
const QString kPharmacyPartnerText =
    QStringLiteral("Naš partner Serdova je online apoteka. Dodirnite logo da posjetite njenu internet "
                   "stranicu i web prodavnicu.");

// Reads the object's present size, so its text or wrap width must be set before this is called.
void centreOn(DisplayObject* object, QPointF centre)
{
    object->setPosition(int(centre.x() - object->width() / 2), int(centre.y() - object->height() / 2));
}

int bottomOf(const DisplayObject* object)
{
    return int(object->bounds().bottom());
}

} // namespace

void AboutAppScreen::loadAboutInfo()
{
    // The order of the tests matters: a text that cannot be parsed leaves `hasBody` false, so a
    // later call can still build the body. Once one has been built, further texts are ignored,
    // which keeps a repeated call from adding everything twice.
    loader.loadOrCroatian(StateMachine::app_language, "about.txt", [this](const QString& text) {
        if (const auto about = AboutInfo::fromJson(text); about && !std::exchange(hasBody, true))
            showBody(*about);
    });
}

void AboutAppScreen::initialize()
{
    afterSlideIn(&AboutAppScreen::loadAboutInfo);

    container = add<ExtendedScrollContainer>();
    header = add<BabyHeader>(Request::SHOW_MAIN_MENU);
    header->setTitle(translated("O APLIKACIJI"));

    // The loop variable is a reference to the pointer, so this fills the array itself. A card
    // stays hidden unless `showAuthors` has a person for it.
    for (PersonInfo*& card : cards) {
        card = container->add<PersonInfo>();
        card->setVisible(false);
    }
}

void AboutAppScreen::draw()
{
    fillBelow(header, container);
}

void AboutAppScreen::showBody(const AboutInfo& about)
{
    int y = showIntroduction(about.info, px(kTopMargin));
    y = showLegend(about, y + px(kSectionGap));
    y = showAuthors(about, y + px(kSectionGap));
    y = showLogo("valtrin-logo.jpg", Settings::maker_url, y + px(kSectionGap));
    // The partners' texts are constants above and not part of the loaded file, so they are shown
    // for this language alone.
    if (StateMachine::app_language == StateMachine::LANG_BO)
        y = showPartners(y + px(kSectionGap));
    // Comes last because the line's length depends on where the body ends.
    showSymbolLine(y + px(kSectionGap));
}

int AboutAppScreen::showIntroduction(const QString& text, int y)
{
    const auto* symbol = AboutColumns::addSymbol(container, y);
    // The lower of the two bottoms counts, so that a short text cannot pull the next section up
    // into the symbol.
    return std::max(bottomOf(symbol), bottomOf(AboutColumns::addParagraph(container, y + px(8), text)));
}

int AboutAppScreen::showHeading(const QString& key, int y)
{
    AboutColumns::addSymbol(container, y);
    return bottomOf(AboutColumns::addHeading(container, y, translated(key)));
}

int AboutAppScreen::showLegend(const AboutInfo& about, int y)
{
    const auto addSymbol = [this](const QString& name) {
        return addPicture(container, foodDetailSprite(name));
    };
    y = showHeading("LEGENDA", y);

    ImageLoader* circle = addSymbol("list-circle-red");
    y = showLegendRow(circle, about.krug, y + px(kRowGap));
    // The circle gets its place in `showLegendRow`; centring the label on it any earlier would use
    // the old position.
    centreOn(container->add<Label>(bold(50, kWhite), "8+"), circle->bounds().center());

    y = showLegendRow(addSymbol("alergen"), about.trokut, y + px(kRowGap));
    return showLegendRow(addSymbol("food-details-edit"), about.olovka, y + px(kRowGap));
}

int AboutAppScreen::showLegendRow(ImageLoader* symbol, const QString& text, int y)
{
    auto* label = container->add<Label>(regular(36), text);
    // The wrap width decides how many lines the text takes, so it must be set before the height is
    // read below.
    label->setWrapWidth(px(kLegendTextWidth));

    // The taller of the two sets the row's height and the other is centred in it. With y 500, a
    // symbol 80 high and a text 40 high, the symbol's centre is at 540, the text starts at 520 and
    // the row ends at 580.
    const double rowHeight = std::max(symbol->height(), label->height());
    centreOn(symbol, {scaled(kLegendSymbolCentre), y + rowHeight / 2});
    label->setPosition(px(kLegendTextLeft), int(y + (rowHeight - label->height()) / 2));
    return y + int(rowHeight);
}

int AboutAppScreen::showAuthors(const AboutInfo& about, int y)
{
    y = showHeading("AUTORI", y);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Card i belongs to person i, so `persons` needs an entry for each card. An empty entry
        // takes up no space, as y stays where it was.
        const auto& person = about.persons[i];
        if (!person)
            continue;
        cards[i]->showPersonData(person->name, person->title, person->info, person->image);
        cards[i]->setY(y + px(60));
        cards[i]->setVisible(true);
        // The height is read only after the person's data has been put in.
        y = int(cards[i]->y()) + cards[i]->visina;
    }
    return y;
}

int AboutAppScreen::showLogo(const QString& file, const QString& site, int y)
{
    auto* logo = container->add<ImageButton>(Texture(), "data/graphics/" + file);
    logo->setPosition(int((width() - scaled(kLogoSize.width())) / 2), y);
    logo->addEventListener(Event::SELECT, this, &AboutAppScreen::gotoURL);
    // The button is the key because it is also the event's target, by which `gotoURL` finds the
    // site.
    siteOfLogo.insert(logo, site);
    return y + px(kLogoSize.height());
}

int AboutAppScreen::showPartners(int y)
{
    y = showLogo("BIH-Palunet_logo.jpg", Settings::nutrition_partner_url, y);
    y = bottomOf(AboutColumns::addParagraph(container, y + px(20), kNutritionPartnerText));
    y = showLogo("BIH-Serdova_logo.jpg", Settings::pharmacy_partner_url, y + px(kSectionGap));
    return bottomOf(AboutColumns::addParagraph(container, y + px(20), kPharmacyPartnerText));
}

void AboutAppScreen::showSymbolLine(int bottom)
{
    // The top margin is taken off the length because the line starts that far down: with a bottom
    // of 2070 units it is 2000 long and runs from 70 to 2070.
    Quad* line = addVerticalLine(container, bottom - px(kTopMargin));
    line->setPosition(px(AboutColumns::kSymbolCentre), px(kTopMargin));
    // Moves the line to the back, so that the symbols along it are drawn over it.
    container->addChildAt(line, 0);
}

void AboutAppScreen::gotoURL(const Event& tap)
{
    Device::openInBrowser(siteOfLogo.value(tap.target));
}
