#pragma once

#include "driver/AppTest.h"
#include "screens/setupassets/BabyInfo.h"
#include "ui/ImageButton.h"
#include "ui/TextInputBox.h"

/// A journey that passes the profile form, in the wizard or in the settings.
class ProfileFormTest : public AppTest {
protected:
    enum Box { Day, Month, Year, Name };

    BabyInfo* form() const { return find<BabyInfo>(); }
    TextInputBox* box(Box which) const { return all<TextInputBox>(form()).at(which); }
    ImageButton* boyIcon() const { return find<ImageButton>(form()); }
    QJsonObject mainStore() const { return stored("orvena_0001"); }

    /// Day, month, year and name.
    void enter(const QStringList& entries)
    {
        for (const Box which : {Day, Month, Year, Name})
            fillIn(box(which), entries[which]);
    }

    QStringList entries() const
    {
        return {box(Day)->text(), box(Month)->text(), box(Year)->text(), box(Name)->text()};
    }
};
