/*
 * Builds a scene root whose size is copied from the director's window at construction.
 */
#include "platform/scene/Scene.h"

#include "platform/director/Director.h"

namespace platform {

RefPtr<Scene> Scene::create()
{
    return makeRef<Scene>();
}

Scene::Scene()
{
    setIgnoresAnchor(true);
    setContentSize(Director::get().windowSize());
}

}  // namespace platform
