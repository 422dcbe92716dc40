#include "ArmatureBuilder.h"

#include <cmath>

namespace contentgen {
namespace {

// Lengths are kept to two decimals so files stay small and identical from run to run.
double rounded(double v) { return std::round(v * 100) / 100; }

}  // namespace

ArmatureBuilder::ArmatureBuilder(std::string name, const SpriteSheet& atlas, double unit)
    : name_(std::move(name)), atlas_(atlas), unit_(unit) {}

void ArmatureBuilder::bone(const std::string& name, const std::string& parent, double x, double y, int z,
                           const std::vector<std::string>& frames, double anchorX, double anchorY, int display) {
    nlohmann::ordered_json b;
    b["name"] = name;
    if (!parent.empty()) b["parent"] = parent;
    b["x"] = rounded(x * unit_);
    b["y"] = rounded(y * unit_);
    b["z"] = z;
    if (!frames.empty()) {
        nlohmann::ordered_json displays = nlohmann::ordered_json::array();
        for (const std::string& frame : frames) {
            std::array<int, 4> r = atlas_.rectOf(frame);
            nlohmann::ordered_json d;
            d["texture"] = atlas_.name() + ".png";
            d["rect"] = {r[0], r[1], r[2], r[3]};
            d["anchor"] = {anchorX, anchorY};
            displays.push_back(d);
        }
        b["display"] = display;
        b["displays"] = displays;
    }
    bones_.push_back(b);
}

void ArmatureBuilder::setupRotation(const std::string& bone, double degrees) {
    for (auto& b : bones_) {
        if (b["name"] == bone) b["rotation"] = degrees;
    }
}

void ArmatureBuilder::setupOpacity(const std::string& bone, int opacity) {
    for (auto& b : bones_) {
        if (b["name"] == bone) b["opacity"] = opacity;
    }
}

ArmatureBuilder::Movement& ArmatureBuilder::Movement::key(const std::string& bone, double frame, const Pose& pose) {
    nlohmann::ordered_json k;
    k["frame"] = frame;
    if (pose.x) k["x"] = rounded(*pose.x * unit_);
    if (pose.y) k["y"] = rounded(*pose.y * unit_);
    if (pose.rotation) k["rotation"] = rounded(*pose.rotation);
    if (pose.scaleX) k["scaleX"] = rounded(*pose.scaleX);
    if (pose.scaleY) k["scaleY"] = rounded(*pose.scaleY);
    if (pose.opacity) k["opacity"] = *pose.opacity;
    if (pose.display) k["display"] = *pose.display;
    if (!pose.tween.empty()) k["tween"] = pose.tween;
    timelines_[bone].push_back(k);
    return *this;
}

ArmatureBuilder::Movement& ArmatureBuilder::movement(const std::string& name, double duration, bool loop) {
    Movement m;
    m.name_ = name;
    m.duration_ = duration;
    m.loop_ = loop;
    m.unit_ = unit_;
    movements_.push_back(m);
    return movements_.back();
}

nlohmann::ordered_json ArmatureBuilder::json() const {
    nlohmann::ordered_json a;
    a["name"] = name_;
    a["bones"] = bones_;
    nlohmann::ordered_json movements = nlohmann::ordered_json::array();
    for (const Movement& m : movements_) {
        nlohmann::ordered_json j;
        j["name"] = m.name_;
        j["duration"] = m.duration_;
        j["loop"] = m.loop_;
        j["timelines"] = m.timelines_;
        movements.push_back(j);
    }
    a["movements"] = movements;
    return a;
}

std::string armatureFile(const std::string& textureName, const std::vector<const ArmatureBuilder*>& armatures) {
    nlohmann::ordered_json file;
    file["format"] = "skyvault-armature";
    file["version"] = 1;
    file["frameRate"] = 60;
    file["textures"] = {textureName};
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ArmatureBuilder* a : armatures) list.push_back(a->json());
    file["armatures"] = list;
    return file.dump(1);
}

}  // namespace contentgen
