/*
 * Turns delivered inputs into script events whose frames count from a movable origin. The public
 * add methods each build an event and pass it to add(), which drops or rebases it; text() then
 * writes the kept events out in the order they were added.
 */
#include "platform/input/InputTape.h"

namespace platform {

void InputTape::mark(uint64_t frame)
{
    origin_ = frame;
    // Stays zero until noteFrameStart() is called for exactly the marked frame.
    firstRandomState_ = 0;
    events_.clear();
}

void InputTape::clear()
{
    // The design size survives a clear.
    mark(0);
}

void InputTape::add(ScriptEvent event, uint64_t frame)
{
    // The frames are unsigned, so an earlier one would wrap to a huge number below. With the mark
    // at 100, frame 99 is dropped and frame 103 is stored as 3.
    if (frame < origin_) return;
    event.frame = int64_t(frame - origin_);
    events_.push_back(std::move(event));
}

void InputTape::addTouches(uint64_t frame, TouchPhase phase, const std::vector<Touch>& touches, Size window)
{
    ScriptAction action = ScriptAction::Down;
    switch (phase) {
        case TouchPhase::Began: action = ScriptAction::Down; break;
        case TouchPhase::Moved: action = ScriptAction::Move; break;
        case TouchPhase::Ended: action = ScriptAction::Up; break;
        case TouchPhase::Cancelled: action = ScriptAction::Cancel; break;
    }
    // A zero window size also leaves the points unscaled, which avoids dividing by zero. With a
    // design width of 480 in a window 960 wide, x 300 becomes 150.
    const bool scaled = design_.width > 0 && design_.height > 0 && window.width > 0 && window.height > 0;
    for (const Touch& touch : touches) {
        ScriptEvent e;
        e.action = action;
        e.touchId = touch.id;
        e.point.x = scaled ? double(touch.location.x) * design_.width / window.width : touch.location.x;
        e.point.y = scaled ? double(touch.location.y) * design_.height / window.height : touch.location.y;
        add(std::move(e), frame);
    }
}

void InputTape::addKey(uint64_t frame, Key key)
{
    ScriptEvent e;
    e.action = ScriptAction::Key;
    e.key = key;
    add(std::move(e), frame);
}

void InputTape::addHost(uint64_t frame, const std::string& name, const std::string& arg)
{
    ScriptEvent e;
    e.action = ScriptAction::Host;
    e.name = name;
    e.text = arg;
    add(std::move(e), frame);
}

void InputTape::addAppEvent(uint64_t frame, bool background)
{
    ScriptEvent e;
    e.action = background ? ScriptAction::Background : ScriptAction::Foreground;
    add(std::move(e), frame);
}

std::string InputTape::text() const
{
    std::string out;
    for (const ScriptEvent& e : events_) out += Script::format(e) + "\n";
    return out;
}

}  // namespace platform
