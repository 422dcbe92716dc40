/*
 * Turns a request body into a submission: the JSON is parsed without exceptions, each required
 * field is checked for its type before it is read, and the name is filtered one code point at a
 * time. Two SHA-256 digests are then made on demand from the stored fields, one for the whole
 * claim and one for the record's leading header lines. The record and mode are passed on as text;
 * what they mean is not checked here.
 */
#include "board/Submission.h"

#include <openssl/evp.h>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

constexpr int64_t kMaxScore = 1000000000;

// The next code point of valid UTF-8 at `i`, or -1 (and one byte skipped) for a bad sequence.
int32_t nextCodePoint(const std::string& text, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte's top bits tell how many bytes follow. For C3 A9, C3 >> 5 is 6, so one
    // follows; the lead keeps C3 & 1F = 3, and (3 << 6) | 29 gives E9.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= text.size()) {
        ++i;
        return -1;
    }
    int32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + size_t(k)) & 0xC0) != 0x80) {
            // Only one byte is skipped, so a good character right after a broken sequence is still
            // read.
            ++i;
            return -1;
        }
        cp = (cp << 6) | (byte(i + size_t(k)) & 0x3F);
    }
    // The least code point that needs each length. C0 80 decodes to 0, below 0x80, and is refused
    // as an overlong form; surrogates and values above 0x10FFFF are refused as well.
    static const int32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    i += size_t(extra) + 1;
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

std::string sha256(const std::string& identity)
{
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(identity.data(), identity.size(), hash, &size, EVP_sha256(), nullptr);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[hash[i] >> 4];
        hex += kHex[hash[i] & 15];
    }
    return hex;
}

}  // namespace

std::string Submission::cleanName(const std::string& name)
{
    std::string out;
    size_t kept = 0;
    for (size_t i = 0; i < name.size() && kept < kNameLength;) {
        const size_t from = i;
        const int32_t cp = nextCodePoint(name, i);
        // Bad bytes, control characters and the Unicode line and paragraph separators are dropped
        // without using up the length limit.
        if (cp < 0 || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) continue;
        out.append(name, from, i - from);
        ++kept;
    }
    // Spaces are trimmed after the cut, so leading ones count towards the 24. A name with nothing
    // else left becomes "player".
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "player";
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::optional<Submission> Submission::parse(const std::string& body, std::string& reason)
{
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "the body is no JSON object";
        return std::nullopt;
    }
    Submission s;
    // A missing key gives a null value, which fails each type test below; indexing the const
    // object with a missing key is not allowed.
    const auto field = [&](const char* key) { return json.contains(key) ? json[key] : nlohmann::json(); };
    if (!field("record").is_string()) {
        reason = "record is missing or no text";
        return std::nullopt;
    }
    // The type is tested first because get throws on a value that is no number. An unsigned value
    // too big for int64_t turns negative and is refused too.
    if (!field("score").is_number_integer() || field("score").get<int64_t>() < 0 ||
        field("score").get<int64_t>() > kMaxScore) {
        reason = "score is missing or no whole number in range";
        return std::nullopt;
    }
    if (!field("mode").is_string()) {
        reason = "mode is missing or no text";
        return std::nullopt;
    }
    s.record = field("record").get<std::string>();
    s.score = field("score").get<int64_t>();
    s.mode = field("mode").get<std::string>();
    s.name = cleanName(field("name").is_string() ? field("name").get<std::string>() : "");
    return s;
}

std::string Submission::digest() const
{
    // The score and mode are included, so the same record sent with another claim is another
    // submission.
    return sha256(mode + "\n" + std::to_string(score) + "\n" + record);
}

std::string Submission::startDigest() const
{
    std::string header;
    // Takes the leading '#' lines and stops at the first other line: "#a\n#b\nx" gives "#a\n#b\n".
    // A last header line without a newline is given one, so it digests the same either way.
    for (size_t at = 0; at < record.size() && record[at] == '#';) {
        const size_t end = std::min(record.find('\n', at), record.size());
        header.append(record, at, end - at).append("\n");
        at = end + 1;
    }
    return sha256(header);
}
