#pragma once

#include "platform/io/PictureLoader.h"
#include "platform/io/URLLoader.h"

#include <QDate>
#include <QJsonDocument>

/// The requests to the news blog, the sponsor and the back end, behind `DataManager`. Each runs to its own
/// end, whatever is asked for after it.
class OnlineContent : public QObject {
public:
    void getOnlinePostList();
    void getOnlinePost(int id);
    void loadSponsorBanner(const QString& address);
    void uploadUserInfo(const QString& name, const QString& sex, QDate birthday, const QString& email);
    void removeUserInfo(const QString& name, const QString& sex, QDate birthday, const QString& email);

private:
    /// Keeps the loader until its one load has ended.
    template <typename Kind>
    Kind* keep(std::unique_ptr<Kind> loader);

    void loadOnlinePostList();
    void onlinePostListLoaded(const URLLoader& download);
    void onlinePostListLoadFailed(const IOErrorEvent& notice);
    void onlinePostLoaded(const URLLoader& download);
    void onBannerLoaded(const PictureLoader& loader);
    void onBannerNotLoaded();
    void userDataUploaded(const URLLoader& request, const QString& email);
    void userDataRemoved(const URLLoader& request);

    /// The posts of the last reply that had any to show, as a list of the fields that the rows read.
    QJsonDocument post_list;
};
