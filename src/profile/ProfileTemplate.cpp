#include "profile/ProfileTemplate.h"

platform::PlistDict profileTemplate()
{
    platform::PlistDict dict;
    dict.set("Info1", "0");
    // Sound effects, music and video recording on; night mode off.
    dict.set("ControlType", "1110000000");
    dict.set("Boost", "0000000000");
    return dict;
}
