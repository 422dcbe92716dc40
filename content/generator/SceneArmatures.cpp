/*
 * Builds the animated scenes: three background pieces, seven warps, the run intro, the banners and
 * a boss. Each builder follows the same path: it draws parts into a SpriteSheet, declares bones
 * that show those frames by name, keys movements on the bones and passes everything to write(),
 * which saves the texture and the armature file and adds a gallery strip if one is wanted.
 * Drawings count y downwards from the top, while bones count it upwards. Movements run at 60
 * frames a second, and looping ones mostly end on the pose they began with.
 */
#include "ArmatureBuilder.h"
#include "ArmaturePreview.h"
#include "Art.h"
#include "Armatures.h"
#include "Pack.h"
#include "SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace contentgen {
namespace {

using namespace palette;

constexpr int screenWidth = 160;   // the design width at scale 4
constexpr int screenHeight = 240;  // the design height at scale 4

// Writes the atlas and the file; for the gallery, a few poses of every movement in a cell of the
// given size with the armature's origin at (originX, originY).
struct PreviewCell {
    // The origin is counted in pixels of the cell: {160, 240, 80, 239, 1} puts it at the bottom
    // centre of a full screen, where the map pieces and warps stand.
    int width, height, originX, originY;
    int galleryScale;
};

// The armature file refers to its texture by the atlas name plus ".png", and the texture is saved
// under that same string, so the two agree only as long as both come from this atlas.
void write(Pack& pack, const SpriteSheet& atlas, const ArmatureBuilder& a, const std::string& file,
           const std::string& name, const PreviewCell& cell, const std::vector<PreviewFrame>& poses)
{
    Canvas texture = atlas.packedPicture();
    std::string text = armatureFile(atlas.name() + ".png", {&a});
    pack.texture(atlas.name() + ".png", texture);
    pack.text(file, text);
    // The strip is made from the finished text and texture instead of the builder, so the gallery
    // shows what the written file says.
    if (pack.galleryWanted()) {
        pack.preview(previewStrip(text, texture, name, poses, cell.width, cell.height, cell.originX, cell.originY),
                     cell.galleryScale);
    }
}

// Picks the poses itself, a number for each movement, by reading them from the armature text. That
// text is built here only for this purpose; the other overload builds it again to write it.
void write(Pack& pack, const SpriteSheet& atlas, const ArmatureBuilder& a, const std::string& file,
           const std::string& name, const PreviewCell& cell, int posesEach)
{
    std::string text = armatureFile(atlas.name() + ".png", {&a});
    write(pack, atlas, a, file, name, cell, everyMovement(text, name, posesEach));
}

// All measures are shares of w and h, so any size keeps the shape. The bluish underside goes down
// first and shows as a rim below the white lobes: at height 16 the white ends near row 13.8 and
// the blue near 15.7.
Canvas cloud(int w, int h, uint8_t alpha)
{
    Canvas c(w, h);
    Rgba body = rgb(255, 255, 255, alpha), under = rgb(214, 228, 246, alpha);
    c.fillEllipse(w * 0.5f, h * 0.62f, w * 0.48f, h * 0.36f, under);
    c.fillEllipse(w * 0.35f, h * 0.5f, w * 0.25f, h * 0.38f, body);
    c.fillEllipse(w * 0.62f, h * 0.42f, w * 0.28f, h * 0.4f, body);
    c.fillEllipse(w * 0.5f, h * 0.58f, w * 0.45f, h * 0.28f, body);
    return c;
}

// A bone that drifts sideways and back over the whole loop.
void drift(ArmatureBuilder::Movement& m, const std::string& bone, double x, double y, double reach, double duration)
{
    // x and y should be the place the bone was given when it was declared, as the callers pass it.
    // The first and last keys share it, so the loop closes without a jump.
    m.key(bone, 0, Pose().at(x, y).ease("easeInOut"));
    m.key(bone, duration / 2, Pose().at(x + reach, y).ease("easeInOut"));
    m.key(bone, duration, Pose().at(x, y));
}

// A bone that falls from `top` to `bottom` once per loop, entering at `phase` (0..1) of its way.
void scrollDown(ArmatureBuilder::Movement& m, const std::string& bone, double x, double top, double bottom,
                double duration, double phase)
{
    // The speed is the same for every phase. Falling from 260 to -20 in 60 frames at phase 0.25,
    // the bone starts at 190, reaches the bottom at frame 45, jumps to the top and is back at 190
    // at frame 60.
    double start = top + (bottom - top) * phase;
    double wrap = duration * (1 - phase);
    m.key(bone, 0, Pose().at(x, start));
    // A wrap within half a frame of either end gets no keys of its own. At phase 0 it would fall
    // on the last frame, where the loop's restart already does the jump.
    if (wrap > 0.5 && wrap < duration - 0.5) {
        // "step" holds the bottom position until the next key, so the return to the top is a jump
        // and not a fast sweep upwards.
        m.key(bone, wrap, Pose().at(x, bottom).ease("step"));
        m.key(bone, wrap + 0.01, Pose().at(x, top));
    }
    m.key(bone, duration, Pose().at(x, phase == 0 ? bottom : start));
}

// ---- background pieces ----------------------------------------------------------------------

void mapPiece(Pack& pack, int piece)
{
    // Piece i runs from bands[i] at its bottom to bands[i + 1] at its top, so stacked pieces meet
    // in the same colour. Four bands allow only pieces 0 to 2.
    const Rgba bands[4] = {rgb(196, 234, 255), rgb(130, 194, 246), rgb(74, 120, 206), rgb(22, 24, 60)};
    SpriteSheet atlas("Map_" + std::to_string(piece) + "0");
    Canvas sky(screenWidth, screenHeight);
    sky.gradient(0, 0, screenWidth, screenHeight, bands[piece + 1], bands[piece]);
    if (piece == 0) {
        for (int x = 0; x < screenWidth; ++x) {
            // The far hills are 21 to 47 rows high and the near ones 14 to 22. The near colour is
            // painted second in each column and covers the foot of the far one.
            int hill = int(34 + 8 * std::sin(x * 0.05f) + 5 * std::sin(x * 0.13f + 1));
            sky.vline(x, screenHeight - hill, screenHeight - 1, rgb(120, 190, 120));
            int near = int(18 + 4 * std::sin(x * 0.09f + 2));
            sky.vline(x, screenHeight - near, screenHeight - 1, rgb(86, 160, 86));
        }
        for (int i = 0; i < 7; ++i) {
            // The heights alternate between 16 and 23, because i * 7 modulo 14 is only ever 0 or
            // 7. The last house starts at 146 and ends inside the 160-pixel width.
            int x = 8 + i * 23, h = 16 + (i * 7) % 14;
            sky.fillRect(x, screenHeight - 30 - h, 12, h, rgb(150, 170, 200));
            for (int wy = screenHeight - 28 - h; wy < screenHeight - 32; wy += 4)
                sky.fillRect(x + 3, wy, 2, 2, rgb(250, 240, 180));
        }
        sky.fillRect(0, screenHeight - 8, screenWidth, 8, rgb(110, 80, 50));
        sky.hline(0, screenWidth - 1, screenHeight - 8, rgb(70, 140, 60));
    }
    if (piece == 2) {
        // The night darkens into the black the star field is drawn on, so the two meet seamlessly.
        const int fade = screenHeight * 2 / 5;
        // These two gradients replace the one painted above: 96 rows from black to the night
        // colour, then 144 rows down to bands[2], which is still the top colour of piece 1.
        sky.gradient(0, 0, screenWidth, fade, rgb(0, 0, 0), bands[3]);
        sky.gradient(0, fade, screenWidth, screenHeight - fade, bands[3], bands[2]);
        for (int i = 0; i < 40; ++i) {
            // The stars are placed by arithmetic instead of chance, so every run gives the same
            // picture. Star 5 lands at (25, 25) with alpha 145, and none falls below the upper
            // half.
            int x = (i * 37) % screenWidth, y = (i * 53) % (screenHeight / 2);
            sky.set(x, y, rgb(255, 255, 255, uint8_t(120 + (i * 31) % 130)));
        }
    }
    atlas.add("sky", sky);
    atlas.add("cloud0", cloud(40, 16, 235));
    atlas.add("cloud1", cloud(28, 12, 210));
    // The two frames have the same size and differ only in the wing tips, high in bird0 and low in
    // bird1, so swapping them reads as a flap.
    Canvas bird(7, 4);
    bird.line(0, 0, 3, 2, ink);
    bird.line(3, 2, 6, 0, ink);
    atlas.add("bird0", bird);
    Canvas bird2(7, 4);
    bird2.line(0, 3, 3, 2, ink);
    bird2.line(3, 2, 6, 3, ink);
    atlas.add("bird1", bird2);

    std::string name = "Map_" + std::to_string(piece);
    ArmatureBuilder a(name, atlas);
    // Piece i sits i heights above piece 0: its anchor bone is that far below its bottom edge.
    a.bone("anchor", "", 0, -screenHeight * piece, 0);
    a.bone("sky", "", 0, 0, 0, {"sky"}, 0.5, 0);
    int clouds = piece == 2 ? 1 : 3;
    for (int i = 0; i < clouds; ++i) {
        a.bone("cloud" + std::to_string(i), "", -50 + i * 45, 90 + i * 55, 1, {i % 2 ? "cloud1" : "cloud0"});
    }
    if (piece == 1) a.bone("bird", "", -30, 150, 2, {"bird0", "bird1"});
    auto& idle = a.movement("Idle", 600, true);
    // The positions and reaches repeat the formulas used for the bones above. Change both
    // together, or the clouds will leave their declared places as soon as the movement starts.
    for (int i = 0; i < clouds; ++i)
        drift(idle, "cloud" + std::to_string(i), -50 + i * 45, 90 + i * 55, i % 2 ? -14 : 18, 600);
    if (piece == 1) {
        // The bird flaps every 20 frames while it glides across and back.
        for (int f = 0; f <= 600; f += 20) {
            // Half a sine wave carries the bird from -30 to 30 at frame 300 and back to -30 at
            // frame 600.
            double x = -30 + 60 * std::sin(f / 600.0 * M_PI);
            idle.key("bird", f, Pose().at(x, 150 + 4 * std::sin(f / 60.0)).show((f / 20) % 2));
        }
    }
    write(pack, atlas, a, name + ".ExportJson", name, {screenWidth, screenHeight, screenWidth / 2, screenHeight - 1, 1},
          1);
}

// ---- warps --------------------------------------------------------------------------------

void warp(Pack& pack, const std::string& name, int kind)
{
    // kind chooses both the scenery and what flies through it. Every kind packs the same set of
    // frames, even those it does not show.
    SpriteSheet atlas(name + "0");
    Canvas area(screenWidth, screenHeight);
    // Only kinds 0 and 6 paint the area. The frame is added for the others too, since the area
    // bone refers to it in every kind.
    if (kind == 0) area.gradient(0, 0, screenWidth, screenHeight, rgb(30, 40, 110), rgb(90, 150, 230));
    if (kind == 6) {
        area.gradient(0, 0, screenWidth, screenHeight, rgb(40, 20, 60), rgb(120, 60, 110));
        for (int i = 0; i < 12; ++i)
            area.fillEllipse(float((i * 41) % screenWidth), float(40 + (i * 67) % 200), 22, 6, rgb(70, 40, 90, 160));
    }
    atlas.add("area", area);
    atlas.add("streak", [] {
        Canvas c(1, 24);
        // Alpha rises from 40 in the top row to 224 in the bottom one, so the bright end leads as
        // the streak falls.
        for (int y = 0; y < 24; ++y) c.set(0, y, rgb(255, 255, 255, uint8_t(40 + y * 8)));
        return c;
    }());
    atlas.add("puff", cloud(34, 14, 150));
    atlas.add("spark", [] {
        Canvas c(5, 5);
        c.hline(0, 4, 2, rgb(255, 250, 200, 200));
        c.vline(2, 0, 4, rgb(255, 250, 200, 200));
        c.set(2, 2, white);
        return c;
    }());
    atlas.add("flash", [] {
        Canvas c(screenWidth, screenHeight);
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                // Scaling the height by 0.67, close to 160 / 240, makes the glow fade about
                // equally towards the sides and the top: alpha is roughly 92 at the middle of each
                // edge. It stays at its full 230 within about 20 pixels of the centre.
                float d = std::hypot(x - screenWidth / 2.0f, (y - screenHeight / 2.0f) * 0.67f) / 100.0f;
                c.set(x, y, rgb(255, 255, 240, uint8_t(std::clamp(1.2f - d, 0.0f, 1.0f) * 230)));
            }
        }
        return c;
    }());

    ArmatureBuilder a(name, atlas);
    a.bone("anchor", "", 0, 0, 0);
    a.bone("area", "", 0, 0, 0, {"area"}, 0.5, 0);
    // The ends of the fall lie 20 beyond the screen, more than half the height of the tallest
    // flying frame, the 24-pixel streak, so the jump from bottom to top happens out of sight.
    const double top = screenHeight + 20, bottom = -20;
    // Kinds 4 and 5 are single flashes that play once, so they skip the flying pieces and write
    // their own file before returning.
    if (kind == 4 || kind == 5) {
        a.bone("flash", "", 0, screenHeight / 2.0, 1, {"flash"});
        auto& idle = a.movement("idle", 40, false);
        if (kind == 4) {
            // Kind 4 bursts outwards: it is fully bright at frame 12 and keeps growing while it
            // fades. Kind 5 goes the other way, from large and bright to small and gone.
            idle.key("flash", 0, Pose().alpha(0).scale(0.3, 0.3).ease("easeOut"))
                .key("flash", 12, Pose().alpha(255).scale(1.2, 1.2));
            idle.key("flash", 40, Pose().alpha(0).scale(1.6, 1.6));
        } else {
            idle.key("flash", 0, Pose().alpha(255).scale(1.4, 1.4).ease("easeIn"))
                .key("flash", 40, Pose().alpha(0).scale(0.4, 0.4));
        }
        write(pack, atlas, a, name + ".ExportJson", name,
              {screenWidth, screenHeight, screenWidth / 2, screenHeight - 1, 1}, 3);
        return;
    }
    auto& idle = a.movement("idle", 60, true);
    int count = kind == 2 ? 10 : 6;
    for (int i = 0; i < count; ++i) {
        std::string bone = "fly" + std::to_string(i);
        // Multiplying by 53 scatters the pieces across -70 to 69 without chance: the first four
        // stand at -70, -17, 36 and -51.
        double x = -70 + (i * 53) % 140;
        const char* frame = kind == 1 ? "puff" : (kind == 2 ? "streak" : (kind == 3 ? "spark" : "spark"));
        a.bone(bone, "", x, top, 1, {frame});
        // 7 shares no factor with 6 or 10, so every piece gets a phase of its own and they enter
        // evenly spread over the loop. With ten streaks the phases run 0, 0.7, 0.4, 0.1 and so on.
        scrollDown(idle, bone, x, top, bottom, 60, double((i * 7) % count) / count);
    }
    if (kind == 6) {
        // The storm clouds lie in front of the flying sparks. Their sway lasts the same 60 frames
        // as the fall, so both fit one loop.
        for (int i = 0; i < 3; ++i) {
            std::string bone = "storm" + std::to_string(i);
            a.bone(bone, "", -40 + i * 40, 60 + i * 60, 2, {"puff"});
            drift(idle, bone, -40 + i * 40, 60 + i * 60, i % 2 ? -8 : 8, 60);
        }
    }
    write(pack, atlas, a, name + ".ExportJson", name, {screenWidth, screenHeight, screenWidth / 2, screenHeight - 1, 1},
          2);
}

