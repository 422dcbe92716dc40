// A skeletal armature node built from loaded armature data: plays movements, reports their
// events and shows each bone's current display. Colour and opacity multiply into every display.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/armature/ArmatureData.h"
#include "platform/armature/Bone.h"
#include "platform/scene/AnimationClock.h"
#include "platform/scene/Node.h"

namespace platform {

enum class MovementEvent { Start, Complete, LoopComplete };

class Armature : public Node, public Animated {
public:
    using MovementListener = std::function<void(Armature*, MovementEvent, const std::string& movement)>;

    // From the armature cache. An unknown name gives an empty armature (no bones, no movements)
    // and one log line, so callers never hold null.
    static RefPtr<Armature> create(const std::string& name);
    ~Armature() override;

    const std::string& armatureName() const { return name_; }

    // --- movements --------------------------------------------------------------------------
    bool hasMovement(const std::string& movement) const;
    // Always restarts from frame 0. An unknown name is logged and the current movement goes on.
    void play(const std::string& movement, bool loop);
    // With the loop flag the file gives the movement.
    void play(const std::string& movement);
    // Holds the current pose; no further events.
    void stop();
    bool isPlaying() const { return playing_; }
    // The last movement played (kept after it completes or stops); empty before any.
    const std::string& currentMovement() const;
    double currentFrame() const { return frame_; }
    // Multiplies the playback rate; negative values count as 0.
    void setSpeedScale(float scale);
    float speedScale() const { return speedScale_; }

    // One listener; events are delivered during the armature's advance, after its pose update.
    // A handler may play, stop or remove the armature.
    void setMovementListener(MovementListener listener) { listener_ = std::move(listener); }

    // --- bones ------------------------------------------------------------------------------
    Bone* bone(const std::string& name) const;
    const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
    // An advance only moves the clock; the bones take their pose when next drawn or asked about,
    // so logic frames that nobody looks at cost no trigonometry.
    void settlePose() const;

    // --- node -------------------------------------------------------------------------------
    bool hasColor() const override { return true; }
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3 color) override;
    // The union of the current bone displays, in the parent's space.
    Rect boundingBox() const override;
    void onEnter() override;
    void onExit() override;
    void advanceAnimation(double dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    struct QueuedEvent {
        MovementEvent kind;
        std::string movement;
    };

    Armature(std::string name, std::shared_ptr<const ArmatureData> data);
    void build();
    void applyPose();
    void deliverEvents();

    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    Affine toNodeSpace_;  // the file's coordinates -> node space (bottom-left of the setup box at 0, 0)

    const MovementData* movement_ = nullptr;
    double frame_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    float speedScale_ = 1;
    // Bumped by every play and stop, so delivery sees a handler change the movement.
    unsigned generation_ = 0;
    std::vector<QueuedEvent> events_;
    MovementListener listener_;
    bool registered_ = false;
    mutable bool poseStale_ = false;
};

}  // namespace platform
