/*
 * Draws the frames for blocks, coins, effects, items, the gift and the tutorial in code, then
 * writes the plist that says which frames play in which animation. One function per sheet adds
 * numbered frames to a SpriteSheet and appends Group records to a shared list. writeSheets runs
 * those functions first, turns the groups into nested dictionaries, and then hands the plist and
 * the finished sheets to the Pack. Frames and animations are linked by nothing but token numbers
 * and names written as text, so a frame renumbered in one place needs its range changed as well.
 */
#include "Sheets.h"

#include "Art.h"
#include "ContentNames.h"
#include "Pack.h"
#include "SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace contentgen {
namespace {

using namespace palette;

// Builds the name by which a frame is found: frameName("block4", 70) gives "block4_70.png". The
// numbers in the animation strings are these tokens.
std::string frameName(const std::string& image, int token)
{
    return image + "_" + std::to_string(token) + ".png";
}

// One group of "Animations.plist": frames named ImageName_token, animations Name-key.
struct Group {
    // Key of the group in the "Animation" dictionary, so each group needs a label of its own.
    std::string label;
    // Must match the name given to the SpriteSheet that holds the frames; writeSheets copies it
    // into the plist unchecked.
    std::string sheet;
    std::string image;
    // Groups may share a name: coins and effects both use "CEF". Their keys then have to differ,
    // or two animations would end up with the same Name-key.
    std::string name;
    // Pairs of animation key and frame string. The string opens with a token or a token range, and
    // its last field is a time: "1-2;0.05" plays tokens 1 and 2.
    std::vector<std::pair<std::string, std::string>> data;
};

// ---- blocks -------------------------------------------------------------------------------

struct BlockStyle {
    Rgba body;
    int emblem;  // 0 diamond, 1 ring, 2 leaf, 3 star, 4 bricks
};

// Works from the outside in: a full ink box, the body one pixel smaller on each side, then
// two-pixel strips, lighter at top and left and darker at bottom and right. Later strips win at
// the corners, so the left strip covers the end of the top one. At h = 32 the bottom strip takes
// rows 29 and 30 and leaves row 31 as ink.
void bevelBox(Canvas& c, int x, int y, int w, int h, Rgba body)
{
    c.fillRect(x, y, w, h, ink);
    c.fillRect(x + 1, y + 1, w - 2, h - 2, body);
    c.fillRect(x + 1, y + 1, w - 2, 2, shade(body, 1.35f));
    c.fillRect(x + 1, y + 1, 2, h - 2, shade(body, 1.2f));
    c.fillRect(x + 1, y + h - 3, w - 2, 2, shade(body, 0.65f));
    c.fillRect(x + w - 3, y + 1, 2, h - 2, shade(body, 0.8f));
}

// Puts a small light shape over a larger dark one, so the dark must come first to remain as a rim.
// A kind without a case draws nothing.
void emblem(Canvas& c, int kind, float cx, float cy, Rgba body)
{
    Rgba light = shade(body, 1.5f), dark = shade(body, 0.55f);
    switch (kind) {
        case 0:
            c.fillPolygon({{cx, cy - 8}, {cx + 8, cy}, {cx, cy + 8}, {cx - 8, cy}}, dark);
            c.fillPolygon({{cx, cy - 5}, {cx + 5, cy}, {cx, cy + 5}, {cx - 5, cy}}, light);
            break;
        case 1:
            c.strokeCircle(cx, cy, 8, 3, dark);
            c.fillCircle(cx, cy, 3, light);
            break;
        case 2:
            c.fillPolygon({{cx, cy - 8}, {cx + 8, cy + 6}, {cx - 8, cy + 6}}, dark);
            c.fillPolygon({{cx, cy - 4}, {cx + 4, cy + 4}, {cx - 4, cy + 4}}, light);
            break;
        case 3:
            c.fillStar(cx, cy + 1, 9, dark);
            c.fillStar(cx, cy + 1, 5, light);
            break;
        default: break;
    }
}

void bricks(Canvas& c, int x, int y, int w, int h, Rgba body)
{
    Rgba mortar = shade(body, 0.7f);
    // Courses are 7 pixels high and start 3 pixels down, clear of the bevel. At h = 32 this gives
    // four rows, at 3, 10, 17 and 24.
    for (int row = 0; row * 7 < h - 4; ++row) {
        int yy = y + 3 + row * 7;
        c.hline(x + 3, x + w - 4, yy, mortar);
        // Odd rows start 6 pixels in, half of the 12-pixel brick, so the joints are staggered. The
        // min cuts the last row's joints short: from 24 they would run to 31, but stop at 28,
        // inside the bevel.
        for (int col = (row % 2) * 6; col < w - 6; col += 12)
            c.vline(x + 3 + col, yy, std::min(yy + 7, y + h - 4), mortar);
    }
}

// Picks the picture by block type. Types 0 to 3 fall through to the end, where the type doubles as
// the emblem kind; 4 to 7 return early with their own look. The variant matters just for type 4.
// Type 5 is 64 pixels tall, so helpers taking a face should ask for its height.
Canvas blockFace(int type, Rgba body, int variant)
{
    Canvas c(32, type == 5 ? 64 : 32);
    if (type == 5) {
        bevelBox(c, 0, 0, 32, 64, body);
        c.strokeRect(4, 4, 24, 56, shade(body, 0.6f));
        c.line(5, 5, 26, 58, shade(body, 0.7f));
        c.line(26, 5, 5, 58, shade(body, 0.7f));
        for (int y : {6, 57}) {
            for (int x : {6, 25}) c.fillRect(x, y, 2, 2, shade(body, 1.6f));
        }
        return c;
    }
    if (type == 6) {
        // The box starts at row 10 to leave room for the coil and plate above it. springFrame
        // splits the picture at the same row, so the two numbers have to change together.
        bevelBox(c, 0, 10, 32, 22, body);
        // Coil lines fall on rows 2, 4, 6 and 8, with a clear row between them and the tone
        // alternating.
        for (int i = 0; i < 4; ++i) c.fillRect(7, 2 + i * 2, 18, 1, i % 2 ? shade(red, 0.7f) : red);
        c.fillRect(5, 0, 22, 2, silver);
        c.fillRect(5, 0, 22, 1, white);
        emblem(c, 2, 16, 21, body);
        return c;
    }
    bevelBox(c, 0, 0, 32, 32, body);
    if (type == 7) {
        // The gap's own block once it has set: plain bricks in a pale stone of their own.
        bricks(c, 0, 0, 32, 32, body);
        return c;
    }
    if (type == 4) {
        bricks(c, 0, 0, 32, 32, body);
        if (variant >= 5) {
            // Rush rows glow with cracks of heat.
            Rgba heat = variant == 5 ? orange : (variant == 6 ? red : yellow);
            c.line(6, 8, 14, 16, heat);
            c.line(14, 16, 12, 25, heat);
            c.line(14, 16, 24, 20, heat);
            c.line(22, 6, 24, 20, heat);
        }
        return c;
    }
    emblem(c, type, 16, 16, body);
    return c;
}

// The hole block filling its gap: a dashed outline over a faint shade, the set block rising in
// it from the bottom (`filled` rows of 32).
Canvas fillingHole(const Canvas& face, Rgba body, int filled)
{
    Canvas c(32, 32);
    // A `filled` of 0 leaves just the outline, as the falling frames want.
    c.fillRect(1, 1, 30, 30, withAlpha(body, 70));
    const Rgba dash = withAlpha(shade(body, 1.3f), 230);
    // Two pixels on, two off. The side of 32 is a multiple of 4, so the dashes come out even on
    // each edge.
    for (int i = 0; i < 32; i += 4) {
        c.fillRect(i, 0, 2, 1, dash);
        c.fillRect(i, 31, 2, 1, dash);
        c.fillRect(0, i, 1, 2, dash);
        c.fillRect(31, i, 1, 2, dash);
    }
    // Copies the lowest `filled` rows of the face: 8 gives rows 24 to 31. This comes last so that
    // the solid part replaces the shade and dashes beneath it.
    for (int y = 32 - filled; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) c.set(x, y, face.get(x, y));
    }
    return c;
}

