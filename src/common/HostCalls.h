// The game's calls to the host shell: one function per host method, with the host's exact
// method name and signature. None returns anything; a method the host lacks is skipped.
#pragma once

#include <cstdint>
#include <string>

namespace HostCalls {

// The host class whose static methods these are.
inline constexpr const char* kHostClass = "com/velmora/skyvault/Skyvault";

void JavaCanADShow();
// Marks an advertisement as asked for, so exactly one result is accepted for it.
void JavaADShow();
void RateThisApp();
void SetHighScore(const std::string& leaderboard, int64_t value);
void ShowGameCenter(int board);
// The online board the leaderboard panel shows (the game sends its runs there).
void SetOnlineBoard(const std::string& address);
void JavaInitEveryPlay();
void JavaStartRecord();
void JavaStopRecording();
void JavaEveryPlayShow();
void JavaPlayLast();
void JavaShareReady();
void JavaShareGame(int shareKind, int notKorean);
void OpenUrl(const std::string& address);
void GetOrbquest();
void JavaCloseGame();

// True from JavaADShow until its result is taken.
bool isAdRequestPending();
// Clears the pending request; false when none was pending (a stray or repeated result).
bool takeAdRequest();
void resetAdRequest();

}  // namespace HostCalls
