/*
 * Forwards each function to the host bridge as a method name, a Java signature and the arguments,
 * all through one helper. The advertisement request alone keeps state: JavaADShow raises a flag in
 * the game state, and taking the result or resetting lowers it.
 */
#include "common/HostCalls.h"

#include "common/GameState.h"
#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"

namespace HostCalls {
namespace {

bool& adRequestPending = gameState().settings.adRequestPending;

void call(const char* method, const char* signature, std::vector<platform::HostArg> args = {})
{
    platform::Director::get().host().call(method, signature, std::move(args));
}

}  // namespace

void JavaCanADShow()
{
    call("JavaCanADShow", "()V");
}

void JavaADShow()
{
    // Raised before the call, so a result that arrives while the call is still running already
    // finds its request pending.
    adRequestPending = true;
    call("JavaADShow", "()V");
}

void RateThisApp()
{
    call("RateThisApp", "()V");
}

void SetHighScore(const std::string& leaderboard, int64_t value)
{
    call("SetHighScore", "(Ljava/lang/String;J)V", {leaderboard, value});
}

void ShowGameCenter(int board)
{
    // The int is widened to int64_t while the signature says I, so the signature must be kept
    // right by hand.
    call("ShowGameCenter", "(I)V", {int64_t{board}});
}
void SetOnlineBoard(const std::string& address)
{
    call("SetOnlineBoard", "(Ljava/lang/String;)V", {address});
}
void JavaInitEveryPlay()
{
    call("JavaInitEveryPlay", "()V");
}
void JavaStartRecord()
{
    call("JavaStartRecord", "()V");
}
void JavaStopRecording()
{
    call("JavaStopRecording", "()V");
}
void JavaEveryPlayShow()
{
    call("JavaEveryPlayShow", "()V");
}
void JavaPlayLast()
{
    call("JavaPlayLast", "()V");
}
void JavaShareReady()
{
    call("JavaShareReady", "()V");
}

void JavaShareGame(int shareKind, int notKorean)
{
    call("JavaShareGame", "(II)V", {int64_t{shareKind}, int64_t{notKorean}});
}

void OpenUrl(const std::string& address)
{
    call("OpenUrl", "(Ljava/lang/String;)V", {address});
}
void GetOrbquest()
{
    call("GetOrbquest", "()V");
}
void JavaCloseGame()
{
    call("JavaCloseGame", "()V");
}

bool isAdRequestPending()
{
    return adRequestPending;
}

// Reads and clears in one step: after JavaADShow the first call gives true and a second gives
// false. It is a flag, not a count, so two requests in a row still allow one result.
bool takeAdRequest()
{
    bool was = adRequestPending;
    adRequestPending = false;
    return was;
}

void resetAdRequest()
{
    adRequestPending = false;
}

}  // namespace HostCalls