// Keeps the canvas size and leaves `rows` empty rows at the top, so the feet stay in place between
// frames. With 0 rows the result is a plain copy without dust, which ends the landing.
Canvas squashed(const Canvas& face, int rows)
{
    // Bottom-aligned squash with dust at the feet, for the landing.
    Canvas c(face.width(), face.height());
    // Height left for the picture. Each target row takes the nearest source row above: for a
    // height of 32 and 4 rows squashed, h is 28 and target 7 reads 7 * 32 / 28 = 8, so source row
    // 7 drops out, as do 15, 23 and 31.
    int h = face.height() - rows;
    for (int y = 0; y < h; ++y) {
        int sy = y * face.height() / h;
        for (int x = 0; x < face.width(); ++x) c.set(x, face.height() - h + y, face.get(x, sy));
    }
    if (rows > 0) {
        c.fillCircle(2, face.height() - 2.0f, float(rows), rgb(240, 230, 210, 200));
        c.fillCircle(face.width() - 3.0f, face.height() - 2.0f, float(rows), rgb(240, 230, 210, 200));
    }
    return c;
}

// Adds pale speed streaks down from the top edge of a copy. On a 32-pixel face phase 0 puts them
// at x 4, 11, 18 and 25, phase 1 at 7, 14, 21 and 28 and one pixel longer, so they flicker when
// the two alternate.
Canvas falling(const Canvas& face, int phase)
{
    Canvas c = face;
    for (int x = 4 + phase * 3; x < face.width() - 2; x += 7) c.vline(x, 0, 3 + phase, rgb(255, 255, 255, 150));
    return c;
}

// Three stages of one break: a white flash, cracks, then the cracked face in four pieces. Stage 2
// runs through the crack lines first, so the pieces carry them.
Canvas breaking(const Canvas& face, int stage)
{
    Canvas c = face;
    if (stage == 0) {
        for (int y = 0; y < c.height(); ++y) {
            for (int x = 0; x < c.width(); ++x) {
                Rgba p = c.get(x, y);
                // Clear pixels are skipped so that the flash keeps the shape of the block, such as
                // the empty space beside the spring's coil.
                if (p.a) c.set(x, y, mix(p, white, 0.6f));
            }
        }
        return c;
    }
    c.line(5, 4, 15, 14, ink);
    c.line(15, 14, 11, 27, ink);
    c.line(15, 14, 27, 18, ink);
    if (stage == 2) {
        // A second canvas is needed because the quarters move by 2 pixels and would otherwise
        // overwrite pixels still to be read. Columns 0 to 15 go to -2 to 13 and 16 to 31 go to 18
        // to 33, which opens a gap of 4; set is therefore called with coordinates outside the
        // canvas.
        Canvas pieces(c.width(), c.height());
        for (int q = 0; q < 4; ++q) {
            int qx = (q % 2) * 16, qy = (q / 2) * (c.height() / 2);
            int dx = q % 2 ? 2 : -2, dy = q / 2 ? 2 : -2;
            for (int y = 0; y < c.height() / 2; ++y) {
                for (int x = 0; x < 16; ++x) pieces.set(qx + x + dx, qy + y + dy, c.get(qx + x, qy + y));
            }
        }
        return pieces;
    }
    return c;
}