// ---- intro and banners ----------------------------------------------------------------------

// Frames of "intro_1": the run start's banner comes 5.65 s after the tap (frame 339).
constexpr double kIntroFadeStart = 290;
// Four frames before the banner's frame 339, so the two never share the screen.
constexpr double kIntroFadeEnd = 335;

// One armature holds both the waiting scene, "intro_0", which loops, and the run start, "intro_1",
// which plays once.
void intro(Pack& pack)
{
    SpriteSheet atlas("Intro0_00");
    Canvas ground(screenWidth, 24);
    ground.fillRect(0, 4, screenWidth, 20, rgb(110, 80, 50));
    ground.fillRect(0, 2, screenWidth, 4, rgb(86, 170, 80));
    for (int x = 0; x < screenWidth; x += 3) ground.set(x, 1, rgb(86, 170, 80));
    for (int x = 5; x < screenWidth; x += 11) ground.fillRect(x, 10 + (x % 7), 3, 2, rgb(140, 104, 70));
    atlas.add("ground", ground);
    Canvas pole(3, 46);
    pole.fillRect(0, 0, 3, 46, rgb(200, 200, 210));
    pole.vline(0, 0, 45, rgb(140, 140, 150));
    pole.fillCircle(1.5f, 1, 1.5f, gold);
    atlas.add("pole", pole);
    Canvas flag(16, 10);
    flag.fillPolygon({{0, 0}, {16, 2}, {14, 5}, {16, 8}, {0, 10}}, red);
    flag.fillStar(6, 5, 3, yellow);
    atlas.add("flag", flag);
    Canvas gate(40, 20);
    gate.panel(0, 0, 40, 20, wood, ink);
    for (int x = 6; x < 40; x += 8) gate.vline(x, 2, 17, woodDark);
    gate.hline(2, 37, 9, woodDark);
    atlas.add("gate", gate);
    Canvas tree(20, 30);
    tree.fillRect(8, 18, 4, 12, woodDark);
    tree.fillCircle(10, 11, 9, rgb(70, 150, 70));
    tree.fillCircle(7, 8, 4, rgb(110, 190, 100));
    atlas.add("tree", tree);

    ArmatureBuilder a("Intro0_0", atlas);
    a.bone("anchor", "", 0, 16, 0);
    // The ground is 24 rows high and its solid grass begins at row 2, so 22 is the top of the
    // grass; the tree, pole and gates stand at that height.
    a.bone("ground", "", 0, 0, 1, {"ground"}, 0.5, 0);
    a.bone("tree", "", -58, 22, 0, {"tree"}, 0.5, 0);
    // The gates swing open behind the pole, so the flag always hangs on a pole in sight.
    a.bone("pole", "", 60, 22, 3, {"pole"}, 0.5, 0);
    // The flag's place is relative to the pole. The pivot (0, 1) is its upper left corner, so it
    // hangs from near the pole's top and stretches away from it.
    a.bone("flag", "pole", 1.5, 44, 4, {"flag"}, 0, 1);
    // Each gate is 40 wide, so centres at -20 and 20 make them meet exactly in the middle.
    a.bone("gate_l", "", -20, 22, 2, {"gate"}, 0.5, 0);
    a.bone("gate_r", "", 20, 22, 2, {"gate"}, 0.5, 0);
    auto& loop = a.movement("intro_0", 90, true);
    loop.key("flag", 0, Pose().scale(1, 1).ease("easeInOut"))
        .key("flag", 45, Pose().scale(0.8, 1.1).ease("easeInOut"))
        .key("flag", 90);
    loop.key("tree", 0, Pose().turn(-2).ease("easeInOut"))
        .key("tree", 45, Pose().turn(2).ease("easeInOut"))
        .key("tree", 90, Pose().turn(-2));
    // The run start: the gate swings open, the flag drops, then the scene sinks away under the stack.
    auto& start = a.movement("intro_1", 360, false);
    // Opened to 90 either side, a gate covers 70 to 110 from the middle. The screen ends at 80, so
    // only a 10-wide strip of it stays in view.
    start.key("gate_l", 0, Pose().ease("easeInOut")).key("gate_l", 90, Pose().at(-90, 22));
    start.key("gate_r", 0, Pose().ease("easeInOut")).key("gate_r", 90, Pose().at(90, 22));
    // Opacity is not inherited, so the flag fades out with its pole instead of staying bright
    // above the start curtain. The scene is gone before the start banner darkens the screen.
    start.key("flag", 0)
        .key("flag", 60, Pose().atY(10).ease("easeIn"))
        .key("flag", kIntroFadeStart, Pose().atY(10))
        .key("flag", kIntroFadeEnd, Pose().atY(10).alpha(0));
    for (const char* bone : {"ground", "tree", "pole", "gate_l", "gate_r"}) {
        // The fade keys have to repeat where each bone stands at that moment. With plain poses the
        // gates would slide shut again on their way to frame 290.
        Pose hold;
        Pose gone;
        if (std::string(bone) == "gate_l") {
            hold.at(-90, 22);
            gone.at(-90, 22);
        } else if (std::string(bone) == "gate_r") {
            hold.at(90, 22);
            gone.at(90, 22);
        }
        gone.alpha(0);
        // The gates already have a key at frame 0 from the swing above; the other bones get their
        // first one here.
        if (std::string(bone) != "gate_l" && std::string(bone) != "gate_r") start.key(bone, 0);
        start.key(bone, kIntroFadeStart, hold).key(bone, kIntroFadeEnd, gone);
    }
    write(pack, atlas, a, "Intro0_0.ExportJson", "Intro0_0", {screenWidth, 70, screenWidth / 2, 69, 2}, 4);
}

