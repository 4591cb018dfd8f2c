#pragma once

#include "platform/display/Sprite.h"

class Label;

/// What the news screens show while their content is on its way: a picture over a grey line of text, both
/// centred on the screen.
class LoadingNotice : public Sprite {
public:
    LoadingNotice(const QString& text, double headerBottom);

    /// Changes the text in place, from the same left edge. Also brings a hidden text back.
    void showText(const QString& text);
    void showUnavailable();
    void hideText();

private:
    Label* loading_label;
};
