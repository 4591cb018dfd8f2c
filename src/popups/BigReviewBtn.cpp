#include "popups/BigReviewBtn.h"

#include "core/ReviewObject.h"
#include "platform/kit/ImageLoader.h"

namespace {

constexpr QRgb kNotChosen = 0xCDCDCD;

QRgb colorOf(int taste)
{
    switch (taste) {
    case ReviewObject::YUM:
        return 0x9AE82A;
    case ReviewObject::MEH:
        return 0xFBC864;
    default:
        return 0xF57364;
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
