/*
 * Times how long one panel stays on top of the play layer's stack and logs it once when that
 * passes kStuckSeconds. The time is the frame count since tick last saw the top change, so tick
 * has to run each frame for it to be exact.
 */
#include "app/PanelWatch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "play/PanelStack.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/PlayLayer.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;

}  // namespace

std::string PanelWatch::classOf(const platform::Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

void PanelWatch::tick()
{
    now_ = platform::Director::get().frameCount();
    const PlayLayer* layer = _gPlayLayer;
    const platform::Node* top = layer ? layer->openPannels.top() : nullptr;
    // Panels are told apart by address, and a change to no panel restarts the count too.
    if (top != top_) {
        top_ = top;
        topName_ = top ? classOf(*top) : std::string();
        since_ = now_;
        reported_ = false;
        return;
    }
    if (!reported_ && !stuckPanel().empty()) {
        reported_ = true;
        platform::log("PANEL STUCK %s on top for %.0f s", topName_.c_str(), topPanelSeconds());
    }
}

double PanelWatch::topPanelSeconds() const
{
    return top_ ? double(now_ - since_) * kFrameTime : 0;
}

std::string PanelWatch::stuckPanel() const
{
    return topPanelSeconds() > kStuckSeconds ? topName_ : std::string();
}
