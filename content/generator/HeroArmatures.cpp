/*
 * Builds each hero as a jointed figure: body parts are packed into an atlas, hung on a tree of
 * bones and given a shared set of movements, then written as a texture and an ExportJson file.
 * writeHeroArmatures runs this once per hero; heroAtlas supplies the pictures and heroMovements
 * the keys. Bones, pictures and keys are tied together by name and by position in a bone's picture
 * list, so these must agree across the functions. When the gallery is wanted, the finished data is
 * also drawn as preview strips.
 */
#include "ArmatureBuilder.h"
#include "ArmaturePreview.h"
#include "Armatures.h"
#include "ContentNames.h"
#include "Heroes.h"
#include "Pack.h"
#include "SpriteSheet.h"

#include <cmath>
#include <string>

namespace contentgen {
namespace {

// Hero 32 is shown at a quarter of the others' scale, so its pictures and lengths are four times larger.
constexpr int giantHero = 32;

// Both phases share their width and root and differ in colour and tip, at y = 12 or 10, so
// alternating them makes the flame flicker without moving its base.
Canvas jetFlame(int phase)
{
    Canvas c(8, 12);
    Rgba outer = phase ? rgb(255, 120, 40) : rgb(255, 160, 50);
    c.fillEllipse(4, 4, 3.5f, 4, outer);
    c.fillPolygon({{0.5f, 4}, {4, phase ? 12.0f : 10.0f}, {7.5f, 4}}, outer);
    c.fillEllipse(4, 4, 2, 2.5f, rgb(255, 240, 150));
    return c;
}

// Where the hero's picture stands: the game centres the armature's setup box 51.2 points below the
// hero body's centre, which is 48 points above the ground. A clear spacer under the feet makes the
// setup box reach as far below the feet as the figure reaches above them (plus 0.8 px), so the feet
// land on the ground at the game's scale of 4.
constexpr double kHeadBottom = 13;  // body at 5, head 8 above it
constexpr double kBoxCentreBelowFeet = 0.8;

// For a head 16 high, the figure reaches 29 above the feet and the depth is 30.6; the middle of
// that span is (29 - 30.6) / 2 = -0.8, as required.
double spacerDepth(const Canvas& head)
{
    return kHeadBottom + head.height() + 2 * kBoxCentreBelowFeet;
}

SpriteSheet heroAtlas(int hero, int factor)
{
    HeroLook look = heroLook(hero);
    // The atlas name has an extra 0 after the number, so hero 7 has the texture char_70 but the
    // armature char_7.
    SpriteSheet atlas("char_" + std::to_string(hero) + "0");
    auto add = [&](const char* name, const Canvas& c) { atlas.add(name, factor == 1 ? c : c.scaledUp(factor)); };
    add("head", heroHead(look));
    add("blink", heroHead(look, true));
    add("body", heroBody(look));
    add("arm", heroArm(look));
    add("leg", heroLeg(look));
    add("flame0", jetFlame(0));
    add("flame1", jetFlame(1));
    // A picture needs whole pixels, so the depth is rounded up; the "ground" bone makes up for the
    // excess.
    add("spacer", Canvas(1, static_cast<int>(std::ceil(spacerDepth(heroHead(look))))));
    return atlas;
}

// Needs the bones to be defined under these names first. Movements created with `true` end each
// bone in the pose it started with, so that they can repeat without a jump. Others often end in
// the pose that a later one starts from, so such pairs must be edited together.
void heroMovements(ArmatureBuilder& a)
{
    auto& idle = a.movement("Idle", 60, true);
    // A height of 5 is the body's setup height in writeHeroArmatures, so the body sinks by half a
    // pixel and returns to its normal place.
    idle.key("body", 0, Pose().atY(5).ease("easeInOut"))
        .key("body", 30, Pose().atY(4.5).ease("easeInOut"))
        .key("body", 60, Pose().atY(5));
    // show() picks from the bone's picture list: 0 is "head" and 1 is "blink", so the eyes are
    // closed from frame 50 to 54.
    idle.key("hd0_0", 0, Pose().show(0)).key("hd0_0", 50, Pose().show(1)).key("hd0_0", 54, Pose().show(0));
    idle.key("arm_b", 0, Pose().ease("easeInOut")).key("arm_b", 30, Pose().turn(6).ease("easeInOut")).key("arm_b", 60);
    idle.key("arm_f", 0, Pose().ease("easeInOut")).key("arm_f", 30, Pose().turn(-6).ease("easeInOut")).key("arm_f", 60);

    auto& run = a.movement("Run", 24, true);
    // Arms swing against the leg of the same side, and the two legs against each other. The body
    // is highest at frames 6 and 18, when the legs pass each other halfway between 35 and -35
    // degrees.
    run.key("leg_b", 0, Pose().turn(35)).key("leg_b", 12, Pose().turn(-35)).key("leg_b", 24, Pose().turn(35));
    run.key("leg_f", 0, Pose().turn(-35)).key("leg_f", 12, Pose().turn(35)).key("leg_f", 24, Pose().turn(-35));
    run.key("arm_b", 0, Pose().turn(-45)).key("arm_b", 12, Pose().turn(45)).key("arm_b", 24, Pose().turn(-45));
    run.key("arm_f", 0, Pose().turn(45)).key("arm_f", 12, Pose().turn(-45)).key("arm_f", 24, Pose().turn(45));
    run.key("body", 0, Pose().atY(5).turn(8))
        .key("body", 6, Pose().atY(6).turn(8))
        .key("body", 12, Pose().atY(5).turn(8));
    run.key("body", 18, Pose().atY(6).turn(8)).key("body", 24, Pose().atY(5).turn(8));

    auto& stop = a.movement("Stop", 12, false);
    stop.key("body", 0, Pose().turn(-12).ease("easeOut")).key("body", 12);
    stop.key("leg_f", 0, Pose().turn(-25).ease("easeOut")).key("leg_f", 12);
    stop.key("arm_f", 0, Pose().turn(-40).ease("easeOut")).key("arm_f", 12);

    auto& attack = a.movement("Attack", 18, false);
    // The arm winds up to 130 degrees, then sweeps 240 degrees back in five frames and takes eight
    // to recover, which makes the strike the fastest part.
    attack.key("arm_f", 0).key("arm_f", 5, Pose().turn(130)).key("arm_f", 10, Pose().turn(-110)).key("arm_f", 18);
    attack.key("body", 0).key("body", 5, Pose().turn(-8)).key("body", 10, Pose().turn(14)).key("body", 18);
    attack.key("leg_b", 0, Pose().turn(20)).key("leg_b", 10, Pose().turn(-20)).key("leg_b", 18, Pose().turn(20));
    attack.key("leg_f", 0, Pose().turn(-20)).key("leg_f", 10, Pose().turn(20)).key("leg_f", 18, Pose().turn(-20));

    auto& jump = a.movement("Jump", 20, false);
    // The other bones descend from the root, so scaling it squashes and stretches the whole
    // figure. The arms finish at 60 and -60 degrees, where Landing picks them up.
    jump.key("root", 0, Pose().scale(1.15, 0.8))
        .key("root", 5, Pose().scale(0.9, 1.15).ease("easeOut"))
        .key("root", 20);
    jump.key("leg_b", 0).key("leg_b", 6, Pose().turn(40)).key("leg_b", 20, Pose().turn(15));
    jump.key("leg_f", 0).key("leg_f", 6, Pose().turn(-50)).key("leg_f", 20, Pose().turn(-15));
    jump.key("arm_b", 0).key("arm_b", 6, Pose().turn(130)).key("arm_b", 20, Pose().turn(60));
    jump.key("arm_f", 0).key("arm_f", 6, Pose().turn(-130)).key("arm_f", 20, Pose().turn(-60));

    auto& landing = a.movement("Landing", 12, false);
    landing.key("root", 0, Pose().scale(1.25, 0.75).ease("easeOut")).key("root", 12);
    landing.key("arm_b", 0, Pose().turn(60).ease("easeOut")).key("arm_b", 12);
    landing.key("arm_f", 0, Pose().turn(-60).ease("easeOut")).key("arm_f", 12);

    auto& booster1 = a.movement("Booster1", 30, false);
    booster1.key("root", 0).key("root", 12, Pose().scale(1.2, 0.8)).key("root", 30, Pose().scale(0.9, 1.15));
    // The flame stays hidden (-1) until frame 14. The arms end at 160 and -160 degrees, the pose
    // that Booster2 holds and Booster3 lowers again.
    booster1.key("flame", 0, Pose().show(-1)).key("flame", 14, Pose().show(0)).key("flame", 22, Pose().show(1));
    booster1.key("arm_b", 0).key("arm_b", 30, Pose().turn(160));
    booster1.key("arm_f", 0).key("arm_f", 30, Pose().turn(-160));

    auto& booster2 = a.movement("Booster2", 12, true);
    booster2.key("root", 0, Pose().atY(0)).key("root", 6, Pose().atY(1)).key("root", 12, Pose().atY(0));
    booster2.key("flame", 0, Pose().show(0).scale(1, 1))
        .key("flame", 6, Pose().show(1).scale(1, 1.3))
        .key("flame", 12, Pose().show(0).scale(1, 1));
    booster2.key("arm_b", 0, Pose().turn(160)).key("arm_f", 0, Pose().turn(-160));
    booster2.key("leg_b", 0, Pose().turn(10)).key("leg_f", 0, Pose().turn(-10));

    auto& booster3 = a.movement("Booster3", 30, false);
    booster3.key("flame", 0, Pose().show(0)).key("flame", 10, Pose().show(1)).key("flame", 20, Pose().show(-1));
    booster3.key("arm_b", 0, Pose().turn(160).ease("easeInOut")).key("arm_b", 30);
    booster3.key("arm_f", 0, Pose().turn(-160).ease("easeInOut")).key("arm_f", 30);
    booster3.key("root", 0).key("root", 20, Pose().scale(1.1, 0.9)).key("root", 30);

    auto& down = a.movement("Down", 30, false);
    // The root lies at the feet, so turning it by -90 degrees tips the whole hero over. Down1
    // holds this final pose, with closed eyes and the arms at 100 and -100, and moves one arm.
    down.key("root", 0, Pose().ease("easeIn"))
        .key("root", 8, Pose().atY(3).turn(-30).ease("easeIn"))
        .key("root", 30, Pose().turn(-90));
    down.key("hd0_0", 0, Pose().show(0)).key("hd0_0", 6, Pose().show(1));
    down.key("arm_b", 0).key("arm_b", 30, Pose().turn(100));
    down.key("arm_f", 0).key("arm_f", 30, Pose().turn(-100));

    auto& down1 = a.movement("Down1", 40, true);
    down1.key("root", 0, Pose().turn(-90));
    down1.key("hd0_0", 0, Pose().show(1));
    down1.key("arm_b", 0, Pose().turn(100));
    down1.key("arm_f", 0, Pose().turn(-100)).key("arm_f", 20, Pose().turn(-80)).key("arm_f", 40, Pose().turn(-100));

    auto& win = a.movement("Win", 40, false);
    win.key("root", 0, Pose().ease("easeOut")).key("root", 12, Pose().atY(8).ease("easeIn")).key("root", 24);
    // The arms have no later key and so end raised; WinCancel starts from those same angles and
    // brings them down.
    win.key("arm_b", 0).key("arm_b", 10, Pose().turn(160));
    win.key("arm_f", 0).key("arm_f", 10, Pose().turn(-160));
    win.key("hd0_0", 0, Pose().show(0)).key("hd0_0", 24, Pose().show(1)).key("hd0_0", 30, Pose().show(0));

    auto& cancel = a.movement("WinCancel", 20, false);
    cancel.key("arm_b", 0, Pose().turn(160).ease("easeInOut")).key("arm_b", 20);
    cancel.key("arm_f", 0, Pose().turn(-160).ease("easeInOut")).key("arm_f", 20);
}

}  // namespace

void writeHeroArmatures(Pack& pack)
{
    // Two rows of heroes in their idle pose.
    Canvas lineup[2] = {Canvas(24 * content::heroCount / 2, 40), Canvas(24 * content::heroCount / 2, 40)};
    for (int hero = 0; hero < content::heroCount; ++hero) {
        // The same factor goes to the atlas and the builder, so the bone positions below are
        // written in ordinary hero pixels for the giant too.
        int factor = hero == giantHero ? 4 : 1;
        SpriteSheet atlas = heroAtlas(hero, factor);
        std::string name = "char_" + std::to_string(hero);
        ArmatureBuilder a(name, atlas, factor);
        a.bone("root", "", 0, 0, 0);
        const double depth = spacerDepth(heroHead(heroLook(hero)));
        // Lifts the spacer by what rounding added: with a depth of 30.6 the picture is 31 high and
        // hangs from 0.4, so it still ends at -30.6.
        a.bone("ground", "root", 0, std::ceil(depth) - depth, 0, {"spacer"}, 0.5, 1);
        // The final -1 keeps the flame hidden until a movement shows it.
        a.bone("flame", "root", 0, 1, 0, {"flame0", "flame1"}, 0.5, 1, -1);
        a.setupRotation("flame", 180);
        a.bone("leg_b", "root", -2, 6, 1, {"leg"}, 0.5, 1);
        a.bone("arm_b", "root", -4, 12.5, 2, {"arm"}, 0.5, 1);
        a.bone("body", "root", 0, 5, 3, {"body"}, 0.5, 0);
        a.bone("leg_f", "root", 2, 6, 2, {"leg"}, 0.5, 1);
        // The head hangs on the body, so it follows the body's lean, while the arms and legs hang
        // on the root and do not. Its height of 5 + 8 = 13 must match kHeadBottom, or the spacer
        // no longer balances the figure.
        a.bone("hd0_0", "body", 0, 8, 4, {"head", "blink"}, 0.5, 0);
        a.bone("arm_f", "root", 4, 12.5, 5, {"arm"}, 0.5, 1);
        heroMovements(a);
        Canvas texture = atlas.packedPicture();
        std::string file = armatureFile(atlas.name() + ".png", {&a});
        pack.texture(atlas.name() + ".png", texture);
        pack.text(name + ".ExportJson", file);
        // The game's files are already written at this point; what follows only feeds the gallery.
        if (!pack.galleryWanted()) continue;
        if (hero == 0 || hero == 14)
            pack.preview(previewStrip(file, texture, name, everyMovement(file, name, 2), 30, 40, 15, 35));
        if (hero == giantHero) {
            pack.preview(previewStrip(file, texture, name, {{"Idle", 0}, {"Run", 6}, {"Win", 12}}, 120, 150, 60, 140));
        } else {
            int half = content::heroCount / 2;
            // Half the heroes fill each row in cells 24 wide: with 40 heroes, number 23 goes to
            // row 1 at x = 72. The row index must stay 0 or 1, which an even hero count ensures.
            // The giant is drawn separately, so its cell stays empty.
            lineup[hero / half].blit(previewStrip(file, texture, name, {{"Idle", 0}}, 24, 40, 12, 36),
                                     (hero % half) * 24, 0);
        }
    }
    if (pack.galleryWanted()) {
        pack.preview(lineup[0]);
        pack.preview(lineup[1]);
    }
}

}  // namespace contentgen
