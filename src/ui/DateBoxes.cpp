#include "ui/DateBoxes.h"

#include "platform/device/Clock.h"
#include "ui/Theme.h"

namespace {

constexpr int kFirstYear = 2009;
constexpr double kShortBoxWidth = 115;
constexpr double kBoxHeight = 90;

} // namespace

DateBoxes::DateBoxes(double yearWidth, double gap)
    : sq_day(add<TextInputBox>(textBoxFrame(), px(kShortBoxWidth), px(kBoxHeight), translated("DD")))
    , sq_month(add<TextInputBox>(textBoxFrame(), px(kShortBoxWidth), px(kBoxHeight), translated("MM")))
    , sq_year(add<TextInputBox>(textBoxFrame(), px(yearWidth), px(kBoxHeight), translated("GGGG")))
{
    sq_month->setX(sq_day->bounds().right() + px(gap));
    sq_year->setX(sq_month->bounds().right() + px(gap));
    for (TextInputBox* box : {sq_day, sq_month, sq_year})
        box->input->addEventListener(Event::CHANGE, this, [this] { dispatchEventWith(Event::CHANGE); });
}

QDate DateBoxes::date() const
{
    if (sq_year->text().size() < 4)
        return {};
    return {sq_year->text().toInt(), sq_month->text().toInt(), sq_day->text().toInt()};
}

QDate DateBoxes::recentDate() const
{
    const QDate entered = date();
    return entered.year() >= kFirstYear && entered.year() <= Clock::now().date().year() ? entered : QDate();
}

void DateBoxes::setTexts(const QString& day, const QString& month, const QString& year)
{
    sq_day->setText(day);
    sq_month->setText(month);
    sq_year->setText(year);
}

void DateBoxes::updateLanguage()
{
    sq_day->updateText(translated("DD"));
    sq_month->updateText(translated("MM"));
    sq_year->updateText(translated("GGGG"));
}
