/*
 * Exercises the display tree on a test stage: measuring, touch, drawing, tweens and ownership.
 * Cases add objects to the stage, then send input, let time pass with wait or take a picture, and
 * compare the result with positions, pixels or a record of callbacks. Callbacks that must not run
 * report a failure themselves.
 */
#include "driver/StageTest.h"
#include "platform/device/Clock.h"
#include "platform/display/Tweener.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Scale9Image.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using DisplayTreeTest = StageTest;

TEST_F(DisplayTreeTest, MeasuresASpriteFromItsContent)
{
    auto* sprite = stage->add<Sprite>();
    sprite->add<Quad>(100, 20)->setPosition(-30, 10);
    auto* hidden = sprite->add<Quad>(10, 10);
    hidden->setPosition(200, 50);
    hidden->setVisible(false);
    sprite->setScale(0.5);
    sprite->setX(100);
    // The hidden quad counts as well. The content spans x from -30 to 210 and y from 10 to 60.
    // Halved, that is -15 to 105 and 5 to 30, and the shift by 100 moves the left edge to 85.
    EXPECT_EQ(sprite->bounds(), QRectF(85, 5, 120, 25));
}

TEST_F(DisplayTreeTest, DeliversEveryPhaseOfATouchToWhereItBeganAndThenToItsParents)
{
    auto* parent = stage->add<Sprite>();
    auto* first = parent->add<Quad>(100, 100);
    auto* second = parent->add<Quad>(100, 100);
    second->setX(100);
    // Lies on top of everything, and touches have to pass through it.
    stage->add<Quad>(600, 800)->setTouchable(false);
    std::string log;
    const auto note = [&](DisplayObject* object, char name) {
        object->addEventListener(TouchEvent::TOUCH, object, [&log, name](TouchEvent& event) {
            // The phase indexes the letters for begin, move and end, so its values must run from 0
            // to 2 in that order.
            log += {name, "BME"[int(event.touch.phase)], ' '};
        });
    };
    note(parent, 'p');
    note(first, '1');
    note(second, '2');

    press({50, 50});
    moveTo({150, 50});
    // The quad leaves in the middle of the touch. It hears no end, but its former parent still
    // does, and second is never told because the touch did not begin there.
    first->removeFromParent();
    release({150, 50});
    EXPECT_EQ(log, "1B pB 1M pM pE ");
}

TEST_F(DisplayTreeTest, FollowsTheFirstRealFingerOnly)
{
    auto* quad = stage->add<Quad>(600, 800);
    std::vector<QPointF> positions;
    quad->addEventListener(TouchEvent::TOUCH, quad,
                           [&](TouchEvent& event) { positions.push_back(event.touch.position); });
    // Allows two points at once, since finger 2 comes and goes while finger 1 stays down.
    const QPointingDevice screen("screen", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 2,
                                 0);
    const auto send = [&](QEvent::Type type, int finger, QEventPoint::State state, QPointF at) {
        QTouchEvent event(type, &screen, Qt::NoModifier, {QEventPoint(finger, state, at, at)});
        QCoreApplication::sendEvent(&nativeStage().window(), &event);
    };

    send(QEvent::TouchBegin, 1, QEventPoint::Pressed, {10, 10});
    send(QEvent::TouchUpdate, 2, QEventPoint::Pressed, {300, 300});
    send(QEvent::TouchUpdate, 2, QEventPoint::Released, {300, 300});
    send(QEvent::TouchUpdate, 1, QEventPoint::Updated, {20, 20});
    send(QEvent::TouchEnd, 1, QEventPoint::Released, {30, 30});
    EXPECT_EQ(positions, (std::vector<QPointF>{{10, 10}, {20, 20}, {30, 30}}));
}

