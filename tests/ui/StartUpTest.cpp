/*
 * Checks when the application boots and which screen it then shows. The first test steps through
 * the delay by the millisecond, the second restarts under three systems at each stage of progress.
 * Progress outlasts a restart, so its steps build on one another.
 */
#include "driver/AppTest.h"
#include "platform/device/Device.h"
#include "ui/TouchableButton.h"

namespace {

using StartUpTest = AppTest;

TEST_F(StartUpTest, BootsOnceASecondAfterTheFirstResizeWithTheSizeOfThatMoment)
{
    openWindow({540, 960});
    Orvena orvena;
    orvena.addTo(nativeStage());
    nativeStage().dispatchEventWith(Event::RESIZE);
    wait(999);
    nativeStage().show({720, 1280});
    nativeStage().dispatchEventWith(Event::RESIZE);
    EXPECT_FALSE(Stage::current());

    // Completes 1000 ms from the first resize; had the second one restarted the delay, nothing
    // would be shown yet.
    wait(1);
    EXPECT_EQ(screenID(), ScreenId::EULA);
    EXPECT_EQ(TouchableButton::movement_tolerance, 26);

    // A resize after the boot must not boot again, which would raise the activation number or add
    // a second child.
    nativeStage().dispatchEventWith(Event::RESIZE);
    settle();
    EXPECT_EQ(StateMachine::activation_number, 1);
    EXPECT_EQ(Stage::current()->displayChildren().size(), 1u);
}

TEST_F(StartUpTest, PicksTheFirstScreenBySystemAndProgress)
{
    const auto firstScreens = [&] {
        QStringList screens;
        for (const char* system : {"Android", "Desktop", "iOS"}) {
            Device::setSystemDescription(system);
            start();
            screens.append(screenID());
        }
        return screens;
    };
    EXPECT_EQ(firstScreens(), QStringList({"EULA", "EULA", "EULA"}));
    StateMachine::acceptEula();
    EXPECT_EQ(firstScreens(), QStringList({"SPLASH", "SPLASH", "SETUP_SCREEN"}));
    completeFirstRun();
    EXPECT_EQ(firstScreens(), QStringList({"SPLASH", "SPLASH", "MAIN_MENU"}));
}

} // namespace
