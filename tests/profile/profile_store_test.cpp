/*
 * Tests how the player's profile is saved, loaded and repaired. Most cases follow one path: load a
 * profile, change it through its own update methods or edit the save file behind its back, then
 * reload and compare. A damaged coin record, an empty progress record or an unreadable file leads
 * to a rebuilt new profile, while a damaged unlock record, digit string or single count is mended
 * in place and the coins stay. The last tests cover failed writes, left-over temporary files and
 * the copies kept of damaged saves.
 */
#include <climits>
#include <cstring>
#include <fstream>
#include <string>

#include "ProfileFixture.h"
#include "platform/core/Log.h"

namespace {

// The values of a fresh or rebuilt profile: 300 coins, 10 stars, no scores, and 81 unlock digits
// of which the first alone is set. Tests give their profile other values first, so that a rebuild
// can be told from a kept profile.
void expectNewProfile(const GNUserInfo& info)
{
    EXPECT_EQ(info.coin, 300);
    EXPECT_EQ(info.star, 10);
    EXPECT_EQ(info.bestScore, 0);
    EXPECT_EQ(info.bestScoreRaid, 0);
    EXPECT_EQ(info.tutorialProgress, 0);
    EXPECT_EQ(std::string(info.unlockDigits), "1" + std::string(80, '0'));
}

// With no file in place, load() creates one and reads it. The bonus clock starts at the current
// time and the bonus is ready at once.
TEST_F(ProfileTest, FirstStartCreatesTheSaveFile)
{
    platform::LogCapture log;
    GNUserInfo* info = load();
    EXPECT_TRUE(log.contains("INIT USERINFO"));
    EXPECT_TRUE(log.contains("Creator "));
    EXPECT_TRUE(log.contains(savePath()));

    expectNewProfile(*info);
    EXPECT_EQ(info->selectedHero, 0);
    EXPECT_STREQ(info->optionDigits, "1110000000");
    EXPECT_STREQ(info->boostDigits, "0000000000");
    EXPECT_EQ(info->bonusTime, kNow);
    EXPECT_EQ(info->bonusIndex, 0);
    EXPECT_TRUE(info->bonusReady);
    EXPECT_FALSE(info->isNewProfile);

    platform::PlistDict save = readSave();
    // These entries must be strings in the file, numbers included, as the loader decrypts text.
    for (const char* key : {"Info0", "Info1", "Info2", "Info3", "Info8", "Info9", "ControlType", "Boost"}) {
        ASSERT_TRUE(save.find(key)) << key;
        EXPECT_TRUE(save.find(key)->isString()) << key;
    }
    // The coin record is the count, a fixed separator and the count's digits in reverse: 300,
    // 7304037, 003. The reversed half lets the loader notice an edited count.
    EXPECT_EQ(GNCrypto::decryptByKey(text(save, "Info0")),
              "300"
              "7304037"
              "003");
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(text(save, "Info3")), "1700000000;0");
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(text(save, "Info9")), "10;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
}