TEST_F(DisplayTreeTest, DrawsTintsSkinsAndAlphaInStackingOrder)
{
    QImage skin(6, 6, QImage::Format_ARGB32);
    skin.fill(Qt::blue);
    // Paints the 2 by 2 middle white, inside a blue border 2 pixels wide.
    for (int i = 0; i < 4; ++i)
        skin.setPixelColor(2 + i % 2, 2 + i / 2, Qt::white);
    const Texture texture = Texture::fromImage(skin);

    auto* covered = stage->add<Quad>(50, 50, 0xFF0000);
    auto* frame = stage->add<Scale9Image>(Scale9Textures{texture, {2, 2, 2, 2}});
    frame->setSize(200, 200);
    // The tint multiplies colours: the white middle turns cyan, and the blue border stays blue.
    frame->setColor(0x00FFFF);
    auto* veil = stage->add<Quad>(100, 100, 0x000000);
    veil->setPosition(300, 0);
    veil->setAlpha(0.5);

    QImage shot = picture();
    EXPECT_EQ(shot.pixelColor(0, 100), Qt::blue);
    EXPECT_EQ(shot.pixelColor(100, 100), Qt::cyan);
    // Black at half alpha leaves half of the full red behind it, about 127.
    EXPECT_NEAR(shot.pixelColor(350, 50).red(), 127, 1);
    EXPECT_NE(shot.pixelColor(25, 25), Qt::red);

    // Adding an object that is already a child moves it to the front.
    stage->addChild(covered);
    EXPECT_EQ(picture().pixelColor(25, 25), Qt::red);
}

TEST_F(DisplayTreeTest, LetsALaterTweenTakeOverOnlyItsOwnProperties)
{
    auto* quad = stage->add<Quad>(10, 10);
    int completions = 0;
    Tweener::addTween(quad,
                      {.x = 100, .autoAlpha = 0, .time = 1, .easing = Easing::Linear, .onComplete = [&] {
                           ++completions;
                       }});
    Tweener::addTween(quad, {.y = 50, .time = 1, .onComplete = [] { ADD_FAILURE(); }});
    wait(500);
    EXPECT_DOUBLE_EQ(quad->x(), 50);

    // Takes x and y from the two tweens at half time. The first still has its alpha to finish and
    // completes once, while the second has nothing left and must not report completion.
    Tweener::addTween(quad, {.x = 0, .y = 0, .time = 0.1});
    wait(500);
    EXPECT_EQ(quad->bounds().topLeft(), QPointF(0, 0));
    EXPECT_FALSE(quad->isVisible());
    EXPECT_EQ(completions, 1);
}

TEST_F(DisplayTreeTest, EndsATweenExactlyOnItsTarget)
{
    auto* quad = stage->add<Quad>(10, 10);
    quad->setY(2001);
    Tweener::addTween(quad, {.y = 2000, .time = 2, .easing = Easing::EaseOutCubic});
    wait(1999);
    // This step lands at 2015 ms, past the end at 2000, and the value must still be exactly the
    // target.
    wait(16);
    EXPECT_EQ(quad->y(), 2000);
}

TEST_F(DisplayTreeTest, AsksForNoFramesDuringADelayOrAfterATween)
{
    Tweener::addTween(stage->add<Quad>(10, 10), {.x = 100, .time = 0.2, .delay = 1});
    wait(999);
    EXPECT_FALSE(Clock::isAnimating());
    wait(100);
    EXPECT_TRUE(Clock::isAnimating());
    // The clock is now at 1200 ms, the delay of 1000 plus the 200 of the tween.
    wait(101);
    EXPECT_FALSE(Clock::isAnimating());
}

TEST_F(DisplayTreeTest, EndsTweensAndLoadsWithTheirOwnerButSparesALentChild)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(folder.filePath("picture.png")));
    // The guarded pointer turns null if the sprite is deleted along with its borrower.
    const QPointer<Sprite> lent = stage->make<Sprite>();
    // Counted with the lent sprite already made, so an equal count at the end means that just the
    // owner and its loader are gone.
    const int before = DisplayObject::liveCount();

    auto* owner = stage->add<Sprite>();
    owner->addChild(lent);
    auto* loader = owner->add<ImageLoader>();
    // Subscribed in the name of the stage, which outlives the loader, so the subscription does not
    // end by itself when the owner is deleted.
    loader->addEventListener(Event::COMPLETE, stage.get(), [] { ADD_FAILURE(); });
    loader->setSource(QUrl::fromLocalFile(folder.filePath("picture.png")).toString());
    Tweener::addTween(loader, {.x = 10, .time = 0.1, .onComplete = [] { ADD_FAILURE(); }});
    delete owner;
    wait(1000);

    ASSERT_TRUE(lent);
    EXPECT_FALSE(lent->parentSprite());
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

} // namespace