Canvas springFrame(const Canvas& face, int stage)
{
    Canvas c(32, 32);
    int lift = stage == 0 ? -3 : (stage == 1 ? 4 : 0);
    // Rows from 10 down are copied from the same row, so the box stands still while the part above
    // it is shifted.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            int sy = y < 10 ? y - lift : y;
            if (y < 10 && lift > 0) sy = std::max(0, y - lift);
            c.set(x, y, face.get(x, std::clamp(sy, 0, 31)));
        }
    }
    return c;
}

// Indexed by block type and by ring number, both running to 7, so it needs eight entries. Entry 4
// repeats the band 0 colour in blockSheet, which makes the plain block's "Normal" and "Normal0"
// look the same.
const Rgba blockColours[8] = {rgb(232, 76, 76),  rgb(70, 134, 236),  rgb(82, 196, 92),  rgb(250, 204, 60),
                              rgb(176, 138, 98), rgb(120, 132, 152), rgb(150, 110, 70), rgb(170, 210, 204)};

// Each type fills tokens 0 to 11 in the same layout: 0 at rest, 1-2 falling, 3-5 landing, 6-8
// breaking, 9-11 spring. That lets one set of ranges serve them all; a type that needs other
// pictures, like 7, must still fill the same tokens.
void blockSheet(SpriteSheet& sheet, std::vector<Group>& groups)
{
    for (int type = 0; type <= 7; ++type) {
        std::string image = "block" + std::to_string(type);
        Canvas face = blockFace(type, blockColours[type], 0);
        sheet.add(frameName(image, 0), face);
        if (type == 7) {
            // It falls as its outline and lands filling up until it turns solid.
            sheet.add(frameName(image, 1), falling(fillingHole(face, blockColours[type], 0), 0));
            sheet.add(frameName(image, 2), falling(fillingHole(face, blockColours[type], 0), 1));
            sheet.add(frameName(image, 3), fillingHole(face, blockColours[type], 8));
            sheet.add(frameName(image, 4), fillingHole(face, blockColours[type], 20));
            sheet.add(frameName(image, 5), face);
        } else {
            sheet.add(frameName(image, 1), falling(face, 0));
            sheet.add(frameName(image, 2), falling(face, 1));
            sheet.add(frameName(image, 3), squashed(face, 4));
            sheet.add(frameName(image, 4), squashed(face, 2));
            sheet.add(frameName(image, 5), squashed(face, 0));
        }
        sheet.add(frameName(image, 6), breaking(face, 0));
        sheet.add(frameName(image, 7), breaking(face, 1));
        sheet.add(frameName(image, 8), breaking(face, 2));
        sheet.add(frameName(image, 9), springFrame(face, 0));
        sheet.add(frameName(image, 10), springFrame(face, 1));
        sheet.add(frameName(image, 11), springFrame(face, 2));
        Group g{"block " + std::to_string(type), "Blocks", image, "B" + std::to_string(type), {}};
        // The hole block's landing spans the half second it takes to turn solid.
        g.data = {{"Normal", "0;0.1"},
                  {"Down", "1-2;0.05"},
                  {"Landing", type == 7 ? "3-5;0.25" : "3-5;0.05"},
                  {"Die", "6-8;0.05"},
                  {"Spring", "9-11;0.06"}};
        if (type == 4) {
            // Plain blocks change their stone with the difficulty band, and glow in a rush.
            const std::pair<int, Rgba> bands[6] = {{0, rgb(176, 138, 98)}, {1, rgb(150, 150, 164)},
                                                   {2, rgb(112, 96, 140)}, {5, rgb(160, 90, 60)},
                                                   {6, rgb(150, 70, 80)},  {7, rgb(110, 60, 110)}};
            for (const auto& [band, colour] : bands) {
                // Starts at 20 to keep clear of tokens 0 to 11: band 0 gets 20, band 2 gets 40,
                // band 7 gets 90. The same number goes into the frame name and the animation
                // string.
                int token = 10 * band + 20;
                sheet.add(frameName(image, token), blockFace(4, colour, band));
                g.data.push_back({"Normal" + std::to_string(band), std::to_string(token) + ";0.1"});
            }
        }
        groups.push_back(std::move(g));
    }
    // A single picture with a fixed name and no token. No group refers to it, so it gets no
    // animation here.
    Canvas guide(32, 32);
    guide.strokeRect(0, 0, 32, 32, rgb(255, 60, 60, 230));
    guide.strokeRect(1, 1, 30, 30, rgb(255, 60, 60, 230));
    guide.fillRect(2, 2, 28, 28, rgb(255, 60, 60, 70));
    guide.fillPolygon({{16, 8}, {24, 18}, {19, 18}, {19, 25}, {13, 25}, {13, 18}, {8, 18}}, rgb(255, 240, 240, 200));
    sheet.add("block_red_guide.png", guide);

    for (int ring = 0; ring <= 7; ++ring) {
        std::string image = "blockef" + std::to_string(ring);
        for (int f = 0; f <= 4; ++f) {
            Canvas c(48, 48);
            // The ring widens from 8 to 24, which is the edge of the 48-pixel canvas at the last
            // frame, while the stroke thins and fades.
            float r = 8 + f * 4;
            // Falls from 255 to 75 over five frames. Lengthening the loop needs a smaller step: at
            // f = 6 the value would be -15 and wrap round to a nearly opaque 241.
            uint8_t alpha = uint8_t(255 - f * 45);
            c.strokeCircle(24, 24, r, f < 2 ? 4.0f : 2.5f, withAlpha(shade(blockColours[ring], 1.3f), alpha));
            c.strokeCircle(24, 24, r - 2, 1, withAlpha(white, alpha));
            for (int i = 0; i < 8; ++i) {
                float a = i * float(M_PI) / 4 + f * 0.2f;
                c.fillRect(int(24 + std::cos(a) * (r + 3)), int(24 + std::sin(a) * (r + 3)), 2, 2,
                           withAlpha(blockColours[ring], alpha));
            }
            sheet.add(frameName(image, f), c);
        }
        groups.push_back(
            {"ring " + std::to_string(ring), "Blocks", image, "BEF" + std::to_string(ring), {{"Ring", "0-4;0.05"}}});
    }
}

