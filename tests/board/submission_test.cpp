/*
 * Feeds raw names and request bodies to Submission, and timed calls to RateLimit. Parsing gives
 * either a submission or a reason written to the caller's string. A parsed submission then yields
 * two digests: one tells runs apart by record and score, the other stays the same when only the
 * inputs differ. The limiter is handed its time as an argument, so the refill is tested without
 * waiting.
 */
#include <gtest/gtest.h>

#include "board/RateLimit.h"
#include "board/Submission.h"

namespace {

struct NameCase {
    const char* given;
    const char* kept;
};

TEST(SubmissionTest, NamesAreCutAndStrippedOfControlCharacters)
{
    // The cut counts characters, not bytes: the alphabet stops at x, its 24th letter, and 25
    // Korean syllables of three bytes each also keep 24. A name with nothing left becomes
    // "player". Some literals are split because a hex escape takes in every hex digit after it, so
    // \xaf directly before "eight" would swallow the e.
    const NameCase cases[] = {
        {"ada", "ada"},
        {"  spaced  ", "spaced"},
        {"", "player"},
        {"\x01\x02\x1f", "player"},
        {"tab\there\nnew", "tabherenew"},
        {"\x1b"
         "[31mred",
         "[31mred"},
        {"del\x7f", "del"},
        {"c1\xc2\x85"
         "mark",
         "c1mark"},  // U+0085, a C1 control
        {"bad\xff\xfe"
         " utf",
         "bad utf"},  // invalid bytes dropped
        {"over\xc0\xaf"
         "eight",
         "overeight"},  // an overlong slash
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
        {"가나다라마바사아자차카타파하가나다라마바사아자차카", "가나다라마바사아자차카타파하가나다라마바사아자차"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(Submission::cleanName(c.given), c.kept) << c.given;
}

TEST(SubmissionTest, BodiesWithoutTheFieldsAreRefusedWithAReason)
{
    // In turn: no JSON, no object, no record, a record that is not text, a score given as text, a
    // negative score, a fractional score and no mode.
    const char* bodies[] = {
        "not json",
        "[1, 2]",
        R"({"score": 3, "mode": "normal"})",
        R"({"record": 5, "score": 3, "mode": "normal"})",
        R"({"record": "r", "score": "3", "mode": "normal"})",
        R"({"record": "r", "score": -1, "mode": "normal"})",
        R"({"record": "r", "score": 1.5, "mode": "normal"})",
        R"({"record": "r", "score": 3})",
    };
    for (const char* body : bodies) {
        // A fresh string for each body, so a reason left by the previous one cannot satisfy the
        // check.
        std::string reason;
        EXPECT_FALSE(Submission::parse(body, reason)) << body;
        EXPECT_FALSE(reason.empty()) << body;
    }
}

TEST(SubmissionTest, UnknownFieldsAreIgnoredAndTheNameMakesNoOtherRun)
{
    std::string reason;
    auto a =
        Submission::parse(R"({"record": "# h\n1 tap 1 2\n", "score": 3, "mode": "raid", "name": "a", "x": 1})", reason);
    auto b = Submission::parse(R"({"record": "# h\n1 tap 1 2\n", "score": 3, "mode": "raid"})", reason);
    auto raised = Submission::parse(R"({"record": "# h\n1 tap 1 2\n", "score": 4, "mode": "raid"})", reason);
    auto varied = Submission::parse(R"({"record": "# h\n2 tap 1 2\n", "score": 3, "mode": "raid"})", reason);
    ASSERT_TRUE(a && b && raised && varied);
    EXPECT_EQ(b->name, "player");
    // The two bodies differ in the name and in the unknown field x, and neither may count.
    EXPECT_EQ(a->digest(), b->digest());
    EXPECT_NE(a->digest(), raised->digest());
    EXPECT_NE(a->digest(), varied->digest());
    // The same start: one run however its inputs were varied.
    EXPECT_EQ(a->startDigest(), varied->startDigest());
}

TEST(RateLimitTest, ABurstPassesAFloodIsRefusedAndTheBucketRefills)
{
    // Three calls pass at one instant and 20 seconds bring back one more, which fits three a
    // minute. One second later only a twentieth of a call has been regained, so the last one is
    // refused.
    RateLimit limit(3);
    const auto t0 = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    EXPECT_TRUE(limit.allow("a", t0));
    EXPECT_TRUE(limit.allow("a", t0));
    EXPECT_TRUE(limit.allow("a", t0));
    EXPECT_FALSE(limit.allow("a", t0));
    EXPECT_TRUE(limit.allow("b", t0));  // each address has its own
    EXPECT_TRUE(limit.allow("a", t0 + std::chrono::seconds(20)));
    EXPECT_FALSE(limit.allow("a", t0 + std::chrono::seconds(21)));
}

}  // namespace
