// Every host call goes out under the host's method name and signature, with its arguments.
#include <gtest/gtest.h>

#include <functional>

#include "common/HostCalls.h"
#include "harness/GameHarness.h"

namespace {

struct HostCallCase {
    const char* method;
    const char* signature;
    std::function<void()> call;
    std::vector<platform::HostArg> args;
};

TEST(HostCalls, EachGoesOutWithItsNameSignatureAndArguments)
{
    // The score of 123456789012 does not fit in 32 bits, so a narrowed argument would show up as a
    // different number.
    const HostCallCase cases[] = {
        {"JavaCanADShow", "()V", [] { HostCalls::JavaCanADShow(); }, {}},
        {"JavaADShow", "()V", [] { HostCalls::JavaADShow(); }, {}},
        {"RateThisApp", "()V", [] { HostCalls::RateThisApp(); }, {}},
        {"SetHighScore",
         "(Ljava/lang/String;J)V",
         [] { HostCalls::SetHighScore("board_best_score_01", 123456789012LL); },
         {std::string("board_best_score_01"), int64_t{123456789012LL}}},
        {"ShowGameCenter", "(I)V", [] { HostCalls::ShowGameCenter(0); }, {int64_t{0}}},
        {"JavaInitEveryPlay", "()V", [] { HostCalls::JavaInitEveryPlay(); }, {}},
        {"JavaStartRecord", "()V", [] { HostCalls::JavaStartRecord(); }, {}},
        {"JavaStopRecording", "()V", [] { HostCalls::JavaStopRecording(); }, {}},
        {"JavaEveryPlayShow", "()V", [] { HostCalls::JavaEveryPlayShow(); }, {}},
        {"JavaPlayLast", "()V", [] { HostCalls::JavaPlayLast(); }, {}},
        {"JavaShareReady", "()V", [] { HostCalls::JavaShareReady(); }, {}},
        {"JavaShareGame", "(II)V", [] { HostCalls::JavaShareGame(2, 1); }, {int64_t{2}, int64_t{1}}},
        {"OpenUrl",
         "(Ljava/lang/String;)V",
         [] { HostCalls::OpenUrl("https://example.org/page"); },
         {std::string("https://example.org/page")}},
        {"GetOrbquest", "()V", [] { HostCalls::GetOrbquest(); }, {}},
        {"JavaCloseGame", "()V", [] { HostCalls::JavaCloseGame(); }, {}},
    };
    GameHarness game;
    for (const HostCallCase& c : cases) {
        SCOPED_TRACE(c.method);
        // The count taken before the call proves that one call went out, and that the last record
        // is the one it made.
        size_t before = game.hostCalls().size();
        c.call();
        ASSERT_EQ(game.hostCalls().size(), before + 1);
        const HostCallRecord& made = game.hostCalls().back();
        EXPECT_EQ(made.method, c.method);
        EXPECT_EQ(made.signature, c.signature);
        EXPECT_EQ(made.args, c.args);
        EXPECT_TRUE(game.logContains(std::string("HOST ") + c.method));
    }
}

TEST(HostCalls, AnAdvertisementRequestIsPendingUntilItsResultIsTaken)
{
    GameHarness game;
    // The pending state outlives a test, and the table above also calls JavaADShow, so it has to
    // be cleared first.
    HostCalls::resetAdRequest();
    EXPECT_FALSE(HostCalls::takeAdRequest());
    HostCalls::JavaADShow();
    EXPECT_TRUE(HostCalls::isAdRequestPending());
    // Taking the request clears it, so a second take returns false; isAdRequestPending looks
    // without clearing.
    EXPECT_TRUE(HostCalls::takeAdRequest());
    EXPECT_FALSE(HostCalls::takeAdRequest());
}

}  // namespace
