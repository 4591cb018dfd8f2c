#pragma once

#include "platform/kit/PickerList.h"
#include "styledcontrols/FilterRow.h"

/// The filter drop-down of the food and recipe lists. It starts with no row selected.
class BabyPickerList : public PickerList {
public:
    explicit BabyPickerList(const QList<FilterRow>& rows);
};
