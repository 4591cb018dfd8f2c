/*
 * Lays out a search box with two buttons and passes the outcome to callbacks. The popup is shared
 * and kept between uses, so whoever opens it must call `setContext` each time, before a button can
 * be pressed. It neither searches nor closes by itself; both are left to the callbacks.
 */
#include "popups/SearchPopup.h"

#include "platform/display/Stage.h"
#include "ui/BabyButton.h"
#include "ui/TextInputBox.h"
#include "ui/Theme.h"

SearchPopup* SearchPopup::getInstance()
{
    if (!instance)
        instance = Stage::current()->make<SearchPopup>();
    return instance;
}

SearchPopup::SearchPopup()
{
    const double screenWidth = StateMachine::screen_width;
    addVeil(this, kWhite);

    auto* panel = add<Scale9Image>(searchPanelSkin());
    panel->setPosition(px(50), int(0.3 * StateMachine::screen_height));
    panel->setSize(int(screenWidth - scaled(100)), px(410));

    box =
        add<TextInputBox>(searchBoxFrame(), int(screenWidth - scaled(200)), px(90), "Upišite traženi pojam");
    box->setPosition(px(100), panel->y() + px(50));
    box->setRestrictions(30);

    auto* cancelButton = add<BabyButton>(translated("ODUSTANI"), 400);
    auto* searchButton = add<BabyButton>(translated("PRETRAŽI"), 400);
    for (BabyButton* button : {cancelButton, searchButton}) {
        button->setHeight(px(170));
        button->setY(box->y() + px(140));
    }
    searchButton->setX(px(100));
    cancelButton->setX(int(screenWidth - cancelButton->width() - scaled(100)));

    // Looks up `cancelFunction` at the press, so a later `setContext` takes effect without a new
    // listener.
    cancelButton->addEventListener(Event::TRIGGERED, this, [this] { cancelFunction(); });
    searchButton->addEventListener(Event::TRIGGERED, this, &SearchPopup::search);
}

void SearchPopup::setContext(std::function<void()> onCancel, std::function<void(const QString&)> onSearch)
{
    cancelFunction = std::move(onCancel);
    searchFunction = std::move(onSearch);
    box->setFocus();
}

void SearchPopup::search()
{
    // Needs at least two characters: "a" does nothing and "ab" is passed on. Spaces count, as the
    // text is not trimmed.
    if (box->text().size() > 1)
        searchFunction(box->text());
}
