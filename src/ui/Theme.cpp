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

int centredX(const DisplayObject* object, double width)
{
    return int((width - object->width()) / 2);
}

BitmapTextFormat bold(double size, QRgb color, TextAlign align)
{
    return {Assets::BITMAP_BOLD, double(px(size)), color, align};
}

BitmapTextFormat regular(double size, QRgb color, TextAlign align)
{
    return {Assets::BITMAP_REGULAR, double(px(size)), color, align};
}

BitmapTextFormat summaryFormat(double size)
{
    return {Assets::lato_reg_font_low, double(px(size)), kGreyInk};
}

TextFieldFormat boldField(double size, QRgb color)
{
    return {Assets::VECTOR_BOLD, scaled(size), color};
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

bool isIos()
{
    return StateMachine::device_os == StateMachine::OS_IOS;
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

void addVeil(Sprite* parent, QRgb color)
{
    parent->add<Quad>(StateMachine::screen_width, StateMachine::screen_height, color)->setAlpha(0.5);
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

Scale9Textures searchPanelSkin()
{
    return {
        listSprite(isGirl() ? "list-dark-rounded-background-female" : "list-dark-rounded-background-male"),
        kButtonGrid};
}

Scale9Textures searchBoxFrame()
{
    return {listSprite("list-text-input-border"), kFrameGrid};
}

Texture ageCircleSprite(int months)
{
    return listSprite(months > StateMachine::baby_months ? "list-circle-red" : "list-circle-green");
}
