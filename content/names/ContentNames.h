// Every content name the game asks for, with what a loader must find behind it. The generator
// paints each picture at the size given here, and the content checks walk the same list.
#pragma once

#include <string>
#include <vector>

namespace content {

enum class Kind {
    Picture,     // stand-alone PNG file
    Frame,       // sprite frame in one of the sheets named by "Animations.plist"
    DigitSheet,  // bitmap-digit atlas, glyphs "0".."9" in 11 x 15 cells
    Plist,       // property-list file
    Animation,   // animation name defined in "Animations.plist"
    Armature,    // "<name>.ExportJson" defining the armature <name>
    Sound,       // ".mp3" name, served by a ".wav" of the same stem
};

struct ContentName {
    Kind kind = Kind::Picture;
    std::string name;
    int width = 0;  // pictures and frames, in pixels
    int height = 0;
    std::string texture;                 // armatures: texture cached under this name
    std::vector<std::string> movements;  // armatures
    std::vector<std::string> bones;      // armatures
};

const std::vector<ContentName>& contentNames();
// Null when the name is not in the table under that kind.
const ContentName* findContentName(const std::string& name, Kind kind);

// The sprite sheets and the languages the pictures come in.
const std::vector<std::string>& languageCodes();  // "kr", "en"
constexpr int heroCount = 56;
constexpr int randomHeroCard = 100;

}  // namespace content
