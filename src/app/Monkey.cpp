/*
 * Plays the game by random input, one step per tick. A tick first serves what is under way (the
 * host's resume, the lift of a tap, the next move of a drag), and only when no drag or wait is
 * left does it draw a new act for start to carry out. Touches are queued in window pixels, keys go
 * to the key dispatcher, and pause, resume and back go through the host's callbacks. The order and
 * number of draws decide what a seed replays, so an added draw changes the whole course after it.
 */
#include "app/Monkey.h"

#include "app/SkyvaultEntry.h"
#include "play/BackKeyPannel.h"
#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/runner/InputRouter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

namespace {

// Finger ids of its own, below the built-in player's and above the ones scripts take first.
constexpr int kTapId = 28;
constexpr int kDragId = 29;
// Pauses between inputs, so the built-in player still climbs in between.
constexpr int kLeastWait = 8;
// below(50) gives 0 to 49, so a wait is 8 to 57 frames.
constexpr int kWaitSpread = 50;
constexpr int kLongestDrag = 30;
constexpr int kLongestPause = 180;
// Of every hundred inputs: taps anywhere, button presses, drags, keys; the rest pause the game.
constexpr int kTaps = 45, kPresses = 25, kDrags = 15, kKeys = 12;
// A seed of its own, apart from the built-in player's.
constexpr uint32_t kOwnStream = 0x6d6f6e6b;

// One hidden ancestor hides everything under it, so the whole chain up to the root is checked.
bool visibleUpTo(const platform::Node* node)
{
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// boundingBox is in the parent's coordinates, so the parent converts the middle; the node must
// have one.
platform::Vec2 middleOf(const platform::Node& button)
{
    const platform::Rect box = button.boundingBox();
    return button.parent()->convertToWorldSpace(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

// A finger reaches only what is on the screen (design points, as the scene is laid out).
bool onScreen(platform::Vec2 point)
{
    return point.x >= 0 && point.y >= 0 && point.x < kDesignSize.width && point.y < kDesignSize.height;
}

void collectButtons(const platform::Node* node, bool inLiveMenu, std::vector<const platform::Node*>& out)
{
    const auto* menu = dynamic_cast<const platform::Menu*>(node);
    if (menu) inLiveMenu = menu->isEnabled();
    for (const platform::RefPtr<platform::Node>& child : node->children()) {
        const auto* item = dynamic_cast<const platform::MenuItemImage*>(child.get());
        // Only a direct child of an enabled menu counts, and its middle must be on the screen, as
        // that is the point pressed.
        if (menu && inLiveMenu && item && item->isEnabled() && visibleUpTo(item) && onScreen(middleOf(*item)))
            out.push_back(item);
        collectButtons(child.get(), inLiveMenu && !item, out);
    }
}

platform::Vec2 toPixels(platform::Vec2 design)
{
    return platform::InputRouter::toWindowPixels({design.x, design.y}, kDesignSize,
                                                 platform::Director::get().windowSize());
}

}  // namespace

std::vector<const platform::Node*> Monkey::liveButtons(const platform::Node* root)
{
    std::vector<const platform::Node*> buttons;
    if (root) collectButtons(root, false, buttons);
    return buttons;
}

void Monkey::tick()
{
    platform::Director& director = platform::Director::get();
    if (!seeded_) {
        platform::Random copy = director.random();
        random_.seed(copy.next32() ^ kOwnStream);
        seeded_ = true;
    }
    // These two countdowns stand before the drag and the wait, whose returns would otherwise hold
    // back a resume or keep a finger down.
    if (resumeFrames_ > 0 && --resumeFrames_ == 0) director.host().queueCallback(skyvaultHostNames().resume);
    if (tapUpFrames_ > 0 && --tapUpFrames_ == 0) touch(int(platform::TouchPhase::Ended), kTapId, tapAt_);
    if (dragFrames_ > 0) {
        dragAt_ = {dragAt_.x + dragStep_.x, dragAt_.y + dragStep_.y};
        const bool last = --dragFrames_ == 0;
        touch(int(last ? platform::TouchPhase::Ended : platform::TouchPhase::Moved), kDragId, dragAt_);
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    waitFrames_ = kLeastWait + random_.below(kWaitSpread);
    // 0 to 44 is a tap, 45 to 69 a button, 70 to 84 a drag, 85 to 96 a key and 97 to 99 a pause.
    const int draw = random_.below(100);
    if (draw < kTaps)
        start(Act::Tap);
    else if (draw < kTaps + kPresses)
        start(Act::PressButton);
    else if (draw < kTaps + kPresses + kDrags)
        start(Act::Drag);
    else if (draw < kTaps + kPresses + kDrags + kKeys)
        start(Act::Key);
    else
        start(Act::Pause);
}

void Monkey::start(Act act)
{
    platform::Director& director = platform::Director::get();
    switch (act) {
        case Act::Tap:
        case Act::PressButton: {
            if (tapUpFrames_ > 0) return;  // the last tap's finger is still down
            tapAt_ = anywhere();
            if (act == Act::PressButton) {
                const std::vector<const platform::Node*> buttons = liveButtons(director.runningScene());
                // With no live button the press stays a tap at the random point already drawn.
                if (!buttons.empty()) tapAt_ = toPixels(middleOf(*buttons[size_t(random_.below(int(buttons.size())))]));
            }
            touch(int(platform::TouchPhase::Began), kTapId, tapAt_);
            tapUpFrames_ = 1 + random_.below(4);
            return;
        }
        case Act::Drag: {
            dragAt_ = anywhere();
            const platform::Vec2 to = anywhere();
            dragFrames_ = 2 + random_.below(kLongestDrag);
            // Equal steps bring the finger to its goal on the last frame: from x 100 to 400 in 30
            // frames is 10 pixels a frame.
            dragStep_ = {(to.x - dragAt_.x) / float(dragFrames_), (to.y - dragAt_.y) / float(dragFrames_)};
            touch(int(platform::TouchPhase::Began), kDragId, dragAt_);
            return;
        }
        case Act::Key: pressKey(); return;
        case Act::Pause:
            // One pause at a time: a second would set the countdown anew and put off the resume of
            // the first.
            if (resumeFrames_ > 0) return;
            director.host().queueCallback(skyvaultHostNames().pause);
            resumeFrames_ = 1 + random_.below(kLongestPause);
            return;
    }
}

void Monkey::pressKey()
{
    static constexpr platform::Key kKeys[] = {platform::Key::Left, platform::Key::Right, platform::Key::Enter,
                                              platform::Key::Back};
    const platform::Key key = kKeys[random_.below(4)];
    // Left, Right and Enter go into the key queue; Back is sent as a host callback, and dropped
    // where backKeyIsSafe refuses it.
    if (key != platform::Key::Back) {
        platform::Director::get().keys().queueKey(key);
        return;
    }
    if (backKeyIsSafe()) platform::Director::get().host().queueCallback(skyvaultHostNames().back);
}

bool Monkey::backKeyIsSafe()
{
    const PlayLayer* layer = _gPlayLayer;
    if (!layer) return false;
    // Only the top panel matters, and it must be a BackKeyPannel; for another panel or null the
    // cast gives null, so false.
    if (!layer->openPannels.empty()) return dynamic_cast<const BackKeyPannel*>(layer->openPannels.top());
    return layer->runStarted && layer->gameInfo && !layer->gameInfo->isGameOver && !layer->intro;
}

platform::Vec2 Monkey::anywhere()
{
    // The braces fix the order of the draws, x before y, which a seed's replay depends on.
    return toPixels({float(random_.below(int(kDesignSize.width))), float(random_.below(int(kDesignSize.height)))});
}

void Monkey::touch(int phase, int id, platform::Vec2 pixel)
{
    platform::Touch finger;
    finger.id = id;
    finger.location = pixel;
    platform::Director::get().touches().queueTouches(static_cast<platform::TouchPhase>(phase), {finger});
}
