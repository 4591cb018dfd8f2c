/*
 * Tints one face picture: grey while it is not chosen, otherwise in the colour that its fixed
 * `type` selects.
 */
#include "popups/BigReviewBtn.h"

#include "core/ReviewObject.h"
#include "platform/kit/ImageLoader.h"
#include "ui/Theme.h"

namespace {

constexpr QRgb kNotChosen = 0xCDCDCD;

QRgb colorOf(int taste)
{
    switch (taste) {
    case ReviewObject::YUM:
        return kGoodGreen;
    case ReviewObject::MEH:
        return 0xFBC864;
    // Takes every value other than the two above, so an unknown taste shows red too.
    default:
        return kDislikeRed;
    }
}

} // namespace

BigReviewBtn::BigReviewBtn(const Texture& picture, int type)
    : ImageButton(picture)
    , type(type)
{
    setState(false);
}

void BigReviewBtn::setState(bool chosen)
{
    image->setColor(chosen ? colorOf(type) : kNotChosen);
}
