// The pause of a run: the pause panel over the frozen scene, and the 3-2-1 count that resumes it.
#pragma once

#include <memory>

namespace platform {
class DigitLabel;
class Node;
}  // namespace platform

class PlayScreens;
class ScenePause;

class RunPause {
public:
    static constexpr int kCountSteps = 3;  // the resume count: "3", "2", "1", then play

    explicit RunPause(PlayScreens& screens);
    ~RunPause();

    platform::DigitLabel* countLabels[kCountSteps] = {};

    void pauseRoutine();
    void pauseResumeChildren(platform::Node* node, bool resume, bool immediate);
    void LazyResume(bool immediate);
    void LazyResumeAction();
    // True while the 3-2-1 after a pause is counting.
    bool lazyResumeRunning() const;
    // The scene is being torn down: the frozen nodes go with it, not after it.
    void release();

private:
    PlayScreens& screens_;
    std::unique_ptr<ScenePause> scenePause;  // what the pause routine froze, until it resumes
};
