/*
 * Shows the rating dialog, answers it with each button and with the back key, and compares one
 * list that collects both the dialog's events and the addresses passed to the browser, so that
 * their order is checked too.
 */
#include "platform/services/RatingDialog.h"
#include "driver/StageTest.h"
#include "platform/device/Device.h"

namespace {

using RatingDialogTest = StageTest;

TEST_F(RatingDialogTest, ReportsEachAnswerOnceAndOpensTheStoreOnlyToRate)
{
    RatingDialog dialog("Lato", "Lato");
    dialog.rate_label = "Rate";
    dialog.later_label = "Later";
    dialog.decline_label = "No";
    QStringList answers;
    for (const QString& type :
         {dialog.SELECTED_RATE, dialog.SELECTED_LATER, dialog.SELECTED_DECLINE, dialog.DIALOG_CANCELLED})
        dialog.addEventListener(type, &dialog, [&answers, type] { answers.append(type); });
    Device::setBrowser([&](const QString& address) { answers.append(address); });

    for (const char* label : {"Later", "No", "Rate"}) {
        dialog.showDialog();
        // Showing it again while it is open must not add a second dialog, whose label would still
        // be visible after the tap.
        dialog.showDialog();
        wait(0);
        tap(label);
        EXPECT_FALSE(shows(label));
    }
    dialog.showDialog();
    pressBack();
    // The dialog is already closed, so this must not report another cancellation.
    pressBack();
    // The handler refers to the local list, so it is removed before the list goes.
    Device::setBrowser({});

    EXPECT_EQ(answers,
              QStringList({dialog.SELECTED_LATER, dialog.SELECTED_DECLINE, dialog.storePage(),
                           dialog.SELECTED_RATE, dialog.DIALOG_CANCELLED}));
}

} // namespace
