/*
 * Plays activations and answers through a scripted rating dialog to check when the question
 * appears, when it stops and in which language. The rating state outlives start(), so a test can
 * go on counting across runs of the application.
 */
#include "core/AppRatingManager.h"

#include "support/LogicTest.h"
#include "support/ScriptedRating.h"

class AppRatingManagerTest : public LogicTest {
protected:
    AppRatingManagerTest()
    {
        Device::setRatingDialog(&dialog);
        start();
        completeSetup();
    }

    /// Returns to the foreground until that count is reached, and opens the main menu.
    bool asksAt(int activations)
    {
        // Continues from the stored count, so the argument is a total and not a number of further
        // activations.
        for (int i = StateMachine::activation_number; i < activations; ++i)
            Device::events().dispatchEventWith(Device::ACTIVATE);
        shell.show(ScreenId::MAIN_MENU);
        // Resets the counter as it reads it, so each call reports only its own prompts.
        return std::exchange(dialog.timesShown, 0) > 0;
    }

    ScriptedRating dialog;
};

TEST_F(AppRatingManagerTest, AsksFromTheSeventhActivationAndEightAfterEachPostponement)
{
    EXPECT_FALSE(asksAt(6));
    EXPECT_TRUE(asksAt(7));
    // An unanswered dialog comes up again. Postponing it at 9 moves the next one to 9 + 8 = 17,
    // and cancelling there to 25.
    EXPECT_TRUE(asksAt(9));
    dialog.answer(RatingService::SELECTED_LATER);

    start();
    EXPECT_FALSE(asksAt(16));
    EXPECT_TRUE(asksAt(17));
    dialog.answer(RatingService::DIALOG_CANCELLED);
    EXPECT_FALSE(asksAt(24));
    EXPECT_TRUE(asksAt(25));
}

TEST_F(AppRatingManagerTest, RatingOrDecliningEndsTheQuestionsForGood)
{
    for (const QString& answer : {RatingService::SELECTED_RATE, RatingService::SELECTED_DECLINE}) {
        // Clears the answer of the previous round, which would otherwise keep the dialog from
        // appearing at all.
        StateMachine::setRatingState({});
        ASSERT_TRUE(asksAt(7));
        dialog.answer(answer);
        start();
        EXPECT_FALSE(asksAt(20));
    }
}

TEST_F(AppRatingManagerTest, TheDialogSpeaksTheLanguageOfTheStartAndNeverPromptsByItself)
{
    EXPECT_EQ(dialog.title, "Ocijeni Orvena");
    // The texts are taken at the start, so the English ones appear only with this second run.
    start();
    EXPECT_THAT((QStringList{dialog.title, dialog.rate_label, dialog.decline_label, dialog.later_label}),
                ElementsAre("Do you like Orvena?", "Rate this app!", "No, thanks.", "Maybe later."));

    AppRatingManager::addSignificantEvent();
    AppRatingManager::addSignificantEvent();
    EXPECT_EQ(dialog.timesShown, 0);
}
