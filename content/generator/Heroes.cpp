/*
 * Turns a hero number into a look (names, four colours, a headgear shape and a mask flag) and
 * paints looks as small pixel pieces. The number is an index into one fixed table, and a number
 * outside it gets a dull grey look instead. Each piece painter needs only the look and returns a
 * new canvas, so the pieces can be made in any order and used apart. The standing figure lays
 * those pieces over each other from back to front. Its positions are plain pixel numbers that rely
 * on the piece sizes, so resizing a piece means moving its neighbours too.
 */
#include "Heroes.h"

#include "Art.h"

#include <vector>

namespace contentgen {
namespace {

using namespace palette;

constexpr Rgba skinLight = rgb(255, 214, 170);
constexpr Rgba skinTan = rgb(222, 166, 118);
constexpr Rgba skinGreen = rgb(150, 210, 110);
constexpr Rgba furBrown = rgb(176, 118, 70);
constexpr Rgba furOrange = rgb(240, 140, 60);
constexpr Rgba bone = rgb(236, 236, 224);
constexpr Rgba steel = rgb(180, 190, 204);
constexpr Rgba black = rgb(52, 48, 62);

// The position in this list is the hero's number, 0 for Rookie up to 55 for Golden, so a row
// inserted in the middle renumbers the rows after it. The list is built once, on the first call,
// and lives until the program ends, so the returned reference stays valid.
const std::vector<HeroLook>& roster()
{
    // Values go to HeroLook's fields by position: the two names, then skin, suit, hat and accent,
    // then headgear and mask. The four colours share one type, so swapping two still compiles and
    // shows only in the picture.
    static const std::vector<HeroLook> heroes = {
        {"Rookie", "루키", skinLight, blue, red, yellow, Headgear::Cap, false},
        {"Ninja", "닌자", skinLight, black, black, red, Headgear::Band, true},
        {"Knight", "기사", skinLight, steel, steel, red, Headgear::Helmet, false},
        {"Wizard", "마법사", skinLight, purple, purple, yellow, Headgear::Pointy, false},
        {"Pirate", "해적", skinTan, red, black, white, Headgear::Band, false},
        {"Robot", "로봇", steel, grey, steel, teal, Headgear::Antenna, false},
        {"Rocket", "로켓", skinLight, orange, white, red, Headgear::Helmet, false},
        {"Chef", "요리사", skinLight, white, white, red, Headgear::TopHat, false},
        {"Cowboy", "카우보이", skinTan, furBrown, woodDark, yellow, Headgear::Cowboy, false},
        {"Viking", "바이킹", skinLight, furBrown, steel, yellow, Headgear::Horns, false},
        {"Astronaut", "우주인", skinLight, white, white, blue, Headgear::Helmet, false},
        {"Pumpkin", "호박", orange, black, green, yellow, Headgear::Leaf, false},
        {"Panda", "판다", white, black, black, green, Headgear::Ears, false},
        {"Fox", "여우", furOrange, white, furOrange, white, Headgear::Ears, false},
        {"Dragon", "드래곤", green, rgb(60, 140, 70), yellow, red, Headgear::Horns, false},
        {"Ghost", "유령", white, white, white, blue, Headgear::None, false},
        {"Frog", "개구리", skinGreen, green, skinGreen, pink, Headgear::Ears, false},
        {"Bunny", "토끼", white, pink, white, pink, Headgear::LongEars, false},
        {"Cat", "고양이", rgb(120, 120, 130), yellow, rgb(120, 120, 130), pink, Headgear::Ears, false},
        {"Bear", "곰", furBrown, rgb(120, 80, 50), furBrown, yellow, Headgear::Ears, false},
        {"Penguin", "펭귄", black, white, black, orange, Headgear::None, false},
        {"Mummy", "미라", bone, bone, bone, grey, Headgear::Band, false},
        {"Zombie", "좀비", skinGreen, rgb(110, 90, 140), skinGreen, red, Headgear::Spikes, false},
        {"Vampire", "뱀파이어", rgb(230, 224, 240), black, black, red, Headgear::Spikes, false},
        {"Pilot", "조종사", skinLight, rgb(110, 120, 70), furBrown, yellow, Headgear::Cap, true},
        {"Diver", "잠수부", skinLight, teal, yellow, blue, Headgear::Helmet, true},
        {"Farmer", "농부", skinTan, blue, yellow, red, Headgear::Cowboy, false},
        {"King", "왕", skinLight, red, gold, white, Headgear::Crown, false},
        {"Queen", "여왕", skinLight, pink, gold, purple, Headgear::Crown, false},
        {"Clown", "광대", white, yellow, red, blue, Headgear::Mohawk, false},
        {"Samurai", "사무라이", skinLight, rgb(170, 40, 50), black, gold, Headgear::Spikes, false},
        {"Monk", "스님", skinTan, orange, skinTan, yellow, Headgear::None, false},
        {"Giant", "거인", skinTan, rgb(90, 120, 170), furBrown, yellow, Headgear::Beanie, false},
        {"Elf", "엘프", skinLight, green, green, yellow, Headgear::Pointy, false},
        {"Dwarf", "드워프", skinLight, red, rgb(120, 80, 50), steel, Headgear::Helmet, false},
        {"Alien", "외계인", skinGreen, purple, skinGreen, yellow, Headgear::Antenna, false},
        {"Detective", "탐정", skinLight, furBrown, rgb(120, 100, 70), black, Headgear::TopHat, false},
        {"Doctor", "의사", skinLight, white, white, red, Headgear::Band, false},
        {"Firefighter", "소방관", skinLight, red, yellow, yellow, Headgear::Helmet, false},
        {"Police", "경찰", skinTan, rgb(40, 60, 130), rgb(40, 60, 130), gold, Headgear::Cap, false},
        {"Mailman", "집배원", skinLight, rgb(60, 110, 200), rgb(60, 110, 200), red, Headgear::Cap, false},
        {"Painter", "화가", skinLight, white, red, blue, Headgear::Beanie, false},
        {"Rocker", "록커", skinLight, black, purple, pink, Headgear::Mohawk, false},
        {"DJ", "디제이", skinTan, purple, black, teal, Headgear::Ears, true},
        {"Snowman", "눈사람", white, white, black, orange, Headgear::TopHat, false},
        {"Santa", "산타", skinLight, red, red, white, Headgear::Beanie, false},
        {"Reindeer", "순록", furBrown, rgb(120, 80, 50), rgb(200, 160, 110), red, Headgear::Horns, false},
        {"Bee", "꿀벌", yellow, black, black, white, Headgear::Antenna, false},
        {"Ladybug", "무당벌레", red, black, black, white, Headgear::Antenna, false},
        {"Shark", "상어", rgb(130, 150, 180), white, rgb(130, 150, 180), red, Headgear::Spikes, false},
        {"Octopus", "문어", pink, purple, pink, yellow, Headgear::None, false},
        {"Owl", "부엉이", furBrown, rgb(230, 200, 150), furBrown, yellow, Headgear::Ears, false},
        {"Tiger", "호랑이", furOrange, black, furOrange, white, Headgear::Ears, false},
        {"Lion", "사자", yellow, furOrange, furOrange, red, Headgear::Mohawk, false},
        {"Unicorn", "유니콘", white, pink, gold, purple, Headgear::Horns, false},
        {"Golden", "황금이", gold, goldDark, gold, white, Headgear::Crown, true},
    };
    return heroes;
}

// Paints the headgear over a finished face whose upper edge is row top. Columns are worked out
// from the canvas width, so with 14 columns a bar from 2 that is w - 4 wide covers 2 to 11. The
// tallest shape, the long ears, starts at top - 6, so top must be at least 6 to keep it on the
// canvas. Horns, Band, Spikes and Leaf draw without the accent colour.
void drawHeadgear(Canvas& c, const HeroLook& look, int top)
{
    Rgba h = look.hat, a = look.accent;
    int w = c.width();
    // There is no default case, so a compiler can warn when a new Headgear value has no branch.
    // Without a branch the hero would simply go bareheaded.
    switch (look.headgear) {
        case Headgear::None: break;
        case Headgear::Cap:
            c.fillRect(2, top, w - 4, 3, h);
            // The peak takes the last 5 columns, 9 to 13 on a 14 wide head, two past the end of
            // the cap, so it points the way the hero faces.
            c.fillRect(w - 5, top + 2, 5, 1, shade(h, 0.7f));
            c.set(w / 2 - 1, top, a);
            break;
        case Headgear::Helmet:
            c.fillRect(1, top - 1, w - 2, 4, h);
            c.hline(2, w - 3, top - 1, shade(h, 1.3f));
            c.fillRect(w / 2 - 1, top - 2, 2, 1, a);
            break;
        case Headgear::Pointy:
            c.fillPolygon({{1, float(top + 3)}, {float(w / 2), float(top - 5)}, {float(w - 1), float(top + 3)}}, h);
            c.hline(1, w - 2, top + 2, shade(h, 0.7f));
            c.set(w / 2, top - 2, a);
            break;
        case Headgear::Crown:
            c.fillRect(2, top, w - 4, 3, h);
            // Points on every third column: 2, 5, 8 and 11 on a 14 wide head. They run down to row
            // top, which joins them to the band.
            for (int x = 2; x < w - 2; x += 3) c.vline(x, top - 2, top, h);
            c.set(w / 2, top + 1, a);
            break;
        case Headgear::Ears:
            c.fillRect(1, top - 2, 3, 3, h);
            c.fillRect(w - 4, top - 2, 3, 3, h);
            c.set(2, top - 1, shade(a, 1.0f));
            c.set(w - 3, top - 1, shade(a, 1.0f));
            break;
        case Headgear::LongEars:
            c.fillRect(2, top - 6, 3, 7, h);
            c.fillRect(w - 5, top - 6, 3, 7, h);
            c.vline(3, top - 5, top, a);
            c.vline(w - 4, top - 5, top, a);
            break;
        case Headgear::Horns:
            c.fillPolygon({{1, float(top + 1)}, {2, float(top - 4)}, {4, float(top + 1)}}, h);
            c.fillPolygon(
                {{float(w - 4), float(top + 1)}, {float(w - 2), float(top - 4)}, {float(w - 1), float(top + 1)}}, h);
            break;
        case Headgear::Band:
            c.fillRect(1, top + 2, w - 2, 2, h);
            // The knot hangs at the left edge, which is the back of a head that faces right.
            c.fillRect(0, top + 3, 2, 3, h);
            break;
        case Headgear::TopHat:
            c.fillRect(1, top + 1, w - 2, 1, h);
            c.fillRect(3, top - 4, w - 6, 5, h);
            c.hline(3, w - 4, top - 1, a);
            break;
        case Headgear::Antenna:
            c.vline(w / 2, top - 4, top, h);
            c.fillRect(w / 2 - 1, top - 5, 3, 2, a);
            break;
        case Headgear::Spikes:
            for (int x = 2; x < w - 2; x += 2) c.vline(x, top - 1, top + 1, h);
            // The bar covers the lowest row of the spikes and ties them together.
            c.fillRect(1, top + 1, w - 2, 2, h);
            break;
        case Headgear::Mohawk:
            c.fillRect(w / 2 - 1, top - 3, 3, 4, h);
            c.set(w / 2, top - 4, a);
            break;
        case Headgear::Leaf:
            // The stalk keeps the wood colour whatever the look says; the hat colour goes to the
            // leaf beside it.
            c.vline(w / 2, top - 2, top, woodDark);
            c.fillEllipse(w / 2 + 2.5f, top - 1.5f, 2, 1, h);
            break;
        case Headgear::Beanie:
            c.fillRect(1, top - 1, w - 2, 4, h);
            c.hline(1, w - 2, top + 2, a);
            c.fillCircle(w / 2.0f, top - 1.5f, 1.5f, a);
            break;
        case Headgear::Cowboy:
            c.fillRect(0, top + 1, w, 2, h);
            c.fillRect(3, top - 2, w - 6, 3, h);
            c.hline(3, w - 4, top, a);
            break;
    }
}

}  // namespace

HeroLook heroLook(int hero)
{
    // The sign is tested first, so the cast to size_t never sees a negative number. 55 is the last
    // row of the table, while -1 and 56 both fall through to the line below.
    if (hero >= 0 && hero < int(roster().size())) return roster()[size_t(hero)];
    return {"Random", "랜덤", rgb(90, 90, 110), rgb(70, 70, 90), rgb(90, 90, 110), yellow, Headgear::None, false};
}

// Works in layers, later ones covering earlier ones: face, mask, eyes, cheek and mouth, headgear,
// outline. The eyes and mouth sit right of the middle, which is what turns the head to the right.
Canvas heroHead(const HeroLook& look, bool blink)
{
    // 14 x 18: room above the 12 x 11 face for headgear.
    Canvas c(14, 18);
    // Six free rows are just what the long ears use, as top - 6 is row 0. The face then fills rows
    // 6 to 16 and leaves row 17 free below it.
    constexpr int top = 6;
    c.panel(1, top, 12, 11, look.skin, ink);
    c.hline(3, 10, top + 1, shade(look.skin, 1.25f));
    // The mask covers rows 10 to 12, the same rows as the open eyes, so it must be drawn before
    // them or it would hide them.
    if (look.mask) c.fillRect(2, top + 4, 10, 3, shade(look.hat, 0.8f));
    if (blink) {
        // Closed eyes lie on row 11, the middle of the three rows that open eyes fill, so the eyes
        // shut in place.
        c.hline(7, 8, top + 5, ink);
        c.hline(10, 11, top + 5, ink);
    } else {
        c.fillRect(7, top + 4, 2, 3, ink);
        c.fillRect(10, top + 4, 2, 3, ink);
        c.set(7, top + 4, white);
        c.set(10, top + 4, white);
    }
    c.set(5, top + 7, shade(pink, 1.1f));
    c.hline(8, 10, top + 8, shade(look.skin, 0.55f));
    drawHeadgear(c, look, top);
    Canvas framed = c;
    // Outlining waits until the headgear is on, so that the hat gets a dark edge along with the
    // face.
    framed.outline(ink);
    return framed;
}

Canvas heroBody(const HeroLook& look)
{
    Canvas c(10, 9);
    c.panel(0, 0, 10, 9, look.suit, ink);
    c.hline(2, 7, 1, shade(look.suit, 1.3f));
    // The belt runs from column 1 to 8, one short of each side, so the dark edge of the body stays
    // whole.
    c.fillRect(1, 5, 8, 1, look.accent);
    c.set(5, 3, look.accent);
    return c;
}

Canvas heroArm(const HeroLook& look)
{
    Canvas c(4, 7);
    c.panel(0, 0, 4, 5, shade(look.suit, 0.85f), ink);
    // This block replaces the sleeve's bottom row and reaches down to row 6. The hand on rows 4
    // and 5 then keeps an ink edge at both sides and below.
    c.fillRect(0, 4, 4, 3, ink);
    c.fillRect(1, 4, 2, 2, look.skin);
    return c;
}

Canvas heroLeg(const HeroLook& look)
{
    Canvas c(5, 6);
    c.fillRect(0, 0, 5, 6, ink);
    // The trousers start at row 0 with no ink above them, so the leg runs straight into the body.
    c.fillRect(1, 0, 3, 3, shade(look.suit, 0.6f));
    // The shoe is one column wider than the trousers and reaches the right edge, so the toe points
    // forward.
    c.fillRect(1, 3, 4, 2, rgb(80, 60, 50));
    return c;
}

Canvas heroStanding(const HeroLook& look)
{
    Canvas c(18, 30);
    Canvas leg = heroLeg(look);
    // The order of the blits is the depth: legs, far arm, body, near arm, head. The body starts at
    // column 4 and row 15, so it overlaps two columns of the far arm (2 to 5) and the top row of
    // the legs (23). The face ends on row 16 and overlaps the shoulders by two rows.
    c.blit(leg, 4, 23);
    c.blit(leg, 9, 23);
    c.blit(heroArm(look), 2, 16);
    c.blit(heroBody(look), 4, 15);
    c.blit(heroArm(look), 12, 16);
    c.blit(heroHead(look), 2, 0);
    return c;
}

}  // namespace contentgen
