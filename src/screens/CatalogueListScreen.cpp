/*
 * Shows a grouped list under a header and swaps in a whole new list whenever a filter or a search
 * changes its contents. Header choices arrive at `filter_list`, and popup terms at
 * `filterListBySearch`; both end in `replaceList`. After the slide-in the stored term or filter is
 * applied first and the stored scroll position second.
 */
#include "screens/CatalogueListScreen.h"

#include "core/DataManager.h"
#include "events/ExtendedScrollingEvent.h"
#include "popups/SearchPopup.h"
#include "styledcontrols/BabyGroupedList.h"
#include "styledcontrols/BabyHeader.h"
#include "styledcontrols/SimpleGroupHeaderRenderer.h"
#include "ui/BabyFooter.h"
#include "ui/Request.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

namespace {

QList<FilterRow> filterRows(const QString& everythingKey)
{
    QList<FilterRow> rows{
        {translated(everythingKey), Filter::EVERYTHING},
        {translated("Pretraga po ključnoj riječi"), Filter::KEYWORD_SEARCH},
        {translated("Sigurno za moju bebu"), Filter::SAFE_FOR_BABY},
        {translated("Moji favoriti"), Filter::LIKED},
    };
    // A month's row carries the month itself as its code, so the codes between the first and last
    // month must stay free for this.
    for (int month = Filter::FIRST_MONTH; month <= Filter::LAST_MONTH; ++month)
        rows.append({translated(QString::number(month) + " mjeseci"), month});
    rows.append({translated("15+ mjeseci"), Filter::FIFTEEN_PLUS});
    return rows;
}

} // namespace

CatalogueListScreen::CatalogueListScreen(Kind kind)
    : kind(std::move(kind))
{
}

void CatalogueListScreen::doTransitionOut()
{
    // The popup comes from `getInstance` and is not made by this screen, so it is taken off before
    // the screen leaves.
    popupCancelCallback();
    ExtendedScreen::doTransitionOut();
}

void CatalogueListScreen::initialize()
{
    afterSlideIn(&CatalogueListScreen::onSlideInComplete);
    createList();
    header = add<BabyHeader>(Request::SHOW_MAIN_MENU, filterRows(kind.everythingKey),
                             [this](int code) { filter_list(code); });
    header->setTitle(translated(kind.titleKey));
}

void CatalogueListScreen::draw()
{
    fillBelow(header, list);
}

void CatalogueListScreen::onSlideInComplete()
{
    // A stored term takes precedence over the stored filter.
    if (StateMachine::active_search_term.isEmpty())
        list->setDataProvider(kind.filtered(StateMachine::active_filter));
    else
        filterListBySearch(StateMachine::active_search_term);

    // Has to follow the filling of the list, because a search goes through `replaceList`, which
    // scrolls to the top.
    list->scrollToPosition(StateMachine::list_scroll_position);
    list->resetValues();
    VexelScene::footer->showMe(BabyFooter::SLIDE_TIME);
}

void CatalogueListScreen::createList()
{
    list = new BabyGroupedList(kind.listType);
    list->setElasticity(kElasticity);
    list->setClipContent(false);
    VexelScene::footer->leaveRoomBelow(list);
    list->enableExtendedScrollingEvents();
    list->itemRendererFactory = kind.makeRow;
    list->headerRendererFactory = [] { return new SimpleGroupHeaderRenderer; };
    // Index 0 keeps the list behind the header and the popup, also when it is replaced while they
    // are on the screen.
    addChildAt(list, 0);
}

void CatalogueListScreen::replaceList(CatalogueGroups groups)
{
    // The old list is shut down before `createList` overwrites the pointer to it. `draw` then
    // gives the new list its place below the header, which must therefore exist by now. No pointer
    // to the old list may be kept across this call.
    list->disableExtendedScrollingEvents();
    list->dispose();
    createList();
    draw();
    list->setDataProvider(std::move(groups));

    // Brings the footer back: the new list may be too short to be scrolled.
    list->dispatchEvent(ExtendedScrollingEvent(ExtendedScrollingEvent::SCROLL_START, "DOLJE", true));
    list->scrollToPosition(0, 2);
}

void CatalogueListScreen::filter_list(int code)
{
    // Choosing this row only opens the popup: the list and the stored term stay as they are until
    // a term is submitted.
    if (code == Filter::KEYWORD_SEARCH)
        return openSearchPopup();
    replaceList(kind.filtered(code));
    StateMachine::active_search_term.clear();
}

void CatalogueListScreen::filterListBySearch(const QString& term)
{
    // If "jabuke" finds nothing, "jabuk" is tried once; if that fails too, the list is left empty.
    CatalogueGroups found = DataManager::searchForItems(term, kind.sourceType);
    // The last letter is often only an ending, as in a plural.
    if (found.isEmpty())
        found = DataManager::searchForItems(term.chopped(1), kind.sourceType);
    replaceList(std::move(found));
    // Stores the term as typed, not the shortened one, so that returning to the screen repeats the
    // same search. `term` may refer to this very variable, as in `onSlideInComplete`, so it must
    // not be cleared before the search.
    StateMachine::active_search_term = term;
}

void CatalogueListScreen::openSearchPopup()
{
    addChild(search_popup = SearchPopup::getInstance());
    search_popup->setContext([this] { popupCancelCallback(); },
                             [this](const QString& term) { popupSearchCallback(term); });
}

void CatalogueListScreen::popupSearchCallback(const QString& term)
{
    popupCancelCallback();
    filterListBySearch(term);
    // A call back into `filter_list` from here would replace the search results and clear the
    // term.
    header->silentlySetFilter(-1);
}

void CatalogueListScreen::popupCancelCallback()
{
    // The pointer is cleared before the removal, so calling this again, or with no popup open,
    // does nothing.
    if (search_popup)
        removeChild(std::exchange(search_popup, nullptr));
}
