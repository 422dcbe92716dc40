/*
 * Makes a hidden, enlarged line sprite that the play core holds as a child; callers get a plain
 * pointer to run it with.
 */
#include "features/WarningLine.h"

#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PlayCore.h"

platform::Sprite* addWarningLine(PlayCore& core, const char* picture, int z)
{
    platform::RefPtr<platform::Sprite> line = platform::Sprite::createPictureOrEmpty(picture);
    g_alise(line.get());
    line->setScale(4.0f);
    line->setPosition(core.gameInfo->screenCenter);
    line->setVisible(false);
    core.addChild(line, z);
    return line.get();
}
