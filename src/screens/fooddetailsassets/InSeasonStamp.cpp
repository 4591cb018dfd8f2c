/*
 * Turns a pair of months into a caption and a colour. setSeason() chooses the text, asks
 * isInSeason() about today's month and then fits the strip to the text. The colour is worked out
 * only during that call, so a stamp that stays on screen into a new month keeps its old colour
 * until the next call.
 */
#include "screens/fooddetailsassets/InSeasonStamp.h"

#include "platform/device/Clock.h"
#include "ui/Theme.h"

namespace {

const QStringList seasons_HRVATSKI{"SIJEČANJ", "VELJAČA", "OŽUJAK", "TRAVANJ",  "SVIBANJ", "LIPANJ",
                                   "SRPANJ",   "KOLOVOZ", "RUJAN",  "LISTOPAD", "STUDENI", "PROSINAC"};
const QStringList seasons_BOSANSKI{"JANUAR", "FEBRUAR", "MART",      "APRIL",   "MAJ",      "JUNI",
                                   "JULI",   "AVGUST",  "SEPTEMBAR", "OKTOBAR", "NOVEMBAR", "DECEMBAR"};
const QStringList seasons_ITALIANO{"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                   "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
const QStringList seasons_ENGLISH{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                  "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const QStringList seasons_DEUTSCH{"JANUAR", "FEBRUAR", "MÄRZ",      "APRIL",   "MAI",      "JUNI",
                                  "JULI",   "AUGUST",  "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"};
const QStringList seasons_FRANCAIS{"JANVIER", "FÉVRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
                                   "JUILLET", "AOÛT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"};

// Month 1 is at index 0 of the table. A language without a table gets the English names, and a
// month outside 1 to 12 gives an empty string.
QString monthName(int month)
{
    // Built on the first call, so it does not depend on the order in which the static objects of
    // different files are initialised.
    static const QHash<QString, QStringList> kTables{
        {StateMachine::LANG_HR, seasons_HRVATSKI},
        {StateMachine::LANG_BO, seasons_BOSANSKI},
        {StateMachine::LANG_IT, seasons_ITALIANO},
        {"DEUTSCH", seasons_DEUTSCH},
        {"FRANCAIS", seasons_FRANCAIS},
    };
    return kTables.value(StateMachine::app_language, seasons_ENGLISH).value(month - 1);
}

bool isInSeason(int start, int end)
{
    const int month = Clock::now().date().month();
    const bool spansNewYear = end < start;
    // A season from 11 to 2 spans the new year, so January passes by being at most 2. A season
    // from 3 to 6 needs both limits to hold.
    return spansNewYear ? month >= start || month <= end : month >= start && month <= end;
}

} // namespace

InSeasonStamp::InSeasonStamp()
    : podloga(add<Quad>(px(500), px(68), kGoodGreen))
    , label(add<Label>(bold(30, kWhite)))
{
    label->setPosition(px(26), px(17));
}

void InSeasonStamp::setSeason(int start, int end)
{
    setVisible(start != 0);
    if (start == 0)
        return;

    if (start == 1 && end == 12)
        label->setText(translated("U SEZONI: CIJELU GODINU"));
    else
        label->setText(translated("U SEZONI:") + ' ' + monthName(start) + " - " + monthName(end));
    podloga->setColor(isInSeason(start, end) ? kGoodGreen : kNotNowRed);
    // The text must be set by now, since the strip takes its width from it, with the label's left
    // margin repeated on the right.
    podloga->setWidth(label->width() + 2 * label->x());
}
