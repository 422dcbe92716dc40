// A hero's pictures outside play: its armature (loaded from "char_%d.ExportJson" with a sharp
// texture), its name in the game's language and its card.
#pragma once

#include <string>

#include "platform/armature/Armature.h"
#include "platform/scene/Sprite.h"

namespace HeroArt {

// Its art is drawn at four times the size, so it keeps a quarter of every scale.
inline constexpr int kBigArtHero = 32;
// The random card's index in card and name pictures.
inline constexpr int kRandomCard = 100;

// Never null: a hero without its file gets an empty armature (logged).
platform::RefPtr<platform::Armature> loadArmature(int hero);
// The file's cached data, once the armature is built.
void releaseArmatureData(int hero);
// "name_kr_%d.png" in Korean, else "name_en_%d.png"; null (logged) when missing.
platform::RefPtr<platform::Sprite> namePicture(int hero);
std::string cardPicture(int hero);

}  // namespace HeroArt
