#pragma once

#include "platform/kit/Header.h"
#include "styledcontrols/FilterRow.h"

class BabyPickerList;
class ImageButton;

/// The title bar, as wide as the screen: a left button that sends the screen's back request and, on the
/// lists, the filter drop-down, whose choice it keeps in `StateMachine::active_filter`.
class BabyHeader : public Header {
public:
    /// Without a back request there is no left button, and without rows no drop-down.
    explicit BabyHeader(QString backFunction, QList<FilterRow> rows = {},
                        std::function<void(int code)> filterFunction = {},
                        std::function<void()> filterCloseFunction = {});

    /// Selects that row, or none for -1, without calling the filter function, and makes the search term
    /// the prompt.
    void silentlySetFilter(int index);
    /// Only notes the index on the debug console.
    void setFilter(int index);

    const QString backFunction;

private:
    void addDropDown();
    void onBack();
    void onFilterChanged();

    QList<FilterRow> rows;
    std::function<void(int)> filterFunction;
    std::function<void()> filterCloseFunction;
    ImageButton* backButton;
    BabyPickerList* dropDown = nullptr;
    bool ignoresChange = false;
};
