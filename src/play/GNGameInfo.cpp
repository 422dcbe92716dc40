/*
 * Holds the one game-state object, created on demand from the director's window size and language,
 * with its run flag and thumbnail reset for a new play layer. After init the layout works in a
 * fixed 640 by 960 space, and only the scale factors remember the real window.
 */
#include "play/GNGameInfo.h"

#include <utility>

#include "common/GameState.h"
#include "common/Globals.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/director/Director.h"

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;
constexpr int kKoreanLanguage = 8;

}  // namespace

GNGameInfo* GNGameInfo::sharedGameInfo()
{
    StatePart<GNGameInfo>& part = gameState().gameInfo;
    if (!part.object) {
        // This release pairs with the retain below.
        part = {new GNGameInfo(), [](GNGameInfo*& info) { std::exchange(info, nullptr)->release(); }};
        part.object->retain();
        part.object->init();
    }
    return part.object;
}

void GNGameInfo::resetSharedGameInfo()
{
    gameState().gameInfo.reset();
}

void GNGameInfo::init()
{
    platform::Director& director = platform::Director::get();
    screenSize = director.windowSize();
    // Must come before screenSize is overwritten with the design size: a 1280 by 1920 window gives
    // a scale of 2 on both axes.
    scaleX = screenSize.width / kDesignWidth;
    scaleY = screenSize.height / kDesignHeight;
    screenSize = {kDesignWidth, kDesignHeight};
    screenCenter = {kDesignWidth / 2, kDesignHeight / 2};
    _gGameLanguage = director.languageCode();
    _gIsKorea = _gGameLanguage == kKoreanLanguage;
}

void GNGameInfo::initVariable(bool)
{
    isGameOver = true;
    thumbnailPath.clear();
    snapshotSprite = nullptr;
}

void GNGameInfo::setThumbnailPath(const std::string& path)
{
    // A rejected path leaves the earlier one in place.
    if (path.empty()) {
        platform::log("THUMBNAIL PATH EMPTY, IGNORED");
        return;
    }
    // A path from outside only ever names a picture to read.
    if (!platform::isPictureFile(path)) {
        platform::log("THUMBNAIL IS NOT A READABLE PICTURE, IGNORED [%s]", path.c_str());
        return;
    }
    thumbnailPath = path;
}
