/*
 * Builds the frame of a details page and fills it each time an item is loaded. `buildPage` creates
 * the hidden parts, the end of the slide-in starts `loadItem`, and the parsed file goes to the
 * subclass's `showFile`, which can use the helpers here to show the item and lay out its sections.
 * The photo arrives separately: its completion places the lower line and fades in the photo and
 * the review button. Sections are stacked by passing a y from one to the next.
 */
#include "screens/DetailsScreen.h"

#include "core/BabyUtilities.h"
#include "core/PackagedPath.h"
#include "core/SelectedItem.h"
#include "platform/device/DebugConsole.h"
#include "platform/display/Tweener.h"
#include "screens/BabyShortList.h"
#include "screens/ReviewButton.h"
#include "screens/WaitBand.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/BabyFooter.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

#include <QJsonDocument>

namespace {

/// The photos' width in pixels, and their height as a share of it.
constexpr double kPhotoWidth = 800;
constexpr double kPhotoAspect = 0.62;

// The icon stands 12 units higher than the heading's top.
void placeHeading(Label* heading, ImageLoader* icon, double y)
{
    heading->setY(y);
    icon->setY(y - px(12));
}

} // namespace

DetailsScreen::DetailsScreen(Kind kind)
    : kind(std::move(kind))
{
}

void DetailsScreen::showReviewPopup()
{
    VexelScene::instance->showReviewPopup(review_btn);
}

void DetailsScreen::doTransitionOut()
{
    // Stops a tap during the slide-out from opening the review popup for a screen that is leaving.
    review_btn->removeEventListener(Event::SELECT, this);
    ExtendedScreen::doTransitionOut();
}

void DetailsScreen::buildPage(const QString& backRequest)
{
    afterSlideIn(&DetailsScreen::owner_transitionCompleteHandler);

    container = add<ExtendedScrollContainer>();
    header = add<BabyHeader>(backRequest);
    header->setTitle(SelectedItem::name(kind.type).toUpper());
    fillBelow(header, container);
    VexelScene::footer->leaveRoomBelow(container);
    container->enableExtendedScrollingEvents();

    page = container->add<Sprite>();
    // Keeps the empty labels and the unplaced parts out of sight until `showItem` has filled them.
    page->setVisible(false);
    buildTop();
}

void DetailsScreen::buildTop()
{
    title = page->add<Label>(bold(50));
    title->setPosition(px(226), px(48));
    subtitle = page->add<Label>(regular(35, kGreyInk));
    subtitle->setPosition(px(226), px(105));

    main_image = addPicture(page);
    // Makes the photo as wide as the screen: on one 1080 wide the scale is 1.35.
    main_image->setTextureScale(StateMachine::screen_width / kPhotoWidth);
    main_image->addEventListener(Event::COMPLETE, this, &DetailsScreen::onMainImageLoaded);
    image_top_line = addHorizontalLine(page, StateMachine::screen_width);
    image_bottom_line = addHorizontalLine(page, StateMachine::screen_width);
    image_bottom_line->setVisible(false);

    // Later children are drawn over earlier ones, so the band must follow the photo, and the age
    // its circle.
    wait_band = page->add<WaitBand>(translated(isGirl() ? kind.waitGirl : kind.waitBoy));
    age_circle = addPicture(page);
    age_label = page->add<Label>(bold(65, kWhite));

    review_btn = page->add<ReviewButton>(kind.type,
                                         DataManager::getItemReview(SelectedItem::id(kind.type), kind.type));
    review_btn->setX(px(920));
    // Stays invisible, though already on the page, until the first photo has loaded.
    review_btn->setAlpha(0);
    review_btn->addEventListener(Event::SELECT, this, &DetailsScreen::showReviewPopup);
}

Label* DetailsScreen::addSectionTitle(const QString& key)
{
    auto* heading = page->add<Label>(bold(50), translated(key));
    heading->setX(px(SECTION_X));
    return heading;
}

ImageLoader* DetailsScreen::addSectionIcon(const QString& sprite)
{
    ImageLoader* icon = addPicture(page, foodDetailSprite(sprite));
    icon->setX(px(38));
    return icon;
}

Label* DetailsScreen::addSectionText()
{
    auto* text = page->add<Label>(regular(40));
    text->setWrapWidth(px(870));
    text->setX(px(SECTION_X) + px(38));
    return text;
}

void DetailsScreen::owner_transitionCompleteHandler()
{
    VexelScene::footer->showMe(BabyFooter::SLIDE_TIME);
    loadItem();
}

void DetailsScreen::loadItem()
{
    container->scrollToPosition(0, 1);
    const auto pathOf = [this](int id) { return packagedPath(fileName(id) + ".txt"); };
    // The path of item 1 goes along as the fallback, with the name to report it by.
    loader.load(pathOf(SelectedItem::id(kind.type)), pathOf(1), kind.fallbackName,
                [this](const QString& text) { fileLoaded(text); });
}

void DetailsScreen::fileLoaded(const QString& text)
{
    // Done before the text is parsed, so the button matches the selected item even if its file
    // turns out to be unreadable.
    review_btn->setReviewState(DataManager::getItemReview(SelectedItem::id(kind.type), kind.type), kind.type);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON that is not an object, such as an array, ends here too. The earlier item then
    // stays on the page and `shownId` keeps its value, so the failed one can be selected again.
    if (!document.isObject()) {
        trace("Cannot read ", fileName(SelectedItem::id(kind.type)), ": ", error.errorString());
        return;
    }
    showFile(document.object());
}

