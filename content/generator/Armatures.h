// The armature files of the pack: the heroes, the boss, the background pieces, the warps, the
// intro and the banners, each with its texture atlas.
#pragma once

namespace contentgen {

class Art;
class Pack;

void writeHeroArmatures(Pack& pack);
void writeSceneArmatures(Pack& pack, Art& art);

}  // namespace contentgen
