/*
 * Builds a container whose size is taken from the director's window once, at construction.
 */
#include "platform/scene/Layer.h"

#include "platform/director/Director.h"

namespace platform {

RefPtr<Layer> Layer::create()
{
    return makeRef<Layer>();
}

Layer::Layer()
{
    setIgnoresAnchor(true);
    setContentSize(Director::get().windowSize());
}

}  // namespace platform
