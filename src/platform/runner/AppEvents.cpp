/*
 * Records each move to the background or foreground on the director's input tape, stamped with the
 * current frame, and then runs the game's hook.
 */
#include "platform/runner/AppEvents.h"

#include "platform/director/Director.h"
#include "platform/input/InputTape.h"

namespace platform {

AppEvents& AppEvents::get()
{
    static AppEvents instance;
    return instance;
}

void AppEvents::enterBackground()
{
    Director& director = Director::get();
    director.tape().addAppEvent(director.frameCount(), true);
    // Called through a copy, so the hook may replace or clear onEnterBackground while it runs.
    if (auto hook = onEnterBackground) hook();
}

void AppEvents::enterForeground()
{
    Director& director = Director::get();
    director.tape().addAppEvent(director.frameCount(), false);
    if (auto hook = onEnterForeground) hook();
}

void AppEvents::clear()
{
    onEnterBackground = nullptr;
    onEnterForeground = nullptr;
}

}  // namespace platform
