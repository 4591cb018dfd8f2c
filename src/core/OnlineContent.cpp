/*
 * Sends the requests for posts, banner and user data, and turns their replies into events on
 * `DataManager`'s hub or into a change of the stored e-mail address. Each call makes a loader of
 * its own, hands it to `keep`, subscribes and only then starts the load, so requests can overlap
 * without sharing anything. The post list is held here, but its age is in
 * `StateMachine::post_list_loaded_timestamp`, and both must be usable for the list to be served
 * again.
 */
#include "core/OnlineContent.h"

#include "Settings.h"
#include "core/BabyUtilities.h"
#include "core/DataManager.h"
#include "core/StateMachine.h"
#include "net/loader/NetClassFactory.h"
#include "platform/device/Clock.h"
#include "platform/device/DebugConsole.h"

namespace {

constexpr qint64 kPostListLifetime = 15LL * 60 * 1000;

void announce(const QString& type, DataManagerEvent::Payload payload = {})
{
    DataManager::dispatchEvent(DataManagerEvent(type, false, false, std::move(payload)));
}

QJsonDocument parsed(const URLLoader& download)
{
    return QJsonDocument::fromJson(download.text().toUtf8());
}

URLVariables userForm(const QString& name, const QString& sex, QDate birthday, const QString& email)
{
    return {{"babyname", name},
            {"babysex", sex},
            {"babybirthday", BabyUtilities::formatedDateForPHP(birthday)},
            {"email", email}};
}

// The address is that of the request answered: `temp_email` may by now belong to a later one that will fail.
void storeOnSuccess(const URLLoader& request, const QString& email)
{
    const QString done = request.variables().value("done").trimmed();
    bool isNumber = false;
    const double number = done.toDouble(&isNumber);
    // The reply counts as a success unless `done` is blank or a number equal to zero: "0" and
    // "0.0" are refused, while "1" and "yes" pass.
    if (done.isEmpty() || (isNumber && number == 0))
        return;
    StateMachine::temp_email = email;
    StateMachine::updateEmailinSO();
}

} // namespace

// Ownership passes from the pointer to this object as the parent, so a loader whose load never
// ends is still deleted with it. Otherwise either end of the load disposes of it.
template <typename Kind>
Kind* OnlineContent::keep(std::unique_ptr<Kind> loader)
{
    Kind* kept = loader.release();
    kept->setParent(this);
    // `deleteLater` waits for the event loop, so the loader outlives the handlers that are still
    // reading its reply. A plain delete here would destroy it in the middle of its own dispatch.
    for (const QString& end : {Event::COMPLETE, Event::IO_ERROR})
        kept->addEventListener(
            end, kept, [kept] { kept->deleteLater(); }, -1);
    return kept;
}

void OnlineContent::getOnlinePostList()
{
    const QDateTime& stamp = StateMachine::post_list_loaded_timestamp;
    // A list aged exactly 900000 ms is still served; one millisecond more causes a new load. An
    // invalid stamp forces a load even when a list is held.
    if (!post_list.isNull() && stamp.isValid() && stamp.msecsTo(Clock::now()) <= kPostListLifetime)
        announce(DataManagerEvent::POST_LIST_LOADED, post_list);
    else
        loadOnlinePostList();
}

void OnlineContent::loadOnlinePostList()
{
    URLLoader* download = keep(std::make_unique<URLLoader>());
    // The lambda carries the loader of this very request, so a second request under way cannot be
    // mistaken for it.
    download->addEventListener(Event::COMPLETE, this, [this, download] { onlinePostListLoaded(*download); });
    download->addEventListener(Event::IO_ERROR, this, &OnlineContent::onlinePostListLoadFailed);
    download->loadFromWeb(Settings::website_url + "/wp-json/wp/v2/posts?_embed=wp:featuredmedia");
}