// ---- coins --------------------------------------------------------------------------------

Canvas coinFrame(bool star, bool gold, int turn)
{
    // Each turn is 30 degrees, and the absolute cosine makes the second half of the spin look like
    // the first. Six frames thus cover half a turn and loop without a jump, as turn 6 would equal
    // turn 0.
    Canvas c(12, 12);
    Rgba face = gold ? palette::gold : silver, rim = gold ? goldDark : silverDark;
    float squeeze = std::fabs(std::cos(turn * float(M_PI) / 6));
    // Keeps the coin at least a thin bar at turn 3, where it is seen edge on and the cosine is
    // practically 0.
    float rx = std::max(1.0f, 5.5f * squeeze);
    if (star) {
        // The star is drawn at full width and then narrowed by columns, since fillStar takes one
        // radius and cannot squeeze it.
        Canvas full(12, 12);
        full.fillStar(6, 6.3f, 6.2f, rim);
        full.fillStar(6, 6.3f, 4.6f, face);
        full.set(5, 4, white);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                // Asks, for each target column, which source column lands there, measured from the
                // centre at 6. The floor of 0.15 avoids dividing by almost 0: at turn 3, x = 5
                // reads 6 - 0.5 / 0.15 = 2.67, column 2, and x = 6 reads column 9. The other
                // columns fall outside and stay clear, leaving a star two pixels wide.
                float sx = 6 + (x + 0.5f - 6) / std::max(squeeze, 0.15f);
                int ix = int(std::floor(sx));
                if (ix >= 0 && ix < 12) c.set(x, y, full.get(ix, y));
            }
        }
        return c;
    }
    c.fillEllipse(6, 6, rx + 0.5f, 6, ink);
    c.fillEllipse(6, 6, rx, 5.5f, rim);
    c.fillEllipse(6, 6, std::max(0.5f, rx - 1.2f), 4.3f, face);
    // The centre mark and glint need a wide face. Turns 0, 1 and 5 have them, with a squeeze of 1,
    // 0.87 and 0.87; the edge-on turn 3 does not.
    if (squeeze > 0.5f) {
        c.vline(6, 4, 7, rim);
        c.set(int(6 - rx * 0.5f), 3, white);
    }
    return c;
}

Canvas popIn(const Canvas& full, int stage)
{
    Canvas c(full.width(), full.height());
    // Gives 3, 6 and 9 pixels for stages 0 to 2, so the next step up is the full 12-pixel coin
    // that starts the spin. Pixels are picked by nearest source and the result stays centred.
    int size = 3 + stage * 3;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int ox = (full.width() - size) / 2, oy = (full.height() - size) / 2;
            c.set(ox + x, oy + y, full.get(x * full.width() / size, y * full.height() / size));
        }
    }
    return c;
}

void coinSheet(SpriteSheet& sheet, std::vector<Group>& groups)
{
    const char* names[4] = {"CoinSilver", "CoinGold", "StarSilver", "StarGold"};
    // The names follow the kind number: odd kinds are gold, and 2 and 3 are stars. Reordering the
    // names alone would attach them to the wrong pictures.
    for (int kind = 0; kind <= 3; ++kind) {
        bool star = kind >= 2, gold = kind % 2 == 1;
        std::string image = "coin" + std::to_string(kind);
        for (int t = 0; t <= 5; ++t) sheet.add(frameName(image, t), coinFrame(star, gold, t));
        Canvas full = coinFrame(star, gold, 0);
        // Tokens 6 to 8 come after the spin frames 0 to 5, and the "Init" animation plays them.
        for (int s = 0; s <= 2; ++s) sheet.add(frameName(image, 6 + s), popIn(full, s));
        groups.push_back({"coin " + std::to_string(kind),
                          "Coins",
                          image,
                          "CEF",
                          {{std::string(names[kind]) + "Init", "6-8;0;0.06"}, {names[kind], "0-5;0.08"}}});
    }
}

