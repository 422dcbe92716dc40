// How a picture is combined with what is already drawn.
#pragma once

namespace platform {

enum class BlendMode {
    Normal,    // alpha blending
    Additive,  // adds the picture's light (glows)
};

}  // namespace platform
