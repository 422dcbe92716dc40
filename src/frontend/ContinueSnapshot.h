// The continue snapshot: the run's progress written into the profile before an advertisement
// continue, so a run lost while the advertisement played is restored at the next start.
#pragma once

class PlayLayer;
class GNUserInfo;

class ContinueSnapshot {
public:
    // Slots of GNUserInfo::continueSnapshot (progress fields 4 to 14).
    enum Slot {
        kBackOffset = 0,
        kPatternGroup,
        kPatternStep,
        kBossOnScreen,
        kPending,
        kScore,
        kRowDelay,
        kGravityScale,
        kBossPower,
        kBossPoints,
        kBossStage,
        kSlotCount
    };

    // Fills the snapshot from the layer, marks it pending and banks the best score and coins.
    static void take(PlayLayer& layer, GNUserInfo& user);
    // Puts a valid snapshot back into the layer; false (logged, nothing changed) for one that
    // could not come from a run: the layer then plays a fresh run.
    static bool restore(PlayLayer& layer, const GNUserInfo& user);
    static bool isValid(const int* slots, int difficulty);
};