void OnlineContent::onlinePostListLoaded(const URLLoader& download)
{
    // A site that cannot serve its posts often says so in a JSON object, such as {"code": "rest_no_route"}.
    const QJsonDocument reply = parsed(download);
    // Null means that the text did not parse; a valid but empty array gets past this and is caught
    // by the check for posts.
    if (reply.isNull())
        return onlinePostListLoadFailed(IOErrorEvent("The news list does not parse"));
    if (!reply.isArray())
        return onlinePostListLoadFailed(IOErrorEvent("The news list is no list of posts"));
    const QList<BlogPost> posts = BlogPost::listFromJson(reply);
    if (posts.isEmpty())
        return onlinePostListLoadFailed(IOErrorEvent("The news list holds no post to show"));
    // Reached only after every check has passed, so a bad reply leaves the earlier list and its
    // time untouched.
    StateMachine::post_list_loaded_timestamp = Clock::now();
    // Held for a quarter of an hour, so only what the rows read, however much the site sent.
    post_list = BlogPost::listToJson(posts);
    announce(DataManagerEvent::POST_LIST_LOADED, post_list);
}

void OnlineContent::onlinePostListLoadFailed(const IOErrorEvent& notice)
{
    // Failed downloads and unusable replies both end here, and the notice travels along as the
    // payload.
    announce(DataManagerEvent::LOADING_ERROR, notice);
}

void OnlineContent::getOnlinePost(int id)
{
    URLLoader* download = keep(std::make_unique<URLLoader>());
    // There is no failure handler of its own here; on an error the listener set by `keep` just
    // disposes of the loader.
    download->addEventListener(Event::COMPLETE, this, [this, download] { onlinePostLoaded(*download); });
    download->loadFromWeb(Settings::website_url + "/?json=get_post&id=" + QString::number(id));
}

void OnlineContent::onlinePostLoaded(const URLLoader& download)
{
    if (const QJsonDocument post = parsed(download); !post.isNull())
        announce(DataManagerEvent::POST_LOADED, post);
}

void OnlineContent::loadSponsorBanner(const QString& address)
{
    // The loader comes from the factory, so the banner goes through the download cache once
    // `DataManager::initCachedLoading` has run.
    PictureLoader* loader = keep(NetClassFactory::createLoader());
    loader->addEventListener(Event::COMPLETE, this, [this, loader] { onBannerLoaded(*loader); });
    loader->addEventListener(Event::IO_ERROR, this, &OnlineContent::onBannerNotLoaded);
    loader->loadFromWeb(address);
}

void OnlineContent::onBannerLoaded(const PictureLoader& loader)
{
    // Stored before the announcement, because the event carries no picture and listeners have to
    // find it here.
    DataManager::sponsor_banner_bitmap = loader.picture();
    announce(DataManagerEvent::SPONSOR_BANNER_LOADED);
}

void OnlineContent::onBannerNotLoaded()
{
    // Unlike a failed post list, this error has no payload, so a listener to `LOADING_ERROR` must
    // cope with both forms.
    announce(DataManagerEvent::LOADING_ERROR);
}

void OnlineContent::uploadUserInfo(const QString& name, const QString& sex, QDate birthday,
                                   const QString& email)
{
    URLLoader* request = keep(std::make_unique<URLLoader>());
    // The address is captured by value, since the caller's string may be gone when the reply
    // arrives.
    request->addEventListener(Event::COMPLETE, this,
                              [this, request, email] { userDataUploaded(*request, email); });
    request->post(Settings::backend_url + "/app/app_add_app_user.php", userForm(name, sex, birthday, email));
}

void OnlineContent::userDataUploaded(const URLLoader& request, const QString& email)
{
    trace(request.variables());
    trace("done: ", request.variables().value("done"));
    storeOnSuccess(request, email);
}

void OnlineContent::removeUserInfo(const QString& name, const QString& sex, QDate birthday,
                                   const QString& email)
{
    URLLoader* request = keep(std::make_unique<URLLoader>());
    request->addEventListener(Event::COMPLETE, this, [this, request] { userDataRemoved(*request); });
    request->post(Settings::backend_url + "/app/app_remove_app_user.php",
                  userForm(name, sex, birthday, email));
}

void OnlineContent::userDataRemoved(const URLLoader& request)
{
    // Once the back end confirms the removal, an empty address replaces the stored one.
    storeOnSuccess(request, {});
}
