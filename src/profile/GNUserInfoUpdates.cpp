// The profile operations: every update stores its record and writes the save file at once.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "common/Utilities.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "profile/GNCrypto.h"
#include "profile/GNUserInfo.h"
#include "profile/ScrambleKeys.h"

namespace {

// The gift clock is due this many seconds after it restarted (10 seconds short of 8 hours).
constexpr int64_t kBonusWaitSeconds = 28790;

// Ends every value with ';', the last one too, so {3, 0, 12} becomes "3;0;12;".
std::string fieldList(const int* values, size_t count)
{
    std::string text;
    // A 32-bit int takes at most 11 characters, so with the ';' and the terminator 13 of the 16
    // are used.
    char field[16];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(field, sizeof field, "%d;", values[i]);
        text += field;
    }
    return text;
}

// The range test must stay first, since it keeps the index inside the digits.
bool isPlayableHero(const char* unlockDigits, int hero)
{
    return hero >= 0 && hero < GNUserInfo::kHeroCount && unlockDigits[hero] > '0';
}

// Writes digit `value` at `index`; a gap before it is filled with '0' so the text never ends early.
bool setDigit(char (&digits)[GNUserInfo::kDigitStringLength + 1], int index, int value, const char* key)
{
    if (index < 0 || index >= GNUserInfo::kDigitStringLength || value < 0 || value > 9) {
        platform::log("%s: digit %d at %d refused", key, value, index);
        return false;
    }
    // Only terminators are replaced, so digits already set stay: "11" with a 1 written at index 4
    // becomes "11001".
    for (int i = 0; i < index; ++i)
        if (digits[i] == '\0') digits[i] = '0';
    digits[index] = static_cast<char>('0' + value);
    return true;
}

}  // namespace

// Changes the dictionary only; the record goes to the file when the caller moves on to writeFile.
void GNUserInfo::storeRecord(const char* key, const std::string& value)
{
    userDict.set(key, value);
}

void GNUserInfo::updateCoin(int delta)
{
    credit(coin, delta);
    std::string digits = std::to_string(coin);
    // The record is the count, the separator and the count reversed: 120 gives "1207304037021"
    // before scrambling.
    std::string record = digits;
    record += ScrambleKeys::kCoinSeparator;
    record.append(digits.rbegin(), digits.rend());
    if (std::optional<std::string> scrambled = GNCrypto::encryptByKey(record)) storeRecord("Info0", *scrambled);
    storedCoin_ = coin;
    writeFile();
}

void GNUserInfo::markTutorialFinished()
{
    tutorialProgress = kTutorialCompleted;
    updateENV();
}

void GNUserInfo::updateENV()
{
    // Zeroed first, so the slots that no line below fills are saved as 0.
    int fields[20] = {};
    fields[0] = star;
    fields[1] = bestScore;
    fields[2] = tutorialProgress;
    fields[3] = hasRated;
    std::copy(std::begin(continueSnapshot), std::end(continueSnapshot), fields + 4);
    fields[8] = continuePending;
    fields[15] = gameMode;
    fields[16] = selectedDifficulty;
    fields[17] = bestScoreRaid;
    if (auto scrambled = GNCrypto::encryptByKeyWithSemicolon(fieldList(fields, 20))) storeRecord("Info9", *scrambled);
    storedStar_ = star;
    writeFile();
}

void GNUserInfo::bankEarnings()
{
    if (!hasUnbankedEarnings()) return;
    // Both updates end in writeFile, so they run between the hold and the release. A delta of 0
    // rebuilds the coin record from the current count.
    holdWrites();
    updateCoin(0);
    updateENV();
    releaseWrites();
}

void GNUserInfo::updateENR()
{
    int fields[20];
    // The kept fields go in first and the live members then overwrite their own slots. Slots
    // without a member here, such as 5 and 14, keep the value from inventoryFields_; the other
    // order would undo the new values.
    std::copy(std::begin(inventoryFields_), std::end(inventoryFields_), fields);
    std::copy(std::begin(boostCount), std::end(boostCount), fields);
    fields[4] = randomHero;
    std::copy(std::begin(recentRecruits), std::end(recentRecruits), fields + 6);
    fields[11] = playCount;
    fields[12] = pageLiked;
    fields[13] = recruitMisses;
    if (auto scrambled = GNCrypto::encryptByKeyWithSemicolon(fieldList(fields, 20))) storeRecord("Info8", *scrambled);
    writeFile();
}

// An index past the roster counts as unlocked and a negative one as locked; only the rest are
// looked up in the digits.
bool GNUserInfo::getCharUnlock(int hero)
{
    if (hero >= kHeroCount) return true;
    if (hero < 0) return false;
    loadUnlockDigits();
    return unlockDigits[hero] > '0';
}

// Returns the character code, not the number: a stored '3' comes back as 51. An index out of range
// gives '0', the same answer as a locked hero.
int GNUserInfo::getCharUnlockCondition(int hero)
{
    loadUnlockDigits();
    if (hero < 0 || hero >= kUnlockDigitCount) return '0';
    return unlockDigits[hero];
}