void DetailsScreen::showRelatedItem()
{
    // Compares with the item last shown, not the one last requested, so an item whose file could
    // not be read is loaded anew.
    if (shownId == SelectedItem::id(kind.type))
        return;
    header->setTitle(SelectedItem::name(kind.type).toUpper());
    loadItem();
}

void DetailsScreen::showItem(const ItemDetails& item)
{
    shownId = item.id;
    page->setVisible(true);
    title->setText(item.name);
    subtitle->setText(item.latin);
    showAgeRule(item.months);

    // A fade still running for the previous photo would raise the alpha again and show that photo
    // under the new item's name.
    Tweener::removeTweens(main_image);
    main_image->setAlpha(0);
    // The file is named after the selected id, not after `item.id`. Its completion leads to
    // `onMainImageLoaded`.
    main_image->setSource(kind.photoFolder + fileName(SelectedItem::id(kind.type)) + ".jpg");
}

void DetailsScreen::showAgeRule(int months)
{
    // A baby of exactly the given age need not wait: with a rule of 8 months the band shows at 7
    // and is gone at 8.
    const bool shouldWait = months > StateMachine::baby_months;
    wait_band->setVisible(shouldWait);
    age_circle->setSource(
        foodDetailSprite(shouldWait ? "food-details-big-red-circle" : "food-details-big-green-circle"));
    age_label->setText(QString::number(months) + '+');
}

void DetailsScreen::placePhoto(double top, double circleTop)
{
    main_image->setY(top);
    image_top_line->setY(top);
    // Worked out from the aspect because the photo may not have loaded yet. A screen 1080 wide
    // gives 669, and the band goes 301 pixels below the photo's top, less 50 units.
    const int image_height = int(StateMachine::screen_width * kPhotoAspect);
    wait_band->setY(top + int(image_height * 0.45) - px(50));

    age_circle->setPosition(px(45), circleTop);
    // Uses the circle's new position and the label's width, so the circle must be placed first and
    // the age text already set by `showAgeRule`.
    age_label->setPosition(int(age_circle->bounds().center().x() - age_label->width() / 2),
                           circleTop + px(40));
}

void DetailsScreen::onMainImageLoaded()
{
    // By now the photo's real height is known, so the line is set by that and not by the assumed
    // aspect.
    image_bottom_line->setY(main_image->y() + int(main_image->height()));
    image_bottom_line->setVisible(true);
    if (!vertical_line)
        addMarginLine();

    const Tween fadeIn{.alpha = 1, .time = 0.3, .easing = Easing::Linear};
    Tweener::addTween(main_image, fadeIn);
    Tweener::addTween(review_btn, fadeIn);
}

void DetailsScreen::addMarginLine()
{
    // Runs from the photo's lower line to 40 units past the end of the sections: with the line at
    // 900 and the end at 3000, it is 2140 long. `sectionsEnd` must have been set by
    // `replaceContent` before this.
    vertical_line = addVerticalLine(page, sectionsEnd - image_bottom_line->y() + px(40));
    vertical_line->setPosition(int(px(SECTION_X) * 0.55), image_bottom_line->y());
    // Moves the line behind everything else on the page, so that the section icons cover it.
    page->addChildAt(vertical_line, 0);
}

double DetailsScreen::showTextSection(Label* heading, ImageLoader* icon, Label* text, double y)
{
    placeHeading(heading, icon, y);
    text->setY(y + px(75));
    // The height depends on the wrapped text, so the text must be set before the call.
    // `sectionsEnd` is left alone here; only `replaceContent` moves it.
    return text->y() + text->height() + px(SECTION_GAP);
}

double DetailsScreen::replaceContent(Label* heading, ImageLoader* icon, Sprite* old, Sprite* content,
                                     double y)
{
    placeHeading(heading, icon, y);
    // `showSection` has already put the new content in the slot, so `old` is what was there
    // before, or null the first time. It must not be the same object as `content`, which would be
    // disposed of and then added.
    if (old)
        old->dispose();
    page->addChild(content);
    content->setPosition(px(SECTION_X), y + px(90));
    // Taken after the content has been placed. The last section laid out this way sets the value,
    // so sections must be laid out from top to bottom.
    sectionsEnd = int(content->y() + content->height());
    return sectionsEnd + px(SECTION_GAP);
}

BabyShortList* DetailsScreen::makeRelatedList(const QStringList& ids, const QString& listType)
{
    const QString& itemKind = listType == BabyShortList::TYPE_FOOD ? DataManager::SOURCE_TYPE_FOODS
                                                                   : DataManager::SOURCE_TYPE_RECIPES;
    // The list is made but not yet placed; `replaceContent` adds it to the page. Its callbacks
    // capture this screen and reach the subclass's overrides, so the list must not outlive the
    // screen.
    return page->make<BabyShortList>(
        DataManager::getSpecificItems(ids, itemKind), listType, [this] { showRelatedFood(); },
        [this] { showRelatedRecipe(); });
}

QString DetailsScreen::fileName(int id) const
{
    // Texts and photos share this name and differ only in folder and ending; id 42 gives the
    // prefix followed by 0042.
    return kind.filePrefix + BabyUtilities::fourDigitNumber(id);
}
