/*
 * Pauses play under a pause panel and brings it back, at once or after a count shown on four
 * labels. Pausing freezes the node tree and the audio; resuming removes the panel and ends in
 * LazyResumeAction, which undoes both. A PauseLayer among the children means the panel is open,
 * and gamePaused without one means that the count is running, so the two have to be kept in step.
 */
#include <string>

#include "frontend/PannelList.h"
#include "frontend/PauseLayer.h"
#include "frontend/ScenePause.h"
#include "platform/actions/Actions.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/ui/DigitLabel.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

namespace {

// Panels drawn over play (the coin panel, the free gift) and the night curtain keep running
// under the pause panel: the pause panel itself shows the coin panel.
constexpr int kLivePanelZ = 48;

// Label i starts at 0.47 * i s and the shrinking ones take 0.05 + 0.1 + 0.47 = 0.62 s, so each
// overlaps the next by 0.15 s. The last starts at 1.41 s and is done at about 1.86 s, when play
// resumes.
constexpr double kCountSpacing = 0.47;
constexpr double kCountFadeIn = 0.05;
constexpr double kCountHold = 0.1;
constexpr double kCountShrink = 0.47;
constexpr double kCountFadeOut = 0.1;
constexpr double kZeroGrow = 0.2;
constexpr float kCountScale = 12;
constexpr int kLastCount = 3;

// Looks at direct children alone, which is where pauseRoutine adds the panel.
PauseLayer* openPausePanel(const PlayLayer& layer)
{
    for (const platform::RefPtr<platform::Node>& child : layer.children())
        if (auto* panel = dynamic_cast<PauseLayer*>(child.get())) return panel;
    return nullptr;
}

}  // namespace

void PlayLayer::pauseRoutine()
{
    if (openPausePanel(*this)) return;
    if (lazyResumeRunning()) {
        // A pause during the 3-2-1 starts the pause over instead of letting the count resume play.
        for (platform::DigitLabel* label : countLabels) {
            if (!label) continue;
            // The last label's actions end in LazyResumeAction; left running, they would resume
            // play under the new panel.
            label->stopAllActions();
            label->setVisible(false);
        }
    }
    platform::RefPtr<PauseLayer> panel = PauseLayer::create(this);
    if (!panel) return;
    panel->setPosition(gameInfo->screenCenter);
    addChild(panel, PauseLayer::kZOrder);
    gamePaused = true;
    pauseResumeChildren(this, false, false);
    openPannels.push_back(panel);
    platform::log("PAUSE");
}

void PlayLayer::pauseResumeChildren(platform::Node* node, bool resume, bool immediate)
{
    platform::Audio& audio = platform::Director::get().audio();
    if (!resume) {
        // Made on the first pause and kept for later ones.
        if (!scenePause) scenePause = std::make_unique<ScenePause>();
        // Panels already open (the title's options or shop) keep running: frozen, their closing
        // would never finish and their touch handler would swallow the pause panel's presses.
        scenePause->freeze(node, [this](const platform::Node* n) {
            return dynamic_cast<const PauseLayer*>(n) || PannelList::contains(openPannels, n) ||
                   (n->parent() == this && n->zOrder() >= kLivePanelZ);
        });
        audio.pauseMusic();
        audio.pauseAllEffects();
        return;
    }
    // With the panel gone and gamePaused still set, lazyResumeRunning is true from here until
    // LazyResumeAction.
    if (PauseLayer* panel = openPausePanel(*this)) panel->removeFromParent(true);
    if (gameInfo->isGameOver || immediate)
        LazyResumeAction();
    else
        LazyResume(false);
}

void PlayLayer::LazyResume(bool immediate)
{
    if (immediate) {
        LazyResumeAction();
        return;
    }
    // The sequences are started together; their order comes from the delay at the head of each.
    for (int i = 0; i <= kLastCount; ++i) {
        platform::DigitLabel* label = countLabels[i];
        if (!label) continue;
        // The labels carry the count's timing, so they run while everything else stands still.
        if (scenePause) scenePause->thaw(label);
        label->stopAllActions();
        label->setVisible(false);
        const bool last = i == kLastCount;
        std::vector<platform::ActionPtr> steps = {
            platform::delay(kCountSpacing * i),
            platform::callFuncN([last](platform::Node* n) {
                // Set when the label's turn comes, since an earlier count may have left it black,
                // transparent and at scale 0; the last label grows from 0 where the others shrink
                // from 12.
                n->setVisible(true);
                n->setColor({255, 255, 255});
                n->setOpacity(0);
                n->setScale(last ? 0 : kCountScale);
            }),
            platform::fadeTo(kCountFadeIn, 255),
            platform::delay(kCountHold),
        };
        if (last) {
            steps.push_back(platform::easeOut(platform::scaleTo(kZeroGrow, kCountScale), 3));
            steps.push_back(platform::fadeTo(kCountFadeOut, 0));
            steps.push_back(platform::hide());
            steps.push_back(platform::callFunc([this] { LazyResumeAction(); }));
        } else {
            steps.push_back(platform::spawn({
                platform::easeIn(platform::scaleTo(kCountShrink, 0), 2),
                platform::sequence({platform::delay(kCountShrink - kCountFadeOut),
                                    platform::spawn({platform::fadeTo(kCountFadeOut, 0),
                                                     platform::tintTo(kCountFadeOut, {0, 0, 0})})}),
            }));
            steps.push_back(platform::hide());
        }
        label->runAction(platform::sequence(std::move(steps)));
    }
}

void PlayLayer::LazyResumeAction()
{
    gamePaused = false;
    if (scenePause) scenePause->thawAll();
    platform::Audio& audio = platform::Director::get().audio();
    audio.resumeMusic();
    audio.resumeAllEffects();
    platform::log("RESUME");
}

bool PlayLayer::lazyResumeRunning() const
{
    return gamePaused && !openPausePanel(*this);
}
