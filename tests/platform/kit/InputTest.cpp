/*
 * Drives a text field and a toggle switch on a stage by simulated taps, drags and typing, then
 * checks the text, the prompt, the change notices and the selection they lead to.
 */
#include "driver/StageTest.h"
#include "platform/kit/TextInput.h"
#include "platform/kit/ToggleSwitch.h"

namespace {

struct InputTest : StageTest {
    TextInput* addInput()
    {
        auto* input = stage->add<TextInput>(TextFieldFormat{"Lato", 40}, TextFieldFormat{"Lato", 40});
        input->setSize(500, 60);
        input->setPrompt("NAME");
        return input;
    }
};

TEST_F(InputTest, TakesOnlyAllowedCharactersUpToTheLimit)
{
    // A limit of 0 and an empty set of characters both mean no restriction. Refused characters do
    // not use up the limit: "a1-.23" with a limit of 2 gives "12". A comma turns into a point
    // where the point is allowed and is dropped elsewhere.
    const struct {
        int limit;
        const char* allowed;
        const char* typed;
        const char* kept;
    } cases[] = {
        {0, "", "Đurđa è", "Đurđa è"},  {3, "", "Đurđa", "Đur"},     {2, "0-9", "a1-.23", "12"},
        {4, "0-9.", "3-.45x6", "3.45"}, {4, "0-9.", "7,35", "7.35"}, {3, "0-9", "6,2", "62"},
    };
    auto* input = addInput();
    for (const auto& each : cases) {
        input->setMaxChars(each.limit);
        input->setRestrict(each.allowed);
        fillIn(input, each.typed);
        EXPECT_EQ(input->text(), each.kept);
    }
}

TEST_F(InputTest, ShowsItsPromptWhileEmptyAndTypesAtTheCaretWhileFocused)
{
    auto* input = addInput();
    int changes = 0;
    input->addEventListener(Event::CHANGE, input, [&] { ++changes; });
    EXPECT_TRUE(shows("NAME"));
    input->setText("na");
    EXPECT_FALSE(shows("NAME"));

    // Left of the text, so A goes in front of "na"; the tap at 400 puts the caret behind it. The
    // one at y 500 misses the field, 60 high, and takes the focus away, so the three changes are
    // setText, A and the exclamation mark.
    tap(QPointF(2, 30));
    type("A");
    tap(QPointF(400, 30));
    type("!");
    tap(QPointF(300, 500));
    type("lost");
    EXPECT_EQ(input->text(), "Ana!");
    EXPECT_EQ(changes, 3);
}

TEST_F(InputTest, ToggleSwitchesOnATapAndOnADragPastItsMiddle)
{
    const auto blank = [](int width) {
        QImage image(width, 50, QImage::Format_RGB32);
        image.fill(Qt::gray);
        return Texture::fromImage(image);
    };
    auto* toggle = stage->add<ToggleSwitch>(blank(50), blank(150));
    tap(toggle);
    EXPECT_TRUE(toggle->isSelected());
    // With 50 on a track of 150 the travel is 100. Dragging back by 30 stays short of the middle,
    // and by 70 passes it.
    drag({125, 25}, {-30, 0});
    EXPECT_TRUE(toggle->isSelected());
    drag({125, 25}, {-70, 0});
    EXPECT_FALSE(toggle->isSelected());
}

} // namespace
