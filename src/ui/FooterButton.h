#pragma once

#include "platform/display/Texture.h"
#include "ui/TouchableButton.h"

class ImageLoader;
class Label;
class Quad;
class QuadBatch;

/// One tab of the footer. It starts unlit.
class FooterButton : public TouchableButton {
public:
    FooterButton(double width, double height, const QString& text, Texture litIcon = {},
                 Texture unlitIcon = {});

    void activateMe() { setLit(true); }
    void deactivateMe() { setLit(false); }
    bool isLit() const;

private:
    void setLit(bool lit);

    Texture litIcon;
    Texture unlitIcon;
    Quad* greyBackground;
    QuadBatch* litBackground;
    ImageLoader* icon;
    Label* label;
};
