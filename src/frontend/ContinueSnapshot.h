// The continue snapshot: the run's progress written into the profile before an advertisement
// continue, so a run lost while the advertisement played is restored at the next start.
#pragma once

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

    // What a run has come to, as the snapshot keeps it.
    struct Progress {
        float backOffset = 0;  // of the background, from where its first piece would stand
        int patternGroup = 0;
        int patternStep = 0;
        bool bossOnScreen = false;
        int score = 0;
        float rowDelay = 0;
        float gravityScale = 0;
        float bossPower = 0;
        int bossPoints = 0;
        int bossStage = 0;
    };

    // Fills the snapshot from the run's progress and marks it pending.
    static void take(const Progress& progress, GNUserInfo& user);
    // Reads a valid snapshot back; false (logged, nothing read) for one that could not come
    // from a run: the layer then plays a fresh run.
    static bool restore(const GNUserInfo& user, Progress& progress);
    static bool isValid(const int* slots, int difficulty);
};
