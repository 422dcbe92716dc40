/*
 * Forwards the layer's pause and resume calls to runPause, which must be set before the first of
 * them.
 */
#include "frontend/RunPause.h"
#include "play/PlayLayer.h"

void PlayLayer::pauseRoutine()
{
    runPause->pauseRoutine();
}

void PlayLayer::pauseResumeChildren(platform::Node* node, bool resume, bool immediate)
{
    runPause->pauseResumeChildren(node, resume, immediate);
}

bool PlayLayer::lazyResumeRunning() const
{
    return runPause->lazyResumeRunning();
}