// Gives the fields distinct values, writes them and reads them back in a new load. updateENV
// writes the progress record with stars and scores, updateENR the record with boosts and recent
// recruits; the Update methods further down save by themselves.
TEST_F(ProfileTest, EveryRecordRoundTrips)
{
    GNUserInfo* info = load();
    info->star = 7;
    info->bestScore = 99;
    info->tutorialProgress = 9;
    info->hasRated = 1;
    for (int i = 0; i < GNUserInfo::kSnapshotFieldCount; ++i) info->continueSnapshot[i] = 100 + i;
    info->continueSnapshot[0] = -37;  // a background shift may be negative
    info->continuePending = 1;
    info->gameMode = 1;
    info->selectedDifficulty = 2;
    info->bestScoreRaid = 44;
    info->updateENV();

    const int boosts[4] = {1, 2, 3, 4};
    std::copy(std::begin(boosts), std::end(boosts), info->boostCount);
    info->randomHero = 1;
    info->playCount = 12;
    info->pageLiked = 1;
    info->recruitMisses = 2;
    info->updateENR();
    // Each call puts its hero at the front of a list of five, so adding 9, 8, 7, 6, 5 reads back
    // as 5, 6, 7, 8, 9.
    for (int hero : {9, 8, 7, 6, 5}) info->UpdateLastGotchad(hero);

    // updateCoin adds to the count and doesn't set it: 300 + 12045 = 12345.
    info->updateCoin(12045);
    info->updateCharUnlock(5);
    info->UpdateChar(5);
    info->UpdateUserOption(3, 1);
    info->UpdateBoostOn(1, 1);

    GNUserInfo* again = reload();
    EXPECT_EQ(again->coin, 12345);
    EXPECT_EQ(again->star, 7);
    EXPECT_EQ(again->bestScore, 99);
    EXPECT_EQ(again->tutorialProgress, 9);
    EXPECT_EQ(again->hasRated, 1);
    EXPECT_EQ(again->continueSnapshot[0], -37);
    // Field 4 of the snapshot comes back as 1 where 104 was stored; the other fields keep their
    // number.
    for (int i = 1; i < GNUserInfo::kSnapshotFieldCount; ++i)
        EXPECT_EQ(again->continueSnapshot[i], i == 4 ? 1 : 100 + i) << i;
    EXPECT_EQ(again->continuePending, 1);
    EXPECT_EQ(again->gameMode, 1);
    EXPECT_EQ(again->selectedDifficulty, 2);
    EXPECT_EQ(again->bestScoreRaid, 44);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(again->boostCount[i], boosts[i]);
    EXPECT_EQ(again->randomHero, 1);
    const int recruits[5] = {5, 6, 7, 8, 9};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(again->recentRecruits[i], recruits[i]);
    EXPECT_EQ(again->playCount, 12);
    EXPECT_EQ(again->pageLiked, 1);
    EXPECT_EQ(again->recruitMisses, 2);
    EXPECT_EQ(again->selectedHero, 5);
    EXPECT_TRUE(again->getCharUnlock(5));
    EXPECT_STREQ(again->optionDigits, "1111000000");
    EXPECT_STREQ(again->boostDigits, "0100000000");
    // Bonus clock already running: not ready again (tutorial done), not restarted.
    EXPECT_EQ(again->bonusTime, kNow);
    EXPECT_FALSE(again->bonusReady);
}

// In Info8, fields 5 and 14 to 19 hold values the profile has no use for, and they come back
// unchanged. In Info9 the last two fields, 18 and 19, aren't read, so the next write puts zeros
// there.
TEST_F(ProfileTest, ReservedFieldsAreKeptAndUnreadProgressFieldsWrittenAsZero)
{
    load();
    editSave([](platform::PlistDict& save) {
        save.set("Info8", fieldRecord("1;2;3;4;0;55;1;2;3;4;5;6;0;0;61;62;63;64;65;66;"));
        save.set("Info9", fieldRecord("10;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;18;19;"));
    });
    GNUserInfo* info = reload();
    info->updateENR();
    info->updateENV();
    platform::PlistDict save = readSave();
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(text(save, "Info8")),
              "1;2;3;4;0;55;1;2;3;4;5;6;0;0;61;62;63;64;65;66;");
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(text(save, "Info9")), "10;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;");
}

// The record for 4321 is 4 + 7 + 4 = 15 characters, and each is moved one up and one down, which
// gives 30 cases. A change in either half breaks the mirror and a change in the middle breaks the
// separator, so all of them end in a rebuild.
TEST_F(ProfileTest, AnySingleCharacterChangeOfTheCoinRecordRebuilds)
{
    GNUserInfo* info = load();
    info->updateCoin(4021);
    info->star = 3;
    info->bestScore = 50;
    info->updateENV();
    const std::string stored = text(readSave(), "Info0");
    ASSERT_EQ(stored.size(), 4 + 7 + 4u);

    for (size_t position = 0; position < stored.size(); ++position) {
        for (int change : {+1, -1}) {
            SCOPED_TRACE("position " + std::to_string(position) + " change " + std::to_string(change));
            // Starts from the stored record each time, so a case has one changed character and the
            // changes don't add up.
            std::string edited = stored;
            edited[position] = static_cast<char>(edited[position] + change);
            editSave([&](platform::PlistDict& save) { save.set("Info0", edited); });
            GNUserInfo* again = reload();
            EXPECT_EQ(again->coin, 300);
            EXPECT_EQ(again->star, 10);
            EXPECT_EQ(again->bestScore, 0);

            // Put the untouched profile back for the next case.
            again->updateCoin(4021 - 300);
            again->star = 3;
            again->bestScore = 50;
            again->updateENV();
        }
    }
}