// The label is cropped and then given a one-pixel margin, because the outline needs room around
// the letters. The 3 taken from the height sets the words slightly above the middle of the canvas.
Canvas banner(Art& art, const std::string& words, int size, Rgba colour)
{
    Canvas c(150, 34);
    art.ribbon(c, colour, "", 8);
    Canvas label = art.text().render(words, size, white).cropped();
    Canvas framed(label.width() + 2, label.height() + 2);
    framed.blit(label, 1, 1);
    framed.outline(ink);
    c.blit(framed, (c.width() - framed.width()) / 2, (c.height() - 3 - framed.height()) / 2);
    return c;
}

void startBanner(Pack& pack, Art& art, const std::string& name, const std::string& movement, const Words& words,
                 Rgba colour, double duration)
{
    SpriteSheet atlas(name + "0");
    atlas.add("banner", banner(art, words.english, words.englishSize, colour));
    // The Korean texture has the same single frame at the same place, so the same file serves it.
    SpriteSheet korean(name + "0");
    korean.add("banner", banner(art, words.korean, words.koreanSize, colour));
    // The file carries only the frame rectangle of the English atlas, so a Korean banner of
    // another size or place would be cut wrongly. banner() makes both 150 x 34.
    if (korean.rectOf("banner") != atlas.rectOf("banner")) pack.fail("the Korean " + name + " banner moved");
    pack.koreanTexture(korean.name() + ".png", korean.packedPicture());
    ArmatureBuilder a(name, atlas);
    a.bone("ban_anchor", "", 0, -90, 0);
    a.bone("banner", "", 0, 0, 1, {"banner"});
    auto& m = a.movement(movement, duration, false);
    // The movement's name also chooses the animation: "Run" pops up in place, any other name
    // slides in and shakes. Renaming a movement can therefore change how it looks.
    if (movement == "Run") {
        m.key("banner", 0, Pose().scale(0.1, 0.1).ease("easeOut"))
            .key("banner", 12, Pose().scale(1.2, 1.2).ease("easeInOut"));
        // Two plain keys hold the banner still at its normal size from frame 20 to the end.
        m.key("banner", 20).key("banner", duration);
    } else {
        // At -200 the 150-wide banner ends at -125, well past the screen's edge at -80. It
        // overshoots to 6 at frame 14 before the shake.
        m.key("banner", 0, Pose().at(-200, 0).ease("easeOut")).key("banner", 14, Pose().at(6, 0));
        // Dividing by 4 flips the side at every key: frame 18 gives 4 and goes right, frame 22
        // gives 5 and goes left. The last shake is at 46 and the rest pose at 54, so the duration
        // has to be longer than that.
        for (int f = 18; f < 50; f += 4)
            m.key("banner", f, Pose().at((f / 4) % 2 ? -3 : 3, 0).turn((f / 4) % 2 ? -2 : 2));
        m.key("banner", 54).key("banner", duration);
    }
    write(pack, atlas, a, name + ".ExportJson", name, {170, 60, 85, 30, 2}, 4);
}

