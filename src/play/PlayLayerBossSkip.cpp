// The boss-skip offer on the play layer: the panel, and the host's answer to its advertisement.
#include "features/Boss.h"
#include "features/BossSkip.h"
#include "play/PanelStack.h"
#include "platform/core/Log.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kBossSkipZ = 18;

}  // namespace

void PlayLayer::ShowBossSkip()
{
    if (bossSkip) return;
    platform::RefPtr<BossSkip> panel = BossSkip::create(this);
    if (!panel) return;
    addChild(panel, kBossSkipZ);
    panel->setPosition(gameInfo->screenCenter);
    openPannels.add(panel.get());
    bossSkip = panel.get();
    bossSkip->showPannel(true);
}

void PlayLayer::BossSkipGranted()
{
    if (!bossSkip || !bossActive || !bossSkipOffered) {
        platform::log("BossSkipGranted WITHOUT THE SKIP PANEL, IGNORED");
        return;
    }
    bossSkipOffered = false;
    bossSkip->showPannel(false);
    if (boss) {
        boss->hp = 0;
        if (!gameInfo->isGameOver) hitBoss(boss);
    }
    bossSkipUsed = true;
    userInfo->continuePending = 0;
    userInfo->updateENV();
}

void PlayLayer::BossSkipCancel()
{
    // A late or repeated failure finds the panel gone: nothing of it may be touched then.
    if (!bossSkip || !bossActive || !bossSkipOffered) {
        platform::log("BossSkipCancel WITHOUT THE SKIP PANEL, IGNORED");
        return;
    }
    bossSkip->BossSkipCancel();
}