// The separator may also turn up inside the count: 73040371 is stored as 73040371, 7304037,
// 17304037. The loader must still find the middle one, so the first match can't simply be taken as
// the split.
TEST_F(ProfileTest, CoinRecordEdgeCases)
{
    const struct {
        int64_t count;
        int loaded;
    } cases[] = {
        {0, 0},
        {73040371, 73040371},  // the count's own digits hold the separator
        {7304037, 7304037},    // the count is the separator
        {GNUserInfo::kCountCap, GNUserInfo::kCountCap},
        {INT_MAX, GNUserInfo::kCountCap},
        {int64_t{INT_MAX} + 9, GNUserInfo::kCountCap},  // never overflows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        GNUserInfo* info = load();
        // Coins are set to zero in memory because updateCoin adds; the saved count is then the one
        // in the table.
        info->coin = 0;
        info->updateCoin(static_cast<int>(std::min<int64_t>(c.count, INT_MAX)));
        // updateCoin takes an int, so a sum above INT_MAX needs a second call: INT_MAX first, then
        // the remaining 9. The count is already at the cap by then and stays there.
        if (c.count > INT_MAX) info->updateCoin(static_cast<int>(c.count - INT_MAX));
        EXPECT_EQ(reload()->coin, c.loaded);
    }
    std::string zeroRecord =
        "0"
        "7304037"
        "0";
    GNUserInfo* info = load();
    info->coin = 0;
    info->updateCoin(0);
    EXPECT_EQ(GNCrypto::decryptByKey(text(readSave(), "Info0")), zeroRecord);
}

// 0042 and 2400 mirror each other, so the record is sound and reads as 42. The mirror is checked
// on the digits as written, not on the number.
TEST_F(ProfileTest, LeadingZerosInAMirroredCoinRecordStillRead)
{
    load();
    editSave([](platform::PlistDict& save) {
        save.set("Info0", *GNCrypto::encryptByKey("0042"
                                                  "7304037"
                                                  "2400"));
    });
    EXPECT_EQ(reload()->coin, 42);
}

// The flag may be 0 or 1. A stored 5 is read as 0, and the reload also writes the mended value
// back, which shows as the fourth field of the progress record.
TEST_F(ProfileTest, HasRatedOutsideZeroOrOneIsReadAsZeroAndRewritten)
{
    GNUserInfo* info = load();
    info->hasRated = 5;
    info->updateENV();
    EXPECT_EQ(reload()->hasRated, 0);
    std::optional<std::string> progress = GNCrypto::decryptByKeyWithSemicolon(text(readSave(), "Info9"));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->substr(0, 8), "10;0;0;0");
}

// Fewer fields than expected is logged once per record but doesn't cost the player the profile:
// the 300 + 200 coins are still there. Members without a field keep the value they had.
TEST_F(ProfileTest, ShortRecordsKeepTheMissingMembersAndDoNotRebuild)
{
    GNUserInfo* info = load();
    info->updateCoin(200);
    editSave([](platform::PlistDict& save) {
        save.set("Info9", fieldRecord("5;6;7;"));
        // An empty field is skipped and takes up no place, so 1 and 2 go to the first two boosts
        // and the third stays 0.
        save.set("Info8", fieldRecord("1;;2;"));
    });
    platform::LogCapture log;
    GNUserInfo* again = reload();
    EXPECT_EQ(log.count("Env Information is Null"), 2);
    EXPECT_EQ(again->coin, 500);
    EXPECT_EQ(again->star, 5);
    EXPECT_EQ(again->bestScore, 6);
    EXPECT_EQ(again->tutorialProgress, 7);
    EXPECT_EQ(again->hasRated, 0);
    EXPECT_EQ(again->bestScoreRaid, 0);
    EXPECT_EQ(again->boostCount[0], 1);
    EXPECT_EQ(again->boostCount[1], 2);
    EXPECT_EQ(again->boostCount[2], 0);
}

// A number too large for an int is capped, a negative one is refused, and text that isn't a number
// reads as 0.
TEST_F(ProfileTest, FieldValuesAreClampedAndGarbageReadsAsZero)
{
    load();
    editSave([](platform::PlistDict& save) { save.set("Info9", fieldRecord("99999999999999;-99999999999999;x;1;")); });
    GNUserInfo* info = reload();
    EXPECT_EQ(info->star, GNUserInfo::kCountCap);
    EXPECT_EQ(info->bestScore, 0);  // a negative count is a damaged field
    EXPECT_EQ(info->tutorialProgress, 0);
}

