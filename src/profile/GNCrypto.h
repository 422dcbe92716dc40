// Position-wise additive scrambler for the profile's records. It hides values from casual editing
// and, with the record checks of the profile store, makes a tampered save file show.
#pragma once

#include <optional>
#include <string>

class GNCrypto {
public:
    // Digit strings (coin and unlock records). Nothing when the text is longer than the key, or
    // when an unscrambled character is not a digit.
    static std::optional<std::string> encryptByKey(const std::string& text);
    static std::optional<std::string> decryptByKey(const std::string& text);

    // Field lists ("%d;" fields). Nothing when the text is longer than the key; unscrambling checks
    // no characters, the caller parses the fields.
    static std::optional<std::string> encryptByKeyWithSemicolon(const std::string& text);
    static std::optional<std::string> decryptByKeyWithSemicolon(const std::string& text);
};