// The banner's tab, in armature points from the anchor (10 below the bottom centre): its middle
// at (60, 932) on screen, its top on the top edge, inside the corner whose tap pulls the banner down.
constexpr double kTabX = -260, kTabY = 942, kTabHiddenY = 1050;

// The poster's words in one language: the upper half opens the other game, the lower rolls up.
struct BannerWords {
    const char* suffix;  // of the file, armature and sheet names: "" or "_kr"
    const char* headline;
    int headlineSize;
    const char* hint;
    int hintSize;
};

// Each language gets a full armature of its own, with its own file and texture, unlike
// startBanner, where one file serves both.
void titleBanner(Pack& pack, Art& art, const BannerWords& words)
{
    const std::string name = std::string("main_banner") + words.suffix;
    SpriteSheet atlas(name + "0");
    // The tab says "more games" with a picture, in every language, and hangs above the title's
    // letters (they start about 70 points below the top edge).
    Canvas tab(100, 56);
    const Rgba tabRed = rgb(230, 80, 90), pad = rgb(250, 245, 235);
    tab.fillRect(0, 0, 100, 48, tabRed);
    // The point at the bottom brings the tab to 56 high. Half of that added to its screen height
    // of 932 gives 960, the top edge.
    tab.fillPolygon({{0, 48}, {50, 56}, {100, 48}}, tabRed);
    tab.fillRect(0, 0, 100, 4, rgb(250, 140, 140));
    tab.fillEllipse(40, 24, 22, 13, ink);
    tab.fillEllipse(40, 24, 20, 11, pad);
    tab.fillRect(27, 22, 12, 4, ink);
    tab.fillRect(31, 18, 4, 12, ink);
    tab.fillCircle(48, 21, 3, rgb(90, 180, 90));
    tab.fillCircle(54, 27, 3, rgb(70, 120, 220));
    tab.fillRect(72, 22, 16, 4, pad);
    tab.fillRect(78, 16, 4, 16, pad);
    tab.outline(ink);
    atlas.add("tab", tab);
    // Pulled down, the poster spans 400..960 on screen: taps above 710 open the other game, taps
    // below roll the banner up, so the two halves are drawn on that line.
    Canvas poster(600, 560);
    poster.panel(0, 0, 600, 560, rgb(40, 50, 100), ink);
    // The line at 710 is 250 below the poster's top at 960. The upper panel ends at row 248 and
    // the lower starts at 254, so the gap between them lies on that line; moving either panel
    // separates the drawing from the taps.
    poster.gradient(6, 6, 588, 242, rgb(90, 150, 230), rgb(40, 60, 140));
    poster.panel(6, 254, 588, 300, rgb(250, 240, 210), woodDark);
    Canvas headline(588, 190);
    art.smoothWords(headline, words.headline, words.headlineSize, white);
    poster.blit(headline, 6, 12);
    // Nine stars 65 apart run from x 40 to 560. They sit in rows 212 to 232, below the headline's
    // canvas, which ends at 202.
    for (int i = 0; i < 9; ++i) poster.fillStar(40.0f + i * 65, 222, 10, withAlpha(yellow, 200));
    Canvas hint(588, 290);
    art.smoothWords(hint, words.hint, words.hintSize, ink);
    poster.blit(hint, 6, 260);
    atlas.add("poster", poster);

    ArmatureBuilder a(name, atlas);
    // Armature units are points here (no scale): the anchor sits 10 below the screen's bottom centre.
    a.bone("ban_anchor", "", 0, 0, 0);
    a.bone("tab", "", kTabX, kTabY, 2, {"tab"});
    // At rest the poster's bottom edge is at 1000, or 990 on screen, above the 960 top edge and so
    // out of sight. Pulled down to 410 it starts at 400 and its 560 rows reach exactly to 960.
    a.bone("poster", "", 0, 1000, 1, {"poster"}, 0.5, 0);
    a.movement("Intro", 40, false)
        .key("tab", 0, Pose().at(kTabX, kTabHiddenY).ease("easeOut"))
        .key("tab", 40, Pose().at(kTabX, kTabY));
    auto& idleUp = a.movement("Idle_up", 120, true);
    idleUp.key("tab", 0, Pose().turn(-2).ease("easeInOut"))
        .key("tab", 60, Pose().turn(2).ease("easeInOut"))
        .key("tab", 120, Pose().turn(-2));
    // The tab is out of sight by frame 20, before the poster has settled at frame 30.
    auto& down = a.movement("Down", 30, false);
    down.key("poster", 0, Pose().ease("easeOut")).key("poster", 30, Pose().at(0, 410));
    down.key("tab", 0).key("tab", 20, Pose().at(kTabX, kTabHiddenY));
    auto& idleDown = a.movement("Idle_down", 120, true);
    // The declared place of the poster is the hidden one, so this movement has to key the lowered
    // position itself, and the hidden tab as well. It begins where "Down" ends.
    idleDown.key("poster", 0, Pose().at(0, 410).ease("easeInOut"))
        .key("poster", 60, Pose().at(0, 404).ease("easeInOut"));
    idleDown.key("poster", 120, Pose().at(0, 410));
    idleDown.key("tab", 0, Pose().at(kTabX, kTabHiddenY));
    auto& up = a.movement("Up", 30, false);
    up.key("poster", 0, Pose().at(0, 410).ease("easeIn")).key("poster", 30);
    // The repeated hidden pose keeps the tab away until frame 10, while the poster is already on
    // its way up.
    up.key("tab", 0, Pose().at(kTabX, kTabHiddenY))
        .key("tab", 10, Pose().at(kTabX, kTabHiddenY).ease("easeOut"))
        .key("tab", 30);
    auto& end = a.movement("End", 30, false);
    end.key("tab", 0, Pose().ease("easeIn")).key("tab", 30, Pose().at(kTabX, kTabHiddenY + 10).alpha(0));
    // Only the two resting states are previewed, given as an explicit list instead of a number of
    // poses for each movement.
    write(pack, atlas, a, name + ".ExportJson", name, {640, 1000, 320, 990, 1}, {{"Idle_up", 0}, {"Idle_down", 0}});
}

