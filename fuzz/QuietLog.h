// Fuzz targets feed millions of damaged inputs: the loaders' one-line reports would drown the
// fuzzer's own output, so every target silences the log once.
#pragma once

#include <string>

#include "platform/core/Log.h"

inline void silenceLog()
{
    static const bool silenced = [] {
        platform::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)silenced;
}
