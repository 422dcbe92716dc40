/*
 * Scrambles text by adding the key byte at the same position to each character, and unscrambles it
 * by subtracting that byte again. Each pair of methods shares one key, so text from one pair
 * cannot be read with the other's key. The digit pair also checks its result, while the field-list
 * pair returns whatever the subtraction gives.
 */
#include "profile/GNCrypto.h"

#include <string_view>

#include "platform/core/Log.h"
#include "profile/ScrambleKeys.h"

namespace {

// Stored characters that end unscrambling early; text written by the scramblers never has them.
constexpr unsigned char kEndOfText = 0;
// Only the digit unscrambler stops here; in a field list 15 is an ordinary stored byte.
constexpr unsigned char kRawRest = 15;

unsigned char at(const std::string& text, size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

unsigned char keyAt(std::string_view key, size_t i)
{
    return static_cast<unsigned char>(key[i]);
}

std::optional<std::string> scramble(const std::string& text, std::string_view key)
{
    // The key is used once and never repeated, so its length is the longest text allowed.
    if (text.size() > key.size()) {
        platform::log("encode error");
        return std::nullopt;
    }
    std::string out(text.size(), '\0');
    // Sums wrap at 256: with a key byte of 210, '5' (53) gives 263 and is stored as 7, and 7 - 210
    // wraps back to 53.
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(at(text, i) + keyAt(key, i)));
    return out;
}

}  // namespace

std::optional<std::string> GNCrypto::encryptByKey(const std::string& text)
{
    return scramble(text, ScrambleKeys::kDigitKey);
}

std::optional<std::string> GNCrypto::decryptByKey(const std::string& text)
{
    std::string_view key = ScrambleKeys::kDigitKey;
    if (text.size() > key.size()) return std::nullopt;
    std::string copy = text;
    for (size_t i = 0; i < copy.size(); ++i) {
        unsigned char stored = at(copy, i);
        // Tested on the stored byte, before the subtraction. A zero in first place gives an empty
        // string, not nullopt, so callers must test for both.
        if (stored == kEndOfText) {
            platform::log("break decode");
            copy.resize(i);
            return copy;
        }
        // Kept for old files: the rest passes through as stored. Callers validate what they read.
        if (stored == kRawRest) return copy;
        auto plain = static_cast<unsigned char>(stored - keyAt(key, i));
        // One wrong character rejects the whole text, not just the part after it.
        if (plain < '0' || plain > '9') return std::nullopt;
        copy[i] = static_cast<char>(plain);
    }
    return copy;
}

std::optional<std::string> GNCrypto::encryptByKeyWithSemicolon(const std::string& text)
{
    return scramble(text, ScrambleKeys::kFieldListKey);
}

std::optional<std::string> GNCrypto::decryptByKeyWithSemicolon(const std::string& text)
{
    std::string_view key = ScrambleKeys::kFieldListKey;
    if (text.size() > key.size()) return std::nullopt;
    std::string copy = text;
    for (size_t i = 0; i < copy.size(); ++i) {
        unsigned char stored = at(copy, i);
        if (stored == kEndOfText) {
            platform::log("break decode");
            copy.resize(i);
            return copy;
        }
        copy[i] = static_cast<char>(static_cast<unsigned char>(stored - keyAt(key, i)));
    }
    return copy;
}
