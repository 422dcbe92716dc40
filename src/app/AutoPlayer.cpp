#include "app/AutoPlayer.h"

#include <cstdlib>

#include "app/SkyvaultEntry.h"
#include "frontend/BoostPannel.h"
#include "frontend/MessageBox.h"
#include "frontend/OptionPannel.h"
#include "frontend/SubOption.h"
#include "frontend/TitleScreen.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/runner/InputRouter.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

namespace {

// A finger id of its own, above the ones scripts use first.
constexpr int kTouchId = 30;
// Frames a person takes to look before acting on a new screen, and between taps during play.
constexpr int kLookFrames = 40;
constexpr int kTapSpacing = 6;
constexpr int kPanelLookFrames = 90;
// Taps land well inside the move zones and away from the title's mode box.
constexpr platform::Vec2 kLeftTap{100, 300};
constexpr platform::Vec2 kRightTap{540, 300};
constexpr platform::Vec2 kStartTap{320, 300};
// Of every hundred titles, this many visit the shop and this many the options before the run.
constexpr int kShopVisits = 25;
constexpr int kOptionVisits = 12;

bool visibleUpTo(const platform::Node* node)
{
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// The first button a person could press in this tree, in drawing order.
platform::MenuItemImage* firstLiveButton(platform::Node* node)
{
    auto* menu = dynamic_cast<platform::Menu*>(node);
    if (menu && !menu->isEnabled()) return nullptr;
    for (const platform::RefPtr<platform::Node>& child : node->children()) {
        auto* item = dynamic_cast<platform::MenuItemImage*>(child.get());
        if (menu && item && item->isEnabled() && visibleUpTo(item)) return item;
        if (platform::MenuItemImage* found = firstLiveButton(child.get())) return found;
    }
    return nullptr;
}

// The row has landed around the hero: a block beside it at its own level.
bool inPit(const Hero& hero)
{
    return hero.heroState != gneHSJump && hero.targetColumn == hero.currentColumn &&
           (hero.neighbourBlocks[1][1] || hero.neighbourBlocks[1][3]);
}

// A block beside the hero at its own level with nothing on it, to hop up onto.
bool canHopTo(const Hero& hero, int side)
{
    const int column = 2 + side;
    return hero.neighbourBlocks[1][column] && !hero.neighbourBlocks[0][column];
}

// A cell the newest row leaves open: its hole, or a column already filled by a double block below.
bool isGap(const int* types, int column)
{
    return column >= 0 && column < 5 && (types[column] == gneBTHole || types[column] == gneBTNone);
}

// A neighbour the hero can hop out onto once the row has landed: a single block (a double's
// upper half would be over the hero's head).
bool isExit(const int* types, int column)
{
    return column >= 0 && column < 5 && types[column] != gneBTHole && types[column] != gneBTDouble;
}

// The newest row's gap nearest to `from`, passing over holes with no block beside them to climb
// out by unless there is no other. Over a double block the hero stands a row higher, so every
// neighbour is at its feet or can be hopped onto.
int nearestGap(const PlayLayer& layer, int from)
{
    const int* types = layer.curRowTypes;
    constexpr int kTrapPenalty = 10;
    int best = from;
    int bestCost = 99;
    for (int c = 0; c < 5; ++c) {
        if (!isGap(types, c)) continue;
        const bool trap = types[c] == gneBTHole && !isExit(types, c - 1) && !isExit(types, c + 1);
        const int cost = std::abs(c - from) + (trap ? kTrapPenalty : 0);
        if (cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace

int AutoPlayer::targetColumn(const PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (!hero) return 2;
    const int from = hero->targetColumn;
    const bool rowFalling = layer.generateState == gneGSFalling;
    if (inPit(*hero)) {
        // The hole under the hero turns solid in half a second: out now, toward the next gap
        // if it is already falling, else toward the middle where every gap is close.
        const int toward = rowFalling ? nearestGap(layer, from) : 2;
        const bool left = canHopTo(*hero, -1), right = canHopTo(*hero, 1);
        if (left && (!right || toward < from || (toward == from && from > 2))) return from - 1;
        if (right) return from + 1;
        return from;
    }
    return rowFalling ? nearestGap(layer, from) : from;
}

void AutoPlayer::tick()
{
    platform::TouchDispatcher& touches = platform::Director::get().touches();
    if (touchDown_) {
        touchDown_ = false;
        platform::Touch up;
        up.id = kTouchId;
        up.location = touchAt_;
        touches.queueTouches(platform::TouchPhase::Ended, {up});
        return;
    }
    if (_gPlayLayer != layer_) restartFor(_gPlayLayer);
    if (!layer_) return;
    if (layer_->runStarted && layer_->gameInfo && !layer_->gameInfo->isGameOver) score_ = layer_->score;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }

    PlayLayer& layer = *layer_;
    const GNGameInfo* info = layer.gameInfo;
    if (!choicesSeeded_) {
        platform::Random copy = platform::Director::get().random();
        choices_.seed(copy.next32());
        choicesSeeded_ = true;
    }
    if (!layer.openPannels.empty() || layer.messageBox) {
        if (tapShopOrOptions(layer) || tapOpenPanel(layer)) waitFrames_ = kPanelLookFrames;
        return;
    }
    if (!info) return;
    if (!layer.runStarted) {
        if (!info->startTriggered) {
            if (visitTitleMenus(layer)) {
                waitFrames_ = kPanelLookFrames;
                return;
            }
            tap(kStartTap);
            waitFrames_ = kLookFrames;
        }
        return;
    }
    if (info->isGameOver) {
        noteRunOver(layer);
        tap(kStartTap);
        waitFrames_ = kPanelLookFrames;
        return;
    }
    playRun(layer);
}

void AutoPlayer::restartFor(PlayLayer* layer)
{
    layer_ = layer;
    waitFrames_ = kLookFrames;
    menusVisited_ = false;
    runOverNoted_ = false;
}

void AutoPlayer::playRun(PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (!hero || hero->isDown || hero->heroState > gneHSJump) return;
    // A hop or jump is let land before the next tap; runs are chained tap by tap.
    if (hero->heroState == gneHSJump) return;
    const int target = targetColumn(layer);
    if (target == hero->targetColumn) return;
    tap(target < hero->targetColumn ? kLeftTap : kRightTap);
    waitFrames_ = kTapSpacing;
}

void AutoPlayer::noteRunOver(const PlayLayer& layer)
{
    if (runOverNoted_) return;
    runOverNoted_ = true;
    score_ = layer.score;
    if (score_ > bestScore_) bestScore_ = score_;
    ++runsPlayed_;
    platform::log("AUTOPLAY run %d over: score %d (best %d)", runsPlayed_, score_, bestScore_);
}

void AutoPlayer::printScore() const
{
    platform::log("AUTOPLAY score %d (best %d, %d runs over)", score_, bestScore_ > score_ ? bestScore_ : score_,
                  runsPlayed_);
}

bool AutoPlayer::tapShopOrOptions(PlayLayer& layer)
{
    if (layer.messageBox) {
        tapButton(firstLiveButton(layer.messageBox));
        return true;
    }
    platform::Node* top = layer.openPannels.back().get();
    if (top != planPanel_) {
        planPanel_ = top;
        planStep_ = 0;
    }
    const int step = planStep_++;
    if (auto* shop = dynamic_cast<BoostPannel*>(top)) {
        if (step == 0) tapButton(shop->boostButtons[choices_.below(BoostPannel::kBoostCount)]);
        if (step == 1) tapButton(shop->buyButton);
        if (step >= 2) tapButton(choices_.below(2) == 0 ? shop->playButton : shop->backButton);
        return true;
    }
    if (auto* options = dynamic_cast<OptionPannel*>(top)) {
        if (step == 0) tapButton(options->optionButtons[choices_.below(kOptionCount)]);
        if (step >= 1) tapButton(options->backButton);
        return true;
    }
    return false;
}

bool AutoPlayer::visitTitleMenus(PlayLayer& layer)
{
    if (menusVisited_ || !layer.titleScreen) return false;
    menusVisited_ = true;
    const TitleScreen& title = *layer.titleScreen;
    const int draw = choices_.below(100);
    // Only buttons that have slid in and stand still, as a person would wait for them.
    const auto settled = [](const platform::Node* node) { return node && node->numberOfRunningActions() == 0; };
    if (draw < kShopVisits && settled(title.boostMenu) && title.boostMenu->position().x > 0) {
        tapButton(title.boostButton);
        return true;
    }
    if (draw >= 100 - kOptionVisits && settled(title.subOption) && title.subOption->position().x < 640) {
        tapButton(title.subOption->optionButton);
        return true;
    }
    return false;
}

void AutoPlayer::tapButton(const platform::Node* button)
{
    if (!button || !button->parent()) return;
    const platform::Rect box = button->boundingBox();
    touchAtWindow(
        button->parent()->convertToWorldSpace({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2}));
}

bool AutoPlayer::tapOpenPanel(PlayLayer& layer)
{
    platform::Node* panel = layer.openPannels.back().get();
    platform::MenuItemImage* button = panel ? firstLiveButton(panel) : nullptr;
    if (!button || !button->parent()) return false;
    const platform::Rect box = button->boundingBox();
    const platform::Vec2 world =
        button->parent()->convertToWorldSpace({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    touchAtWindow(world);
    return true;
}

void AutoPlayer::tap(platform::Vec2 designPoint)
{
    touchAtWindow(platform::InputRouter::toWindowPixels({designPoint.x, designPoint.y}, kDesignSize,
                                                        platform::Director::get().windowSize()));
}

void AutoPlayer::touchAtWindow(platform::Vec2 pixel)
{
    touchAt_ = pixel;
    platform::Touch down;
    down.id = kTouchId;
    down.location = touchAt_;
    platform::Director::get().touches().queueTouches(platform::TouchPhase::Began, {down});
    touchDown_ = true;
}
