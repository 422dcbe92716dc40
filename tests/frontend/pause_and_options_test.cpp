// The options panel opened from the pause panel's setting button (also with a resume press in
// the same frame, or a host pause over it). Once the options are closed, the pause panel's
// resume button must work.
#include <gtest/gtest.h>

#include "frontend/OptionPannel.h"
#include "frontend/PauseLayer.h"
#include "frontend_fixture.h"

namespace {

class PauseAndOptions : public FrontEndTest {
protected:
    static bool optionsStillUnderThePlayLayer()
    {
        for (const platform::RefPtr<platform::Node>& child : layer()->children())
            if (dynamic_cast<OptionPannel*>(child.get())) return true;
        return false;
    }

    void closeOptions(OptionPannel* options)
    {
        game->step(60);  // the panel has slid in
        press(options->backButton);
        game->step(60);  // its closing has run out
        EXPECT_FALSE(optionsStillUnderThePlayLayer()) << "the closed options panel must be gone";
    }

    void resumeFromThePausePanel()
    {
        PauseLayer* panel = topPanel<PauseLayer>();
        ASSERT_NE(panel, nullptr);
        press(panel->resumeItem);
        EXPECT_EQ(topPanel<PauseLayer>(), nullptr) << "the resume button must close the pause panel";
        EXPECT_TRUE(layer()->openPannels.empty());
        game->step(120);
        EXPECT_FALSE(layer()->gamePaused) << "play must go on";
    }

    static platform::Vec2 centreOf(const platform::MenuItemImage* button)
    {
        const platform::Rect box = button->boundingBox();
        return button->parent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
};

// In a run the options open only over the pause panel: a host pause and resume then leave both
// as they are, and the options close and the pause panel resumes as usual.
TEST_F(PauseAndOptions, AHostPauseOverTheOptionsOfThePausePanelChangesNothing)
{
    startRun();
    layer()->pauseRoutine();
    PauseLayer* panel = topPanel<PauseLayer>();
    ASSERT_NE(panel, nullptr);
    press(panel->settingItem);
    auto* options = topPanel<OptionPannel>();
    ASSERT_NE(options, nullptr);
    game->step(30);
    game->hostCallback("PauseEngine");
    game->step(2);
    game->hostCallback("ResumeEngine");
    game->step();
    EXPECT_EQ(topPanel<OptionPannel>(), options);
    EXPECT_EQ(layer()->openPannels.size(), 2u);
    closeOptions(options);
    resumeFromThePausePanel();
}

TEST_F(PauseAndOptions, ResumePressedWithTheSettingButtonInOneFrameKeepsThePausePanel)
{
    startRun();
    layer()->pauseRoutine();
    PauseLayer* panel = topPanel<PauseLayer>();
    ASSERT_NE(panel, nullptr);
    game->tap(centreOf(panel->settingItem), 0);
    game->tap(centreOf(panel->resumeItem), 1);
    game->step(2);
    auto* options = topPanel<OptionPannel>();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(layer()->openPannels.size(), 2u) << "the pause panel stays under the options";
    EXPECT_TRUE(layer()->gamePaused);
    closeOptions(options);
    game->hostCallback("PauseEngine");  // a host pause now changes nothing
    game->step();
    resumeFromThePausePanel();
}

TEST_F(PauseAndOptions, TheSettingButtonsOptionsThenBackThenResume)
{
    layer()->pauseRoutine();
    PauseLayer* panel = topPanel<PauseLayer>();
    ASSERT_NE(panel, nullptr);
    press(panel->settingItem);
    auto* options = topPanel<OptionPannel>();
    ASSERT_NE(options, nullptr) << "the setting button opens the options over the pause panel";
    closeOptions(options);
    resumeFromThePausePanel();
}

}  // namespace
