// The generated default pack as the content checks see it: resource lookup over the pack folder,
// pictures decoded with SDL_image, the animation list and its sheets read once.
#pragma once

#include "ContentNames.h"

#include "platform/files/Plist.h"
#include "platform/files/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct PictureSize {
    int width = 0;
    int height = 0;
};

class ContentPack : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    // Decoded size of a PNG found by bare name; nullopt when missing or undecodable.
    static std::optional<PictureSize> decodePicture(const std::string& name);
    // Every frame of every sheet the animation list names: frame name -> rectangle and sheet.
    struct SheetFrame {
        std::string sheet;
        int x = 0, y = 0, width = 0, height = 0;
    };

    static platform::Resources resources;
    static std::optional<platform::PlistValue> animations;
    static std::map<std::string, SheetFrame> frames;
    static std::set<std::string> animationNames;
    struct FrameList {
        std::string animation;
        std::string imageName;
        std::string list;  // "a-b;c;...;delay"
    };
    static std::vector<FrameList> frameLists;
};
