#include "ui/Theme.h"

#include "assets/Assets.h"
#include "core/LanguageDictionary.h"

namespace {

constexpr QRect kButtonGrid(11, 11, 20, 20);
constexpr QRect kFrameGrid(9, 9, 12, 12);

Quad* addLine(Sprite* parent, double width, double height, QRgb color)
{
    auto* line = parent->add<Quad>(width, height, color);
    line->setTouchable(false);
    return line;
}

} // namespace

BitmapTextFormat bold(double size, QRgb color, TextAlign align)
{
    return {QStringLiteral("Lato"), double(px(size)), color, align};
}

BitmapTextFormat regular(double size, QRgb color, TextAlign align)
{
    return {QStringLiteral("Lato HR"), double(px(size)), color, align};
}

TextFieldFormat boldField(double size, QRgb color)
{
    return {QStringLiteral("Lato Bold"), scaled(size), color};
}

QString translated(const QString& key)
{
    return LanguageDictionary::getTranslation(key);
}

bool isGirl()
{
    return StateMachine::baby_gender == StateMachine::GENDER_FEMALE;
}

bool isMetric()
{
    return StateMachine::unit_system == StateMachine::UNITS_METRIC;
}

Texture mainMenuSprite(const QString& name)
{
    return Assets::getMainMenuAtlas().getTexture(name);
}

Texture listSprite(const QString& name)
{
    return Assets::getListAtlas().getTexture(name);
}

Texture foodDetailSprite(const QString& name)
{
    return Assets::getFoodDetailAtlas().getTexture(name);
}

ImageLoader* addPicture(Sprite* parent, const Texture& texture)
{
    auto* picture = parent->add<ImageLoader>(texture, StateMachine::screen_scale);
    picture->setTouchable(false);
    return picture;
}

Quad* addHorizontalLine(Sprite* parent, double length, QRgb color)
{
    return addLine(parent, length, 1, color);
}

Quad* addVerticalLine(Sprite* parent, double length, QRgb color)
{
    return addLine(parent, 1, length, color);
}

Scale9Textures buttonSkin()
{
    return {
        listSprite(isGirl() ? "food-list-picker-list-button-female" : "food-list-picker-list-button-male"),
        kButtonGrid};
}

Scale9Textures neutralButtonSkin()
{
    return {listSprite("calendar_button_background"), kButtonGrid};
}

Scale9Textures textBoxFrame()
{
    return {mainMenuSprite("menu-text-input-border"), kFrameGrid};
}

Scale9Textures popupPanelSkin()
{
    return {listSprite("review-background"), kFrameGrid};
}

Texture ageCircleSprite(int months)
{
    return listSprite(months > StateMachine::baby_months ? "list-circle-red" : "list-circle-green");
}