// ---- boss ---------------------------------------------------------------------------------

void boss(Pack& pack)
{
    SpriteSheet atlas("Boss0_00");
    Rgba skin = rgb(120, 70, 170), belly = rgb(190, 150, 220);
    Canvas body(56, 44);
    // Parts are outlined by drawing a slightly larger shape in ink first and the coloured one over
    // it.
    body.fillEllipse(28, 24, 27, 20, ink);
    body.fillEllipse(28, 24, 26, 19, skin);
    body.fillEllipse(28, 30, 16, 11, belly);
    body.fillEllipse(18, 12, 6, 3, shade(skin, 1.4f));
    body.fillPolygon({{8, 10}, {4, 0}, {14, 6}}, rgb(250, 230, 160));
    body.fillPolygon({{48, 10}, {52, 0}, {42, 6}}, rgb(250, 230, 160));
    atlas.add("body", body);
    Canvas eye(10, 10);
    eye.fillCircle(5, 5, 5, ink);
    eye.fillCircle(5, 5, 4, white);
    eye.fillCircle(6, 6, 2, rgb(200, 30, 40));
    atlas.add("eye", eye);
    // All the eye pictures are 10 x 10, so switching between them leaves the eye where it is.
    Canvas shut(10, 10);
    shut.line(1, 3, 8, 6, ink);
    shut.line(1, 7, 8, 4, ink);
    atlas.add("eye_hurt", shut);
    Canvas angry(10, 10);
    angry.fillCircle(5, 6, 4, ink);
    angry.fillCircle(5, 6, 3, rgb(255, 230, 120));
    angry.fillRect(0, 0, 10, 3, skin);
    angry.line(0, 2, 9, 4, ink);
    atlas.add("eye_angry", angry);
    Canvas mouth(18, 8);
    mouth.fillRect(1, 1, 16, 3, ink);
    for (int x = 2; x < 16; x += 4) mouth.fillPolygon({{float(x), 2}, {x + 2.0f, 2}, {x + 1.0f, 5}}, white);
    atlas.add("mouth", mouth);
    Canvas open(18, 8);
    open.fillEllipse(9, 4, 8, 4, ink);
    open.fillEllipse(9, 5, 5, 2, red);
    atlas.add("mouth_open", open);
    Canvas claw(10, 14);
    claw.fillEllipse(5, 5, 4, 5, ink);
    claw.fillEllipse(5, 5, 3, 4, skin);
    for (int x = 2; x <= 8; x += 3)
        claw.fillPolygon({{x - 1.0f, 9}, {x + 1.0f, 9}, {float(x), 13}}, rgb(250, 230, 160));
    atlas.add("claw", claw);

    ArmatureBuilder a("Boss0_0", atlas);
    a.bone("root", "", 0, 0, 0);
    // The arms hang from the root and not from the body, so the body can squash without moving
    // them. Their pivot is the top centre, which makes them swing from the shoulder, and they lie
    // behind the body.
    a.bone("arm_l", "root", -26, 20, 1, {"claw"}, 0.5, 1);
    a.bone("arm_r", "root", 26, 20, 1, {"claw"}, 0.5, 1);
    a.bone("body", "root", 0, 0, 2, {"body"}, 0.5, 0);
    // The order of these names sets the numbers used with show(): 0 is the normal eye, 1 the hurt
    // one, 2 the angry one. For the mouth, 0 is closed and 1 open.
    a.bone("eye_l", "body", -9, 28, 3, {"eye", "eye_hurt", "eye_angry"});
    a.bone("eye_r", "body", 9, 28, 3, {"eye", "eye_hurt", "eye_angry"});
    a.bone("mouth", "body", 0, 16, 3, {"mouth", "mouth_open"});
    // Keys both eyes together so that they always wear the same look.
    auto eyes = [](ArmatureBuilder::Movement& m, double frame, int look) {
        m.key("eye_l", frame, Pose().show(look)).key("eye_r", frame, Pose().show(look));
    };

    auto& idle = a.movement("Idle", 40, true);
    idle.key("body", 0, Pose().ease("easeInOut"))
        .key("body", 20, Pose().atY(2).scale(1.03, 0.97).ease("easeInOut"))
        .key("body", 40);
    idle.key("arm_l", 0, Pose().turn(-10).ease("easeInOut"))
        .key("arm_l", 20, Pose().turn(10).ease("easeInOut"))
        .key("arm_l", 40, Pose().turn(-10));
    idle.key("arm_r", 0, Pose().turn(10).ease("easeInOut"))
        .key("arm_r", 20, Pose().turn(-10).ease("easeInOut"))
        .key("arm_r", 40, Pose().turn(10));

    auto& attack1 = a.movement("Attack1", 40, false);
    // The arms mirror each other through opposite signs: raised by frame 15, struck down by 24 and
    // back at rest by 40. The body stretches and squashes on the same frames to give the blow
    // weight.
    attack1.key("arm_l", 0).key("arm_l", 15, Pose().turn(150)).key("arm_l", 24, Pose().turn(40)).key("arm_l", 40);
    attack1.key("arm_r", 0).key("arm_r", 15, Pose().turn(-150)).key("arm_r", 24, Pose().turn(-40)).key("arm_r", 40);
    attack1.key("body", 0)
        .key("body", 15, Pose().scale(0.95, 1.08))
        .key("body", 24, Pose().scale(1.1, 0.9))
        .key("body", 40);
    attack1.key("mouth", 0, Pose().show(0)).key("mouth", 15, Pose().show(1)).key("mouth", 32, Pose().show(0));
    eyes(attack1, 0, 2);
    // The normal look returns shortly before the end, so the movement does not finish with an
    // angry face.
    eyes(attack1, 36, 0);

    auto& attack2 = a.movement("Attack2", 40, false);
    // Turning the root tilts the whole boss, since the other bones hang from it directly or
    // through the body. The swings of 8, 8 and 4 degrees die away to rest.
    attack2.key("root", 0)
        .key("root", 10, Pose().turn(-8))
        .key("root", 20, Pose().turn(8))
        .key("root", 30, Pose().turn(-4))
        .key("root", 40);
    attack2.key("arm_l", 0).key("arm_l", 12, Pose().turn(90)).key("arm_l", 40);
    attack2.key("arm_r", 0).key("arm_r", 12, Pose().turn(-90)).key("arm_r", 40);
    attack2.key("mouth", 0, Pose().show(1)).key("mouth", 34, Pose().show(0));
    eyes(attack2, 0, 2);
    eyes(attack2, 36, 0);

    auto& rise = a.movement("Rise", 20, true);
    // Every bone keyed here returns at frame 20 to its pose of frame 0, which the loop needs to
    // run smoothly.
    rise.key("arm_l", 0, Pose().turn(120)).key("arm_l", 10, Pose().turn(160)).key("arm_l", 20, Pose().turn(120));
    rise.key("arm_r", 0, Pose().turn(-120)).key("arm_r", 10, Pose().turn(-160)).key("arm_r", 20, Pose().turn(-120));
    rise.key("body", 0, Pose().scale(0.96, 1.05))
        .key("body", 10, Pose().scale(1.04, 0.96))
        .key("body", 20, Pose().scale(0.96, 1.05));

    auto& damage = a.movement("Damage", 24, false);
    // The shake alternates sides and shrinks from 3 to 2 before it rests at frame 24, while the
    // squashed body eases back over the same time.
    damage.key("root", 0, Pose().at(-3, 0))
        .key("root", 4, Pose().at(3, 0))
        .key("root", 8, Pose().at(-2, 0))
        .key("root", 12, Pose().at(2, 0));
    damage.key("root", 24);
    damage.key("body", 0, Pose().scale(1.15, 0.85).ease("easeOut")).key("body", 24);
    eyes(damage, 0, 1);
    eyes(damage, 22, 0);
    damage.key("mouth", 0, Pose().show(1)).key("mouth", 20, Pose().show(0));

    auto& escape = a.movement("Escape", 20, true);
    escape.key("root", 0, Pose().turn(-6)).key("root", 10, Pose().turn(6)).key("root", 20, Pose().turn(-6));
    // A single key is enough for a pose that holds through the whole loop; only the root keeps
    // rocking.
    escape.key("arm_l", 0, Pose().turn(150)).key("arm_r", 0, Pose().turn(-150));
    eyes(escape, 0, 1);
    escape.key("mouth", 0, Pose().show(1));

    auto& win1 = a.movement("Win1", 30, false);
    win1.key("root", 0, Pose().ease("easeOut")).key("root", 12, Pose().atY(10).ease("easeIn")).key("root", 24);
    // The arms get no closing key and stay raised at 160, the pose in which "Win2" holds them, so
    // the one can follow the other without a jerk.
    win1.key("arm_l", 0).key("arm_l", 12, Pose().turn(160));
    win1.key("arm_r", 0).key("arm_r", 12, Pose().turn(-160));
    win1.key("mouth", 0, Pose().show(1));

    auto& win2 = a.movement("Win2", 30, true);
    // Two hops for each loop, with peaks at frames 8 and 23.
    win2.key("body", 0, Pose().atY(0))
        .key("body", 8, Pose().atY(2))
        .key("body", 15, Pose().atY(0))
        .key("body", 23, Pose().atY(2));
    win2.key("body", 30, Pose().atY(0));
    win2.key("arm_l", 0, Pose().turn(160)).key("arm_r", 0, Pose().turn(-160));
    win2.key("mouth", 0, Pose().show(1)).key("mouth", 15, Pose().show(0)).key("mouth", 22, Pose().show(1));
    write(pack, atlas, a, "Boss0_0.ExportJson", "Boss0_0", {80, 70, 40, 66, 2}, 1);
}

}  // namespace

