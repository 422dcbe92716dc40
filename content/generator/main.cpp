// skyvault_contentgen OUT_DIR [--gallery FILE]: writes the default content pack into OUT_DIR and,
// if asked, one PNG showing every sheet and small picture for a person to look at.
#include "Armatures.h"
#include "Art.h"
#include "Pack.h"
#include "Pictures.h"
#include "Sheets.h"
#include "SoundBank.h"
#include "SpriteSheet.h"
#include "TextPainter.h"

#include "profile/ProfileTemplate.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace contentgen;

int main(int argc, char** argv)
{
    std::string out;
    std::string gallery;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--gallery" && i + 1 < argc) {
            gallery = argv[++i];
        } else if (out.empty() && !arg.starts_with("--")) {
            out = arg;
        } else {
            std::fprintf(stderr, "usage: skyvault_contentgen OUT_DIR [--gallery FILE]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: skyvault_contentgen OUT_DIR [--gallery FILE]\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "contentgen: cannot create %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }

    // Without fonts the pack is still written, with pictures that lack their words.
    TextPainter text;
    if (!text.isReady()) std::fprintf(stderr, "contentgen: no fonts found; pictures are written without their words\n");
    Art art(text);
    Pack pack(out);
    if (!gallery.empty()) pack.wantGallery();
    writePlayPictures(pack, art);
    writeMenuPictures(pack, art);
    SpriteSheet cards("Cards");
    writeCharacterPictures(pack, art, cards);
    writeGuidePictures(pack, art);
    writeSheets(pack, cards);
    writeHeroArmatures(pack);
    writeSceneArmatures(pack, art);
    pack.plist("UserGame.plist", profileTemplate());
    writeSounds(pack);
    for (const std::string& words : art.overflowingWords()) pack.fail("words do not fit their picture: " + words);

    if (!gallery.empty() && !pack.gallery().savePng(gallery)) pack.fail("cannot write the gallery " + gallery);
    return pack.ok() ? 0 : 1;
}
