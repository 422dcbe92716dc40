// The share flow of the play scene: a share button darkens the screen, slides the printer down
// and prints the certificate; three seconds later the card is rendered into the share picture in
// the writable folder and, only when that picture was written, the host is asked to share it.
#pragma once

#include <string>

namespace platform {
class MenuItemImage;
}

class Sharing;

class ShareFlow {
public:
    enum ShareKind { kShareGame = 0, kShareResult = 1, kShareHero = 2 };
    static constexpr double kShareDelay = 3.0;
    static constexpr const char* kPictureName = "/SkyvaultSave.png";

    // A share button (the recruit panel passes none).
    static void menuShareCallBack(Sharing& share, platform::MenuItemImage* sender);
    // The screen darkens, the printer comes down and the card is printed.
    static void print(Sharing& share);
    // Renders the card into the share picture and hands it to the host.
    static void shareGame(Sharing& share);
    // The card and the curtain go; the printer stays above the screen.
    static void FreeCert(Sharing& share);

    static std::string picturePath();
    // The card drawn at its own size, lower-left corner at the picture's origin, and saved; false
    // when no card is shown or the picture could not be written.
    static bool writePicture(Sharing& share);
};
