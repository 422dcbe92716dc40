// The physics world's scale, its fixed step and the stack's cell, shared by every play object.
#pragma once

// Points per metre of the physics world, everywhere in the game.
inline constexpr float PTM_RATIO = 32.0f;
// The fixed step of the physics world and of every gameplay timer, whatever the frame time.
inline constexpr float kStep = 1.0f / 60.0f;
// Width of a column and height of a row of the stack, in points.
inline constexpr float kCell = 128.0f;