// ---- effects ------------------------------------------------------------------------------

Canvas flame(int w, int h, int phase, Rgba outer, Rgba inner)
{
    Canvas c(w, h);
    // Over phases 0 to 3 this is about 0, 1.5, -0.1 and -1.5, so the tip sways right and left and
    // the loop closes near the middle. The inner flame subtracts it and leans the other way.
    float wobble = std::sin(phase * 1.6f) * 1.5f;
    c.fillEllipse(w / 2.0f, h * 0.62f, w * 0.45f, h * 0.36f, outer);
    c.fillPolygon({{w * 0.1f, h * 0.6f}, {w / 2.0f + wobble, 1.0f + phase % 2}, {w * 0.9f, h * 0.6f}}, outer);
    c.fillEllipse(w / 2.0f, h * 0.66f, w * 0.28f, h * 0.24f, inner);
    c.fillPolygon({{w * 0.28f, h * 0.66f}, {w / 2.0f - wobble, h * 0.25f}, {w * 0.72f, h * 0.66f}}, inner);
    c.fillEllipse(w / 2.0f, h * 0.72f, w * 0.12f, h * 0.1f, white);
    return c;
}

Canvas burst(int size, int stage, int stages, Rgba hot, Rgba cool)
{
    Canvas c(size, size);
    // Runs from 0 to 1 over the stages, so `stages` has to equal the number of frames the caller
    // draws. The max avoids a division by zero when there is a single stage.
    float t = float(stage) / std::max(1, stages - 1);
    float r = size * (0.18f + 0.3f * t);
    // Ends at 76 rather than 0, so the last frame is still faintly visible.
    uint8_t alpha = uint8_t(255 * (1 - t * 0.7f));
    c.fillCircle(size / 2.0f, size / 2.0f, r, withAlpha(cool, alpha));
    // The factor (1 - t) shrinks the hot core to nothing by the last stage, leaving the cool disc
    // alone.
    c.fillCircle(size / 2.0f, size / 2.0f, r * (1 - t) * 0.8f, withAlpha(hot, alpha));
    for (int i = 0; i < 8; ++i) {
        float a = i * float(M_PI) / 4 + 0.3f;
        // Sparks stay ahead of the disc. At t = 1 the distance is 0.64 of the size, more than the
        // half that fits, so they have left the canvas by then.
        float d = r + size * 0.08f * (1 + t);
        c.fillCircle(size / 2.0f + std::cos(a) * d, size / 2.0f + std::sin(a) * d,
                     std::max(1.0f, size * 0.05f * (1.2f - t)), withAlpha(hot, alpha));
    }
    return c;
}

Canvas sparkle(int size, int stage, Rgba colour)
{
    Canvas c(size, size);
    float mid = size / 2.0f;
    // Longest at stage 2 and shorter on both sides: for size 9, stages 0 to 4 give arms of 2, 3,
    // 4, 3 and 2. Callers keep the stage within 0 to 4. The max keeps at least one pixel of arm.
    int arm = std::max(1, int(size / 2 - std::abs(stage - 2) * size / 8));
    c.hline(int(mid) - arm, int(mid) + arm, int(mid), colour);
    c.vline(int(mid), int(mid) - arm, int(mid) + arm, colour);
    c.fillCircle(mid, mid, std::max(1.0f, arm / 3.0f), white);
    return c;
}

Canvas emotion(int kind, int frame)
{
    Canvas c(12, 12);
    // The two frames, 0 and 1, differ by this shift of a pixel or less, which is what makes the
    // mark tremble.
    int bob = frame;
    switch (kind) {
        case 0:  // angry: a vein mark
            // The low bit of q picks the column and the high bit the row. The bob is added to the
            // upper pair alone, so the mark opens and closes instead of moving as a whole.
            for (int q = 0; q < 4; ++q) {
                int dx = q % 2 ? 7 : 1, dy = q / 2 ? 7 : 1 + bob;
                c.fillRect(dx, dy, 4, 2, red);
                c.fillRect(q % 2 ? dx + 2 : dx, dy, 2, 4, red);
            }
            break;
        case 1:
        case 2:  // weird: swirls
            c.strokeCircle(6, 6 + bob * 0.5f, 5, 1.2f, kind == 1 ? purple : teal);
            c.strokeCircle(6, 6 + bob * 0.5f, 2.5f, 1.2f, kind == 1 ? purple : teal);
            break;
        case 3:  // hard: sweat drops
            c.fillCircle(4, 7.0f + bob, 2.5f, sky);
            c.fillPolygon({{2, 7.0f + bob}, {4, 2.0f + bob}, {6, 7.0f + bob}}, sky);
            c.fillCircle(9, 5, 1.5f, sky);
            break;
        case 4:  // scared: zigzag lines
            for (int x = 1; x < 11; x += 3) c.line(x, 1 + bob, x + 1, 10 - bob, blue);
            break;
        default:  // what: question mark
            Art::icon(c, Icon::Question, 6, 6 + bob, 10, yellow);
            break;
    }
    // Comes after the shape is complete so that the white line runs round the finished mark.
    c.outline(white);
    return c;
}

