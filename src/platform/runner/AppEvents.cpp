/*
 * Forwards background and foreground changes to two replaceable hooks held by one shared instance.
 */
#include "platform/runner/AppEvents.h"

namespace platform {

AppEvents& AppEvents::get()
{
    static AppEvents instance;
    return instance;
}

void AppEvents::enterBackground()
{
    // Calls a copy, so a hook may replace or clear itself while running.
    if (auto hook = onEnterBackground) hook();
}

void AppEvents::enterForeground()
{
    if (auto hook = onEnterForeground) hook();
}

void AppEvents::clear()
{
    onEnterBackground = nullptr;
    onEnterForeground = nullptr;
}

}  // namespace platform
