/*
 * Carries the state a run starts from between the live game and the text lines of its record.
 * capture reads the engine, the profile and the globals into a RunStart and header prints it;
 * parse reads the lines back, checking labels, ranges and digit strings, and apply writes the
 * result into a profile and the same globals. capture does not fill content, firstFrameSeed or
 * daily, so they have to be set before header, and parse refuses an empty content. apply leaves
 * the generator and the clock alone: the seeds and the clock stay in the struct for its caller.
 */
#include "play/RunStart.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "common/Globals.h"
#include "platform/core/NumberText.h"
#include "platform/director/Director.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "profile/GNUserInfo.h"

namespace {

// The exact length matters as much as the digits: apply indexes these strings by position and
// subtracts '0' from what it finds.
bool isDigits(const std::string& text, size_t size)
{
    return text.size() == size && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads into a long long first, so a number too big for an int fails the range test instead of
// being cut down to a wrong value. On failure out keeps what it had.
bool readInt(std::istringstream& in, int& out, int low, int high)
{
    long long value = 0;
    if (!(in >> value) || value < low || value > high) return false;
    out = int(value);
    return true;
}

// One header line "# KEY ..." of the record, or empty.
std::string headerLine(const std::string& record, const std::string& key)
{
    std::istringstream lines(record);
    const std::string head = "# " + key + " ";
    // The space that ends head keeps a key from matching a longer one that begins with it. The
    // first matching line wins, and a line with nothing after its key looks the same as a missing
    // one.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(head, 0) == 0) return line.substr(head.size());
    return {};
}

// Upper limit for counts in a record; it fits an int, so the cast in readInt loses nothing.
constexpr int kBig = 1000000000;

}  // namespace

RunStart RunStart::capture(const std::string& version)
{
    platform::Director& director = platform::Director::get();
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    RunStart s;
    s.seed = platform::Random::seedReaching(director.random().state());
    s.clock = director.clock().now();
    s.version = version;
    s.hero = user->selectedHero;
    s.randomHero = user->randomHero;
    s.difficulty = user->selectedDifficulty;
    s.gameMode = user->gameMode;
    // The profile may hold up to ten boost digits, but parse wants exactly four: "0100000000" is
    // recorded as "0100".
    s.boosts = std::string(user->boostDigits).substr(0, 4);
    std::copy(std::begin(user->boostCount), std::end(user->boostCount), s.boostCount);
    s.coin = user->coin;
    s.star = user->star;
    s.bestScore = user->bestScore;
    s.bestScoreRaid = user->bestScoreRaid;
    s.tutorialProgress = user->tutorialProgress;
    s.playCount = user->playCount;
    s.hasRated = user->hasRated;
    s.pageLiked = user->pageLiked;
    s.unlocks = user->unlockDigits;
    // Cut for the same reason as the boosts: parse accepts exactly kOptionCount digits.
    s.options = std::string(user->optionDigits).substr(0, kOptionCount);
    s.introShown = GNGameInfo::sharedGameInfo()->introShown;
    s.advertReady = _gIsAD;
    s.recordingSupported = _gIsEPSupport;
    s.videoSupported = _gIsEPRSupport;
    s.continuePlayCount = _gContinuePlayCount;
    return s;
}

std::string RunStart::header() const
{
    std::ostringstream out;
    out << "# seed " << seed << " clock " << platform::fixedRealText(clock) << " version " << version << "\n";
    out << "# content " << content << "\n";
    out << "# first " << firstFrameSeed << "\n";
    out << "# start hero " << hero << " random " << randomHero << " difficulty " << difficulty << " mode " << gameMode
        << " boosts " << boosts << " counts " << boostCount[0] << " " << boostCount[1] << " " << boostCount[2] << " "
        << boostCount[3] << "\n";
    out << "# profile coin " << coin << " star " << star << " best " << bestScore << " bestraid " << bestScoreRaid
        << " tutorial " << tutorialProgress << " plays " << playCount << " rated " << hasRated << " liked " << pageLiked
        << "\n";
    out << "# unlocks " << unlocks << "\n";
    out << "# options " << options << "\n";
    out << "# session intro " << int(introShown) << " ad " << int(advertReady) << " recording "
        << int(recordingSupported) << " video " << int(videoSupported) << " continues " << continuePlayCount << "\n";
    // The one optional line. Without it parse leaves daily empty, which means an ordinary run.
    if (!daily.empty()) out << "# daily " << daily << "\n";
    return out.str();
}

// Each field is read as its label and then its value, in the order header prints them, so a
// dropped or swapped field fails at the next label. The reason is set only on failure.
std::optional<RunStart> RunStart::parse(const std::string& record, std::string& reason)
{
    RunStart s;
    auto fail = [&](const std::string& why) {
        reason = why;
        return std::nullopt;
    };
    auto expect = [](std::istringstream& in, const char* word) {
        std::string got;
        return in >> got && got == word;
    };

    // The first line heads the record.
    std::istringstream first(record.substr(0, record.find('\n')));
    std::string clockText;
    unsigned long long seed = 0;
    // Only this line is tied to a position; the others are found by key and may come in any order.
    // The version ends at the first space, so it has to be a single word.
    if (!expect(first, "#") || !expect(first, "seed") || !(first >> seed) || !expect(first, "clock") ||
        !(first >> clockText) || !platform::parseReal(clockText, s.clock) || !expect(first, "version") ||
        !(first >> s.version))
        return fail("record has no seed, clock and version line");
    s.seed = seed;

    s.content = headerLine(record, "content");
    if (s.content.empty()) return fail("record has no content line");
    std::istringstream firstFrame(headerLine(record, "first"));
    unsigned long long firstSeed = 0;
    if (!(firstFrame >> firstSeed)) return fail("record has no first line");
    s.firstFrameSeed = firstSeed;

    // A missing line gives an empty stream, so the first expect fails and covers that case too.
    std::istringstream start(headerLine(record, "start"));
    if (!expect(start, "hero") || !readInt(start, s.hero, 0, kHeroCount - 1) || !expect(start, "random") ||
        !readInt(start, s.randomHero, 0, 1) || !expect(start, "difficulty") || !readInt(start, s.difficulty, 0, 2) ||
        !expect(start, "mode") || !readInt(start, s.gameMode, 0, 1) || !expect(start, "boosts") ||
        !(start >> s.boosts) || !isDigits(s.boosts, 4) || !expect(start, "counts"))
        return fail("record has no start line");
    // The four counts follow the one "counts" label with no labels between them.
    for (int& count : s.boostCount)
        if (!readInt(start, count, 0, kBig)) return fail("record has no start line");

    std::istringstream profile(headerLine(record, "profile"));
    if (!expect(profile, "coin") || !readInt(profile, s.coin, 0, kBig) || !expect(profile, "star") ||
        !readInt(profile, s.star, 0, kBig) || !expect(profile, "best") || !readInt(profile, s.bestScore, 0, kBig) ||
        !expect(profile, "bestraid") || !readInt(profile, s.bestScoreRaid, 0, kBig) || !expect(profile, "tutorial") ||
        !readInt(profile, s.tutorialProgress, 0, kBig) || !expect(profile, "plays") ||
        !readInt(profile, s.playCount, 0, kBig) || !expect(profile, "rated") || !readInt(profile, s.hasRated, 0, 1) ||
        !expect(profile, "liked") || !readInt(profile, s.pageLiked, 0, 1))
        return fail("record has no profile line");

    s.unlocks = headerLine(record, "unlocks");
    if (!isDigits(s.unlocks, GNUserInfo::kUnlockDigitCount)) return fail("record has no unlocks line");
    s.options = headerLine(record, "options");
    if (!isDigits(s.options, kOptionCount)) return fail("record has no options line");

    std::istringstream session(headerLine(record, "session"));
    // readInt fills ints, so the flags pass through these and become bools only once each is known
    // to be 0 or 1.
    int intro = 0, ad = 0, recording = 0, video = 0;
    if (!expect(session, "intro") || !readInt(session, intro, 0, 1) || !expect(session, "ad") ||
        !readInt(session, ad, 0, 1) || !expect(session, "recording") || !readInt(session, recording, 0, 1) ||
        !expect(session, "video") || !readInt(session, video, 0, 1) || !expect(session, "continues") ||
        !readInt(session, s.continuePlayCount, 0, kBig))
        return fail("record has no session line");
    s.introShown = intro;
    s.advertReady = ad;
    s.recordingSupported = recording;
    s.videoSupported = video;

    s.daily = headerLine(record, "daily");
    // An absent line is fine, but a line that is there must hold a day that dailySeed accepts.
    if (!s.daily.empty() && dailySeed(s.daily) == 0) return fail("record names no day");
    return s;
}

// Expects values that passed parse. The members go in before the update call that stores their
// record, and the hold turns all the updates into one write of the save file.
void RunStart::apply(GNUserInfo& user) const
{
    user.holdWrites();
    // updateCoin takes a difference, not a total: with 300 coins in the profile and 1200 in the
    // record it gets 900.
    user.updateCoin(coin - user.coin);
    user.star = star;
    user.bestScore = bestScore;
    user.bestScoreRaid = bestScoreRaid;
    user.tutorialProgress = tutorialProgress;
    user.hasRated = hasRated;
    // The record has no line for a run waiting to be continued, so none is left pending.
    user.continuePending = 0;
    user.gameMode = gameMode;
    user.selectedDifficulty = difficulty;
    // Stores the progress record, which holds the stars, scores, tutorial, mode and difficulty set
    // above.
    user.updateENV();
    std::copy(std::begin(boostCount), std::end(boostCount), user.boostCount);
    user.randomHero = randomHero;
    user.playCount = playCount;
    user.pageLiked = pageLiked;
    // Stores the inventory record, which holds the boost counts, randomHero, playCount and
    // pageLiked.
    user.updateENR();
    user.setUnlockDigits(unlocks);
    user.UpdateChar(hero);
    for (int i = 0; i < 4; ++i) user.UpdateBoostOn(i, boosts[size_t(i)] - '0');
    for (int i = 0; i < kOptionCount; ++i) user.UpdateUserOption(i, options[size_t(i)] - '0');
    user.releaseWrites();

    // These flags live outside the profile, so they need no write and can follow the release.
    GNGameInfo::sharedGameInfo()->introShown = introShown;
    _gIsAD = advertReady;
    _gIsEPSupport = recordingSupported;
    _gIsEPRSupport = videoSupported;
    _gContinuePlayCount = continuePlayCount;
}

// Packs the date into one number: "2024-03-15" gives 20240000 + 300 + 15 = 20240315. The smallest
// valid result is 20000101, so 0 is free to mean no day. The length test forces the zero padding.
uint64_t RunStart::dailySeed(const std::string& day)
{
    int y = 0, m = 0, d = 0;
    char dash1 = 0, dash2 = 0;
    std::istringstream in(day);
    if (day.size() != 10 || !(in >> y >> dash1 >> m >> dash2 >> d) || dash1 != '-' || dash2 != '-' || y < 2000 ||
        y > 9999 || m < 1 || m > 12 || d < 1 || d > 31)
        return 0;
    return uint64_t(y) * 10000 + uint64_t(m) * 100 + uint64_t(d);
}

// Looks only at what the player selects; owned boost counts, coins and scores may differ.
bool RunStart::isDailyDefault() const
{
    return hero == 0 && randomHero == 0 && difficulty == 0 && gameMode == 0 && boosts == "0000";
}
