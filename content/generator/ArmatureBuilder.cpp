/*
 * Gathers bones and keyframed movements in memory and writes them out as JSON text. Callers add
 * bones, then their setup rotations, and fill movements through the reference movement() returns.
 * Lengths stay in the caller's own units until json() multiplies them by the unit, so nothing is
 * scaled twice. armatureFile() joins the finished armatures into one file. The ordered JSON type
 * keeps keys in the order they were added.
 */
#include "ArmatureBuilder.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace contentgen {
namespace {

using Json = nlohmann::ordered_json;

// Lengths are kept to two decimals so files stay small and identical from run to run.
double rounded(double v)
{
    // Halves round away from zero: 1.237 gives 1.24 and -0.125 gives -0.13.
    return std::round(v * 100) / 100;
}

}  // namespace

// The atlas is held by reference, so it must outlive the builder; bone() and json() both read it.
ArmatureBuilder::ArmatureBuilder(std::string name, const SpriteSheet& atlas, double unit)
    : name_(std::move(name)), atlas_(atlas), unit_(unit)
{
}

void ArmatureBuilder::bone(const std::string& name, const std::string& parent, double x, double y, int z,
                           const std::vector<std::string>& frames, double anchorX, double anchorY, int display)
{
    Bone b;
    b.name = name;
    b.parent = parent;
    b.x = x;
    b.y = y;
    b.z = z;
    // The rectangles are copied now, so the atlas must already have the frames in their final
    // places.
    for (const std::string& frame : frames) b.rects.push_back(atlas_.rectOf(frame));
    b.anchorX = anchorX;
    b.anchorY = anchorY;
    // A bone without frames gets -1 whatever the caller passed, and json() then writes neither
    // display field.
    b.display = frames.empty() ? -1 : display;
    bones_.push_back(b);
}

ArmatureBuilder::Bone* ArmatureBuilder::find(const std::string& bone)
{
    // If two bones share a name, the first one added is found.
    for (Bone& b : bones_) {
        if (b.name == bone) return &b;
    }
    return nullptr;
}

void ArmatureBuilder::setupRotation(const std::string& bone, double degrees)
{
    // The bone must have been added already; an unknown name changes nothing.
    if (Bone* b = find(bone)) b->rotation = degrees;
}

ArmatureBuilder::Movement& ArmatureBuilder::Movement::key(const std::string& bone, double frame, const Pose& pose)
{
    // Keys are kept in the order of the calls and are not sorted by frame, so they reach the file
    // in that same order.
    for (auto& [name, keys] : timelines_) {
        if (name == bone) {
            keys.push_back({frame, pose});
            return *this;
        }
    }
    timelines_.push_back({bone, {{frame, pose}}});
    return *this;
}

ArmatureBuilder::Movement& ArmatureBuilder::movement(const std::string& name, double duration, bool loop)
{
    Movement m;
    m.name_ = name;
    m.duration_ = duration;
    m.loop_ = loop;
    m.unit_ = unit_;
    movements_.push_back(m);
    // The reference points into a vector that may move its elements when it grows. Finish keying
    // one movement before asking for the next.
    return movements_.back();
}

std::string ArmatureBuilder::json() const
{
    Json bones = Json::array();
    for (const Bone& b : bones_) {
        Json j;
        j["name"] = b.name;
        if (!b.parent.empty()) j["parent"] = b.parent;
        // With a unit of 4, an x of 12.5 is written as 50.
        j["x"] = rounded(b.x * unit_);
        j["y"] = rounded(b.y * unit_);
        if (b.rotation != 0) j["rotation"] = b.rotation;
        j["z"] = b.z;
        if (!b.rects.empty()) {
            Json displays = Json::array();
            for (const std::array<int, 4>& r : b.rects) {
                Json d;
                d["texture"] = atlas_.name() + ".png";
                d["rect"] = {r[0], r[1], r[2], r[3]};
                d["anchor"] = {b.anchorX, b.anchorY};
                displays.push_back(d);
            }
            j["display"] = b.display;
            j["displays"] = displays;
        }
        bones.push_back(j);
    }
    Json movements = Json::array();
    for (const Movement& m : movements_) {
        Json timelines = Json::object();
        for (const auto& [bone, keys] : m.timelines_) {
            Json list = Json::array();
            for (const Movement::Key& key : keys) {
                const Pose& pose = key.pose;
                Json k;
                k["frame"] = key.frame;
                // The test is whether the field was set, not whether it is zero: at(0, 5) writes
                // both x and y, while atY(5) leaves x out. Positions are scaled by the unit, but
                // rotation and scale are just rounded.
                if (pose.x) k["x"] = rounded(*pose.x * unit_);
                if (pose.y) k["y"] = rounded(*pose.y * unit_);
                if (pose.rotation) k["rotation"] = rounded(*pose.rotation);
                if (pose.scaleX) k["scaleX"] = rounded(*pose.scaleX);
                if (pose.scaleY) k["scaleY"] = rounded(*pose.scaleY);
                if (pose.opacity) k["opacity"] = *pose.opacity;
                if (pose.display) k["display"] = *pose.display;
                if (!pose.tween.empty()) k["tween"] = pose.tween;
                list.push_back(k);
            }
            timelines[bone] = list;
        }
        Json j;
        j["name"] = m.name_;
        j["duration"] = m.duration_;
        j["loop"] = m.loop_;
        j["timelines"] = timelines;
        movements.push_back(j);
    }
    Json armature;
    armature["name"] = name_;
    armature["bones"] = bones;
    armature["movements"] = movements;
    return armature.dump(1);
}

std::string armatureFile(const std::string& textureName, const std::vector<const ArmatureBuilder*>& armatures)
{
    Json file;
    file["format"] = "skyvault-armature";
    file["version"] = 1;
    file["frameRate"] = 60;
    file["textures"] = {textureName};
    Json list = Json::array();
    // json() returns text, so it is parsed again to nest as an object; added directly, it would
    // become one quoted string.
    for (const ArmatureBuilder* a : armatures) list.push_back(Json::parse(a->json()));
    file["armatures"] = list;
    return file.dump(1);
}

}  // namespace contentgen
