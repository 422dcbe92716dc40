// The back key: it acts on the panel on top (each panel decides how), pauses a run, and closes
// the program from the title; a panel leaves the open list once however it is closed.
#include "common/Globals.h"
#include "frontend/BackKey.h"
#include "play/BackKeyPannel.h"
#include "play/PanelStack.h"
#include "play/PlayGlobals.h"
#include "play/run_fixture.h"

namespace {

// A panel whose back button does what the real panels' do: leave the list, then close.
class FakePannel : public platform::Node, public BackKeyPannel {
public:
    explicit FakePannel(BackKeyAnswer whenPressed) : answer(whenPressed) {}
    BackKeyAnswer backKeyPressed() override
    {
        if (answer == BackKeyAnswer::Closed) {
            _gPlayLayer->openPannels.remove(this);
            backButton();
        }
        return answer;
    }
    // The panel's own button also takes it off the list.
    void backButton()
    {
        ++closes;
        _gPlayLayer->openPannels.remove(this);
    }
    BackKeyAnswer answer;
    int closes = 0;
};

}  // namespace

class BackKeyTest : public RunTest {
protected:
    int closeCalls() const
    {
        int calls = 0;
        for (const HostCallRecord& call : game->hostCalls()) calls += call.method == "JavaCloseGame";
        return calls;
    }
    FakePannel* open(BackKeyAnswer answer)
    {
        platform::RefPtr<FakePannel> pannel(new FakePannel(answer));
        layer->addChild(pannel);
        layer->openPannels.add(pannel.get());
        return pannel.get();
    }
    void backKey()
    {
        game->hostCallback("BackKeyPushed");
        game->step();
    }
};

TEST_F(BackKeyTest, OnTheTitleItClosesTheProgram)
{
    backKey();
    EXPECT_EQ(closeCalls(), 1);
}

TEST_F(BackKeyTest, DuringARunItNeverClosesTheProgram)
{
    layer->startGame();
    backKey();
    layer->gamePaused = true;
    backKey();
    EXPECT_EQ(closeCalls(), 0);
}

TEST_F(BackKeyTest, DuringTheInteractiveTutorialItDoesNothing)
{
    _gIsInteractTutorial = true;
    backKey();
    _gIsInteractTutorial = false;
    EXPECT_EQ(closeCalls(), 0);
}

TEST_F(BackKeyTest, OptionsOverThePauseCloseAloneAndThePauseStaysListed)
{
    FakePannel* pause = open(BackKeyAnswer::Closed);
    FakePannel* options = open(BackKeyAnswer::Closed);
    backKey();
    EXPECT_EQ(options->closes, 1);
    ASSERT_EQ(layer->openPannels.size(), 1u);
    EXPECT_EQ(layer->openPannels.top(), pause) << "the second removal of the options left the pause alone";
    backKey();
    EXPECT_EQ(pause->closes, 1);
    EXPECT_TRUE(layer->openPannels.empty());
    EXPECT_EQ(closeCalls(), 0);
}

TEST_F(BackKeyTest, AFreeGiftStillCountingKeepsTheProgramOpen)
{
    FakePannel* gift = open(BackKeyAnswer::Busy);
    backKey();
    EXPECT_EQ(closeCalls(), 0) << "closing now would lose the gift";
    EXPECT_EQ(layer->openPannels.top(), gift);
}

TEST_F(BackKeyTest, APanelWithNoRuleClosesTheProgram)
{
    open(BackKeyAnswer::NoRule);  // a recruit screen whose back button is not live
    backKey();
    EXPECT_EQ(closeCalls(), 1);

    platform::RefPtr<platform::Node> plain = platform::Node::create();
    layer->addChild(plain);
    layer->openPannels.add(plain.get());
    backKey();
    EXPECT_EQ(closeCalls(), 2);
}

TEST(PanelStackTest, AddsOnceAndRemovesOnlyThatPanel)
{
    PanelStack list;
    platform::RefPtr<platform::Node> a = platform::Node::create(), b = platform::Node::create();
    list.add(a.get());
    list.add(b.get());
    list.add(a.get());
    ASSERT_EQ(list.size(), 2u);
    list.remove(a.get());
    list.remove(a.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.top(), b.get());
}
