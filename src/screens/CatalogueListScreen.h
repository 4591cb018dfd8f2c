#pragma once

#include "core/CatalogueGroup.h"
#include "platform/kit/ItemRenderer.h"
#include "screens/ExtendedScreen.h"

class BabyGroupedList;
class BabyHeader;
class SearchPopup;

/// What the food list and the recipe list share: the groups under a header with the filters and the
/// keyword search. The filter, the term and the scroll position outlive it in `StateMachine`.
class CatalogueListScreen : public ExtendedScreen {
public:
    /// Closes the search popup first.
    void doTransitionOut() override;

protected:
    /// What sets the two lists apart.
    struct Kind {
        QString listType;
        QString sourceType;
        QString titleKey;
        /// The key of the first filter row.
        QString everythingKey;
        CatalogueGroups (*filtered)(int code);
        std::function<ItemRenderer<CatalogueItem>*()> makeRow;
    };

    explicit CatalogueListScreen(Kind kind);

    void initialize() override;
    void draw() override;

private:
    void onSlideInComplete();
    void createList();
    void replaceList(CatalogueGroups groups);
    void filter_list(int code);
    void filterListBySearch(const QString& term);
    void openSearchPopup();
    void popupSearchCallback(const QString& term);
    void popupCancelCallback();

    const Kind kind;
    BabyHeader* header = nullptr;
    BabyGroupedList* list = nullptr;
    /// Set while the popup is open on this screen.
    SearchPopup* search_popup = nullptr;
};
