// The physics world's scale and its fixed step, shared by every play object.
#pragma once

// Points per metre of the physics world, everywhere in the game.
inline constexpr float PTM_RATIO = 32.0f;
// The fixed step of the physics world and of every gameplay timer, whatever the frame time.
inline constexpr float kStep = 1.0f / 60.0f;
