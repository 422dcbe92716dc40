// The sprite sheets (blocks, coins, effects, items, gift, tutorial) and "Animations.plist",
// which names every sheet and defines every frame animation the game plays.
#pragma once

namespace contentgen {

class Pack;
class SpriteSheet;

// `cards` already holds the selection cards; it is written here with the rest so one group of
// "Animations.plist" can name it.
void writeSheets(Pack& pack, SpriteSheet& cards);

}  // namespace contentgen
