// The player's profile: coins, stars, scores, unlocks, boosts, options, the free-gift clock and a
// run waiting to be continued, mirrored in the scrambled save file "GameData.plist".
#pragma once

#include <cstdint>
#include <string>

#include "common/Globals.h"
#include "platform/files/Plist.h"

class GNUserInfo {
public:
    static constexpr int kHeroCount = ::kHeroCount;
    static constexpr int kUnlockDigitCount = 81;
    static constexpr int kDigitStringLength = 10;
    static constexpr int kSnapshotFieldCount = 11;  // progress fields 4 to 14
    static constexpr int kBonusIndexCount = 7;
    static constexpr int kTutorialCompleted = 9;  // what a completed tutorial stores
    // The most any count (coins, stars, boosts, scores, plays) holds: far below INT_MAX, so no sum
    // made of counts and prices overflows.
    static constexpr int kCountCap = 999999999;

    // count + delta, kept within 0 and kCountCap.
    static void credit(int& count, int delta);

    // Created and loaded from the save file on the first call; lives until the process ends.
    static GNUserInfo* sharedUserInfo();
    // Drops the instance, so the next sharedUserInfo() loads again (tests, fuzzing).
    static void destroySharedUserInfo();

    GNUserInfo(const GNUserInfo&) = delete;
    GNUserInfo& operator=(const GNUserInfo&) = delete;

    // --- the store ------------------------------------------------------------------------
    // Sets isNewProfile when there is no save file yet.
    void firstCheck();
    // Replaces the save file atomically; false (logged) leaves the old file as it was. While
    // writes are held it only notes that one is due.
    bool writeFile();
    // Several updates that must land together (a purchase: coins and the bought boost) hold the
    // writes, then release them as one write of the file. Holds nest.
    void holdWrites();
    bool releaseWrites();
    // Starts the profile over from the template; the argument is not used.
    void resetInfo(bool full);
    void getCoin();
    void getENV();
    void getENR();
    void getBonusInfo();

    // --- coins and heroes -----------------------------------------------------------------
    // coin += delta, never below 0; stores "Info0".
    void updateCoin(int delta);
    // Refreshes unlockDigits from "Info2"; true for any index above 55.
    bool getCharUnlock(int hero);
    // The hero's unlock digit as a character code, '0' to '9'.
    int getCharUnlockCondition(int hero);
    void updateCharUnlock(int hero);
    // Replaces every unlock digit at once (a replayed run's profile); other lengths are refused.
    void setUnlockDigits(const std::string& digits);
    void UpdateChar(int hero);
    void UpdateLastGotchad(int hero);
    // The hero a run starts with: a random unlocked one when randomHero is 1, else selectedHero;
    // hero 0 when the choice is not a playable hero.
    int heroForRun();

    // --- records written from the members -------------------------------------------------
    void updateENV();
    void updateENR();
    // Coins and stars credited in memory since they were last stored (a run's pickups).
    bool hasUnbankedEarnings() const { return coin != storedCoin_ || star != storedStar_; }
    // Stores coins and stars in one write of the file; nothing to do when both are stored.
    void bankEarnings();

    // --- the interactive tutorial ---------------------------------------------------------
    // The one test of a finished tutorial, whoever asks: any value above 1.
    bool tutorialFinished() const { return tutorialProgress > 1; }
    // Records the tutorial as completed and stores it.
    void markTutorialFinished();

    // --- options and boosts ---------------------------------------------------------------
    void UpdateUserOption(int index, int value);
    void UpdateBoostOn(int index, int value);

    // --- free-gift clock ------------------------------------------------------------------
    void updateBonusTime();
    bool isBonusTimePassed() const;

    platform::PlistDict userDict;
    std::string savePath;
    bool isNewProfile = false;

    int coin = 0;
    int star = 0;
    int bestScore = 0;
    int bestScoreRaid = 0;
    int tutorialProgress = 0;
    int hasRated = 0;
    // Progress fields 4 to 14 by field - 4; entry 4 (field 8) mirrors continuePending, which is
    // what the record is written from.
    int continueSnapshot[kSnapshotFieldCount] = {};
    int continuePending = 0;
    int gameMode = 0;
    int selectedDifficulty = 0;

    int playCount = 0;
    int randomHero = 0;
    int boostCount[4] = {};
    int recentRecruits[5] = {};
    int pageLiked = 0;
    int recruitMisses = 0;

    int selectedHero = 0;
    char unlockDigits[kUnlockDigitCount + 1] = {};
    char optionDigits[kDigitStringLength + 1] = {};
    char boostDigits[kDigitStringLength + 1] = {};

    int64_t bonusTime = 0;
    int bonusIndex = 0;
    bool bonusReady = false;

private:
    GNUserInfo();
    void initUserInfo();
    void loadPlainRecords();
    void loadUnlockDigits();
    void storeRecord(const char* key, const std::string& value);
    std::string recordText(const char* key) const;
    // A count field as read: capped, and a negative one (a damaged field) leaves `member` as it was.
    static void readCount(const char* key, size_t index, const std::string& field, int& member);

    // Inventory fields as read, so the reserved ones are written back unchanged.
    int inventoryFields_[20] = {};
    // Counts rebuilds, so the start-up load sees one that happened under it.
    int rebuildCount_ = 0;
    bool rebuilding_ = false;
    bool unlockDamageLogged_ = false;
    // The file being loaded is moved aside before a rebuild replaces it.
    bool keepDamagedFile_ = false;
    int writeHolds_ = 0;
    bool writeDue_ = false;
    // What the records held the last time they were built from the members.
    int storedCoin_ = 0;
    int storedStar_ = 0;
};
