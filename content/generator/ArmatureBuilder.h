// Builds one armature of our ".ExportJson" format (see content/README.md): bones with displays cut
// from one texture atlas, and movements of keyframes.
#pragma once

#include "SpriteSheet.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace contentgen {

// The fields a keyframe changes; everything left unset is the bone's setup value.
struct Pose {
    std::optional<double> x, y, rotation, scaleX, scaleY;
    std::optional<int> opacity, display;
    std::string tween;

    Pose& at(double px, double py) { x = px; y = py; return *this; }
    Pose& atY(double py) { y = py; return *this; }
    Pose& turn(double degrees) { rotation = degrees; return *this; }
    Pose& scale(double sx, double sy) { scaleX = sx; scaleY = sy; return *this; }
    Pose& alpha(int a) { opacity = a; return *this; }
    Pose& show(int index) { display = index; return *this; }
    Pose& ease(const char* how) { tween = how; return *this; }
};

class ArmatureBuilder {
public:
    // `unit` scales every length (a hero drawn at four times the size uses 4).
    ArmatureBuilder(std::string name, const SpriteSheet& atlas, double unit = 1);

    // Displays are frames of the atlas; the anchor is the point of the frame placed on the bone.
    void bone(const std::string& name, const std::string& parent, double x, double y, int z,
              const std::vector<std::string>& frames = {}, double anchorX = 0.5, double anchorY = 0.5, int display = 0);
    void setupRotation(const std::string& bone, double degrees);
    void setupOpacity(const std::string& bone, int opacity);

    class Movement {
    public:
        Movement& key(const std::string& bone, double frame, const Pose& pose = {});

    private:
        friend class ArmatureBuilder;
        std::string name_;
        double duration_ = 0;
        bool loop_ = false;
        double unit_ = 1;
        nlohmann::ordered_json timelines_ = nlohmann::ordered_json::object();
    };
    Movement& movement(const std::string& name, double duration, bool loop);

    nlohmann::ordered_json json() const;

private:
    std::string name_;
    const SpriteSheet& atlas_;
    double unit_;
    nlohmann::ordered_json bones_ = nlohmann::ordered_json::array();
    std::vector<Movement> movements_;
};

// A whole file: one atlas texture and its armatures, written as "<file>".
std::string armatureFile(const std::string& textureName, const std::vector<const ArmatureBuilder*>& armatures);

}  // namespace contentgen
