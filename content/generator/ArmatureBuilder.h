// Builds one armature of our ".ExportJson" format (see content/README.md): bones with displays cut
// from one texture atlas, and movements of keyframes.
#pragma once

#include "SpriteSheet.h"

#include <array>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace contentgen {

// The fields a keyframe changes; everything left unset is the bone's setup value.
struct Pose {
    std::optional<double> x, y, rotation, scaleX, scaleY;
    std::optional<int> opacity, display;
    std::string tween;

    Pose& at(double px, double py)
    {
        x = px;
        y = py;
        return *this;
    }
    Pose& atY(double py)
    {
        y = py;
        return *this;
    }
    Pose& turn(double degrees)
    {
        rotation = degrees;
        return *this;
    }
    Pose& scale(double sx, double sy)
    {
        scaleX = sx;
        scaleY = sy;
        return *this;
    }
    Pose& alpha(int a)
    {
        opacity = a;
        return *this;
    }
    Pose& show(int index)
    {
        display = index;
        return *this;
    }
    Pose& ease(const char* how)
    {
        tween = how;
        return *this;
    }
};

class ArmatureBuilder {
public:
    // `unit` scales every length (a hero drawn at four times the size uses 4).
    ArmatureBuilder(std::string name, const SpriteSheet& atlas, double unit = 1);

    // Displays are frames of the atlas; the anchor is the point of the frame placed on the bone.
    void bone(const std::string& name, const std::string& parent, double x, double y, int z,
              const std::vector<std::string>& frames = {}, double anchorX = 0.5, double anchorY = 0.5, int display = 0);
    void setupRotation(const std::string& bone, double degrees);

    class Movement {
    public:
        Movement& key(const std::string& bone, double frame, const Pose& pose = {});

    private:
        friend class ArmatureBuilder;
        struct Key {
            double frame;
            Pose pose;
        };
        std::string name_;
        double duration_ = 0;
        bool loop_ = false;
        double unit_ = 1;
        std::vector<std::pair<std::string, std::vector<Key>>> timelines_;  // in the order first keyed
    };
    Movement& movement(const std::string& name, double duration, bool loop);

    // The armature object of the file, as JSON text.
    std::string json() const;

private:
    struct Bone {
        std::string name, parent;
        double x = 0, y = 0, rotation = 0;
        int z = 0, display = -1;
        std::vector<std::array<int, 4>> rects;
        double anchorX = 0.5, anchorY = 0.5;
    };
    Bone* find(const std::string& bone);

    std::string name_;
    const SpriteSheet& atlas_;
    double unit_;
    std::vector<Bone> bones_;
    std::vector<Movement> movements_;
};

// A whole file: one atlas texture and its armatures, written as "<file>".
std::string armatureFile(const std::string& textureName, const std::vector<const ArmatureBuilder*>& armatures);

}  // namespace contentgen
