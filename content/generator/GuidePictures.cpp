/*
 * Draws the tutorial guide with its speeches, the how-to pages, the certificates with their stamps
 * and printer, and two social buttons. writeGuidePictures runs one painter for each group, and
 * none of them reads back another's pictures. The how-to pages share a small drawing kit, with
 * five block columns, a ground line, a hero and arrows, all placed from the constants below, and
 * their text is laid over the finished picture. Certificates keep clear the places where the game
 * adds its own content. Word tables are indexed by the number in the file name, so table order and
 * file numbers belong together.
 */
#include "Art.h"
#include "ContentNames.h"
#include "Heroes.h"
#include "Pack.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace contentgen {
namespace {

using namespace palette;

// The same text in both languages. Both members point at string literals, so there is nothing to
// free. Line breaks are placed by hand in each text.
struct Lines {
    const char* english;
    const char* korean;
};

// What the guide says at each point of the tutorial (see the speech list of content-manifest.md).
const Lines speeches[6] = {
    {"Tap LEFT or RIGHT\nto walk there.\nGrab the coins!", "왼쪽이나 오른쪽을\n눌러서 걸어가요.\n코인을 모아요!"},
    {"The gap closes!\nTap LEFT once\nto climb out!", "빈칸이 닫혀요!\n왼쪽을 한 번 눌러\n올라가요!"},
    {"Tap RIGHT twice:\nstand in the gap\nof the next row!", "오른쪽을 두 번 눌러\n다음 줄의 빈칸에\n서요!"},
    {"Run LEFT over\nthe row to wake\nup the blocks!", "왼쪽으로 달려서\n블록을 모두\n깨워요!"},
    {"Well done!\nNow climb\nsky high!", "잘했어요!\n이제 최대한\n높이 올라가요!"},
    {"Oops! Wait in\nthe gap, then hop\nout as it closes!", "앗! 빈칸에서 기다렸다가\n닫히면 바로\n뛰어나와요!"},
};

// The three how-to pages: the gap, the taps, and climbing out before the gap closes.
const Lines pages[3] = {
    {"HOW TO PLAY\n\nRows of blocks fall.\nEach row leaves a gap.\nStand in the gap!",
     "게임 방법\n\n블록 줄이 떨어져요.\n줄마다 빈칸이 있어요.\n빈칸에 서세요!"},
    {"MOVE\n\nTap left or right\nof the hero to run,\nhop or jump.",
     "이동\n\n캐릭터의 왼쪽이나\n오른쪽을 눌러서\n달리고 점프해요."},
    {"CLIMB OUT\n\nWhen the row lands,\nhop out of the gap\nat once: it closes!",
     "올라가기\n\n줄이 내려앉으면\n바로 빈칸에서\n뛰어 올라가요!"},
};

// The text is laid at y 4, so it fills rows 4 to 83 and the pictures have to stay below that.
constexpr int kPageTextHeight = 80;
// The top row of the ground. Feet and landed blocks end on the row above it.
constexpr int kPageGround = 150;
constexpr int kBlockSide = 22;
// A block's 22 pixels plus a gap of 2. Five columns starting at x 15 therefore cover x 15 to 132.
constexpr int kBlockStep = 24;
constexpr int kRowLeft = 15;
const Rgba kBlockColours[5] = {red, yellow, green, blue, purple};

int columnLeft(int column)
{
    return kRowLeft + column * kBlockStep;
}

// Colours go by column, so a column looks the same on every page. A gap outside 0 to 4 would give
// a full row.
void pageRow(Canvas& page, int top, int gap)
{
    for (int col = 0; col < 5; ++col)
        if (col != gap) page.panel(columnLeft(col), top, kBlockSide, kBlockSide, kBlockColours[col], ink);
}

void pageGround(Canvas& page)
{
    // Covers x 14 to 133, one pixel beyond the blocks on either side.
    page.panel(kRowLeft - 1, kPageGround, 5 * kBlockStep, 12, wood, ink);
}

// The hero with its feet on `feetY`, centred on column `column`; `alpha` below 255 draws the
// place it has just left.
void pageHero(Canvas& page, int column, int feetY, uint8_t alpha = 255)
{
    // Cropping puts the soles on the picture's last row, so subtracting the height from feetY sets
    // them directly on top of whatever starts at feetY.
    Canvas hero = heroStanding(heroLook(0)).cropped();
    const int left = columnLeft(column) + (kBlockSide - hero.width()) / 2;
    const int top = feetY - hero.height();
    for (int y = 0; y < hero.height(); ++y) {
        for (int x = 0; x < hero.width(); ++x) {
            Rgba c = hero.get(x, y);
            // Scales the hero's own transparency and doesn't replace it, so empty pixels stay
            // empty; with alpha 90 a solid pixel drops from 255 to 90. The product is computed as
            // an int, so it can't overflow the byte.
            c.a = uint8_t(c.a * alpha / 255);
            page.blend(left + x, top + y, c);
        }
    }
}

// Draws a shaft of parallel lines and a triangular head. The tip reaches 5 pixels beyond (x1, y1),
// so callers must leave room for it.
void arrow(Canvas& page, int x0, int y0, int x1, int y1, Rgba colour)
{
    const float dx = float(x1 - x0), dy = float(y1 - y0);
    // At least 1, so that equal end points don't divide by zero.
    const float length = std::max(1.0f, std::hypot(dx, dy));
    const float ux = dx / length, uy = dy / length;
    // Shifts the shaft by -1, 0 and 1 across its direction. A level arrow at y 126 is drawn on
    // rows 125, 126 and 127.
    for (int w = -1; w <= 1; ++w)
        page.line(x0 - int(uy * w), y0 + int(ux * w), x1 - int(uy * w), y1 + int(ux * w), colour);
    // The tip lies ahead of the end point and the other two corners 5 pixels to either side of it.
    // A left-pointing arrow ending at (37, 126) has its tip at (32, 126) and corners at (37, 121)
    // and (37, 131).
    page.fillPolygon({{x1 + ux * 5, y1 + uy * 5}, {x1 - uy * 5, y1 + ux * 5}, {x1 + uy * 5, y1 - ux * 5}}, colour);
}

// A hopping arc from (x0, y0) to (x1, y1) that rises `height` above the straight line, drawn
// as dots with a head at the end.
void hopArc(Canvas& page, float x0, float y0, float x1, float y1, float height, Rgba colour)
{
    constexpr int kDots = 12;
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so the curve meets both end points and is
    // lifted by the full height at t 0.5. It is subtracted because y grows downwards.
    auto at = [&](float t) {
        return std::pair<float, float>{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - height * 4 * t * (1 - t)};
    };
    // Using every other step leaves gaps between the dots: i runs 0, 2, 4 up to 10, six dots in
    // all.
    for (int i = 0; i < kDots - 1; i += 2) {
        const auto [x, y] = at(float(i) / kDots);
        page.fillRect(int(x) - 1, int(y) - 1, 2, 2, colour);
    }
    // The head starts from the last dot, at t 10/12, so it follows the curve's final direction and
    // not the straight line between the ends.
    const auto [fromX, fromY] = at(float(kDots - 2) / kDots);
    arrow(page, int(fromX), int(fromY), int(x1), int(y1), colour);
}

void gapPicture(Canvas& page)
{
    // The falling row takes up rows 88 to 109, just under the text. Each arrow sits at a block's
    // middle and its tip reaches y 127; column 2 gets none because the hero stands there.
    pageRow(page, 88, 2);
    for (int col : {0, 1, 3, 4}) arrow(page, columnLeft(col) + 11, 114, columnLeft(col) + 11, 122, woodDark);
    pageGround(page);
    pageHero(page, 2, kPageGround);
}

void movePicture(Canvas& page)
{
    pageGround(page);
    pageHero(page, 2, kPageGround);
    // The arrows start on either side of the hero's column, and their tips reach x 32 and x 120.
    arrow(page, columnLeft(2) - 4, 126, columnLeft(1) - 2, 126, red);
    arrow(page, columnLeft(3) + 2, 126, columnLeft(4) + 4, 126, red);
    Canvas hand = Art::tapHand(1);
    page.blit(hand, columnLeft(0), kPageGround - hand.height());
    // The copy only supplies the right size. The loop then overwrites every pixel from the
    // untouched original, so that no pixel is read after it has been changed.
    Canvas mirrored = hand;
    for (int y = 0; y < hand.height(); ++y)
        for (int x = 0; x < hand.width(); ++x) mirrored.set(hand.width() - 1 - x, y, hand.get(x, y));
    // Lines up the hand's right edge with the last block column, as the other hand's left edge
    // lines up with the first.
    page.blit(mirrored, columnLeft(4) + kBlockSide - hand.width(), kPageGround - hand.height());
}

void climbPicture(Canvas& page)
{
    // 150 - 22 = 128: the row has landed, its bottom resting on the ground.
    const int rowTop = kPageGround - kBlockSide;
    pageRow(page, rowTop, 2);
    // The gap's hole block about to turn solid: a dashed outline where the hero stood.
    for (int i = 0; i < kBlockSide; i += 4) {
        // Dashes of 2 pixels every 4, on all four sides. The last one starts at 20 and ends at 21,
        // exactly the block's far edge.
        page.fillRect(columnLeft(2) + i, rowTop, 2, 1, purple);
        page.fillRect(columnLeft(2) + i, kPageGround - 1, 2, 1, purple);
        page.fillRect(columnLeft(2), rowTop + i, 1, 2, purple);
        page.fillRect(columnLeft(2) + kBlockSide - 1, rowTop + i, 1, 2, purple);
    }
    pageGround(page);
    // The faint hero marks the start in the gap, the solid one the end on top of the block in
    // column 1.
    pageHero(page, 2, kPageGround, 90);
    pageHero(page, 1, rowTop);
    const float gapMiddle = columnLeft(2) + kBlockSide / 2.0f;
    const float heroMiddle = columnLeft(1) + kBlockSide / 2.0f;
    // Runs from (74, 116) to (54, 92). Its highest dot reaches about y 86, still below the text,
    // so a greater height would run into the words.
    hopArc(page, gapMiddle, kPageGround - 34.0f, heroMiddle + 4, rowTop - 36.0f, 14, red);
}

void guide(Pack& pack, Art& art)
{
    Canvas body = pack.canvasFor("zip_base.png");
    // Ink under a teal circle one pixel smaller leaves a thin outline around the head.
    body.fillCircle(9, 9, 8, ink);
    body.fillCircle(9, 9, 7, teal);
    body.fillCircle(7, 6, 3, shade(teal, 1.4f));
    body.fillRect(6, 13, 6, 1, shade(teal, 0.6f));
    body.vline(9, 0, 2, ink);
    body.set(9, 0, yellow);
    pack.picture("zip_base.png", body);
    for (int i = 0; i <= 1; ++i) {
        std::string name = "zip_e_" + std::to_string(i) + ".png";
        Canvas eyes = pack.canvasFor(name);
        eyes.fillRect(1, 0, 3, 4, white);
        eyes.fillRect(6, 0, 3, 4, white);
        eyes.fillRect(2, 1, 2, 3, ink);
        eyes.fillRect(7, 1, 2, 3, ink);
        if (i == 1) {
            // Picture 1 wipes the open eyes and draws two thin lines in their place, so the eyes
            // look closed.
            eyes.fill(clear);
            eyes.hline(1, 3, 2, ink);
            eyes.hline(6, 8, 2, ink);
        }
        pack.picture(name, eyes);
    }
    // A pair of wings behind the head, raised (0) and lowered (1): shown in turn they flap.
    for (int i = 0; i <= 1; ++i) {
        std::string name = "zip_wing_" + std::to_string(i) + ".png";
        Canvas wing = pack.canvasFor(name);
        // The last column's x. Taking a point's x from it mirrors the point, so only the left
        // wing's corners have to be written down.
        const float right = wing.width() - 1.0f;
        const std::vector<std::pair<float, float>> raised = {{10, 8}, {2, 1}, {0.5f, 3}, {3, 7}, {10, 9.5f}};
        const std::vector<std::pair<float, float>> lowered = {{10, 4}, {2, 7}, {1, 9}, {5, 9.5f}, {10, 7}};
        const auto& left = i == 0 ? raised : lowered;
        std::vector<std::pair<float, float>> mirrored;
        for (const auto& [x, y] : left) mirrored.push_back({right - x, y});
        wing.fillPolygon(left, white);
        wing.fillPolygon(mirrored, white);
        // Outlined after both wings are filled, so that one ring follows their joint shape.
        wing.outline(ink);
        pack.picture(name, wing);
    }
    Canvas bubble = pack.canvasFor("zip_talk.png");
    bubble.panel(0, 0, 52, 21, white, ink);
    // The tail starts on row 20, the bubble's bottom border, and paints it white between x 38 and
    // 46 so that the tail opens into the bubble. The two lines then ink only its slanting sides.
    bubble.fillPolygon({{38, 20}, {46, 20}, {44, 26}}, white);
    bubble.line(38, 20, 44, 25, ink);
    bubble.line(46, 20, 44, 25, ink);
    pack.picture("zip_talk.png", bubble);
    // Bound to the six entries of speeches: a new speech needs both the array size and this limit
    // raised.
    for (int s = 0; s <= 5; ++s) {
        for (const std::string& lang : content::languageCodes()) {
            std::string name = "zip_talk_" + std::to_string(s) + "_" + lang + ".png";
            Canvas speech = pack.canvasFor(name);
            art.smoothWords(speech, lang == "kr" ? speeches[s].korean : speeches[s].english, lang == "kr" ? 20 : 22,
                            ink);
            pack.picture(name, speech);
        }
    }
}

void howTo(Pack& pack, Art& art)
{
    Canvas base = pack.canvasFor("howto_base.png");
    art.plate(base);
    pack.picture("howto_base.png", base);
    // In the same order as pages, since p picks both the words and the picture.
    void (*const pictures[3])(Canvas&) = {gapPicture, movePicture, climbPicture};
    for (const std::string& lang : content::languageCodes()) {
        for (int p = 0; p <= 2; ++p) {
            std::string name = "howto_" + lang + "_" + std::to_string(p) + ".png";
            Canvas page = pack.canvasFor(name);
            page.panel(0, 0, page.width(), page.height(), paper, wood);
            pictures[p](page);
            // A transparent canvas of its own, so the words are centred in the text area and not
            // on the whole page. The width less 8 leaves a margin of 4 on each side.
            Canvas text(page.width() - 8, kPageTextHeight);
            art.smoothWords(text, lang == "kr" ? pages[p].korean : pages[p].english, lang == "kr" ? 13 : 12, ink);
            page.blit(text, 4, 4);
            pack.picture(name, page);
        }
    }
}

// Words drawn into a box of the canvas, centred in it.
void wordsIn(Canvas& c, Art& art, const std::string& text, int x, int y, int w, int h, int size, Rgba colour)
{
    // smoothWords centres on the canvas it is given, so a temporary one of the box's size centres
    // the words in the box.
    Canvas box(w, h);
    art.smoothWords(box, text, size, colour);
    c.blit(box, x, y);
}

// The certificates are laid out around what the game puts on them (card points / 2): the score
// card's stamp in the top-right corner and its number right-aligned at x 152 above y 180; the
// heroes standing on y 225 (new hero) or y 235 (score). Each says what it is in both languages.
void certificate(Pack& pack, Art& art)
{
    // Hides the palette's colour of the same name within this function; the frame below uses this
    // lighter one.
    const Rgba paper = rgb(255, 250, 236);
    auto frame = [&](Canvas& c, Rgba border) {
        art.plate(c, paper, border);
        c.strokeRect(8, 8, c.width() - 16, c.height() - 16, shade(border, 1.3f));
        c.fillStar(30, 232, 10, gold);
        c.fillStar(c.width() - 30.0f, 232, 10, gold);
    };
    auto dashes = [](Canvas& c, int x0, int x1, int y, Rgba colour) {
        // Dashes 3 pixels long, every 6. The last one may run up to 2 pixels past x1 - 1 + 1: from
        // 20 to 124 it starts at 122 and covers x 124.
        for (int x = x0; x < x1; x += 6) c.fillRect(x, y, 3, 1, colour);
    };

    Canvas score = pack.canvasFor("cer_base.png");
    frame(score, goldDark);
    // This box and the next end at x 126, leaving the corner to their right free for the stamp.
    wordsIn(score, art, "CERTIFICATE", 14, 16, 112, 26, 17, goldDark);
    wordsIn(score, art, "기록 인증서", 14, 40, 112, 20, 13, shade(goldDark, 1.2f));
    dashes(score, 20, 124, 64, shade(goldDark, 1.2f));
    wordsIn(score, art, "This climber reached", 14, 84, 172, 18, 11, ink);
    wordsIn(score, art, "이만큼 올라갔어요", 14, 102, 172, 18, 11, ink);
    wordsIn(score, art, "SCORE", 22, 146, 60, 16, 11, goldDark);
    wordsIn(score, art, "점수", 22, 162, 60, 16, 11, goldDark);
    // Starts on the row below y 180, as an underline for the number the game adds.
    score.fillRect(86, 181, 72, 2, goldDark);
    // Its top is at y 235, so it serves as the ground for the heroes.
    score.fillRect(40, 235, 120, 3, shade(goldDark, 1.2f));
    pack.picture("cer_base.png", score);

    Canvas title = pack.canvasFor("cer_base_1.png");
    frame(title, blue);
    wordsIn(title, art, "SKYVAULT", 0, 14, title.width(), 34, 24, blue);
    wordsIn(title, art, "스카이볼트", 0, 46, title.width(), 20, 14, shade(blue, 1.2f));
    dashes(title, 30, title.width() - 30, 70, shade(blue, 1.2f));
    // A little stack with its gap and a hero on top, as the game is played.
    const Rgba blockColours[5] = {red, orange, yellow, green, teal};
    // Row 0 is the lowest, and each further row is 20 pixels higher. Shifting the colour by the
    // row number keeps blocks directly above each other from matching. The middle block of the top
    // row is left out.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            if (!(row == 2 && col == 2))
                title.panel(45 + col * 22, 170 - row * 20, 20, 18, blockColours[(col + row) % 5], ink);
    Canvas hero = heroStanding(heroLook(0)).cropped();
    // Stands the hero in that opening: the feet end on row 147, just above the middle row's block,
    // which starts at 150.
    title.blit(hero, 45 + 2 * 22 + (20 - hero.width()) / 2, 148 - hero.height());
    wordsIn(title, art, "Climb the falling blocks!", 0, 84, title.width(), 18, 11, ink);
    wordsIn(title, art, "떨어지는 블록을 타고 올라라!", 0, 102, title.width(), 18, 11, ink);
    pack.picture("cer_base_1.png", title);

    Canvas newHero = pack.canvasFor("cer_base_char.png");
    frame(newHero, purple);
    wordsIn(newHero, art, "NEW HERO", 0, 14, newHero.width(), 34, 24, purple);
    wordsIn(newHero, art, "새 친구", 0, 46, newHero.width(), 20, 14, shade(purple, 1.2f));
    dashes(newHero, 30, newHero.width() - 30, 70, shade(purple, 1.2f));
    // The band the game lays the hero's name on, centred at (100, 86), so the line below reads on from it.
    newHero.panel(65, 78, 70, 16, shade(purple, 0.9f), ink);
    wordsIn(newHero, art, "joins the climb!", 0, 100, newHero.width(), 18, 13, ink);
    wordsIn(newHero, art, "함께 오르게 됐어요!", 0, 120, newHero.width(), 18, 12, ink);
    // Seven stars, 20 pixels apart, from x 40 to 160, evenly placed around x 100.
    for (int i = 0; i < 7; ++i) newHero.fillStar(40.0f + i * 20, 160, 5, withAlpha(gold, 160));
    // Its top at y 225 is the floor for the new hero.
    newHero.panel(60, 225, 80, 10, rgb(200, 180, 230), ink);
    pack.picture("cer_base_char.png", newHero);

    const Words levels[3] = {{"EASY", 9, "쉬움", 11}, {"NORMAL", 9, "보통", 11}, {"HARD", 9, "어려움", 11}};
    const Rgba colours[3] = {green, orange, red};
    // d selects the word, the colour and the file number together, so both tables must keep the
    // same order.
    for (int d = 0; d <= 2; ++d) {
        std::string name = "cer_" + std::to_string(d) + ".png";
        pack.wordPicture(name, [&](bool korean) {
            Canvas stamp = pack.canvasFor(name);
            stamp.strokeCircle(22, 22, 21, 3, withAlpha(colours[d], 220));
            stamp.strokeCircle(22, 22, 16, 1, withAlpha(colours[d], 220));
            Canvas word =
                art.text().render(levels[d].text(korean), levels[d].size(korean), colours[d], true, 34).cropped();
            // Cropped and placed by half its size, so the word sits on the rings' shared centre at
            // (22, 22).
            stamp.blit(word, 22 - word.width() / 2, 22 - word.height() / 2);
            return stamp;
        });
    }
    Canvas front = pack.canvasFor("cer_printer_0.png");
    front.panel(0, 0, front.width(), front.height(), rgb(210, 214, 226), ink);
    front.fillRect(10, 4, front.width() - 20, 5, ink);
    front.fillRect(12, 14, 30, 18, rgb(80, 90, 110));
    // Three lamps at x 118, 127 and 136, of which only the first is lit.
    for (int i = 0; i < 3; ++i) front.fillCircle(118.0f + i * 9, 22, 3, i == 0 ? green : grey);
    pack.picture("cer_printer_0.png", front);
    Canvas back = pack.canvasFor("cer_printer_1.png");
    back.panel(0, 0, back.width(), back.height(), rgb(150, 156, 176), ink);
    back.fillRect(8, 14, back.width() - 16, 6, rgb(70, 74, 90));
    pack.picture("cer_printer_1.png", back);
}

void social(Pack& pack, Art& art)
{
    const Rgba facebookBlue = rgb(66, 96, 170);
    Canvas page = pack.canvasFor("b_facebook_on.png");
    art.labelButton(page, facebookBlue, "LIKE US", false, 7);
    pack.picture("b_facebook_on.png", page);
    // The button is too low for outlined Hangul: the Korean face keeps a one-row rim and the
    // word, without an outline, fills the rows inside the face's border.
    Canvas pageKr = pack.canvasFor("b_facebook_on.png");
    const int w = pageKr.width(), h = pageKr.height();
    // Both panels are one row shorter than the canvas. The dark one starts a row lower, so after
    // the face is drawn only its bottom row shows, as the rim.
    pageKr.panel(0, 1, w, h - 1, shade(facebookBlue, 0.55f), ink);
    pageKr.panel(0, 0, w, h - 1, facebookBlue, ink);
    Canvas word = art.text().render("좋아요", 11, white).cropped();
    pageKr.blit(word, (w - word.width()) / 2, 1);
    pack.koreanPicture("b_facebook_on.png", pageKr);
    Canvas titleShare = pack.canvasFor("btn_share_3.png");
    art.roundButton(titleShare, teal, Icon::Share, false);
    pack.picture("btn_share_3.png", titleShare);
}

}  // namespace

// The entry point for this group. Each painter takes fresh canvases from the pack, so a new group
// can be added as one more call.
void writeGuidePictures(Pack& pack, Art& art)
{
    guide(pack, art);
    howTo(pack, art);
    certificate(pack, art);
    social(pack, art);
}

}  // namespace contentgen
