/*
 * Shows a notice, asks for the posts once the screen has slid in, and fills the list when
 * DataManager reports them. An error changes the text of the notice instead. The listeners are
 * attached just before the request and removed on the way out.
 */
#include "screens/PostListScreen.h"

#include "core/DataManager.h"
#include "screens/LoadingNotice.h"
#include "styledcontrols/BabyHeader.h"
#include "styledcontrols/BabyList.h"
#include "styledcontrols/SimpleItemRenderer.h"
#include "ui/Request.h"
#include "ui/Theme.h"

void PostListScreen::doTransitionOut()
{
    // DataManager outlasts this screen, so an answer that comes late must not find it still
    // listening.
    DataManager::removeEventListener(DataManagerEvent::POST_LIST_LOADED, this);
    DataManager::removeEventListener(DataManagerEvent::LOADING_ERROR, this);
    ExtendedScreen::doTransitionOut();
}

void PostListScreen::initialize()
{
    header = add<BabyHeader>(Request::SHOW_MAIN_MENU);
    header->setTitle(translated("NOVOSTI"));
    notice = make<LoadingNotice>(translated("UČITAVAM ONLINE SADRŽAJ..."), header->height());
    addChildAt(notice, 0);
    // The list also goes in at index 0 and so ends up below the notice, which itself lies below
    // the header.
    addList();
    afterSlideIn(&PostListScreen::loadPosts);
}

void PostListScreen::addList()
{
    list = make<BabyList>();
    list->itemRendererFactory = [] { return new SimpleItemRenderer; };
    list->setElasticity(kElasticity);
    // Rows may be drawn outside the list's own area; the header lies above and covers those that
    // scroll under it.
    list->setClipContent(false);
    list->setPadding(QMarginsF(0, 0, 0, px(30)));
    fillBelow(header, list);
    addChildAt(list, 0);
}

void PostListScreen::resetList()
{
    list->disableExtendedScrollingEvents();
    list->dispose();
    addList();
}

void PostListScreen::loadPosts()
{
    // Listening starts before the request, so that even an immediate answer is caught.
    DataManager::addEventListener(DataManagerEvent::POST_LIST_LOADED, this,
                                  &PostListScreen::onPostListLoaded);
    DataManager::addEventListener(DataManagerEvent::LOADING_ERROR, this, &PostListScreen::onLoadingError);
    DataManager::getOnlinePostList(1);
    list->scrollToPosition(StateMachine::list_scroll_position);
    list->resetValues();
}

void PostListScreen::onPostListLoaded(const DataManagerEvent& event)
{
    notice->setVisible(false);
    loaded_data = event.posts();
    list->setDataProvider(loaded_data);
}

void PostListScreen::onLoadingError()
{
    notice->showUnavailable();
}
