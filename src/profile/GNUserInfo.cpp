// The profile store: the singleton, the start-up load, the record loads and the rebuild.
#include "profile/GNUserInfo.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "profile/GNUtil.h"
#include "common/GameState.h"
#include "common/Utilities.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "profile/DamagedSave.h"
#include "profile/GNCrypto.h"
#include "profile/ProfileTemplate.h"
#include "profile/ScrambleKeys.h"

namespace {

constexpr const char* kSaveFileName = "GameData.plist";
constexpr const char* kTemplateName = "UserGame.plist";
// The highest progress field getENV reads is 17, so a complete record has at least 18.
constexpr size_t kProgressFieldsRead = 18;
// Must not exceed the size of inventoryFields_, because getENR uses it to bound its writes there.
constexpr size_t kInventoryFields = 20;
// Digit strings shorter than this cannot hold the four option or boost digits the game uses.
constexpr size_t kMinDigitStringLength = 4;

// Saturates instead of wrapping: 3000000000 becomes 2147483647, not a negative number.
int clampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// C semantics ("12ab" is 12, garbage is 0), saturated to the member's range.
long long parseLong(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

int parseField(const std::string& text)
{
    return clampToInt(parseLong(text));
}

// The record is digits(N), the separator, then digits(N) reversed. Reading it by length, not by
// the first separator found, keeps counts whose own digits hold the separator intact.
std::optional<int> coinFromRecord(const std::string& plain)
{
    const std::string_view separator = ScrambleKeys::kCoinSeparator;
    const size_t length = plain.size();
    if (!std::equal(plain.begin(), plain.end(), plain.rbegin())) return std::nullopt;
    if (length < separator.size() + 2 || (length - separator.size()) % 2 != 0) return std::nullopt;
    const size_t digitCount = (length - separator.size()) / 2;
    if (std::string_view(plain).substr(digitCount, separator.size()) != separator) return std::nullopt;
    long long value = 0;
    for (size_t i = 0; i < digitCount; ++i) {
        if (plain[i] < '0' || plain[i] > '9') return std::nullopt;
        value = std::min<long long>(value * 10 + (plain[i] - '0'), GNUserInfo::kCountCap);
    }
    return static_cast<int>(value);
}

// A missing or unreadable resource falls back silently to the built-in template; one of the wrong
// type is logged first.
platform::PlistDict loadTemplate()
{
    std::optional<platform::PlistValue> file = platform::readPlistResource(kTemplateName);
    if (file && file->dict()) return *file->dict();
    if (file) platform::log("%s is not a dictionary, using the built-in template", kTemplateName);
    return profileTemplate();
}

// Copies at most 10 characters and pads a short value with `fill`, so the indexes the game uses
// always hold a digit and the text always ends.
void copyDigitString(char (&target)[GNUserInfo::kDigitStringLength + 1], const std::string& value, char fill,
                     const char* key)
{
    // Clearing all 11 places first leaves a terminator even after 10 copied characters.
    std::fill(std::begin(target), std::end(target), '\0');
    size_t length = 0;
    while (length < value.size() && length < GNUserInfo::kDigitStringLength && value[length] != '\0') {
        target[length] = value[length];
        ++length;
    }
    // A value of "12" with fill '1' ends up as "1211"; four characters or more are kept as they
    // are.
    if (length >= kMinDigitStringLength) return;
    while (length < kMinDigitStringLength) target[length++] = fill;
    platform::log("%s padded to %s", key, target);
}

}  // namespace

GNUserInfo* GNUserInfo::sharedUserInfo()
{
    StatePart<GNUserInfo>& part = gameState().userInfo;
    if (!part.object) {
        // Held before it loads: the load may ask for the profile again.
        part = {new GNUserInfo(), [](GNUserInfo*& user) { delete std::exchange(user, nullptr); }};
        part.object->initUserInfo();
    }
    return part.object;
}

void GNUserInfo::destroySharedUserInfo()
{
    gameState().userInfo.reset();
}

GNUserInfo::GNUserInfo() : savePath(platform::writablePath() + kSaveFileName)
{
    platform::log("Creator %p", static_cast<void*>(this));
}

void GNUserInfo::initUserInfo()
{
    platform::log("INIT USERINFO");
    isNewProfile = true;

    firstCheck();
    if (isNewProfile) {
        resetInfo(true);
    } else {
        // Whatever sends the load to a rebuild from here on finds a file that was there.
        keepDamagedFile_ = true;
        std::optional<platform::PlistValue> file = platform::readPlistFile(savePath);
        if (file && file->dict()) {
            userDict = *file->dict();
        } else {
            // The coin check below finds no record and rebuilds.
            if (file) platform::log("%s is not a dictionary", savePath.c_str());
            userDict = platform::PlistDict();
        }
    }
    getCoin();
    isNewProfile = false;

    const int rebuildsBefore = rebuildCount_;
    loadPlainRecords();
    loadUnlockDigits();
    getENV();
    getENR();
    // A rebuild just now replaced the records read above; read them again from the new file.
    if (rebuildCount_ != rebuildsBefore) {
        loadPlainRecords();
        loadUnlockDigits();
    }

    if (hasRated != 0 && hasRated != 1) {
        hasRated = 0;
        updateENV();
    }
    getBonusInfo();
    // A profile that scored before the tutorial was part of the game has played it in spirit.
    if (!tutorialFinished() && (bestScore > 0 || bestScoreRaid > 0)) {
        platform::log("TUTORIAL TAKEN AS DONE [%d][%d]", bestScore, bestScoreRaid);
        markTutorialFinished();
    }
    if (!tutorialFinished()) bonusReady = true;
    keepDamagedFile_ = false;
    // Whatever the load capped or rebuilt is stored with the next write, not banked on its own.
    storedCoin_ = coin;
    storedStar_ = star;
}

void GNUserInfo::firstCheck()
{
    isNewProfile = !platform::fileExists(savePath);
}

bool GNUserInfo::writeFile()
{
    if (writeHolds_ > 0) {
        writeDue_ = true;
        return true;
    }
    platform::log("%s", savePath.c_str());
    // What the file is about to hold of the counts, for checks that compare it after a kill.
    platform::log("SAVING coin %d star %d at %.3f", storedCoin_, storedStar_, platform::Director::get().clock().now());
    return platform::writePlistFile(savePath, platform::PlistValue(userDict));
}

void GNUserInfo::holdWrites()
{
    ++writeHolds_;
}

bool GNUserInfo::releaseWrites()
{
    // The order of the tests matters: a release without a hold must not take the count below 0.
    // With two nested holds, the first release goes from 2 to 1 and returns; the second reaches 0
    // and writes if a write is due.
    if (writeHolds_ == 0 || --writeHolds_ > 0 || !writeDue_) return true;
    // The due mark is gone even if the write fails, so the returned false is what tells the
    // caller.
    writeDue_ = false;
    return writeFile();
}

void GNUserInfo::resetInfo(bool)
{
    ++rebuildCount_;
    rebuilding_ = true;
    if (keepDamagedFile_) {
        keepDamagedFile_ = false;
        DamagedSave::keep(savePath, GetCurrentTime());
    }
    isNewProfile = true;
    hasRated = 0;
    pageLiked = 0;

    userDict = loadTemplate();
    userDict.set("Info0", "300");
    star = 10;

    std::fill(std::begin(unlockDigits), std::end(unlockDigits) - 1, '0');
    unlockDigits[kUnlockDigitCount] = '\0';
    updateCharUnlock(0);

    coin = clampToInt(userDict.find("Info0")->asInteger());
    updateCoin(0);

    updateENV();
    getENV();
    updateENR();
    getENR();

    isNewProfile = false;
    rebuilding_ = false;
}

// A missing key and a value that is not a string both give empty text. That unscrambles to empty
// text, which is why the loaders test for empty as well as for nullopt.
std::string GNUserInfo::recordText(const char* key) const
{
    const platform::PlistValue* value = userDict.find(key);
    const std::string* text = value ? value->string() : nullptr;
    return text ? *text : std::string();
}

void GNUserInfo::getCoin()
{
    std::optional<std::string> plain = GNCrypto::decryptByKey(recordText("Info0"));
    // Unreadable coins cost the whole profile: resetInfo() replaces every record and sets coin
    // itself, so there is nothing left to assign here.
    if (!plain || plain->empty()) {
        platform::log("Coin Information is Null");
        resetInfo(true);
        return;
    }
    std::optional<int> value = coinFromRecord(*plain);
    if (!value) {
        resetInfo(true);
        return;
    }
    coin = *value;
}

void GNUserInfo::loadPlainRecords()
{
    const platform::PlistValue* hero = userDict.find("Info1");
    selectedHero = hero ? clampToInt(hero->asInteger()) : 0;

    const platform::PlistValue* options = userDict.find("ControlType");
    // The fills differ: a missing option record reads as "1111", a missing boost record as "0000".
    copyDigitString(optionDigits, options ? options->asString() : std::string(), '1', "ControlType");
    const platform::PlistValue* boosts = userDict.find("Boost");
    copyDigitString(boostDigits, boosts ? boosts->asString() : std::string(), '0', "Boost");
}

void GNUserInfo::loadUnlockDigits()
{
    std::optional<std::string> plain = GNCrypto::decryptByKey(recordText("Info2"));
    // Unlike the coin record, a damaged unlock record does not rebuild the profile.
    if (!plain || plain->empty()) {
        if (!unlockDamageLogged_) {
            platform::log("Char Information is Null");
            unlockDamageLogged_ = true;
        }
        // Keep what is in memory; with nothing loaded yet, a new profile's unlocks.
        if (unlockDigits[0] == '\0') {
            std::fill(std::begin(unlockDigits), std::end(unlockDigits) - 1, '0');
            unlockDigits[0] = '1';
        }
        return;
    }
    // Anything but a digit counts as locked, so a damaged record never unlocks heroes.
    for (size_t i = 0; i < static_cast<size_t>(kUnlockDigitCount); ++i) {
        // A record shorter than 81 digits leaves the remaining heroes locked.
        char digit = i < plain->size() ? (*plain)[i] : '0';
        // The check is needed although decryptByKey tests digits, because it passes the rest
        // through unchecked after a raw-rest mark.
        unlockDigits[i] = digit >= '0' && digit <= '9' ? digit : '0';
    }
    unlockDigits[kUnlockDigitCount] = '\0';
}

void GNUserInfo::getENV()
{
    std::optional<std::string> plain = GNCrypto::decryptByKeyWithSemicolon(recordText("Info9"));
    if (!plain || plain->empty()) {
        platform::log("Env Information is Null");
        if (!rebuilding_) resetInfo(true);
        return;
    }
    const std::vector<std::string> fields = GNUtil::StringToArray(*plain, ";");
    // A short record keeps the members it lacks: rebuilding would throw the whole profile away.
    if (fields.size() < kProgressFieldsRead) platform::log("Env Information is Null");
    auto read = [&fields](size_t index, int& member) {
        if (index < fields.size()) member = parseField(fields[index]);
    };
    auto count = [&fields](size_t index, int& member) {
        if (index < fields.size()) readCount("Info9", index, fields[index], member);
    };
    count(0, star);
    count(1, bestScore);
    read(2, tutorialProgress);
    read(3, hasRated);
    for (int i = 0; i < kSnapshotFieldCount; ++i) read(4 + i, continueSnapshot[i]);
    read(8, continuePending);
    read(15, gameMode);
    read(16, selectedDifficulty);
    count(17, bestScoreRaid);
}

void GNUserInfo::getENR()
{
    std::optional<std::string> plain = GNCrypto::decryptByKeyWithSemicolon(recordText("Info8"));
    if (!plain || plain->empty()) {
        platform::log("Env Information is Null");
        if (!rebuilding_) resetInfo(true);
        return;
    }
    const std::vector<std::string> fields = GNUtil::StringToArray(*plain, ";");
    if (fields.size() < kInventoryFields) platform::log("Env Information is Null");
    const size_t present = std::min(fields.size(), kInventoryFields);
    for (size_t i = 0; i < present; ++i) inventoryFields_[i] = parseField(fields[i]);
    auto read = [this, present](size_t index, int& member) {
        if (index < present) member = inventoryFields_[index];
    };
    auto count = [&fields, present](size_t index, int& member) {
        if (index < present) readCount("Info8", index, fields[index], member);
    };
    for (size_t i = 0; i < 4; ++i) count(i, boostCount[i]);
    read(4, randomHero);
    for (size_t i = 0; i < 5; ++i) read(6 + i, recentRecruits[i]);
    count(11, playCount);
    read(12, pageLiked);
    count(13, recruitMisses);
}

void GNUserInfo::credit(int& count, int delta)
{
    count = static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + delta, 0, kCountCap));
}

