// The maker's addresses, set per install in "GameSettings.plist" beside the content (a --content
// folder may carry one): "SocialPageAddress", the page the title's page button opens, and
// "OtherGameAddress", the game the title's banner advertises. A button whose address is not set
// is not offered.
#pragma once

#include <string>

class GameSettings {
public:
    static constexpr const char* kFile = "GameSettings.plist";

    // Empty when not set.
    static std::string socialPageAddress();
    static std::string otherGameAddress();
};
