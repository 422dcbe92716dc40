/*
 * Turns an armature file's text into sample poses and draws those poses as a row of cells. The
 * usual path is everyMovement, which lists movement names and frames, then previewStrip, which
 * paints one cell per listed pose through drawPose. Both look the armature up by name from the
 * text, so they share no state and must be given the same text and name. Armature space has y
 * pointing up while a Canvas has y pointing down, and drawPose converts between the two.
 */
#include "ArmaturePreview.h"

#include "platform/armature/ArmatureParser.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace contentgen {
namespace {

// Null covers both a failed parse and a file without that name. The result is a shared pointer, so
// it stays valid after the file data is released on return.
std::shared_ptr<const platform::ArmatureData> findArmature(const std::string& fileText, const std::string& name)
{
    std::shared_ptr<const platform::ArmatureFileData> file = platform::parseArmatureFile(fileText, name);
    if (!file) return nullptr;
    for (const auto& a : file->armatures) {
        if (a->name == name) return a;
    }
    return nullptr;
}

void drawPose(Canvas& cell, const platform::ArmatureData& armature, const Canvas& texture, const PreviewFrame& pose,
              int originX, int originY)
{
    // With no movement, the bones keep the setup poses filled in below. Otherwise a timeline's
    // sample replaces its bone's whole pose, and bones without a timeline stay in setup.
    const platform::MovementData* movement = pose.movement.empty() ? nullptr : armature.movement(pose.movement);
    std::vector<platform::BonePose> poses;
    for (const platform::BoneData& bone : armature.bones) poses.push_back(bone.setup);
    if (movement) {
        for (const platform::BoneTimeline& timeline : movement->timelines)
            poses[size_t(timeline.bone)] = timeline.sample(pose.frame);
    }
    std::vector<platform::Affine> world(armature.bones.size());
    for (size_t i = 0; i < armature.bones.size(); ++i) {
        platform::Affine local = platform::localTransform(poses[i]);
        int parent = armature.bones[i].parent;
        // A parent must come before its children in the bone list, because its world transform is
        // read here in the same pass.
        world[i] = parent < 0 ? local : world[size_t(parent)] * local;
    }
    std::vector<size_t> order(armature.bones.size());
    std::iota(order.begin(), order.end(), 0);
    // Draws low z first. The stable sort keeps bones of equal z in list order, so overlaps do not
    // change between runs.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return armature.bones[a].z < armature.bones[b].z; });
    for (size_t i : order) {
        int shown = poses[i].display;
        if (shown < 0 || shown >= int(armature.bones[i].displays.size())) continue;
        const platform::DisplayData& display = armature.bones[i].displays[size_t(shown)];
        int rx = int(display.region.origin.x), ry = int(display.region.origin.y);
        int rw = int(display.region.size.width), rh = int(display.region.size.height);
        // A region without a size means the whole texture.
        if (rw <= 0 || rh <= 0) {
            rx = ry = 0;
            rw = texture.width();
            rh = texture.height();
        }
        platform::Affine inverse = world[i].inverse();
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                // Works backwards from cell pixels to the picture, so rotation or scaling leaves
                // no holes. The half pixel samples the centre: with originY 60, row 0 becomes y
                // 59.5.
                platform::Vec2 local = inverse.apply(platform::Vec2{x + 0.5f - originX, originY - (y + 0.5f)});
                float u = local.x - display.offset.x + display.anchor.x * rw;
                float v = local.y - display.offset.y + display.anchor.y * rh;
                if (u < 0 || v < 0 || u >= rw || v >= rh) continue;
                // v counts up from the picture's bottom and texture rows count down, so v 0 reads
                // the last row of the region.
                Rgba p = texture.get(rx + int(u), ry + (rh - 1 - int(v)));
                p.a = uint8_t(p.a * poses[i].opacity / 255);
                cell.blend(x, y, p);
            }
        }
    }
}

}  // namespace

std::vector<PreviewFrame> everyMovement(const std::string& fileText, const std::string& armatureName, int posesEach)
{
    std::vector<PreviewFrame> out;
    std::shared_ptr<const platform::ArmatureData> armature = findArmature(fileText, armatureName);
    if (!armature) return out;
    for (const platform::MovementData& m : armature->movements) {
        // Spreads the poses evenly and leaves out the end frame: a duration of 20 with 4 poses
        // gives frames 0, 5, 10 and 15.
        for (int i = 0; i < posesEach; ++i) out.push_back({m.name, m.duration * i / std::max(1, posesEach)});
    }
    return out;
}

Canvas previewStrip(const std::string& fileText, const Canvas& texture, const std::string& armatureName,
                    const std::vector<PreviewFrame>& poses, int cellWidth, int cellHeight, int originX, int originY)
{
    std::shared_ptr<const platform::ArmatureData> armature = findArmature(fileText, armatureName);
    if (!armature || poses.empty()) return {};
    Canvas strip(cellWidth * int(poses.size()), cellHeight);
    for (size_t i = 0; i < poses.size(); ++i) {
        // A separate canvas per pose clips parts that reach past the cell, so they cannot spill
        // into the neighbour.
        Canvas cell(cellWidth, cellHeight, rgb(70, 78, 104));
        drawPose(cell, *armature, texture, poses[i], originX, originY);
        // Marks the armature's origin, after the pose so that no bone covers it.
        cell.set(originX, originY, rgb(255, 0, 255));
        strip.blit(cell, int(i) * cellWidth, 0);
    }
    return strip;
}

}  // namespace contentgen
