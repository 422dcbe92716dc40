// Plays a frame animation on a sprite.
#include "platform/actions/Actions.h"

namespace platform {

ActionPtr animate(Animation*)
{
    return nullptr;
}

}  // namespace platform
