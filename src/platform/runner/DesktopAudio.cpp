#include "platform/runner/DesktopAudio.h"

#include <dlfcn.h>

#include "platform/audio/SdlAudio.h"

namespace platform {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL loads ALSA itself; while the device is opened, ALSA's own printing to stderr is turned off,
// as SDL reports the failure anyway. Afterwards ALSA prints again, so later trouble still shows.
class QuietAlsa {
public:
    QuietAlsa()
    {
        library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library_) setHandler_ = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(ignoreAlsaError);
    }
    ~QuietAlsa()
    {
        if (setHandler_) setHandler_(nullptr);
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* library_ = nullptr;
    SetAlsaErrorHandler setHandler_ = nullptr;
};

}  // namespace

std::unique_ptr<Audio> openDesktopAudio()
{
    std::unique_ptr<Audio> audio;
    {
        QuietAlsa quiet;
        audio = SdlAudio::open();
    }
    if (!audio) audio = std::make_unique<SilentAudio>();
    return audio;
}

}  // namespace platform