// All effects share one image name, so each kind has its own token range, and the table at the end
// must list exactly the tokens added here. The Pack is needed because the bubble goes out as a
// picture as well as a frame.
void effectSheet(Pack& pack, SpriteSheet& sheet, std::vector<Group>& groups)
{
    const std::string e = "ef";
    for (int f = 0; f <= 3; ++f) sheet.add(frameName(e, f), flame(16, 24, f, rgb(255, 90, 40), yellow));
    for (int f = 0; f <= 3; ++f)
        sheet.add(frameName(e, 4 + f), flame(16, 24, f, rgb(255, 150, 60), rgb(255, 240, 150)));
    for (int f = 0; f <= 5; ++f) sheet.add(frameName(e, 10 + f), burst(32, f, 6, yellow, orange));
    for (int f = 0; f <= 5; ++f) sheet.add(frameName(e, 20 + f), burst(48, f, 6, yellow, red));
    for (int f = 0; f <= 5; ++f) {
        Canvas c(48, 32);
        Canvas b = burst(48, f, 6, yellow, orange);
        // Keeps rows 16 to 47 of a 48-pixel burst. Its centre, at 24, lands on row 8, so most of
        // the upper half is cut away and the fire seems to spread along the ground.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 48; ++x) c.set(x, y, b.get(x, y + 16));
        }
        sheet.add(frameName(e, 30 + f), c);
    }
    for (int f = 0; f <= 3; ++f) {
        Canvas bomb(16, 16);
        bomb.fillCircle(8, 9, 6, ink);
        bomb.fillCircle(6, 7, 2, grey);
        bomb.fillRect(7, 1, 3, 3, woodDark);
        // The spark on the fuse changes both place and colour with each frame.
        bomb.set(9 + f % 2, 0, f % 2 ? yellow : orange);
        sheet.add(frameName(e, 40 + f), bomb);
    }
    for (int f = 0; f <= 6; ++f)
        sheet.add(frameName(e, 50 + f), burst(64, f, 7, rgb(255, 250, 200), rgb(255, 110, 40)));
    for (int f = 0; f <= 4; ++f) {
        Canvas dust(32, 16);
        // The puffs drift from 4 to 16 pixels either side of the centre while they shrink and
        // fade, ending at the canvas edges.
        float spread = 4 + f * 3;
        uint8_t a = uint8_t(220 - f * 40);
        dust.fillCircle(16 - spread, 11, 4 - f * 0.5f, rgb(240, 232, 214, a));
        dust.fillCircle(16 + spread, 11, 4 - f * 0.5f, rgb(240, 232, 214, a));
        dust.fillCircle(16, 12, 3 - f * 0.4f, rgb(220, 210, 190, a));
        sheet.add(frameName(e, 60 + f), dust);
    }
    for (int f = 0; f <= 5; ++f) {
        Canvas ring(32, 32);
        ring.strokeCircle(16, 16, 4 + f * 2.2f, 1.5f, rgb(255, 255, 200, uint8_t(255 - f * 38)));
        for (int i = 0; i < 4; ++i) {
            float a = i * float(M_PI) / 2 + f * 0.3f;
            // The remainder keeps the stage within sparkle's 0 to 4, as the sixth frame would pass
            // 5.
            ring.blitCentered(sparkle(7, f % 5, yellow), int(16 + std::cos(a) * (6 + f * 2)),
                              int(16 + std::sin(a) * (6 + f * 2)));
        }
        sheet.add(frameName(e, 70 + f), ring);
    }
    // The boost flame hangs below the hero (anchor near its top), so it burns downward.
    for (int f = 0; f <= 3; ++f) {
        sheet.add(frameName(e, 80 + f), flame(24, 40, f, rgb(80, 160, 255), rgb(200, 240, 255)).flippedY());
    }
    for (int f = 0; f <= 5; ++f) {
        Canvas boom(64, 32);
        boom.strokeCircle(32, 16, 6 + f * 5.0f, 2, rgb(255, 255, 255, uint8_t(230 - f * 35)));
        Canvas squashedBoom(64, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) squashedBoom.set(x, y, boom.get(x, 16 + (y - 16) / 2));
        }
        sheet.add(frameName(e, 90 + f), squashedBoom);
    }
    for (int f = 0; f <= 5; ++f) {
        Canvas aura(40, 40);
        // Six steps of 60 degrees make one full sine wave, so the radius swings between about 11.4
        // and 16.6 and the loop has no jump.
        float pulse = 14 + std::sin(f * float(M_PI) / 3) * 3;
        aura.fillCircle(20, 20, pulse, rgb(255, 240, 120, 60));
        aura.strokeCircle(20, 20, pulse, 2, rgb(255, 240, 120, 160));
        for (int i = 0; i < 3; ++i)
            aura.blitCentered(sparkle(5, (f + i) % 5, white), 8 + i * 12, 30 - (f * 4 + i * 9) % 24);
        sheet.add(frameName(e, 100 + f), aura);
    }
    for (int f = 0; f <= 6; ++f)
        sheet.add(frameName(e, 110 + f), burst(48, f, 7, rgb(200, 240, 255), rgb(80, 140, 255)));
    for (int f = 0; f <= 3; ++f) {
        Canvas glow(24, 24);
        float r = 9 + (f % 2) * 2;
        glow.fillCircle(12, 12, r, rgb(255, 255, 180, 70));
        glow.fillCircle(12, 12, r * 0.6f, rgb(255, 255, 220, 90));
        glow.blitCentered(sparkle(9, f + 1, white), 12, 12);
        sheet.add(frameName(e, 140 + f), glow);
    }
    for (int kind = 0; kind <= 5; ++kind) {
        // Two tokens per kind: kind 3 gets 176 and 177, the range that "EHard" plays.
        for (int f = 0; f <= 1; ++f) sheet.add(frameName(e, 170 + kind * 2 + f), emotion(kind, f));
    }
    for (int f = 0; f <= 3; ++f)
        sheet.add(frameName(e, 240 + f), flame(20, 36, f, rgb(255, 70, 30), rgb(255, 200, 60)));

    // Shown unscaled with the icon at scale 2, so it is drawn in doubled pixels; the icon sits
    // at (40, 45) from the bottom-left, the tail points at the anchor (0.33, 0.03).
    Canvas bubble(40, 42);
    bubble.fillEllipse(20, 19.5f, 15, 13.5f, white);
    bubble.fillPolygon({{11, 27}, {18, 31}, {13, 41}}, white);
    bubble.fillEllipse(15, 13, 4, 2, rgb(226, 236, 250));
    // Outlined before the scaling, so the line doubles in width with the rest of the drawing.
    bubble.outline(ink);
    pack.pictureAndFrame(sheet, "ef_imo_base.png", bubble.scaledUp(2));

    groups.push_back({"effects",
                      "Effects",
                      e,
                      "CEF",
                      {{"FireLarge", "0-3;0.07"},
                       {"Fire", "4-7;0.07"},
                       {"FireFlare", "10-15;0.05"},
                       {"FireFlareLarge", "20-25;0.05"},
                       {"FireFlareGround", "30-35;0.05"},
                       {"Bomb", "40-43;40-43;0.06"},
                       {"BombFlare", "50-56;0.05"},
                       {"Dust", "60-64;0.05"},
                       {"Item", "70-75;0.05"},
                       {"ItemBling", "140-143;0.1"},
                       {"Boost", "80-83;0.06"},
                       {"SonicBoom", "90-95;0.05"},
                       {"PowerUp", "100-105;0.08"},
                       {"BoosterFire", "110-116;0.05"},
                       {"RushFire", "240-243;0.06"},
                       {"EAngry", "170-171;0.25"},
                       {"EWeird1", "172-173;0.25"},
                       {"EWeird2", "174-175;0.25"},
                       {"EHard", "176-177;0.25"},
                       {"EScare", "178-179;0.15"},
                       {"EWhat", "180-181;0.3"}}});
}

