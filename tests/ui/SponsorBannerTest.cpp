/*
 * Shows the full-screen banner over the main menu and checks its fading, its taps and its layout.
 * The fading is sampled at set times through the alphas of its three parts, in the order of its
 * children. Of its buttons, the first is the picture and the second closes it.
 */
#include "popups/SponsorBanner.h"

#include "Settings.h"
#include "driver/AppTest.h"
#include "platform/device/Device.h"
#include "ui/ImageButton.h"
#include "ui/VexelScene.h"

namespace {

struct SponsorBannerTest : AppTest {
    /// Of the veil, the picture and the close button.
    QList<double> alphas() const
    {
        QList<double> found;
        for (const DisplayObject* part : SponsorBanner::getInstance()->displayChildren())
            found.append(part->alpha());
        return found;
    }

    ImageButton* button(int index) const { return all<ImageButton>(find<SponsorBanner>()).at(index); }
};

TEST_F(SponsorBannerTest, FadesInPieceByPieceEachTimeAndLeadsToTheSponsor)
{
    startAtMainMenu();
    // The second showing must start from nothing again, not from the alphas that the first one
    // ended with.
    for (int showing = 0; showing < 2; ++showing) {
        VexelScene::instance->showFullScreenBanner();
        wait(1000);
        EXPECT_EQ(alphas(), QList<double>({0, 0, 0}));
        // The samples fall at 1000, 1590 and 1890 ms: nothing yet, then the veil alone, then the
        // picture but no close button.
        wait(590);
        EXPECT_NEAR(alphas()[0], 0.75, 0.01);
        EXPECT_EQ(alphas()[1], 0);
        wait(300);
        EXPECT_NEAR(alphas()[1], 1, 0.01);
        EXPECT_EQ(alphas()[2], 0);
        settle();
        EXPECT_EQ(alphas(), QList<double>({0.75, 1, 1}));

        // The tap is aimed at the menu button but lands on the banner above it, so the sponsor's
        // page opens and the menu stays.
        choose("FOODS");
        EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
        EXPECT_EQ(std::exchange(openedInBrowser, {}), QStringList{Settings::sponsor_url});
        tap(button(1));
        EXPECT_FALSE(find<SponsorBanner>());
        EXPECT_FALSE(StateMachine::some_popup_open);
    }
}

TEST_F(SponsorBannerTest, ThePictureIsCentredAndItsCloseButtonWhollyInView)
{
    const std::tuple<const char*, QSize, double> cases[]{
        {"Android", {1080, 1920}, 982.3}, {"Android", {540, 1200}, 491.4}, {"iOS", {720, 1280}, 595.9}};
    for (const auto& [system, size, width] : cases) {
        Device::setSystemDescription(system);
        stageSize = size;
        startAtMainMenu();
        VexelScene::instance->showFullScreenBanner();
        settle();
        screenshot("sponsor-" + QString::number(size.width()));

        const QRectF stage(QPointF(), size);
        const QRectF banner = button(0)->stageBounds();
        EXPECT_NEAR(banner.width(), width, 0.1);
        EXPECT_LT(QLineF(banner.center(), stage.center()).length(), 1.5);
        // The close button is centred on the picture's corner and so sticks out of it, which is
        // why its place within the stage is checked separately.
        EXPECT_LT(QLineF(button(1)->stageBounds().center(), banner.topRight()).length(), 1.5);
        EXPECT_TRUE(stage.contains(button(1)->stageBounds()));
    }
}

} // namespace
