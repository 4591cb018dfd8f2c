/*
 * Runs a chain of two downloads: load() fetches the description, loadPicture() requests the
 * picture that it names, and showPicture() puts that on screen as a button. A failed first
 * download joins the chain at loadPicture(), which then works from the stored description.
 */
#include "screens/mainmenuassets/SponsorStrip.h"

#include "Settings.h"
#include "core/DataManager.h"
#include "platform/device/Device.h"
#include "platform/display/Tweener.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

#include <QJsonDocument>

SponsorStrip::SponsorStrip()
{
    setPosition(px(620), px(isIos() ? 85 : 45));
    download.addEventListener(Event::COMPLETE, this, &SponsorStrip::descriptionLoaded);
    download.addEventListener(Event::IO_ERROR, this, &SponsorStrip::loadPicture);
}

void SponsorStrip::load()
{
    download.loadFromWeb(Settings::maker_url + "/app/wp-content/uploads/sponsor.txt");
}

void SponsorStrip::ignoreTaps()
{
    // There is no button until a picture has been shown.
    if (button)
        button->removeEventListener(Event::SELECT, this);
}

void SponsorStrip::descriptionLoaded()
{
    // A reply that is no description, such as a network's login page, must not replace the stored one.
    if (const auto reply = QJsonDocument::fromJson(download.text().toUtf8()); reply.isObject())
        StateMachine::setSponsorData(SponsorData::fromJson(reply.object()));
    // Also runs after a reply that was refused, and then uses the stored description.
    loadPicture();
}

void SponsorStrip::loadPicture()
{
    if (!StateMachine::sponsor_data)
        return;
    // Listening starts before the request, so that a picture that is ready at once is not missed.
    DataManager::addEventListener(DataManagerEvent::SPONSOR_BANNER_LOADED, this, &SponsorStrip::showPicture);
    DataManager::loadSponsorBanner(StateMachine::sponsor_data->image);
}

void SponsorStrip::showPicture()
{
    // A second load replaces the old picture instead of covering it.
    disposeChildren();
    button = add<ImageButton>(Texture::fromImage(DataManager::sponsor_banner_bitmap));
    button->setAlpha(0);
    button->addEventListener(Event::SELECT, this, &SponsorStrip::goToSponsor);
    Tweener::addTween(button, {.alpha = 1, .time = 0.3, .delay = 0.1, .easing = Easing::EaseOutCubic});
}

void SponsorStrip::goToSponsor()
{
    Device::openInBrowser(StateMachine::sponsor_data->url);
}