// ---- items, gift, tutorial ----------------------------------------------------------------

void itemSheet(SpriteSheet& sheet, std::vector<Group>& groups)
{
    struct Item {
        Rgba colour;
        Icon icon;
    };
    const Item items[8] = {{yellow, Icon::Lightning}, {blue, Icon::Heart}, {grey, Icon::Cross}, {orange, Icon::Rocket},
                           {green, Icon::Plus},       {red, Icon::Coin},   {sky, Icon::Star},   {purple, Icon::Pause}};
    for (int i = 0; i <= 7; ++i) {
        Canvas c(16, 16);
        c.fillCircle(8, 8, 7.5f, ink);
        c.fillCircle(8, 8, 6.5f, items[i].colour);
        c.fillCircle(6, 5, 2, shade(items[i].colour, 1.5f));
        // The symbol has its own clear canvas so that the outline below follows the symbol and not
        // the disc behind it.
        Canvas symbol(16, 16);
        // Items 0 and 3 reach the default branch and show the icon from the table; the rest are
        // drawn by hand.
        switch (i) {
            case 1:  // guard: a shield
                symbol.fillPolygon({{4, 4}, {12, 4}, {12, 8}, {8, 13}, {4, 8}}, white);
                symbol.fillPolygon({{6, 6}, {10, 6}, {10, 8}, {8, 10}, {6, 8}}, items[i].colour);
                break;
            case 2:  // bomb
                symbol.fillCircle(8, 9, 4, ink);
                symbol.fillRect(8, 3, 2, 3, woodDark);
                symbol.set(10, 2, yellow);
                symbol.set(7, 8, grey);
                break;
            case 4:  // spring: a coil between two plates
                symbol.hline(4, 11, 3, white);
                symbol.hline(4, 11, 12, white);
                symbol.line(5, 4, 10, 6, white);
                symbol.line(10, 6, 5, 8, white);
                symbol.line(5, 8, 10, 10, white);
                symbol.line(10, 10, 5, 11, white);
                break;
            case 5:  // magnet
                symbol.fillRect(4, 4, 3, 7, white);
                symbol.fillRect(9, 4, 3, 7, white);
                symbol.fillRect(4, 10, 8, 2, white);
                symbol.fillRect(4, 4, 3, 2, grey);
                symbol.fillRect(9, 4, 3, 2, grey);
                break;
            case 6:  // wing: three feathers
                symbol.fillPolygon(
                    {{3, 12}, {4, 7}, {8, 3}, {13, 3}, {12, 6}, {9, 7}, {12, 8}, {9, 10}, {11, 11}, {7, 12}}, white);
                symbol.line(5, 10, 9, 5, rgb(170, 210, 240));
                symbol.line(6, 11, 10, 8, rgb(170, 210, 240));
                break;
            case 7:  // no rush: a clock
                symbol.fillCircle(8, 8, 4.5f, white);
                symbol.vline(8, 5, 8, ink);
                symbol.hline(8, 10, 8, ink);
                break;
            default: Art::icon(symbol, items[i].icon, 8, 8, 10, white); break;
        }
        // Hand-drawn symbols get a dark rim to stand out from their disc. The two icon items are
        // left as Art draws them.
        if (i != 0 && i != 3) symbol.outline(shade(items[i].colour, 0.5f));
        c.blit(symbol, 0, 0);
        sheet.add(frameName("item", i), c);
    }
    groups.push_back({"items", "Items", "item", "ITEM", {{"All", "0-7;0.2"}}});
}