void GNUserInfo::updateCharUnlock(int hero)
{
    if (hero < 0 || hero >= kUnlockDigitCount) {
        platform::log("unlock of hero %d refused", hero);
        return;
    }
    // Each call raises the digit by one and stops at 9: '0' becomes '1', while '9' stays. A
    // character below '0' would go negative, and the clamp turns it into 0.
    const int steps = std::clamp(unlockDigits[hero] - '0' + 1, 0, 9);
    unlockDigits[hero] = static_cast<char>('0' + steps);
    if (auto scrambled = GNCrypto::encryptByKey(unlockDigits)) storeRecord("Info2", *scrambled);
    unlockDamageLogged_ = false;
    writeFile();
}

// All or nothing: a text of the wrong length or with one character that is not a digit leaves the
// current unlocks untouched.
void GNUserInfo::setUnlockDigits(const std::string& digits)
{
    if (digits.size() != size_t(kUnlockDigitCount) ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        platform::log("unlock digits refused");
        return;
    }
    std::copy(digits.begin(), digits.end(), unlockDigits);
    if (auto scrambled = GNCrypto::encryptByKey(unlockDigits)) storeRecord("Info2", *scrambled);
    unlockDamageLogged_ = false;
    writeFile();
}

// The number is saved as plain text and not checked here; heroForRun tests it before a run uses
// it.
void GNUserInfo::UpdateChar(int hero)
{
    selectedHero = hero;
    storeRecord("Info1", std::to_string(hero));
    writeFile();
}

void GNUserInfo::UpdateLastGotchad(int hero)
{
    int* last = recentRecruits;
    platform::log("from %d %d %d %d %d", last[0], last[1], last[2], last[3], last[4]);
    // Copied from the back because source and target overlap; front to back would spread the
    // newest entry over all five. Recruiting 7 turns 1 2 3 4 5 into 7 1 2 3 4.
    std::copy_backward(last, last + 4, last + 5);
    last[0] = hero;
    platform::log("to %d %d %d %d %d", last[0], last[1], last[2], last[3], last[4]);
    updateENR();
}

// Answers with a hero that is unlocked, or with hero 0 when the draw has no candidates or the
// selected hero is out of range or locked.
int GNUserInfo::heroForRun()
{
    loadUnlockDigits();
    if (randomHero == 1) {
        // One draw among the unlocked heroes: the same odds as drawing until one is unlocked,
        // and it ends even when none is.
        std::vector<int> unlocked;
        for (int hero = 0; hero < kHeroCount; ++hero)
            if (isPlayableHero(unlockDigits, hero)) unlocked.push_back(hero);
        if (unlocked.empty()) {
            platform::log("no unlocked hero, hero 0 instead");
            return 0;
        }
        // The list is not empty here, so the bound is at least 1, and the draw is an index into
        // the list rather than a hero number.
        auto pick = platform::Director::get().random().below(static_cast<int32_t>(unlocked.size()));
        return unlocked[static_cast<size_t>(pick)];
    }
    if (!isPlayableHero(unlockDigits, selectedHero)) {
        platform::log("hero %d is not playable, hero 0 instead", selectedHero);
        return 0;
    }
    return selectedHero;
}

void GNUserInfo::UpdateUserOption(int index, int value)
{
    // A refused digit ends the call before the dictionary or the file is touched.
    if (!setDigit(optionDigits, index, value, "ControlType")) return;
    storeRecord("ControlType", optionDigits);
    writeFile();
}

void GNUserInfo::UpdateBoostOn(int index, int value)
{
    if (!setDigit(boostDigits, index, value, "Boost")) return;
    storeRecord("Boost", boostDigits);
    writeFile();
}

void GNUserInfo::updateBonusTime()
{
    bonusTime = GetCurrentTime();
    // C++ keeps the sign in a remainder, so the count is added and the remainder taken again to
    // land in 0 to count - 1. With a count of 7, for instance, an index of -3 gives -2 and then 5.
    bonusIndex = ((bonusIndex + 1) % kBonusIndexCount + kBonusIndexCount) % kBonusIndexCount;
    char record[48];
    std::snprintf(record, sizeof record, "%lld;%d", static_cast<long long>(bonusTime), bonusIndex);
    if (auto scrambled = GNCrypto::encryptByKeyWithSemicolon(record)) storeRecord("Info3", *scrambled);
    writeFile();
}

// With a clock restarted at 1000, the gift is not due at 29789 and is due at 29790. In the very
// second of the restart the answer is no, whatever bonusReady says.
bool GNUserInfo::isBonusTimePassed() const
{
    const int64_t now = GetCurrentTime();
    // A clock in the future (device time moved back) is never due, even with the gift ready.
    if (bonusTime >= now) return false;
    if (bonusReady) return true;
    // Compared this way round so a wildly old time cannot overflow the subtraction.
    return bonusTime <= now - kBonusWaitSeconds;
}
