// The 56 heroes' looks (names, colours, headgear) and the pieces they are drawn from, shared by
// the selection cards, the name plates and the hero armatures.
#pragma once

#include "Canvas.h"

#include <string>

namespace contentgen {

enum class Headgear {
    None,
    Cap,
    Helmet,
    Pointy,
    Crown,
    Ears,
    LongEars,
    Horns,
    Band,
    TopHat,
    Antenna,
    Spikes,
    Mohawk,
    Leaf,
    Beanie,
    Cowboy
};

struct HeroLook {
    std::string english;
    std::string korean;
    Rgba skin;
    Rgba suit;
    Rgba hat;
    Rgba accent;
    Headgear headgear;
    bool mask;  // a band across the eyes
};

// Heroes 0..55; any other number gives the mystery look of the random card.
HeroLook heroLook(int hero);

// The pieces of a hero, each on its own small canvas, facing right.
Canvas heroHead(const HeroLook& look, bool blink = false);
Canvas heroBody(const HeroLook& look);
Canvas heroArm(const HeroLook& look);
Canvas heroLeg(const HeroLook& look);
// The whole hero standing, for cards and banners.
Canvas heroStanding(const HeroLook& look);

}  // namespace contentgen
