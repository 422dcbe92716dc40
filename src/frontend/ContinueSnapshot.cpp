/*
 * Packs a run's progress into the profile's integer slots and unpacks it again. take() writes the
 * slots and marks a continue as pending; restore() first has isValid() check them against the
 * ranges a run can reach. restore() does not clear the pending mark, since it only reads the
 * profile.
 */
#include "frontend/ContinueSnapshot.h"

#include "data/BlockDef.h"
#include "platform/core/Log.h"
#include "profile/GNUserInfo.h"

namespace {

// Speeds are stored times ten. Limits are what a run can reach: the row delay falls from 2.1
// toward 0, gravity grows from 0.7 up to 1.7, the boss power from 12 up to 17.78.
constexpr int kRowDelayMax = 21;
constexpr int kGravityMin = 7, kGravityMax = 17;
// The top power of 17.78 is stored as 177, because the cast drops the fraction.
constexpr int kBossPowerMin = 120, kBossPowerMax = 177;
struct StageRange {
    int base;
    int cap;
};
// Lowest and highest boss stage, indexed by difficulty.
constexpr StageRange kStages[] = {{3, 7}, {5, 10}, {7, 15}};

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

}  // namespace

void ContinueSnapshot::take(const Progress& progress, GNUserInfo& user)
{
    int* slots = user.continueSnapshot;
    slots[kBackOffset] = int(progress.backOffset);
    slots[kPatternGroup] = progress.patternGroup;
    slots[kPatternStep] = progress.patternStep;
    slots[kBossOnScreen] = progress.bossOnScreen ? 1 : 0;
    slots[kPending] = 1;
    user.continuePending = 1;
    slots[kScore] = progress.score;
    // The cast cuts to tenths, so a delay of 1.37 is stored as 13 and comes back as 1.3.
    slots[kRowDelay] = int(progress.rowDelay * 10);
    slots[kGravityScale] = int(progress.gravityScale * 10);
    slots[kBossPower] = int(progress.bossPower * 10);
    slots[kBossPoints] = progress.bossPoints;
    slots[kBossStage] = progress.bossStage;
}

// An unknown difficulty is checked against the first row of kStages. At difficulty 1 the boss
// stages 5 to 10 pass and 4 is refused. The pattern step may equal kPatternSteps, while the group
// must stay below kPatternGroups.
bool ContinueSnapshot::isValid(const int* s, int difficulty)
{
    const StageRange& stage = kStages[within(difficulty, 0, 2) ? difficulty : 0];
    return within(s[kPatternGroup], 0, kPatternGroups - 1) && within(s[kPatternStep], 0, kPatternSteps) &&
           within(s[kBossOnScreen], 0, 1) && s[kScore] >= 0 && s[kBossPoints] >= 0 &&
           within(s[kRowDelay], 0, kRowDelayMax) && within(s[kGravityScale], kGravityMin, kGravityMax) &&
           within(s[kBossPower], kBossPowerMin, kBossPowerMax) && within(s[kBossStage], stage.base, stage.cap);
}

bool ContinueSnapshot::restore(const GNUserInfo& user, Progress& progress)
{
    const int* s = user.continueSnapshot;
    // Checked before the first write, so a refused snapshot leaves progress as the caller passed
    // it.
    if (!isValid(s, user.selectedDifficulty)) {
        platform::log("CONTINUE SNAPSHOT DISCARDED [%d][%d][%d][%d][%d][%d][%d][%d]", s[kPatternGroup], s[kPatternStep],
                      s[kScore], s[kRowDelay], s[kGravityScale], s[kBossPower], s[kBossPoints], s[kBossStage]);
        return false;
    }
    progress.backOffset = float(s[kBackOffset]);
    progress.patternGroup = s[kPatternGroup];
    progress.patternStep = s[kPatternStep];
    progress.bossOnScreen = s[kBossOnScreen] == 1;
    progress.score = s[kScore];
    // Converted to float before dividing, or 13 / 10 would give 1 instead of 1.3.
    progress.rowDelay = float(s[kRowDelay]) / 10;
    progress.gravityScale = float(s[kGravityScale]) / 10;
    progress.bossPower = float(s[kBossPower]) / 10;
    progress.bossPoints = s[kBossPoints];
    progress.bossStage = s[kBossStage];
    return true;
}
