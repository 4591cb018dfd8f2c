/*
 * Builds the title bar and turns its two controls into a back request and filter changes. The
 * drop-down works in row indexes while the rest of the program works in filter codes, and `rows`
 * translates between them. A user's choice goes to `StateMachine::active_filter` first and then to
 * the screen's filter function.
 */
#include "styledcontrols/BabyHeader.h"

#include "assets/EmbeddedPictures.h"
#include "platform/device/DebugConsole.h"
#include "styledcontrols/BabyPickerList.h"
#include "ui/ImageButton.h"
#include "ui/Request.h"
#include "ui/Theme.h"

#include <QScopedValueRollback>

BabyHeader::BabyHeader(QString backRequest, QList<FilterRow> filterRows, std::function<void(int)> onFilter,
                       std::function<void()> onFilterClose)
    : backFunction(std::move(backRequest))
    , rows(std::move(filterRows))
    , filterFunction(std::move(onFilter))
    , filterCloseFunction(std::move(onFilterClose))
{
    setTitleFormat(bold(50, kWhite));
    setBackgroundSkin(new Quad(0, 0, StateMachine::color_02));
    setGap(20);
    setPadding({scaled(30), scaled(20), scaled(30), scaled(20)});
    // The bar grows by the same amount as its top padding: 190 design units high on iOS, 140
    // elsewhere.
    const double statusBar = isIos() ? 50 : 0;
    setStatusBarPadding(scaled(statusBar));
    setSize(StateMachine::screen_width, scaled(140 + statusBar));

    // The button is built even without a back request and then hidden, so other methods can use it
    // unchecked.
    const bool leadsToMenu = backFunction.isEmpty() || backFunction == Request::SHOW_MAIN_MENU;
    backButton = new ImageButton(leadsToMenu ? HeaderBtnMenu::texture() : HeaderBtnBack::texture());
    backButton->setOffset(0, scaled(-60));
    backButton->setTouchPadding(scaled(30));
    backButton->setVisible(!backFunction.isEmpty());
    backButton->addEventListener(Event::SELECT, this, &BabyHeader::onBack);
    setLeftItem(backButton);

    if (!rows.isEmpty())
        addDropDown();
}

void BabyHeader::silentlySetFilter(int index)
{
    trace("silentlySetFilter: ", index);
    if (!dropDown)
        return;
    // Keeps `onFilterChanged` from storing a filter, and from looking up row -1 when the selection
    // is cleared. The flag is restored on return.
    const QScopedValueRollback silent(ignoresChange, true);
    dropDown->setSelectedIndex(index);
    dropDown->setPrompt(StateMachine::active_search_term);
}

void BabyHeader::setFilter(int index)
{
    trace("setFilter: ", index);
}

void BabyHeader::addDropDown()
{
    dropDown = new BabyPickerList(rows);
    if (!StateMachine::active_search_term.isEmpty())
        dropDown->setPrompt(StateMachine::active_search_term);

    // A code found in the third row selects index 2. For everything, a keyword search or an
    // unknown code no row is selected and the prompt stays.
    const int code = StateMachine::active_filter;
    const auto row = std::ranges::find(rows, code, &FilterRow::filter);
    if (row != rows.end() && code != Filter::EVERYTHING && code != Filter::KEYWORD_SEARCH)
        dropDown->setSelectedIndex(int(row - rows.begin()));

    // Added after the first selection, which therefore does not call the filter function.
    dropDown->addEventListener(Event::CHANGE, this, &BabyHeader::onFilterChanged);
    dropDown->addEventListener(Event::CLOSE, this, [] { trace("filter closed"); });
    setRightItem(dropDown);
}

void BabyHeader::onBack()
{
    // Set before the request goes out, so that the screen change it causes slides right.
    StateMachine::setTransitionEffects(SlideSettings::USUAL_TIME, SlideSettings::DIRECTION_RIGHT);
    if (!backFunction.isEmpty())
        dispatchEventWith(backFunction, true);
}

void BabyHeader::onFilterChanged()
{
    if (ignoresChange)
        return;
    const int code = rows.at(dropDown->selectedIndex()).filter;
    StateMachine::active_filter = code;
    trace(code);
    backButton->setOffset(0, scaled(-11));
    if (filterFunction)
        filterFunction(code);
}
