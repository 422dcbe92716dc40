// The hero's remarks on the results screen and the leaderboards the results submit to. Each
// remark is one or more lines separated by ";", shown in turn; "\n" breaks a line in two.
#pragma once

struct SpeechEntry {
    const char* english;
    const char* korean;
};

constexpr int kRandomSpeechCount = 20;
constexpr int kSorrySpeechCount = 13;  // entry 0 is for a score of 0
constexpr int kPraiseSpeechCount = 11;
extern const SpeechEntry __randomSpeech[kRandomSpeechCount];
extern const SpeechEntry __sorrySpeech[kSorrySpeechCount];
extern const SpeechEntry __praiseSpeech[kPraiseSpeechCount];

// 0-2 normal climb by difficulty, 3-5 boss raid by difficulty, 6 blocks brought to life,
// 7 finished runs.
enum LeaderboardIndex { kBoardNormal = 0, kBoardRaid = 3, kBoardAliveBlocks = 6, kBoardPlayCount = 7 };
constexpr int kLeaderboardCount = 8;
extern const char* const __leaderboardIds[kLeaderboardCount];
