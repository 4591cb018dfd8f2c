#pragma once

// The words in which the screens describe their look: units, colours, fonts, skins and texts.

#include "core/StateMachine.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "platform/kit/Scale9Image.h"
#include "platform/kit/TextField.h"

/// A length of the design, which is 1080 wide, on this stage.
inline double scaled(double design)
{
    return design * StateMachine::screen_scale;
}

/// The same, cut to whole pixels, as nearly every size and position is.
inline int px(double design)
{
    return int(scaled(design));
}

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
/// Names and titles.
constexpr QRgb kInk = 0x343434;
/// Second lines.
constexpr QRgb kGreyInk = 0x7C7C7C;
constexpr QRgb kHairline = 0xE6E6E6;
/// Liked, well taken or in season.
constexpr QRgb kGoodGreen = 0x9AE82A;
/// Disliked or badly taken.
constexpr QRgb kDislikeRed = 0xF57364;
/// Too early or out of season.
constexpr QRgb kNotNowRed = 0xF57365;
/// What went wrong.
constexpr QRgb kWarningRed = 0xC62828;

/// The share of a drag past its end that a list or a page follows.
constexpr double kElasticity = 0.2;

/// The x, in whole pixels, at which the object stands in the middle of that width.
int centredX(const DisplayObject* object, double width);

/// The bitmap fonts, at a design size.
BitmapTextFormat bold(double size, QRgb color = kBlack, TextAlign align = TextAlign::Left);
BitmapTextFormat regular(double size, QRgb color = kBlack, TextAlign align = TextAlign::Left);
/// For a recipe's short description: grey, with tighter lines.
BitmapTextFormat summaryFormat(double size);
/// The outline font of buttons and text boxes, at a design size.
TextFieldFormat boldField(double size, QRgb color);

QString translated(const QString& key);
bool isGirl();
bool isMetric();
bool isIos();

/// A sprite of one of the atlases.
Texture mainMenuSprite(const QString& name);
Texture listSprite(const QString& name);
Texture foodDetailSprite(const QString& name);

/// Adds a picture at the screen scale that takes no touches.
ImageLoader* addPicture(Sprite* parent, const Texture& texture = {});
/// Adds what lies behind a popup: a translucent cover over the whole screen, which takes its touches.
void addVeil(Sprite* parent, QRgb color);
/// Adds a line, 1 real pixel thick and that many long, that takes no touches.
Quad* addHorizontalLine(Sprite* parent, double length, QRgb color = kHairline);
Quad* addVerticalLine(Sprite* parent, double length, QRgb color = kHairline);

/// In the colour of the baby's sex.
Scale9Textures buttonSkin();
Scale9Textures neutralButtonSkin();
Scale9Textures textBoxFrame();
Scale9Textures popupPanelSkin();
Scale9Textures searchPanelSkin();
Scale9Textures searchBoxFrame();

/// The list rows' circle: red while the baby is younger than that many months, else green.
Texture ageCircleSprite(int months);
