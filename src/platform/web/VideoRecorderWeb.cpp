// The browser has no encoder to start: the recorder never records, and the host reports no
// video recording support, so the game hides its recording buttons.
#include "platform/core/Log.h"
#include "platform/host/VideoRecorder.h"

namespace platform {

VideoRecorder::~VideoRecorder() = default;

void VideoRecorder::start(const std::string&, const std::string&)
{
    log("recorder: video recording is not available in the browser");
}

void VideoRecorder::addFrame(const uint8_t*, int, int, int) {}

void VideoRecorder::stop() {}

bool VideoRecorder::collectFinished()
{
    return false;
}

}  // namespace platform
