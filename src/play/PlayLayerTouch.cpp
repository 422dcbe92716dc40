/*
 * Turns touches and desktop keys into banner actions, the start of a run and hero moves. Keys take
 * no shortcut: tapForKey queues a complete tap, which comes back through touchesBegan like a
 * finger's. There the order decides who gets a touch: the banner first, then the pause and the
 * character select, which swallow it, then the start, and last the movement. The first match ends
 * the call, so one batch of touches causes at most one action.
 */
#include "common/HostCalls.h"
#include "common/TouchPriority.h"
#include "common/Utilities.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// Half the width of the dead band around the screen centre.
constexpr float kDeadBandHalfWidth = 70;
constexpr int kBannerOpenBodyAnimation = 4;
constexpr int kBannerCornerAnimation = 2;

// The edges do not count: (265, 730) is inside, (300, 730) is not.
bool inModeBox(platform::Vec2 p)
{
    return p.x > 230 && p.x < 300 && p.y > 700 && p.y < 760;
}

bool inBannerCorner(platform::Vec2 p)
{
    return p.x <= 120 && p.y >= 820;
}

bool inBannerBody(platform::Vec2 p)
{
    return p.y >= 400 && p.y < 710;
}

bool inBannerTop(platform::Vec2 p)
{
    return p.y > 710;
}

// Desktop keys tap the middle of the left and right move zones and the centre of the screen.
constexpr int kKeyTouchId = 29;
// All three taps lie at y 300, below the banner areas and the mode box, so a key cannot hit those
// and a start by key picks the normal mode.
constexpr platform::Vec2 kLeftKeyTap{125, 300};
constexpr platform::Vec2 kRightKeyTap{515, 300};
// With the screen centre at 320 this falls into the dead band, so it can start a run but does not
// move the hero.
constexpr platform::Vec2 kCentreKeyTap{320, 300};

}  // namespace

void PlayLayer::registerTouches()
{
    // The handlers capture the layer itself, so they must not be called after it is gone.
    platform::MultiTouchHandler handler;
    handler.began = [this](const std::vector<platform::Touch>& touches) { touchesBegan(touches); };
    handler.moved = [this](const std::vector<platform::Touch>& touches) { touchesMoved(touches); };
    handler.ended = [this](const std::vector<platform::Touch>& touches) { touchesEnded(touches); };
    handler.cancelled = [this](const std::vector<platform::Touch>& touches) { touchesCancelled(touches); };
    platform::Director::get().touches().addMulti(this, TouchPriority::kPlayLayer, std::move(handler));
    platform::Director::get().keys().add(this, [this](platform::Key key) {
        // The carousel steps its cards by these keys itself.
        const bool carouselKey = characterSelectOpen() && (key == platform::Key::Left || key == platform::Key::Right);
        if (carouselKey) return;
        if (key == platform::Key::Left) tapForKey(kLeftKeyTap);
        if (key == platform::Key::Right) tapForKey(kRightKeyTap);
        if (key == platform::Key::Enter) tapForKey(kCentreKeyTap);
    });
}

// A whole tap through the touch queue, so panels and menus above the layer see it as a player's.
void PlayLayer::tapForKey(platform::Vec2 designPoint)
{
    platform::Touch touch;
    touch.id = kKeyTouchId;
    // Scaled up because touchesBegan divides by the same factors: with a scale of 2, x 125 is
    // queued as 250 and read back as 125.
    touch.location = {designPoint.x * gameInfo->scaleX, designPoint.y * gameInfo->scaleY};
    platform::TouchDispatcher& touches = platform::Director::get().touches();
    touches.queueTouches(platform::TouchPhase::Began, {touch});
    touches.queueTouches(platform::TouchPhase::Ended, {touch});
}

bool PlayLayer::tutorialFinished() const
{
    return userInfo->tutorialFinished();
}

void PlayLayer::touchesBegan(const std::vector<platform::Touch>& touches)
{
    // Also keeps the access to the first point below valid.
    if (touches.empty()) return;
    std::vector<platform::Vec2> points;
    points.reserve(touches.size());
    for (const platform::Touch& touch : touches)
        points.push_back({touch.location.x / gameInfo->scaleX, touch.location.y / gameInfo->scaleY});

    for (platform::Vec2 p : points) {
        platform::log("%f,%f", p.x, p.y);
        // The banner is asked before the pause check, so it reacts even while the run is paused.
        if (!bannerExists()) continue;
        if (bannerIsOpen()) {
            if (inBannerBody(p)) {
                playBannerAnimation(kBannerOpenBodyAnimation);
                return;
            }
            if (inBannerTop(p)) {
                HostCalls::GetOrbquest();
                return;
            }
        } else if (inBannerCorner(p)) {
            playBannerAnimation(kBannerCornerAnimation);
            return;
        }
    }

    if (gamePaused || characterSelectOpen()) return;

    if (!gameInfo->startTriggered && !runStarted) {
        platform::Vec2 p = points.front();
        // A pending continue keeps the game mode it already has, wherever the tap lands.
        if (userInfo->continuePending != 1 && tutorialFinished()) {
            userInfo->gameMode = inModeBox(p) && !_gIsInteractTutorial ? 1 : 0;
            HC::PlaySound("ModeRising.mp3");
        }
        if (tutorialFinished())
            StartGameCheck();
        else
            openHowTo();
        return;
    }

    // With the centre at 320, x below 250 moves left and x above 390 moves right. A point between
    // them is passed over, so a second finger outside the band still counts.
    if (runStarted && !gameInfo->isGameOver) {
        float centre = gameInfo->screenCenter.x;
        for (platform::Vec2 p : points) {
            bool left = p.x < centre - kDeadBandHalfWidth;
            bool right = p.x > centre + kDeadBandHalfWidth;
            if (!left && !right) continue;
            if (hero) hero->moveHero(left);
            playTouchRipple(p);
            return;
        }
    }
}

// The hero moves on the press alone, so the other phases have nothing to do.
void PlayLayer::touchesMoved(const std::vector<platform::Touch>&) {}
void PlayLayer::touchesEnded(const std::vector<platform::Touch>&) {}
void PlayLayer::touchesCancelled(const std::vector<platform::Touch>&) {}
