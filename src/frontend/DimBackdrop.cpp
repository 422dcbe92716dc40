/*
 * Adds the picture as the panel's child, which keeps it alive; callers get a plain pointer.
 */
#include "frontend/DimBackdrop.h"

#include "platform/scene/Sprite.h"

platform::Sprite* addDimBackdrop(platform::Node* panel, platform::Vec2 at)
{
    platform::RefPtr<platform::Sprite> dim = platform::Sprite::createPictureOrEmpty("fadeout.png");
    dim->setPosition(at);
    dim->setOpacity(0);
    panel->addChild(dim, 0);
    return dim.get();
}
