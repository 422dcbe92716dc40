#include "app/HumanPlayer.h"

#include "app/AutoPlayer.h"
#include "guidance/Guidance.h"
#include "guidance/HowTo.h"
#include "guidance/Tutorial.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

namespace {

// Reading a how-to page, and a speech of the guide once its bubble is up.
constexpr int kPageReadFrames = 90;
constexpr int kSpeechReadFrames = 60;
// A person's quickest taps, one after another.
constexpr int kFastestTapGap = 7;
constexpr int kTapGapSpread = 3;

bool speechDrawn(const Tutorial& guide)
{
    return guide.isShown && guide.speechBubble && guide.speechBubble->scaleX() > 0;
}

}  // namespace

void HumanPlayer::forget()
{
    noticed_ = intent_ = kNothing;
    reading_ = nullptr;
    readingPart_ = kNothing;
}

HumanPlayer::Act HumanPlayer::read(const void* panel, int part, int readFrames, int frame)
{
    if (panel != reading_ || part != readingPart_) {
        reading_ = panel;
        readingPart_ = part;
        readUntil_ = frame + readFrames + reaction();
        return Act::None;
    }
    if (frame < readUntil_) return Act::None;
    // A tap the screen did not take yet is tried again after another look.
    readUntil_ = frame + reaction();
    return Act::Centre;
}

void HumanPlayer::notice(int want, int frame)
{
    if (want == intent_) {
        noticed_ = kNothing;
        return;
    }
    // A change seen while a decision is under way waits for it: the finger follows the older sight.
    if (noticed_ == kNothing) {
        noticed_ = want;
        decideAt_ = frame + reaction();
    }
}

HumanPlayer::Act HumanPlayer::steer(const PlayLayer& layer, int want, int frame)
{
    const Hero& hero = *layer.hero;
    notice(want, frame);
    if (noticed_ != kNothing && frame >= decideAt_) {
        intent_ = noticed_;
        noticed_ = kNothing;
        if (draws_.below(100) < kSlipsPerHundred) {
            const int from = hero.targetColumn;
            const int away = intent_ == from ? (draws_.below(2) == 0 ? -1 : 1) : (intent_ < from ? -1 : 1);
            if (intent_ + away >= 0 && intent_ + away < 5) intent_ += away;
        }
    }
    // A hop or jump lands before the next tap, as the tour does.
    if (intent_ == kNothing || intent_ == hero.targetColumn || hero.heroState == gneHSJump) return Act::None;
    if (frame < nextTapAt_) return Act::None;
    nextTapAt_ = frame + kFastestTapGap + draws_.below(kTapGapSpread);
    return intent_ < hero.targetColumn ? Act::Left : Act::Right;
}

HumanPlayer::Act HumanPlayer::play(const PlayLayer& layer, int frame)
{
    if (const HowTo* pages = layer.guidance->howToPanel)
        return pages->isReady ? read(pages, pages->pageIndex, kPageReadFrames, frame) : Act::None;
    if (const Tutorial* guide = layer.guidance->tutorialPanel; guide && guide->isShown)
        return speechDrawn(*guide) ? read(guide, guide->talkIndex, kSpeechReadFrames, frame) : Act::None;
    reading_ = nullptr;
    readingPart_ = kNothing;

    const Hero* hero = layer.hero;
    if (!layer.runStarted || !hero || layer.gameInfo->isGameOver || hero->isDown) return Act::None;
    if (hero->heroState == gneHSEvent) {
        // Moves are locked until the flight has left its launch.
        if (hero->lockBits == kLockAll || hero->moving) return Act::None;
        return steer(layer, AutoPlayer::flightColumn(layer), frame);
    }
    if (hero->heroState > gneHSJump) return Act::None;
    const int want = _gIsInteractTutorial ? AutoPlayer::tutorialColumn(layer) : AutoPlayer::targetColumn(layer);
    return steer(layer, want, frame);
}
