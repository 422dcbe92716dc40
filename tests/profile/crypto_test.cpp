/*
 * Checks the two scrambler pairs of GNCrypto, one for strings of digits and one for
 * semicolon-separated fields, by sending text through scramble and back. Both take up to 254
 * characters, keep the length and signal refusal with an empty optional. The digit pair also
 * validates on the way back, so the wrong key or a non-digit ends in refusal, while the field pair
 * may hand back wrong text. The last test pins the two character codes that stop decoding early.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "profile/GNCrypto.h"

namespace {

using Scrambler = std::optional<std::string> (*)(const std::string&);

// Holds both directions of one pair as plain function pointers, so a single loop can put the digit
// and the field versions through the same checks.
struct Pair {
    const char* name;
    Scrambler scramble;
    Scrambler unscramble;
};

const Pair kDigitPair{"digit strings", GNCrypto::encryptByKey, GNCrypto::decryptByKey};
const Pair kFieldPair{"field lists", GNCrypto::encryptByKeyWithSemicolon, GNCrypto::decryptByKeyWithSemicolon};

std::string digits(size_t length)
{
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('0' + i % 10);
    return text;
}

TEST(GNCrypto, RoundTripsAndLengthLimit)
{
    const struct {
        const Pair* pair;
        std::string plain;
    } cases[] = {
        {&kDigitPair, ""},
        {&kDigitPair,
         "300"
         "7304037"
         "003"},
        {&kDigitPair, digits(254)},
        {&kFieldPair, ""},
        {&kFieldPair, "10;0;-37;2147483647;-2147483648;"},
        {&kFieldPair, std::string(254, ';')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pair->name) + " of length " + std::to_string(c.plain.size()));
        std::optional<std::string> scrambled = c.pair->scramble(c.plain);
        ASSERT_TRUE(scrambled);
        EXPECT_EQ(scrambled->size(), c.plain.size());
        // Empty text scrambles to empty text, so the two can differ only when there is something
        // to scramble.
        if (!c.plain.empty()) {
            EXPECT_NE(*scrambled, c.plain);
        }
        EXPECT_EQ(c.pair->unscramble(*scrambled), c.plain);
    }
}

TEST(GNCrypto, TextLongerThanTheKeyIsRefusedByAllFour)
{
    const std::string tooLong = digits(255);
    for (const Pair* pair : {&kDigitPair, &kFieldPair}) {
        SCOPED_TRACE(pair->name);
        // A separate capture per direction shows which one logged: the refused scramble reports
        // this error, the refused unscramble does not.
        platform::LogCapture scrambleLog;
        EXPECT_FALSE(pair->scramble(tooLong));
        EXPECT_TRUE(scrambleLog.contains("encode error"));
        platform::LogCapture unscrambleLog;
        EXPECT_FALSE(pair->unscramble(tooLong));
        EXPECT_FALSE(unscrambleLog.contains("encode error"));
    }
}

TEST(GNCrypto, ScrambledCharactersArePrintableAndNeverEndMarkers)
{
    const std::string plainCharacters = "0123456789;-";
    for (const Pair* pair : {&kDigitPair, &kFieldPair}) {
        for (char plain : plainCharacters) {
            // 254 copies of one character cover the whole accepted length, so each position is
            // checked against each plain character.
            std::optional<std::string> scrambled = pair->scramble(std::string(254, plain));
            ASSERT_TRUE(scrambled);
            for (size_t i = 0; i < scrambled->size(); ++i) {
                auto code = static_cast<unsigned char>((*scrambled)[i]);
                ASSERT_GE(code, 77) << pair->name << " '" << plain << "' at " << i;
                ASSERT_LE(code, 123) << pair->name << " '" << plain << "' at " << i;
            }
        }
    }
}

TEST(GNCrypto, DigitUnscrambleRefusesWhatIsNotADigit)
{
    // Plain text the digit pair scrambles but must not give back.
    for (const char* plain : {"-5", "12;", "7a"})
        EXPECT_FALSE(GNCrypto::decryptByKey(*GNCrypto::encryptByKey(plain))) << plain;

    // The field-list pair gives a negative number back unchanged.
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(*GNCrypto::encryptByKeyWithSemicolon("-5;")), "-5;");
}

TEST(GNCrypto, TheTwoKeysDoNotOpenEachOther)
{
    const std::string plain = digits(40);
    EXPECT_FALSE(GNCrypto::decryptByKey(*GNCrypto::encryptByKeyWithSemicolon(plain)));
    // Only inequality is asked for, since this direction may return garbled text or nothing.
    EXPECT_NE(GNCrypto::decryptByKeyWithSemicolon(*GNCrypto::encryptByKey(plain)), plain);
}

TEST(GNCrypto, EmbeddedEndMarkers)
{
    const std::string head = *GNCrypto::encryptByKey("123");
    const std::string fieldHead = *GNCrypto::encryptByKeyWithSemicolon("1;2");

    platform::LogCapture log;
    // A 0 ends both unscramblers with what was read so far.
    EXPECT_EQ(GNCrypto::decryptByKey(head + std::string(1, '\0') + "zz"), "123");
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(fieldHead + std::string(1, '\0') + "zz"), "1;2");
    EXPECT_EQ(log.count("break decode"), 2);

    // A 15 ends the digit unscramble silently and passes the rest through as stored.
    log.clear();
    // The hex escape stops before z, which is no hex digit, so the literal is byte 15 followed by
    // two letters.
    EXPECT_EQ(GNCrypto::decryptByKey(head + "\x0fzz"), "123\x0fzz");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
