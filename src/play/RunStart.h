// What a run started from, as the header lines of its record: the seed and clock of its play
// scene, the version, the profile and the session flags the scene is built from. A fresh game
// given these lines and the run's inputs plays the same run again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class GNUserInfo;

struct RunStart {
    uint64_t seed = 1;
    uint64_t firstFrameSeed = 1;  // the generator when the scene's first frame began, as a seed
    double clock = 0;
    std::string version;
    std::string content;  // the content pack's digest (platform::contentDigest)
    std::string daily;    // "YYYY-MM-DD" for the day's challenge, else empty

    int hero = 0;
    int randomHero = 0;
    int difficulty = 0;
    int gameMode = 0;
    std::string boosts = "0000";  // selection digits
    int boostCount[4] = {};
    int coin = 0;
    int star = 0;
    int bestScore = 0;
    int bestScoreRaid = 0;
    int tutorialProgress = 0;
    int playCount = 0;
    int hasRated = 0;
    int pageLiked = 0;
    std::string unlocks;
    std::string options;

    bool introShown = false;
    bool advertReady = false;
    bool recordingSupported = false;
    bool videoSupported = false;
    int continuePlayCount = 0;

    // The state as it is now (the generator and clock of the engine, the profile, the globals).
    static RunStart capture(const std::string& version);
    // The header lines, each "# ..." with its newline.
    std::string header() const;
    // Reads the header lines of a record; null with a reason when one is missing or malformed.
    static std::optional<RunStart> parse(const std::string& record, std::string& reason);
    // Puts the profile and globals as the lines say (a fresh game, before its launch).
    void apply(GNUserInfo& user) const;

    // The day's challenge's seed, from its day "YYYY-MM-DD" (platform::utcDay); 0 for no day.
    static uint64_t dailySeed(const std::string& day);
    // The start everybody shares on a daily run: the default hero, no boost, the first difficulty.
    bool isDailyDefault() const;
};
