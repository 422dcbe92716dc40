// The not-enough notice: one box at a time, in the player's language, holding every touch until
// its button closes it.
#include <algorithm>
#include <string>

#include "common/Globals.h"
#include "frontend/MessageBox.h"
#include "platform/ui/TextLabel.h"
#include "play/run_fixture.h"

namespace {

// Looks through the layer's children instead of trusting the messageBox pointer, so a second box
// that the pointer no longer refers to would still be counted.
int messageBoxesOn(const PlayLayer& layer)
{
    return int(std::count_if(layer.children().begin(), layer.children().end(),
                             [](const auto& child) { return dynamic_cast<MessageBox*>(child.get()) != nullptr; }));
}

// The button is tapped at (320, 395) and the title at (320, 300), 95 points apart on the same
// vertical line, so a tap for the title does not land on the button.
constexpr platform::Vec2 kCheckButton{320, 480 - 85};
constexpr platform::Vec2 kPlayArea{320, 300};

}  // namespace

using MessageBoxTest = RunTest;

// The second call asks for the other notice on purpose: if it replaced or rewrote the open box,
// the type and the text would no longer be those of the coins.
TEST_F(MessageBoxTest, FromTheShopItSaysCoinsAndASecondCallAddsNothing)
{
    layer->ShowMessageBox(true);
    MessageBox* first = layer->messageBox;
    ASSERT_NE(first, nullptr);
    layer->ShowMessageBox(false);
    EXPECT_EQ(layer->messageBox, first);
    EXPECT_EQ(messageBoxesOn(*layer), 1);
    EXPECT_EQ(first->type, gneMBNotEnoughCoins);
    EXPECT_EQ(first->label->text(), "Not enough Coins");
}

TEST_F(MessageBoxTest, ItTakesEveryTouchUntilItsButtonClosesIt)
{
    layer->ShowMessageBox(false);
    game->step(30);
    game->tap(kPlayArea);
    game->step(3);
    // This proves something only because the same tap does start the run at the end of the test,
    // when no box is in the way.
    EXPECT_FALSE(info->startTriggered) << "the tap under the box reached the title";

    game->tap(kCheckButton);
    game->step(30);
    EXPECT_EQ(layer->messageBox, nullptr);
    EXPECT_EQ(messageBoxesOn(*layer), 0);

    game->tap(kPlayArea);
    game->step(3);
    EXPECT_TRUE(info->startTriggered) << "the title gets touches again once the box is gone";
}

TEST_F(MessageBoxTest, ItDimsTheScreenAndPlaysThePageSounds)
{
    layer->ShowMessageBox(true);
    game->step(30);
    EXPECT_EQ(layer->messageBox->backdrop->opacity(), 178);
    game->tap(kCheckButton);
    game->step(30);
    const auto& calls = game->audioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect PageIn.mp3"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect PageOut.mp3"), calls.end());
}

// The language is read when the game is built, so the fixture's first game is replaced by one with
// language 8. The box is removed between the two calls because a call made while one is open
// changes nothing.
TEST_F(MessageBoxTest, KoreanPlayersReadKoreanTexts)
{
    GameHarness::Options korean;
    korean.language = 8;
    build(korean);
    ASSERT_TRUE(_gIsKorea);
    layer->ShowMessageBox(true);
    EXPECT_EQ(layer->messageBox->label->text(), "코인이 부족합니다");
    layer->RemoveMessageBox();
    layer->ShowMessageBox(false);
    EXPECT_EQ(layer->messageBox->label->text(), "스타가 부족합니다");
}
