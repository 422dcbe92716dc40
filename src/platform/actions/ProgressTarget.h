// What progress actions drive: anything with a percentage 0..100 (the progress bar).
#pragma once

namespace platform {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual float percentage() const = 0;
    virtual void setPercentage(float) = 0;
};

}  // namespace platform
