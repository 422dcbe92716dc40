/*
 * Plays the banner's armature through its movements and ties them to the title layer around it.
 * runADBannerAnimation starts a movement and records it in currentMovement; when the armature
 * reports it complete, animationEvent picks what follows, an idle loop or the way out. An update
 * callback also rolls the banner up when a panel opens. close sets isClosing, which sends the same
 * movements towards finish, where the owner lets go of the banner and its node is removed a little
 * later.
 */
#include "sharing/ADBanner.h"

#include <string>

#include "common/Globals.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"
#include "sharing/Sharing.h"

// Indexed by ADBannerMovement and also compared with the names the armature reports, so both the
// order and the spelling matter.
const char* const __adat[gneADMovementCount] = {"Intro", "Idle_up", "Down", "Idle_down", "Up", "End"};

namespace {

// In Korean the banner speaks Korean: its "_kr" armature, when the content has one.
std::string bannerName()
{
    const std::string korean = "main_banner_kr";
    if (_gIsKorea && platform::Director::get().resources().find(korean + ".ExportJson")) return korean;
    return "main_banner";
}
constexpr platform::Vec2 kAnchorTarget{320, -10};  // the bone: bottom centre, 10 below the edge
// Seconds from the start of the pull-down until isOpen turns true, ahead of the movement's own
// completion.
constexpr double kShowAfterDown = 0.2;

}  // namespace

platform::RefPtr<ADBanner> ADBanner::create(Sharing* owner)
{
    platform::RefPtr<ADBanner> banner(new ADBanner());
    if (!owner || !banner->init(owner)) return nullptr;
    return banner;
}

bool ADBanner::init(Sharing* owner)
{
    owner_ = owner;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    platform::Director& director = platform::Director::get();
    const std::string name = bannerName(), file = name + ".ExportJson";
    director.armatureData().load(file);
    platform::RefPtr<platform::Armature> body = platform::Armature::create(name);
    addChild(body);
    body->setAnchor({0.5f, 0});
    body->setPosition({320, 0});
    // In the banner's own space, so the shift does not depend on the screen's scale.
    if (platform::Bone* bone = body->bone("ban_anchor")) {
        // The bone is measured with the body at (320, 0), and the body is then moved by what is
        // missing to the target. A bone found at (300, 25) is 20 short and 35 too high, so the
        // body goes to (340, -35).
        const platform::Vec2 at = bone->originIn(this);
        body->setPosition({320 + kAnchorTarget.x - at.x, kAnchorTarget.y - at.y});
    } else {
        platform::log("BONE IS NIL [%s][%s]", name.c_str(), "ban_anchor");
    }
    body->setMovementListener([this](platform::Armature*, platform::MovementEvent kind, const std::string& movement) {
        animationEvent(static_cast<int>(kind), movement);
    });
    director.armatureData().release(file);
    armature = body.get();
    // Checked on each update, so the banner follows the layer's state without being told of a
    // change.
    scheduleUpdate([this](float) {
        rollUpUnderPanels();
        // The hero carousel's back button stands in the tab's corner.
        setVisible(!owner_ || !owner_->layer.characterSelectOpen());
    });
    return true;
}

void ADBanner::rollUpUnderPanels()
{
    const bool down = currentMovement == gneADDown || currentMovement == gneADIdleDown;
    // Starting the roll-up sets currentMovement to gneADUp, so the next update no longer sees the
    // banner as down and does not start it again.
    if (down && !isClosing && owner_ && !owner_->layer.openPannels.empty()) runADBannerAnimation(gneADUp, false);
}

void ADBanner::runADBannerAnimation(int movement, bool loop)
{
    // Asking for the movement already recorded does nothing, so repeated calls neither restart it
    // nor repeat its sounds and panel changes.
    if (movement < 0 || movement >= gneADMovementCount || movement == currentMovement) return;
    if (!isClosing && movement == gneADUp) {
        if (owner_) owner_->layer.showCoinPanel(false);
        if (owner_) owner_->layer.showUnderBanner(true);
        HC::PlaySound("PageOut.mp3");
    }
    if (!isClosing && movement == gneADDown) {
        if (owner_) owner_->layer.hideCoinPanel();
        if (owner_) owner_->layer.showUnderBanner(false);
        HC::PlaySound("PageIn.mp3");
        HC::PlaySound("ButtonBanner.mp3");
    }
    // A banner that is down cannot leave directly: the farewell is swapped for the roll-up, and
    // animationEvent plays "End" once "Up" completes.
    if (isClosing && movement == gneADEnd && (currentMovement == gneADDown || currentMovement == gneADIdleDown)) {
        HC::PlaySound("PageOut.mp3");
        movement = gneADUp;
    }
    currentMovement = movement;
    if (movement == gneADDown)
        runAction(platform::sequence({platform::delay(kShowAfterDown), platform::callFunc([this] { makeShow(); })}));
    if (!armature->hasMovement(__adat[movement])) {
        platform::log("NO ANIMATION FOUND [%s]  ", __adat[movement]);
        // Without its farewell the banner still goes.
        if (movement == gneADEnd) finish();
        return;
    }
    armature->play(__adat[movement], loop);
}

void ADBanner::makeShow()
{
    isOpen = true;
}

void ADBanner::close()
{
    // Set before the call, because runADBannerAnimation reads it to choose the roll-up first and
    // to leave the coin panel alone.
    isClosing = true;
    runADBannerAnimation(gneADEnd, false);
}

// Leaves currentMovement as it was: while the lower idle loops after a pull-down it still reads
// gneADDown, which is why the checks for a lowered banner accept both values.
void ADBanner::playLooping(int movement)
{
    if (armature->hasMovement(__adat[movement]))
        armature->play(__adat[movement], true);
    else
        platform::log("NO ANIMATION FOUND [%s]  ", __adat[movement]);
}

void ADBanner::animationEvent(int kind, const std::string& movement)
{
    // Other event kinds are ignored; the next step is taken only when a movement has run to its
    // end.
    if (kind != static_cast<int>(platform::MovementEvent::Complete)) return;
    if (movement == __adat[gneADIntro]) {
        isOpen = false;
        playLooping(gneADIdleUp);
    } else if (movement == __adat[gneADUp]) {
        isOpen = false;
        if (!isClosing)
            playLooping(gneADIdleUp);
        else if (armature->hasMovement(__adat[gneADEnd]))
            armature->play(__adat[gneADEnd], false);
        else
            finish();
    } else if (movement == __adat[gneADDown]) {
        isOpen = true;
        playLooping(gneADIdleDown);
    } else if (movement == __adat[gneADEnd]) {
        finish();
    }
}

void ADBanner::finish()
{
    // The pointer in the owner is cleared only if it still names this banner, so another one put
    // in its place is kept.
    if (!owner_) return;
    // Never from inside the armature's own event: the layer lets go at once and removes the
    // node on the next frame.
    if (owner_->banner == this) owner_->banner = nullptr;
    // The captured reference keeps the banner alive until the delayed call, even after the owner
    // has dropped it. The action runs on the layer, not on the node that is being removed.
    platform::RefPtr<ADBanner> self(this);
    owner_->layer.runAction(
        platform::sequence({platform::delay(0), platform::callFunc([self] { self->removeFromParent(true); })}));
}
