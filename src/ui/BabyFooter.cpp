#include "ui/BabyFooter.h"

#include "assets/Assets.h"
#include "platform/device/DebugConsole.h"
#include "platform/display/Tweener.h"
#include "platform/kit/Control.h"
#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/TiledImage.h"
#include "ui/FooterButton.h"
#include "ui/Theme.h"

BabyFooter::BabyFooter(ScreenNavigator* navigator)
    : visina(px(185))
    , navigator(navigator)
{
}

void BabyFooter::init()
{
    disposeChildren();
    tabs.clear();

    constexpr double kShadowHeight = 11;
    const double width = StateMachine::screen_width;
    auto* shadow = add<TiledImage>(Assets::getFooterAtlas().getTexture("footer-sjena"), width, kShadowHeight);
    shadow->setY(-kShadowHeight);

    const int third = int(width / 3);
    addTab(third, "NAMIRNICE", "footer-icon-apple");
    addTab(width - 2 * third, "RECEPTI", "footer-icon-book");
    addTab(third, "KALENDAR", "footer-icon-calendar");
    trace("Footer inited");
}

void BabyFooter::leaveRoomBelow(Control* body) const
{
    QMarginsF margins = body->padding();
    margins.setBottom(visina);
    body->setPadding(margins);
}

void BabyFooter::activateButton(int tab)
{
    if (tab >= TAB_FOODS && tab <= int(tabs.size()))
        tabs[tab - TAB_FOODS]->activateMe();
}

void BabyFooter::deactivateAllButtons()
{
    for (FooterButton* tab : tabs)
        tab->deactivateMe();
}

void BabyFooter::showMe(double time)
{
    if (std::exchange(shown, true) && isAtOrMovingTo(defY))
        return;
    setVisible(true);
    Tweener::addTween(this, {.y = defY, .time = time, .easing = Easing::EaseOutCubic});
}

void BabyFooter::hideMe(double time)
{
    const double below = defY + visina + 1;
    if (!std::exchange(shown, false) && isAtOrMovingTo(below))
        return;
    Tweener::addTween(this, {.y = below, .time = time, .easing = Easing::EaseOutCubic, .onComplete = [this] {
                                 setVisible(false);
                             }});
}

void BabyFooter::addTab(double width, const QString& key, const QString& icon)
{
    const TextureAtlas& atlas = Assets::getFooterAtlas();
    auto* tab = add<FooterButton>(width, visina, translated(key), atlas.getTexture(icon + "-white"),
                                  atlas.getTexture(icon));
    tab->setX(tabs.empty() ? 0 : tabs.back()->bounds().right());
    tabs.push_back(tab);
    tab->addEventListener(Event::SELECT, this, [this, number = int(tabs.size())] { onTabSelected(number); });
}

void BabyFooter::onTabSelected(int tab)
{
    StateMachine::transition->direction = SlideSettings::DIRECTION_LEFT;
    deactivateAllButtons();
    activateButton(tab);
    if (tab == TAB_CALENDAR) {
        navigator->showScreen(ScreenId::CALENDAR);
        return;
    }

    const bool foods = tab == TAB_FOODS;
    const bool goesBack =
        StateMachine::active_screen_ID == (foods ? ScreenId::FOOD_DETAILS : ScreenId::RECIPE_DETAILS);
    StateMachine::setTransitionEffects(
        SlideSettings::USUAL_TIME, goesBack ? SlideSettings::DIRECTION_RIGHT : SlideSettings::DIRECTION_LEFT);
    navigator->showScreen(foods ? ScreenId::FOOD_LIST : ScreenId::RECIPE_LIST);
}

bool BabyFooter::isAtOrMovingTo(double target) const
{
    // An interrupted slide stops every tween, and may leave the bar half-way.
    return y() == target || Tweener::isTweening(this);
}
