#pragma once

#include "platform/kit/Control.h"
#include "platform/kit/Label.h"

/// A title bar: an item at the left, the title after it and an item at the right, each centred
/// vertically by what it shows. Where room is short the right item gives way first, then the title.
class Header : public Control {
public:
    Header();

    const QString& title() const { return titleLabel->text(); }
    void setTitle(const QString& title) { titleLabel->setText(title); }
    void setTitleFormat(const BitmapTextFormat& format) { titleLabel->setFormat(format); }

    void setLeftItem(DisplayObject* item);
    void setRightItem(Control* item);
    void setGap(double pixels);
    /// Keeps that much of the top free for the system's status bar, beyond the padding.
    void setStatusBarPadding(double pixels);

protected:
    void draw() override;
    void childBoundsChanged() override;

private:
    Label* titleLabel;
    DisplayObject* leftItem = nullptr;
    Control* rightItem = nullptr;
    double gap = 0;
    double statusBarPadding = 0;
};
