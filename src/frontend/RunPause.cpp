/*
 * Freezes the scene under a pause panel and later counts 3-2-1 before play goes on. The state is
 * read from two facts: gamePaused, and whether a PauseLayer is among the scene's children. Both
 * true means the panel is open; gamePaused without a panel means the count is running.
 * pauseRoutine adds the panel and freezes the rest, pauseResumeChildren removes the panel and
 * starts the count, and LazyResumeAction thaws the nodes and clears gamePaused.
 */
#include "frontend/RunPause.h"

#include <vector>

#include "frontend/CoinPannel.h"
#include "frontend/PauseLayer.h"
#include "frontend/ScenePause.h"
#include "platform/actions/Actions.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/ui/DigitLabel.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"

namespace {

// The labels start at 0, 0.47 and 0.94 s. Each runs 0.05 + 0.1 + 0.47 = 0.62 s, so neighbours
// overlap by 0.15 s and play resumes about 1.56 s after the count begins.
constexpr double kCountSpacing = 0.47;
constexpr double kCountFadeIn = 0.05;
constexpr double kCountHold = 0.1;
constexpr double kCountShrink = 0.47;
constexpr double kCountFadeOut = 0.1;
constexpr float kCountScale = 12;

PauseLayer* openPausePanel(const PlayScreens& layer)
{
    for (const platform::RefPtr<platform::Node>& child : layer.children())
        if (auto* panel = dynamic_cast<PauseLayer*>(child.get())) return panel;
    return nullptr;
}

}  // namespace

RunPause::RunPause(PlayScreens& screens) : screens_(screens) {}

RunPause::~RunPause() = default;

void RunPause::pauseRoutine()
{
    // A second request while the panel is open changes nothing.
    if (openPausePanel(screens_)) return;
    if (lazyResumeRunning()) {
        // A pause during the 3-2-1 starts the pause over instead of letting the count resume play.
        for (platform::DigitLabel* label : countLabels) {
            if (!label) continue;
            // For the last label this also discards the callback at the end of its sequence that
            // would have resumed play.
            label->stopAllActions();
            label->setVisible(false);
        }
    }
    platform::RefPtr<PauseLayer> panel = PauseLayer::create(&screens_);
    if (!panel) return;
    panel->setPosition(screens_.gameInfo->screenCenter);
    // The panel has to be a child before the freeze below, whose test spares it by type; the
    // freeze leaves its buttons and fades running.
    screens_.addChild(panel, PauseLayer::kZOrder);
    screens_.gamePaused = true;
    pauseResumeChildren(&screens_, false, false);
    screens_.openPannels.add(panel.get());
    platform::log("PAUSE");
}

void RunPause::pauseResumeChildren(platform::Node* node, bool resume, bool immediate)
{
    platform::Audio& audio = platform::Director::get().audio();
    if (!resume) {
        // Created on the first pause and kept for later ones, including a pause that interrupts
        // the count while nodes are still frozen.
        if (!scenePause) scenePause = std::make_unique<ScenePause>();
        // Everything holds but the pause panel: the panels under it, the coin panel it shows and
        // the night curtain too. Sound effects play on (the panel's own), the music waits.
        scenePause->freeze(node, [](const platform::Node* n) { return dynamic_cast<const PauseLayer*>(n) != nullptr; });
        if (screens_.coinPannel) screens_.coinPannel->settle();
        audio.pauseMusic();
        return;
    }
    // From here until LazyResumeAction, lazyResumeRunning() is true, because the game is still
    // paused but the panel is gone.
    if (PauseLayer* panel = openPausePanel(screens_)) panel->removeFromParent(true);
    // After a game over there is no play to get ready for, so the count is skipped.
    if (screens_.gameInfo->isGameOver || immediate)
        LazyResumeAction();
    else
        LazyResume(false);
}

void RunPause::LazyResume(bool immediate)
{
    if (immediate) {
        LazyResumeAction();
        return;
    }
    for (int i = 0; i < kCountSteps; ++i) {
        platform::DigitLabel* label = countLabels[i];
        if (!label) continue;
        // The labels carry the count's timing, so they run while everything else stands still.
        if (scenePause) scenePause->thaw(label);
        // Clears what an interrupted count may have left on the label before the new sequence
        // starts.
        label->stopAllActions();
        label->setVisible(false);
        std::vector<platform::ActionPtr> steps = {
            platform::delay(kCountSpacing * i),
            platform::callFuncN([](platform::Node* n) {
                n->setVisible(true);
                n->setColor({255, 255, 255});
                n->setOpacity(0);
                n->setScale(kCountScale);
            }),
            platform::fadeTo(kCountFadeIn, 255),
            platform::delay(kCountHold),
            platform::spawn({
                platform::easeIn(platform::scaleTo(kCountShrink, 0), 2),
                platform::sequence({platform::delay(kCountShrink - kCountFadeOut),
                                    platform::spawn({platform::fadeTo(kCountFadeOut, 0),
                                                     platform::tintTo(kCountFadeOut, {0, 0, 0})})}),
            }),
            platform::hide(),
        };
        // 3-2-1, then play: the "1" running out resumes everything.
        if (i == kCountSteps - 1) steps.push_back(platform::callFunc([this] { LazyResumeAction(); }));
        label->runAction(platform::sequence(std::move(steps)));
    }
}

void RunPause::LazyResumeAction()
{
    // Also ends the counting state, since lazyResumeRunning() depends on this flag.
    screens_.gamePaused = false;
    if (scenePause) scenePause->thawAll();
    platform::Director::get().audio().resumeMusic();
    platform::log("RESUME");
}

bool RunPause::lazyResumeRunning() const
{
    return screens_.gamePaused && !openPausePanel(screens_);
}

void RunPause::release()
{
    // Destroying the object drops its references to the nodes it still holds frozen.
    scenePause.reset();
}