// Tokens 0-5 are the burst and 10-13 the bling; the gap leaves room for more burst frames without
// renumbering.
void giftSheet(SpriteSheet& sheet, std::vector<Group>& groups)
{
    for (int f = 0; f <= 5; ++f) {
        Canvas c(64, 64);
        float t = f / 5.0f;
        for (int i = 0; i < 12; ++i) {
            float a = i * float(M_PI) / 6 + t * 0.5f;
            // Inner ends move from 6 to 26 and outer ends from 14 to 32, so the rays leave the
            // centre and just reach the edge of the 64-pixel canvas.
            float r0 = 6 + t * 20, r1 = 14 + t * 18;
            c.fillPolygon({{32 + std::cos(a - 0.1f) * r0, 32 + std::sin(a - 0.1f) * r0},
                           {32 + std::cos(a) * r1, 32 + std::sin(a) * r1},
                           {32 + std::cos(a + 0.1f) * r0, 32 + std::sin(a + 0.1f) * r0}},
                          withAlpha(i % 2 ? yellow : white, uint8_t(255 - f * 35)));
        }
        c.fillCircle(32, 32, 12 * (1 - t) + 2, rgb(255, 255, 230, uint8_t(255 - f * 40)));
        sheet.add(frameName("ef_gift", f), c);
    }
    // Starting at stage 1 skips the smallest sparkle and puts the largest, stage 2, in the second
    // frame.
    for (int f = 0; f <= 3; ++f) sheet.add(frameName("ef_gift", 10 + f), sparkle(9, f + 1, rgb(255, 250, 190)));
    groups.push_back({"gift", "Gift", "ef_gift", "GEF", {{"Burst", "0-5;0.06"}, {"Bling", "10-13;0.06"}}});
}

void tutorialSheet(SpriteSheet& sheet, std::vector<Group>& groups)
{
    for (int f = 0; f <= 2; ++f) {
        // The hand goes 0, 3, 1: at rest, fully pressed, then partly back, so the loop returns to
        // rest without a jump.
        const int press = f == 1 ? 3 : (f == 2 ? 1 : 0);
        sheet.add(frameName("click_hn", f), Art::tapHand(press));
    }
    for (int f = 0; f <= 4; ++f) {
        Canvas ripple(16, 16);
        ripple.strokeCircle(8, 8, 2.0f + f * 1.4f, 1.2f, rgb(255, 255, 255, uint8_t(255 - f * 45)));
        ripple.strokeCircle(8, 8, 1.0f + f * 0.8f, 1.0f, rgb(255, 240, 120, uint8_t(220 - f * 45)));
        sheet.add(frameName("click_ef", f), ripple);
    }
    // Hand and ripple share a sheet and the name "TUT" but need two groups, since a group holds a
    // single image name.
    groups.push_back({"tutorial hand", "Tutorial", "click_hn", "TUT", {{"Tap", "0-2;0.1"}}});
    groups.push_back({"tutorial ripple", "Tutorial", "click_ef", "TUT", {{"Ripple", "0-4;0.06"}}});
}

}  // namespace

// The cards sheet comes from the caller and gets no frames here, only the "Random" animation. It
// must therefore be complete on entry, including the sel_char frame for randomHeroCard.
void writeSheets(Pack& pack, SpriteSheet& cards)
{
    std::vector<Group> groups;
    // These names are repeated as text in the groups; change both sides together.
    SpriteSheet blocks("Blocks"), coins("Coins"), effects("Effects"), items("Items"), gift("Gift"),
        tutorial("Tutorial");
    blockSheet(blocks, groups);
    coinSheet(coins, groups);
    effectSheet(pack, effects, groups);
    itemSheet(items, groups);
    giftSheet(gift, groups);
    tutorialSheet(tutorial, groups);
    groups.push_back(
        {"cards", cards.name(), "sel_char", "CARD", {{"Random", std::to_string(content::randomHeroCard) + ";0.1"}}});

    platform::PlistDict animation;
    // Gives each group the shape label -> SheetName, ImageName, AniInfo -> Name, Data. Inner
    // dictionaries are filled before they are moved into the outer one, since a moved-from
    // dictionary should not be used again.
    for (const Group& g : groups) {
        platform::PlistDict data;
        for (const auto& [key, frames] : g.data) data.set(key, frames);
        platform::PlistDict info;
        info.set("Name", g.name);
        info.set("Data", std::move(data));
        platform::PlistDict group;
        group.set("SheetName", g.sheet);
        group.set("ImageName", g.image);
        group.set("AniInfo", std::move(info));
        animation.set(g.label, std::move(group));
    }
    platform::PlistDict root;
    root.set("Animation", std::move(animation));
    pack.plist("Animations.plist", root);
    // Runs after the sheet functions, when no more frames will be added. The list holds pointers
    // to local sheets, which live until this function returns.
    for (const SpriteSheet* sheet : {&blocks, &coins, &effects, &items, &gift, &tutorial, &cards}) pack.sheet(*sheet);
}

}  // namespace contentgen
