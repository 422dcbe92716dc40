// The title's column of small buttons: leaderboards, recorded videos and the options panel.
#include "frontend/OptionPannel.h"
#include "frontend/SubOption.h"
#include "shop_fixture.h"

using SubOptionTest = ShopTest;

TEST_F(SubOptionTest, EachButtonDoesItsJob)
{
    build({});
    // The test makes its own column and adds it to the layer, so the buttons have a parent and can
    // be tapped.
    platform::RefPtr<SubOption> column = SubOption::create();
    column->setPosition({570, 280});
    layer->addChild(column, 16);
    game->step(1);

    press(column->rankingButton);
    press(column->videoButton);
    ASSERT_GE(game->hostCalls().size(), 2u);
    // The last two host calls must come in the order of the presses.
    EXPECT_EQ(game->hostCalls()[game->hostCalls().size() - 2].method, "ShowGameCenter");
    EXPECT_EQ(game->hostCalls().back().method, "JavaEveryPlayShow");

    press(column->optionButton);
    ASSERT_EQ(layer->openPannels.size(), 1u);
    EXPECT_NE(dynamic_cast<OptionPannel*>(layer->openPannels.top()), nullptr);
    // Counts over the whole audio list: one sound for each of the three presses and none from
    // elsewhere.
    int minors = 0;
    for (const std::string& call : game->audioCalls()) minors += call == "playEffect ButtonMinor.mp3";
    EXPECT_EQ(minors, 3);
}