void writeSceneArmatures(Pack& pack, Art& art)
{
    for (int piece = 0; piece <= 2; ++piece) mapPiece(pack, piece);
    // The position in this list is the kind passed to warp(), so reordering the names would give
    // them each other's looks. Entries 4 and 5 are the flashes, 6 is the stormy one.
    const char* warps[7] = {"Map_Booster_0",     "Map_Booster_1",   "Map_Booster_2", "Map_Booster_3",
                            "Map_Booster_Start", "Map_Booster_End", "Boss_Map"};
    for (int kind = 0; kind < 7; ++kind) warp(pack, warps[kind], kind);
    intro(pack);
    // "Run" selects the pop-up animation in startBanner, while "Boss raid" below gets the slide
    // and shake, whose last key at frame 54 fits within its 90 frames.
    startBanner(pack, art, "Game_start", "Run", {"READY? GO!", 16, "준비, 시작!", 16}, orange, 60);
    startBanner(pack, art, "Boss_raid", "Boss raid", {"BOSS RAID!", 16, "보스 레이드!", 16}, red, 90);
    titleBanner(pack, art,
                {"", "Our next game is here!\nTap up here to play it.", 34, "Tap here to roll the banner up", 28});
    titleBanner(pack, art,
                {"_kr", "새 게임이 나왔어요!\n위쪽을 눌러 보세요.", 34, "여기를 누르면 배너가 올라가요", 28});
    boss(pack);
}

}  // namespace contentgen