// Counts far past the cap load capped, every credit saturates, and a negative count in the file
// keeps the value the member had (0 at start-up): nothing wraps, nothing negative is stored.
TEST_F(ProfileTest, HugeAndNegativeCountsAreCappedOrTakenAsDamaged)
{
    GNUserInfo* info = load();
    // Twenty digits, more than a signed 64-bit number can hold. The record built from it below has
    // a correct mirror, so it tests the cap and not the rebuild.
    const std::string huge = "12345678901234567890";
    editSave([&](platform::PlistDict& save) {
        save.set("Info0", *GNCrypto::encryptByKey(huge + "7304037" + std::string(huge.rbegin(), huge.rend())));
        save.set("Info9", fieldRecord("99999999999;-2147483648;9;0;0;0;0;0;0;0;0;0;0;0;0;0;0;-5;0;0;"));
        save.set("Info8", fieldRecord("2147483647;-1;2147483647;-2147483648;0;0;0;0;0;0;0;-3;0;-7;0;0;0;0;0;0;"));
    });
    platform::LogCapture log;
    info = reload();
    EXPECT_EQ(info->coin, GNUserInfo::kCountCap);
    EXPECT_EQ(info->star, GNUserInfo::kCountCap);
    EXPECT_EQ(info->bestScore, 0);
    EXPECT_EQ(info->bestScoreRaid, 0);
    EXPECT_EQ(info->tutorialProgress, 9);
    const int boosts[4] = {GNUserInfo::kCountCap, 0, GNUserInfo::kCountCap, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(info->boostCount[i], boosts[i]) << i;
    EXPECT_EQ(info->playCount, 0);
    EXPECT_EQ(info->recruitMisses, 0);
    // The six negative counts are the best score, the raid best score, boosts 1 and 3, the play
    // count and the recruit misses.
    EXPECT_EQ(log.count("is damaged"), 6);
    EXPECT_FALSE(log.contains("Information is Null"));  // no rebuild for a damaged count

    // Adds the largest int to a count already at the cap; a plain addition would overflow here.
    info->updateCoin(INT_MAX);
    GNUserInfo::credit(info->star, 2);
    GNUserInfo::credit(info->boostCount[0], 1);
    info->updateENV();
    info->updateENR();
    info = reload();
    EXPECT_EQ(info->coin, GNUserInfo::kCountCap);
    EXPECT_EQ(info->star, GNUserInfo::kCountCap);
    EXPECT_EQ(info->boostCount[0], GNUserInfo::kCountCap);

    // Credits are held at zero from below as well: 5 plus INT_MIN gives 0.
    int count = 5;
    GNUserInfo::credit(count, INT_MIN);
    EXPECT_EQ(count, 0);
}

// An empty progress record leads to a rebuild, unlike a short one. Hero, options and boosts are
// changed first, so values kept from the damaged file would stand out against those of the new
// profile.
TEST_F(ProfileTest, DamagedProgressRecordRebuildsAndRereadsTheRebuiltFile)
{
    GNUserInfo* info = load();
    info->updateCharUnlock(5);
    info->UpdateChar(5);
    info->UpdateUserOption(0, 0);
    info->UpdateBoostOn(0, 1);
    editSave([](platform::PlistDict& save) { save.set("Info9", ""); });

    platform::LogCapture log;
    GNUserInfo* again = reload();
    EXPECT_TRUE(log.contains("Env Information is Null"));
    expectNewProfile(*again);
    // Read again from the template, not left over from the damaged file.
    EXPECT_EQ(again->selectedHero, 0);
    EXPECT_STREQ(again->optionDigits, "1110000000");
    EXPECT_STREQ(again->boostDigits, "0000000000");
    EXPECT_EQ(again->heroForRun(), 0);
}

// The member holds 81 digits whatever the record contains: a longer text is cut, a shorter one is
// filled up with '0', and one that gives no digits becomes the set of a new profile. For 12 this
// means 2 digits and 79 zeros.
TEST_F(ProfileTest, DamagedUnlockRecordNeverOverflowsNorUnlocksHeroes)
{
    const struct {
        const char* what;
        std::string stored;
        std::string unlocks;
    } cases[] = {
        {"not digits", "zzzz", newUnlocks()},
        {"longer than the key", std::string(300, 'q'), newUnlocks()},
        {"empty", "", newUnlocks()},
        {"100 digits", *GNCrypto::encryptByKey(std::string(100, '3')), std::string(81, '3')},
        {"short", *GNCrypto::encryptByKey("12"), "12" + std::string(79, '0')},
        {"raw tail", *GNCrypto::encryptByKey("2") + "\x0fzz", "2" + std::string(80, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GNUserInfo* info = load();
        // Adds the difference, so the count is 1000 no matter what it was. A rebuild would bring
        // it back to 300.
        info->updateCoin(1000 - info->coin);
        editSave([&](platform::PlistDict& save) { save.set("Info2", c.stored); });
        GNUserInfo* again = reload();
        EXPECT_EQ(std::strlen(again->unlockDigits), 81u);
        EXPECT_EQ(std::string(again->unlockDigits), c.unlocks);
        EXPECT_EQ(again->coin, 1000);  // no rebuild
        // Starts the next case from a new profile, without the unlocks this one left behind.
        again->resetInfo(true);
    }
}

// A string shorter than four digits is filled up to four, options with '1' and boosts with '0', so
// 10 becomes 1011. A longer one is cut to ten. An integer is read by its digits, so 11 becomes
// 1100, and an array counts as empty.
TEST_F(ProfileTest, DigitStringsAreTerminatedAndPadded)
{
    const struct {
        const char* what;
        platform::PlistValue options;
        platform::PlistValue boosts;
        const char* optionDigits;
        const char* boostDigits;
    } cases[] = {
        {"short", "10", "", "1011", "0000"},
        {"too long", std::string(10000, '0'), std::string(10000, '1'), "0000000000", "1111111111"},
        {"wrong type", platform::PlistValue(platform::PlistArray{}), platform::PlistValue(int64_t{11}), "1111", "1100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        editSave([&](platform::PlistDict& save) {
            save.set("ControlType", c.options);
            save.set("Boost", c.boosts);
        });
        GNUserInfo* info = reload();
        EXPECT_STREQ(info->optionDigits, c.optionDigits);
        EXPECT_STREQ(info->boostDigits, c.boostDigits);
        // Changing an option replaces one digit in place; the length is compared to show that the
        // string still ends where it did.
        info->UpdateUserOption(1, 1);
        EXPECT_EQ(info->optionDigits[1], '1');
        EXPECT_EQ(std::strlen(info->optionDigits), std::strlen(c.optionDigits));
    }
}

// The cases fail at different depths: no content, no plist, a plist cut in half, a wrong root
// type, a wrong value type and an oversized coin record. They all end in the same new profile.
TEST_F(ProfileTest, BadSaveFilesRebuildWithoutCrashing)
{
    load();
    const std::string valid = *platform::readFile(savePath());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a plist", "hello, this is not a property list"},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"array root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>"},
        {"coin as a number",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Info0</key><integer>-5</integer></dict></plist>"},
        {"huge coin record", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Info0</key><string>" +
                                 std::string(10000, '9') + "</string></dict></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSaveBytes(c.bytes);
        GNUserInfo* info = reload();
        expectNewProfile(*info);
        // The second reload shows that the rebuilt profile reached the disk and not just memory.
        EXPECT_EQ(reload()->coin, 300);  // the rebuilt file loads
    }
}

// The expected numbers differ from a new profile's 300 coins, 10 stars and score 0, so a file that
// was refused and rebuilt would fail here.
TEST_F(ProfileTest, LoadsASaveWrittenByAStandardPlistTool)
{
    // tests/data/profile/standard_tool.plist: a profile with 4321 coins, 17 stars, best score 250,
    // hero 3 unlocked and selected, written by python3's plistlib (its own layout and key order).
    std::optional<std::string> bytes =
        platform::readFile(std::string(SKYVAULT_TEST_DATA) + "/profile/standard_tool.plist");
    ASSERT_TRUE(bytes);
    writeSaveBytes(*bytes);
    GNUserInfo* info = load();
    EXPECT_EQ(info->coin, 4321);
    EXPECT_EQ(info->star, 17);
    EXPECT_EQ(info->bestScore, 250);
    EXPECT_EQ(info->selectedHero, 3);
    EXPECT_TRUE(info->getCharUnlock(3));
    EXPECT_EQ(info->heroForRun(), 3);
}

TEST_F(ProfileTest, TemplateFromTheResourcesIsCopiedWithItsUnknownKeys)
{
    // Has to come before load(), because the template is looked up when the first save file is
    // made. Its options, 1111000000, differ from the 1110000000 used without a template, which
    // shows where the save came from.
    platform::Director::get().resources().setSearchPaths({std::string(SKYVAULT_TEST_DATA) + "/profile"});
    GNUserInfo* info = load();
    EXPECT_STREQ(info->optionDigits, "1111000000");
    EXPECT_EQ(text(readSave(), "ExtraKey"), "kept");
    // Makes the profile write its file again; the unknown key must survive that as well as the
    // first copy.
    info->updateCoin(5);
    EXPECT_EQ(text(readSave(), "ExtraKey"), "kept");
}

TEST_F(ProfileTest, FailedWriteLeavesThePreviousFileIntactAndPlayGoesOn)
{
    GNUserInfo* info = load();
    // Big enough that the write fails after its first chunk, half-way through the file.
    info->userDict.set("Padding", std::string(10000, 'p'));
    info->updateCoin(700);
    const std::string before = *platform::readFile(savePath());
    ASSERT_GT(before.size(), 8192u);

    // Lets the write go on while fewer than 4096 bytes are out and then makes it fail. The file is
    // over 8192 bytes, so the failure comes part of the way through.
    platform::setWriteFault([](const std::string&, size_t written) { return written < 4096; });
    platform::LogCapture log;
    EXPECT_FALSE(info->writeFile());
    info->updateCoin(500);
    EXPECT_FALSE(log.lines().empty());
    EXPECT_EQ(info->coin, 1500);  // in memory, play goes on
    // The fault is global, so it is cleared before the reload and before other tests write.
    platform::setWriteFault({});

    EXPECT_EQ(platform::readFile(savePath()), before);
    EXPECT_FALSE(platform::fileExists(savePath() + ".tmp"));
    // 1000 is 300 + 700 from the last good write. The 500 added during the fault existed in memory
    // alone and are lost with the reload.
    EXPECT_EQ(reload()->coin, 1000);
}

// The temporary file breaks off inside a key, as if the program had stopped while writing. It
// isn't read at load, and it doesn't hinder the next write, since the added coin is there after
// the reload.
TEST_F(ProfileTest, LeftOverTemporaryFileIsIgnored)
{
    std::ofstream(savePath() + ".tmp") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>In";
    GNUserInfo* info = load();
    expectNewProfile(*info);
    info->updateCoin(1);
    EXPECT_EQ(reload()->coin, 301);
}

}  // namespace

namespace {

// A rebuilt save's damaged bytes stay in the folder, under a name with the UTC time, the newest
// three only; a sound save is never moved.
TEST_F(ProfileTest, ADamagedSaveIsKeptBesideTheRebuiltOne)
{
    GNUserInfo* info = load();
    info->updateCoin(4321);
    const std::string valid = *platform::readFile(savePath());
    const std::string folder = savePath().substr(0, savePath().rfind('/') + 1);
    auto copies = [&] { return platform::filesStartingWith(folder, "GameData.plist.damaged-"); };
    // A reload of a sound save must leave no copy behind, so the copies found later come from the
    // damaged cases.
    reload();
    EXPECT_TRUE(copies().empty());

    const std::string cut = valid.substr(0, valid.rfind("</dict>"));
    std::string badCoin = valid;
    // Flips the lowest bit of one character 30 places after the start of the key. The key element
    // is 16 characters and the opening string tag 8, so this falls past both.
    badCoin[badCoin.find("<key>Info0</key>") + 30] ^= 1;
    // The last case gives the cut file its closing dict tag back but not what followed it, so the
    // end of the document is still missing.
    const std::string cases[] = {cut, badCoin, "", "not a plist", cut + "</dict>"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        writeSaveBytes(cases[i]);
        platform::LogCapture log;
        expectNewProfile(*reload());
        const std::vector<std::string> kept = copies();
        ASSERT_FALSE(kept.empty());
        EXPECT_LE(kept.size(), 3u);
        // Same second, so later copies take a number after the time.
        const std::string newest =
            i == 0 ? kept.back() : "GameData.plist.damaged-20231114T221320Z-" + std::to_string(i + 1);
        // The first copy has the time alone in its name, the second ends in -2 and the fifth in
        // -5. Numbers go on rising when older copies are removed, so the newest stays last in the
        // list.
        EXPECT_EQ(kept.back(), newest);
        // The copy must hold the damaged bytes exactly as they were, the empty file included.
        EXPECT_EQ(platform::readFile(folder + newest), cases[i]);
        EXPECT_TRUE(log.contains("damaged save kept as " + folder + newest));
    }
    EXPECT_EQ(copies().size(), 3u);
}

}  // namespace
