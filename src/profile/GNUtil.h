// Text splitting for the profile's field lists and the game's tables.
#pragma once

#include <string>
#include <vector>

class GNUtil {
public:
    // Fields of `text` (only its first 1024 characters are read); every character of
    // `delimiters` ends a field and empty fields are dropped.
    static std::vector<std::string> StringToArray(const std::string& text, const std::string& delimiters);
};
