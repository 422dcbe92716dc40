/*
 * Builds a panel with one icon per armed boost, parks it left of the screen and slides its
 * container in and out. Each slide out ends in FreeMe, which removes the panel unless the guard is
 * still armed; in that case it waits off screen for a later use. Using the guard blinks its icon
 * and then hides the panel, which leads to FreeMe again.
 */
#include "features/BoostIndicator.h"

#include <cstdio>

#include "play/GNAnimation.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "play/GNGameInfo.h"
#include "play/PlayCore.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kHiddenX = -300;
constexpr int kGuardBoost = 2;
// Indexed by boost number: boosts 1, 2 and 3 show item_0, item_1 and item_7.
constexpr int kBoostPictures[4] = {3, 0, 1, 7};

}  // namespace

int BoostIndicator::pictureOf(int boost)
{
    return boost >= 0 && boost < 4 ? kBoostPictures[boost] : 0;
}

platform::RefPtr<BoostIndicator> BoostIndicator::create(const bool (&armed)[4], bool bossRaid,
                                                        std::function<void()> onFree)
{
    platform::RefPtr<BoostIndicator> indicator(new BoostIndicator());
    indicator->bossRaid_ = bossRaid;
    indicator->onFree_ = std::move(onFree);
    indicator->build(armed);
    return indicator;
}

void BoostIndicator::build(const bool (&armed)[4])
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    // Own copy of the guard's state, read by FreeMe only when there is no play core to ask.
    guardArmed_ = armed[kGuardBoost];

    platform::RefPtr<platform::Node> holder = platform::Node::create();
    const float y = bossRaid_ ? gameInfo->screenCenter.y - 120 : gameInfo->screenCenter.y + 50;
    holder->setPosition({kHiddenX, y});
    addChild(holder.get(), 1);
    container = holder.get();

    platform::RefPtr<platform::Sprite> panel = platform::Sprite::createPictureOrEmpty("boosted.png");
    if (platform::Texture* texture = panel->texture()) texture->setNearest(true);
    panel->setAnchor({0, 0});
    panel->setScale(4.0f);
    container->addChild(panel.get());
    setContentSize(panel->boundingBox().size);

    float x = 50;
    int made = 0;
    for (int boost = 1; boost <= 3; ++boost) {
        if (!armed[boost]) continue;
        char frame[32];
        std::snprintf(frame, sizeof frame, "item_%d.png", pictureOf(boost));
        platform::RefPtr<platform::Sprite> icon = animation ? animation->spriteFromCache(frame) : nullptr;
        if (!icon) {
            platform::log("Frame is nil [%s]", frame);
            continue;
        }
        icon->setAnchor({0.5f, 1.2f});
        icon->setScale(2.0f);
        icon->setPosition({x, 0});
        // Moves on by the scaled width, and only after an icon was made, so a missing frame leaves
        // no hole in the row.
        x += icon->boundingBox().size.width;
        container->addChild(icon.get());
        icons[boost - 1] = icon.get();
        ++made;
    }
    // Shifts a shorter row to the right: a single icon lands at 50 + 64 = 114, the first of two at
    // 82, and three start at 50.
    const float shift = made == 1 ? 64.0f : made == 2 ? 32.0f : 0.0f;
    for (platform::Sprite* icon : icons)
        if (icon) icon->setPositionX(icon->position().x + shift);
}

void BoostIndicator::showPannel(bool show)
{
    // The node itself carries the guard's sounds and the container carries the slide. Stopping the
    // old slide keeps two moves from pulling at the container, and drops a FreeMe still waiting at
    // the end of a slide out.
    stopAllActions();
    container->stopAllActions();
    const float y = container->position().y;
    if (show) {
        container->runAction(platform::easeSineInOut(platform::moveTo(0.3, {0, y})));
        return;
    }
    std::vector<platform::ActionPtr> steps;
    if (!bossRaid_) steps.push_back(platform::delay(0.5));
    steps.push_back(platform::moveTo(0.3, {kHiddenX, y}));
    steps.push_back(platform::callFunc([this] { FreeMe(); }));
    container->runAction(platform::sequence(std::move(steps)));
}

// Does not slide the panel in. The sounds run on this node, so a showPannel call within the first
// 0.6 seconds cuts those still to come; the hide after the one-second blink comes too late to do
// so.
void BoostIndicator::BoostGuard()
{
    guardArmed_ = false;
    platform::Sprite* guard = icons[kGuardBoost - 1];
    if (!guard) return;
    guard->runAction(platform::sequence({platform::blink(1.0, 7), platform::callFunc([this] { HidePannel(); })}));
    for (double at : {0.0, 0.3, 0.6})
        runAction(platform::sequence(
            {platform::delay(at), platform::callFunc([this] { PlayEfSound("PlayBoosterUse.mp3"); })}));
}

void BoostIndicator::FreeMe()
{
    PlayCore* core = _gPlayCore;
    // The play core's flag wins over the local copy, so the core must have cleared its guard by
    // the time the slide out ends, or the panel stays.
    const bool stillArmed = core ? core->boostArmed[kGuardBoost] : guardArmed_;
    if (stillArmed) return;
    // The owner is told first and the removal comes last, since leaving the parent may drop the
    // last reference to this object.
    std::function<void()> onFree = std::move(onFree_);
    if (onFree) onFree();
    removeFromParent(true);
}

void BoostIndicator::PlayEfSound(const std::string& file)
{
    HC::PlaySound(file);
}
