/*
 * Draws the pictures for choosing a hero (cards, names, carousel), the stage and its light
 * effects, the chest and locks, and the restart and share buttons. Every painter asks the pack for
 * a canvas by file name, draws to that canvas's size or at fixed coordinates, and hands the result
 * back under the same name. writeCharacterPictures drives them all: cards and names also go into
 * the shared sprite sheet, while the other four painters write to the pack alone. Pictures with
 * words pick the Korean or English text and a pixel size to match.
 */
#include "Art.h"
#include "ContentNames.h"
#include "Heroes.h"
#include "Pack.h"
#include "Pictures.h"
#include "SpriteSheet.h"

#include <cmath>
#include <string>

namespace contentgen {
namespace {

using namespace palette;

// Paints one selection card in layers: panel, light band at the top, floor shadow, then the
// figure. The random card shows a darkened figure with a question mark instead of a hero in full
// colour.
Canvas card(Pack& pack, int hero)
{
    // writeCharacterPictures builds the same name again to file the result, so the two spellings
    // must change together.
    std::string name = "sel_char_" + std::to_string(hero) + ".png";
    Canvas c = pack.canvasFor(name);
    HeroLook look = heroLook(hero);
    bool mystery = hero == content::randomHeroCard;
    Rgba back = mystery ? rgb(70, 60, 110) : mix(look.suit, sky, 0.6f);
    c.panel(0, 0, c.width(), c.height(), back, ink);
    c.gradient(2, 2, c.width() - 4, 10, shade(back, 1.3f), back);
    c.fillEllipse(c.width() / 2.0f, c.height() - 4.0f, 7, 2, shade(back, 0.7f));
    if (mystery) {
        // Cropping makes the figure's lowest opaque row its bottom edge, so the feet land just
        // above the card's last two rows whatever margins the figure was drawn with.
        Canvas shape = heroStanding(look).cropped();
        shape.tint(rgb(40, 36, 60));
        c.blit(shape, (c.width() - shape.width()) / 2, c.height() - 2 - shape.height());
        // Drawn after the figure so that the mark lies on top of it.
        Art::icon(c, Icon::Question, c.width() / 2, 12, 14, yellow);
    } else {
        Canvas figure = heroStanding(look).cropped();
        c.blit(figure, (c.width() - figure.width()) / 2, c.height() - 2 - figure.height());
    }
    return c;
}

// Any language code other than "kr" gets the English name, so a further language needs its own
// case here.
Canvas namePicture(Pack& pack, Art& art, const std::string& lang, int hero)
{
    std::string name = "name_" + lang + "_" + std::to_string(hero) + ".png";
    Canvas c = pack.canvasFor(name);
    HeroLook look = heroLook(hero);
    art.words(c, lang == "kr" ? look.korean : look.english, lang == "kr" ? 11 : 9, white);
    return c;
}

void carousel(Pack& pack, Art& art)
{
    Canvas background = pack.canvasFor("sel_background.png");
    background.panel(0, 0, background.width(), background.height(), rgb(48, 60, 110), ink);
    background.gradient(2, 2, background.width() - 4, background.height() - 4, rgb(80, 110, 190), rgb(40, 50, 100));
    // The dots are 12 pixels apart and step through three heights: x 6, 18 and 30 give y 5, 6 and
    // 7, then x 42 starts again at 5.
    for (int x = 6; x < background.width() - 4; x += 12) background.set(x, 5 + (x / 12) % 3, rgb(255, 255, 255, 160));
    pack.picture("sel_background.png", background);

    // The plate each card stands on, its top where the hero's feet are; nearly white, so the grey
    // tint of a locked hero reads as a grey plate.
    Canvas board = pack.canvasFor("sel_board.png");
    const float plateX = board.width() / 2.0f, plateY = board.height() / 2.0f;
    board.fillEllipse(plateX, plateY, plateX - 0.5f, plateY - 0.5f, mix(gold, white, 0.45f));
    // One pixel higher and two smaller in each radius than the ellipse below it, so the darker
    // edge shows 1 pixel at the top, 2 at the sides and 3 at the bottom, which gives the plate its
    // thickness.
    board.fillEllipse(plateX, plateY - 1, plateX - 2.5f, plateY - 2.5f, mix(gold, white, 0.8f));
    board.outline(ink);
    pack.picture("sel_board.png", board);

    pack.wordPicture("char_new.png", [&](bool korean) {
        Canvas badge = pack.canvasFor("char_new.png");
        badge.panel(0, 0, badge.width(), badge.height(), red, ink);
        // Cropped first, so that centring goes by the visible letters and not by the empty margins
        // around them.
        Canvas word = art.text().render(korean ? "새" : "NEW", korean ? 9 : 7, white).cropped();
        badge.blit(word, (badge.width() - word.width()) / 2, (badge.height() - word.height()) / 2);
        return badge;
    });

    Canvas tag = pack.canvasFor("name_tag.png");
    tag.panel(0, 0, tag.width(), tag.height(), woodDark, ink);
    tag.panel(2, 2, tag.width() - 4, tag.height() - 4, wood, shade(wood, 0.7f));
    pack.picture("name_tag.png", tag);

    Canvas arrow = pack.canvasFor("sel_arrow_l.png");
    arrow.fillPolygon({{1, 8}, {10, 1}, {10, 15}}, yellow);
    // The lighter triangle covers only part of the upper half, above the tip's row at y 8. The
    // outline comes last so that it rings the finished shape.
    arrow.fillPolygon({{4, 8}, {9, 4}, {9, 8}}, shade(yellow, 1.4f));
    arrow.outline(ink);
    pack.picture("sel_arrow_l.png", arrow);
}

void stage(Pack& pack)
{
    Canvas board = pack.canvasFor("board_b.png");
    // The first two ellipses share a centre and differ by one pixel in radius, leaving a thin ink
    // ring. The next two shrink and move up, so the stage looks raised. The coordinates are fixed
    // and must be changed along with the canvas size.
    board.fillEllipse(60, 18, 59, 17, ink);
    board.fillEllipse(60, 18, 58, 16, rgb(120, 80, 170));
    board.fillEllipse(60, 16, 54, 12, rgb(170, 120, 220));
    board.fillEllipse(60, 15, 44, 8, rgb(200, 160, 240));
    pack.picture("board_b.png", board);
    for (const char* name : {"shadow_0.png", "shadow_1.png"}) {
        Canvas shadow = pack.canvasFor(name);
        shadow.fillEllipse(shadow.width() / 2.0f, 4, shadow.width() / 2.0f, 3.5f, rgb(0, 0, 0, 110));
        shadow.fillEllipse(shadow.width() / 2.0f, 4, shadow.width() / 3.0f, 2.0f, rgb(0, 0, 0, 60));
        pack.picture(name, shadow);
    }
    Canvas sun = pack.canvasFor("sunlight.png");
    for (int y = 0; y < sun.height(); ++y) {
        // t runs from 0 at the top towards 1 at the bottom, widening the beam from 8 to almost 32
        // pixels on each side of x 32.
        float t = float(y) / sun.height();
        float half = 8 + 24 * t;
        for (int x = 0; x < sun.width(); ++x) {
            float d = std::fabs(x + 0.5f - 32) / half;
            // The light fades both sideways and downwards. In the top row at x 32, d is 0.0625 and
            // the alpha 140; halfway down at the same x it is 73. The test on d also keeps the
            // alpha from going negative before the cast.
            if (d < 1) sun.set(x, y, rgb(255, 240, 170, uint8_t((1 - d) * (1 - t) * 150)));
        }
    }
    pack.picture("sunlight.png", sun);
    Canvas backlight = pack.canvasFor("backlight_0.png");
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of an eighth of pi make one full turn. Each ray is 0.2 radians wide, about
        // half of a step, so gaps stay between rays; even rays are the stronger ones.
        float a = i * 3.14159f / 8;
        backlight.fillPolygon({{24, 24},
                               {24 + 24 * std::cos(a - 0.1f), 24 + 24 * std::sin(a - 0.1f)},
                               {24 + 24 * std::cos(a + 0.1f), 24 + 24 * std::sin(a + 0.1f)}},
                              rgb(255, 230, 120, i % 2 ? 90 : 150));
    }
    pack.picture("backlight_0.png", backlight);
    const Rgba pollen[5] = {yellow, pink, white, rgb(180, 255, 200), rgb(190, 210, 255)};
    for (int i = 0; i <= 9; ++i) {
        std::string name = "pollen_" + std::to_string(i) + ".png";
        Canvas p = pack.canvasFor(name);
        // Pollen 0 to 4 are round and 5 to 9 are crosses in the same five colours, so 2 and 7 are
        // both white.
        Rgba c = pollen[i % 5];
        if (i < 5) {
            p.fillCircle(2.5f, 2.5f, 2.2f, withAlpha(c, 140));
            p.set(2, 2, c);
        } else {
            p.hline(0, 4, 2, withAlpha(c, 150));
            p.vline(2, 0, 4, withAlpha(c, 150));
            p.set(2, 2, c);
        }
        pack.picture(name, p);
    }
}

void chest(Pack& pack)
{
    Canvas closed = pack.canvasFor("chest_0.png");
    closed.panel(1, 10, 32, 17, wood, ink);
    closed.panel(1, 2, 32, 10, shade(wood, 1.15f), ink);
    // The bands cover rows 2 to 26, lid and body together, so they must be drawn after both
    // panels. The seam at row 11 then crosses them.
    for (int x : {6, 27}) closed.fillRect(x - 1, 2, 3, 25, gold);
    closed.hline(2, 31, 11, goldDark);
    pack.picture("chest_0.png", closed);
    Canvas open = pack.canvasFor("chest_1.png");
    open.panel(1, 12, 32, 17, wood, ink);
    open.panel(1, 0, 32, 8, shade(wood, 0.8f), ink);
    open.fillRect(3, 9, 28, 4, gold);
    // Five coins, at x 5 to 25, peep out between the raised lid and the body. Here the bands run
    // down the body only.
    for (int x = 5; x < 30; x += 5) open.fillCircle(float(x), 10, 2, shade(gold, 1.3f));
    for (int x : {6, 27}) open.fillRect(x - 1, 12, 3, 17, gold);
    pack.picture("chest_1.png", open);

    Canvas lock = pack.canvasFor("lock.png");
    lock.strokeCircle(5, 5, 4, 1.6f, silverDark);
    // Drawn over the ring so that its lower half disappears behind the body and only the shackle
    // shows.
    lock.panel(0, 5, 10, 8, gold, ink);
    lock.fillRect(4, 8, 2, 3, ink);
    pack.picture("lock.png", lock);
    Canvas top = pack.canvasFor("unlock_1.png");
    top.strokeCircle(5, 5, 4, 1.6f, silverDark);
    // Cuts rows 5 to 7 out of the ring, since this picture has no lock body to hide them.
    top.clearRect(0, 5, 10, 3);
    pack.picture("unlock_1.png", top);
    Canvas base = pack.canvasFor("unlock_0.png");
    base.panel(0, 0, 10, 7, gold, ink);
    base.fillRect(4, 2, 2, 3, ink);
    pack.picture("unlock_0.png", base);
}

void share(Pack& pack, Art& art)
{
    for (int pressed = 0; pressed <= 1; ++pressed) {
        std::string name = "btn_restart_" + std::to_string(pressed) + ".png";
        pack.wordPicture(name, [&](bool korean) {
            Canvas again = pack.canvasFor(name);
            art.labelButton(again, orange, korean ? "다시" : "AGAIN", pressed == 1, korean ? 11 : 9);
            return again;
        });
    }
    Canvas button = pack.canvasFor("btn_share_0.png");
    art.roundButton(button, teal, Icon::Share, false);
    pack.picture("btn_share_0.png", button);
    // Here the language is part of the file name, so each caption is filed as a plain picture and
    // not through wordPicture.
    for (const std::string& lang : content::languageCodes()) {
        std::string name = "btn_share_1_" + lang + ".png";
        Canvas caption = pack.canvasFor(name);
        art.words(caption, lang == "kr" ? "자랑하기!" : "SHARE IT!", lang == "kr" ? 11 : 9, yellow);
        pack.picture(name, caption);
    }
}

}  // namespace

// Adds the frames to the sheet in a fixed order: hero cards, the random card, then for each
// language the hero names followed by the random one.
void writeCharacterPictures(Pack& pack, Art& art, SpriteSheet& cards)
{
    for (int hero = 0; hero < content::heroCount; ++hero) {
        pack.pictureAndFrame(cards, "sel_char_" + std::to_string(hero) + ".png", card(pack, hero));
    }
    pack.pictureAndFrame(cards, "sel_char_" + std::to_string(content::randomHeroCard) + ".png",
                         card(pack, content::randomHeroCard));
    for (const std::string& lang : content::languageCodes()) {
        for (int hero = 0; hero < content::heroCount; ++hero) {
            pack.pictureAndFrame(cards, "name_" + lang + "_" + std::to_string(hero) + ".png",
                                 namePicture(pack, art, lang, hero));
        }
        int random = content::randomHeroCard;
        pack.pictureAndFrame(cards, "name_" + lang + "_" + std::to_string(random) + ".png",
                             namePicture(pack, art, lang, random));
    }
    carousel(pack, art);
    stage(pack);
    chest(pack);
    share(pack, art);
}

}  // namespace contentgen
