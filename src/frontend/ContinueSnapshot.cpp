#include "frontend/ContinueSnapshot.h"

#include "data/BlockDef.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/Background.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// Speeds are stored times ten. Limits are what a run can reach: the row delay falls from 2.1
// toward 0, gravity grows from 0.7 up to 1.7, the boss power from 12 up to 17.78.
constexpr int kRowDelayMax = 21;
constexpr int kGravityMin = 7, kGravityMax = 17;
constexpr int kBossPowerMin = 120, kBossPowerMax = 177;
struct StageRange {
    int base;
    int cap;
};
constexpr StageRange kStages[] = {{3, 7}, {5, 10}, {7, 15}};

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The first background piece still there, measured from where piece 0 would stand.
float backgroundOffset(const PlayLayer& layer)
{
    for (int i = 0; i < 3; ++i)
        if (const platform::Armature* piece = layer.background->backPieces[i])
            return piece->position().y - float(i) * piece->boundingBox().size.height;
    return layer.background->storedBackOffset;
}

}  // namespace

void ContinueSnapshot::take(PlayLayer& layer, GNUserInfo& user)
{
    const bool bossShown = layer.bossFightActive();
    int* slots = user.continueSnapshot;
    slots[kBackOffset] = int(backgroundOffset(layer));
    slots[kPatternGroup] = layer.patternGroup;
    slots[kPatternStep] = layer.patternStep;
    slots[kBossOnScreen] = bossShown ? 1 : 0;
    slots[kPending] = 1;
    user.continuePending = 1;
    slots[kScore] = layer.score;
    slots[kRowDelay] = int(layer.rowDelay * 10);
    slots[kGravityScale] = int(layer.blockGravityScale * 10);
    slots[kBossPower] = int(layer.bossPower * 10);
    slots[kBossPoints] = layer.bossPoints;
    slots[kBossStage] = layer.bossStage() - (bossShown ? 1 : 0);
    layer.SaveBank();
}

bool ContinueSnapshot::isValid(const int* s, int difficulty)
{
    const StageRange& stage = kStages[within(difficulty, 0, 2) ? difficulty : 0];
    return within(s[kPatternGroup], 0, kPatternGroups - 1) && within(s[kPatternStep], 0, kPatternSteps) &&
           within(s[kBossOnScreen], 0, 1) && s[kScore] >= 0 && s[kBossPoints] >= 0 &&
           within(s[kRowDelay], 0, kRowDelayMax) && within(s[kGravityScale], kGravityMin, kGravityMax) &&
           within(s[kBossPower], kBossPowerMin, kBossPowerMax) && within(s[kBossStage], stage.base, stage.cap);
}

bool ContinueSnapshot::restore(PlayLayer& layer, const GNUserInfo& user)
{
    const int* s = user.continueSnapshot;
    if (!isValid(s, user.selectedDifficulty)) {
        platform::log("CONTINUE SNAPSHOT DISCARDED [%d][%d][%d][%d][%d][%d][%d][%d]", s[kPatternGroup], s[kPatternStep],
                      s[kScore], s[kRowDelay], s[kGravityScale], s[kBossPower], s[kBossPoints], s[kBossStage]);
        return false;
    }
    for (platform::Armature* piece : layer.background->backPieces)
        if (piece) piece->setPositionY(piece->position().y + float(s[kBackOffset]));
    layer.background->storedBackOffset = float(s[kBackOffset]);
    layer.patternGroup = s[kPatternGroup];
    layer.patternStep = s[kPatternStep];
    layer.score = s[kScore];
    layer.rowDelay = float(s[kRowDelay]) / 10;
    layer.blockGravityScale = float(s[kGravityScale]) / 10;
    layer.bossPower = float(s[kBossPower]) / 10;
    layer.bossPoints = s[kBossPoints];
    layer.restoreBossStage(s[kBossStage]);
    if (s[kBossOnScreen] == 1) layer.markBossNeeded();
    layer.showScoreOnPanel(layer.score);
    platform::log("CONTINUE SNAPSHOT RESTORED score %d", layer.score);
    return true;
}
