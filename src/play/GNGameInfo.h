// The game state: screen metrics every node positions itself by and the flags that say whether
// a run is on. One instance for the whole program; never saved.
#pragma once

#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/scene/Sprite.h"

class GNGameInfo : public platform::Ref {
public:
    // The one instance, created and initialised from the window size and language on first use.
    static GNGameInfo* sharedGameInfo();
    // Forgets the instance so the next sharedGameInfo() reads the window again (tests).
    static void resetSharedGameInfo();

    // Reset for a new play layer: no run, no thumbnail, no snapshot. The flag changes nothing more.
    void initVariable(bool fullReset);

    // Keeps the host's thumbnail path; an empty report is ignored (nothing to show).
    void setThumbnailPath(const std::string& path);

    platform::Size screenSize{640, 960};
    platform::Vec2 screenCenter{320, 480};
    float scaleX = 1;
    float scaleY = 1;
    std::string thumbnailPath;
    platform::RefPtr<platform::Sprite> snapshotSprite;
    bool introShown = false;
    bool startTriggered = false;
    bool isGameOver = true;

private:
    GNGameInfo() = default;
    void init();
};
