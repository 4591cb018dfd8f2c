#pragma once

#include "core/ItemDetails.h"
#include "screens/ExtendedScreen.h"
#include "ui/PackagedText.h"

class BabyHeader;
class BabyShortList;
class ExtendedScrollContainer;
class ImageLoader;
class Label;
class Quad;
class ReviewButton;
class WaitBand;

/// What the food and the recipe details share: the header over a scrolling page that opens with the item's
/// name, its photo, the age rule and the review button, and goes on in sections.
class DetailsScreen : public ExtendedScreen {
public:
    void showReviewPopup();
    void doTransitionOut() override;

protected:
    struct Kind {
        /// One of `DataManager`'s item kinds.
        QString type;
        /// How the names of the item files and photos begin.
        QString filePrefix;
        QString photoFolder;
        /// What the debug console calls item 0001.
        QString fallbackName;
        /// The keys of the wait band's text.
        QString waitBoy;
        QString waitGirl;
    };

    /// In design units: where the sections stand, and the space between two of them.
    static constexpr double SECTION_X = 148;
    static constexpr double SECTION_GAP = 80;

    explicit DetailsScreen(Kind kind);

    /// Builds all but the sections. To be called first in `initialize`.
    void buildPage(const QString& backRequest);
    Label* addSectionTitle(const QString& key);
    ImageLoader* addSectionIcon(const QString& sprite);
    Label* addSectionText();

    /// Scrolls to the top and loads the selected item's file, which arrives at `showFile`.
    void loadItem();
    virtual void showFile(const QJsonObject& json) = 0;
    /// Loads the selected item in place, unless it is the one on display.
    void showRelatedItem();
    virtual void showRelatedFood() = 0;
    virtual void showRelatedRecipe() = 0;

    /// Shows the names and the age rule, and starts loading the photo.
    void showItem(const ItemDetails& item);
    /// Places the photo and the age circle, with what belongs to each.
    void placePhoto(double top, double circleTop);
    virtual void onMainImageLoaded();

    /// Each lays out one section from `y` down and returns where the next one begins. `content` takes the
    /// place of what `slot` held.
    double showTextSection(Label* heading, ImageLoader* icon, Label* text, double y);
    template <typename Content>
    double showSection(Label* heading, ImageLoader* icon, Content*& slot, Content* content, double y)
    {
        return replaceContent(heading, icon, std::exchange(slot, content), content, y);
    }
    BabyShortList* makeRelatedList(const QStringList& ids, const QString& listType);

    /// Everything that scrolls. Hidden until an item has been loaded.
    Sprite* page = nullptr;
    Label* subtitle = nullptr;
    Quad* image_bottom_line = nullptr;
    ReviewButton* review_btn = nullptr;

private:
    void buildTop();
    void owner_transitionCompleteHandler();
    void fileLoaded(const QString& text);
    void showAgeRule(int months);
    void addMarginLine();
    double replaceContent(Label* heading, ImageLoader* icon, Sprite* old, Sprite* content, double y);
    QString fileName(int id) const;

    const Kind kind;
    PackagedText loader;
    int shownId = 0;
    double sectionsEnd = 0;

    BabyHeader* header = nullptr;
    ExtendedScrollContainer* container = nullptr;
    Label* title = nullptr;
    ImageLoader* main_image = nullptr;
    Quad* image_top_line = nullptr;
    Quad* vertical_line = nullptr;
    ImageLoader* age_circle = nullptr;
    Label* age_label = nullptr;
    WaitBand* wait_band = nullptr;
};
