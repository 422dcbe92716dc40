// The application's own entry points for leaving and returning to the screen. The game sets
// them at launch; the runner calls them for minimize/restore and for scripted background and
// foreground events. An unset hook does nothing.
#pragma once

#include <functional>

namespace platform {

class AppEvents {
public:
    static AppEvents& get();

    std::function<void()> onEnterBackground;
    std::function<void()> onEnterForeground;

    void enterBackground();
    void enterForeground();
    void clear();

private:
    AppEvents() = default;
};

}  // namespace platform