void GNUserInfo::readCount(const char* key, size_t index, const std::string& field, int& member)
{
    const long long value = parseLong(field);
    if (value < 0) {
        platform::log("%s field %zu is damaged (%lld), %d kept", key, index, value, member);
        return;
    }
    member = static_cast<int>(std::min<long long>(value, kCountCap));
}

void GNUserInfo::getBonusInfo()
{
    std::optional<std::string> plain = GNCrypto::decryptByKeyWithSemicolon(recordText("Info3"));
    // A missing or unreadable gift record is no reason to rebuild: the gift is made ready and the
    // clock starts from now. The members are set before updateBonusTime() is called.
    if (!plain || plain->empty()) {
        bonusReady = true;
        bonusIndex = -1;
        bonusTime = GetCurrentTime();
        updateBonusTime();
        return;
    }
    const std::vector<std::string> fields = GNUtil::StringToArray(*plain, ";");
    // The time is kept in 64 bits, so it is parsed without the clamp to int that parseField
    // applies.
    if (!fields.empty()) bonusTime = parseLong(fields[0]);
    if (fields.size() > 1) bonusIndex = parseField(fields[1]);
    // Valid indexes are 0 to 6, so a stored -1 or 7 is read as 0.
    if (bonusIndex < 0 || bonusIndex >= kBonusIndexCount) {
        platform::log("bonus index out of range, 0 instead");
        bonusIndex = 0;
    }
}
