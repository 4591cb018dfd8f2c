/*
 * Styles the filter drop-down and its pop-up, and hands the kit list plain texts in place of the
 * filter rows.
 */
#include "styledcontrols/BabyPickerList.h"

#include "assets/Assets.h"
#include "ui/Theme.h"

namespace {

// Keeps the order and length of the rows, because `BabyHeader` uses the selected index to find the
// filter code.
QStringList textsOf(const QList<FilterRow>& rows)
{
    QStringList texts;
    for (const FilterRow& row : rows)
        texts.append(row.text);
    return texts;
}

PickerList::PopUpStyle popUpStyle()
{
    return {
        .makeBackground = [skin = buttonSkin()] { return new Scale9Image(skin); },
        .margins = QMargins(px(80), px(320), px(80), px(350)),
        .padding = QMargins(0, px(40), 0, px(40)),
        .rowFormat = bold(45, kWhite),
        .rowPadding = double(px(30)),
    };
}

} // namespace

BabyPickerList::BabyPickerList(const QList<FilterRow>& rows)
    : PickerList({Assets::BITMAP_BOLD, scaled(45), kWhite}, popUpStyle(), textsOf(rows))
{
    setBackgroundSkin(new Scale9Image(buttonSkin()));
    setPadding(QMargins(px(30), px(20), px(30), px(20)));
    setPrompt(translated("Odaberite filter"));
}
