#pragma once

#include "core/BlogPost.h"
#include "screens/ExtendedScreen.h"

class BabyHeader;
class BabyList;
class DataManagerEvent;
class LoadingNotice;

/// The blog's news and advice, one row for each post.
class PostListScreen : public ExtendedScreen {
public:
    void doTransitionOut() override;

protected:
    void initialize() override;

private:
    void addList();
    /// Puts a fresh, empty list in the place of the one shown.
    void resetList();
    void loadPosts();
    void onPostListLoaded(const DataManagerEvent& event);
    void onLoadingError();

    BabyHeader* header = nullptr;
    LoadingNotice* notice = nullptr;
    BabyList* list = nullptr;
    QList<BlogPost> loaded_data;
};
