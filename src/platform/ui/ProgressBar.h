// A horizontal bar filled from the left: shows the left `percentage` % of its picture.
#pragma once

#include <string>

#include "platform/actions/ProgressTarget.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace platform {

class ProgressBar : public Node, public ProgressTarget {
public:
    // Null (with the sprite's log line) when the picture is missing. Starts at 0 %.
    static RefPtr<ProgressBar> create(const std::string& pictureName);
    static RefPtr<ProgressBar> create(Sprite* picture);

    bool hasColor() const override { return true; }

    float percentage() const override { return percentage_; }
    // Clamped to 0..100.
    void setPercentage(float percentage) override;
    Sprite* picture() const { return picture_.get(); }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    explicit ProgressBar(Sprite* picture);

    RefPtr<Sprite> picture_;
    float percentage_ = 0;
};

}  // namespace platform
