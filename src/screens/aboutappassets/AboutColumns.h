#pragma once

#include "ui/Theme.h"

/// The two columns that the about screen and its cards share: section symbols, and the texts beside them.
struct AboutColumns {
    /// In design units.
    static constexpr double kSymbolLeft = 38;
    static constexpr double kSymbolCentre = 82;
    static constexpr double kTextLeft = 150;
    static constexpr double kTextWidth = 870;

    /// Adds the info symbol, level with a heading whose top is at `y`.
    static ImageLoader* addSymbol(Sprite* parent, int y)
    {
        auto* symbol = addPicture(parent, foodDetailSprite("food-details-icon-info"));
        symbol->setPosition(px(kSymbolLeft), y - px(12));
        return symbol;
    }

    static Label* addHeading(Sprite* parent, int y, const QString& text = {})
    {
        auto* heading = parent->add<Label>(bold(50), text);
        heading->setPosition(px(kTextLeft), y);
        return heading;
    }

    static Label* addParagraph(Sprite* parent, int y, const QString& text = {})
    {
        auto* paragraph = parent->add<Label>(regular(36));
        paragraph->setWrapWidth(px(kTextWidth));
        paragraph->setText(text);
        paragraph->setPosition(px(kTextLeft), y);
        return paragraph;
    }
};
