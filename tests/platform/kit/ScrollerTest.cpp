/*
 * Checks scrolling by drag, flick and wheel on containers 600 wide and 800 high, whose largest
 * position is the content's length less 800 or 600. The expected positions rest on one rule: the
 * first 10 of a drag only start the movement and do not scroll. The later tests put a pager, a
 * button and a list around or inside a scroller, to see which of them a touch reaches.
 */
#include "driver/StageTest.h"
#include "platform/display/Quad.h"
#include "platform/kit/Button.h"
#include "platform/kit/List.h"
#include "platform/kit/ScrollContainer.h"

#include <numeric>

namespace {

struct ScrollerTest : StageTest {
    // The quad gives the content its size. The wait lets the container take that size in before a
    // test touches it, and every container added reports to the same notices.
    ScrollContainer* addContainer(Sprite* parent, Qt::Orientation axis, QSizeF content)
    {
        auto* container = parent->add<ScrollContainer>(axis);
        container->setSize(600, 800);
        container->add<Quad>(content.width(), content.height());
        for (const QString& type : {Scroller::SCROLL_START, Scroller::SCROLL_COMPLETE})
            container->addEventListener(type, container, [this, type] { notices.append(type); });
        wait(0);
        return container;
    }

    QStringList notices;
    const QStringList oneMovement{Scroller::SCROLL_START, Scroller::SCROLL_COMPLETE};
};

TEST_F(ScrollerTest, FollowsADragAndCoastsOnlyAfterAFlick)
{
    auto* container = addContainer(stage.get(), Qt::Vertical, {600, 9000});
    drag({300, 600}, {0, -210});
    // A slow drag must stay where it was let go: 210 less the first 10 is 200, even a second
    // later. The same distance as a flick runs on past 1000.
    wait(1000);
    EXPECT_EQ(container->scrollPosition(), 200);
    EXPECT_EQ(notices, oneMovement);

    flick({300, 600}, {0, -210});
    wait(5000);
    EXPECT_GT(container->scrollPosition(), 1000);
    EXPECT_EQ(notices, oneMovement + oneMovement);
}

TEST_F(ScrollerTest, StretchesPastAnEndAndSpringsBack)
{
    auto* container = addContainer(stage.get(), Qt::Vertical, {600, 1000});
    container->setElasticity(0.2);
    press({300, 100});
    // 510 of movement less 10 leaves 500, and an elasticity of 0.2 turns that into 100 beyond the
    // start.
    moveTo({300, 610});
    EXPECT_EQ(container->scrollPosition(), -100);
    release({300, 610});
    wait(1500);
    EXPECT_EQ(container->scrollPosition(), 0);

    flick({300, 700}, {0, -150}, 32);
    wait(3000);
    // The end lies at 1000 - 800 = 200, and a throw past it has to settle exactly there.
    EXPECT_EQ(container->scrollPosition(), 200);
    EXPECT_FALSE(container->isScrolling());
}

TEST_F(ScrollerTest, FollowsItsContentsSizeAndTheWheel)
{
    auto* container = addContainer(stage.get(), Qt::Vertical, {600, 1000});
    auto* more = container->add<Quad>(10, 2000);
    // The taller quad makes the end 2000 - 800 = 1200, where the wheel stops. Once it is disposed
    // of, the end is 200 again and the position is pulled back to it.
    turnWheel({300, 300}, 50);
    turnWheel({300, 300}, 50);
    wait(500);
    EXPECT_EQ(container->scrollPosition(), 1200);
    more->dispose();
    wait(0);
    EXPECT_EQ(container->scrollPosition(), 200);
}

TEST_F(ScrollerTest, GivesADragToTheNestedScrollerOfItsAxisAndSnapsToPages)
{
    auto* pager = addContainer(stage.get(), Qt::Horizontal, {1500, 10});
    pager->setPageSize(300);
    auto* body = addContainer(pager, Qt::Vertical, {1500, 3000});

    // Mostly vertical, so the body takes it and moves 310 - 10 = 300 while the pager stays at 0.
    drag({300, 600}, {-60, -310});
    EXPECT_EQ(QPointF(pager->scrollPosition(), body->scrollPosition()), QPointF(0, 300));

    // Mostly horizontal, but 90 is less than half a page of 300, so the pager returns to page 0. A
    // flick over the same distance turns the page.
    drag({500, 400}, {-100, 30});
    wait(1000);
    EXPECT_EQ(pager->pageIndex(), 0);

    flick({500, 400}, {-100, 30});
    wait(1000);
    EXPECT_EQ(pager->pageIndex(), 1);
    EXPECT_EQ(QPointF(pager->scrollPosition(), body->scrollPosition()), QPointF(300, 300));
}

TEST_F(ScrollerTest, TriggersAButtonOnATapButNotOnADragOrWhenCatchingAThrow)
{
    auto* button = addContainer(stage.get(), Qt::Vertical, {600, 9000})->add<Button>();
    button->setSize(600, 9000);
    int triggers = 0;
    button->addEventListener(Event::TRIGGERED, button, [&] { ++triggers; });

    flick({300, 600}, {0, -300});
    // No wait comes before this tap, so it catches the content still coasting and only stops it.
    // The second tap finds it at rest and triggers.
    tap(QPointF(300, 300));
    EXPECT_EQ(triggers, 0);
    tap(QPointF(300, 300));
    EXPECT_EQ(triggers, 1);
}

// Selects at the end of any touch, even a drag, so refusing a selection during scrolling is left
// to the list. The height of 100 fixes the row arithmetic below.
struct NumberRow : ItemRenderer<int> {
    void initialize() override
    {
        addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
            if (event.touch.phase == TouchPhase::Ended)
                select();
        });
    }
    void commitData() override { }
    QSizeF measure() const override { return {0, 100}; }
};

TEST_F(ScrollerTest, ListReusesItsRenderersAndRefusesASelectionWhileItScrolls)
{
    auto* list = stage->add<List<int>>();
    list->setSize(600, 800);
    int made = 0;
    list->itemRendererFactory = [&] {
        ++made;
        return new NumberRow;
    };
    QList<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 0);
    list->setDataProvider(numbers);

    list->scrollToPosition(50'000);
    drag({300, 700}, {0, -460});
    EXPECT_FALSE(list->selectedItem());
    // At 50,450 the view reaches to 51,250 and touches rows 504 to 512, which are nine. More would
    // mean that the rows shown before the drag were not reused.
    EXPECT_EQ(made, 9);
    for (const NumberRow* row : all<NumberRow>())
        EXPECT_EQ(row->stageBounds().top(), *row->data() * 100 - 50'450);

    // 50,450 + 60 = 50,510, which lies in row 505.
    tap(QPointF(300, 60));
    ASSERT_TRUE(list->selectedItem());
    EXPECT_EQ(*list->selectedItem(), 505);
}

} // namespace
