// The title without its intro (the buttons of this folder are built only then), on a profile past
// the tutorial, with the share and print steps at hand: the card, the picture and the host calls.
#pragma once

#include <string>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "platform/files/FileSystem.h"
#include "platform/host/HostBridge.h"
#include "sharing/CertPrint.h"
#include "sharing/ShareFlow.h"
#include "sharing/Sharing.h"

class SharingTest : public FrontEndTest {
protected:
    void prepare() override
    {
        GNGameInfo::sharedGameInfo()->introShown = true;
        user->pageLiked = pageLiked;
        user->updateENV();
    }

    // The host calls of one method, each as its arguments.
    std::vector<std::vector<platform::HostArg>> callsOf(const std::string& method) const
    {
        std::vector<std::vector<platform::HostArg>> found;
        for (const HostCallRecord& call : game->hostCalls())
            if (call.method == method) found.push_back(call.args);
        return found;
    }

    // From the share press to the moment the share has been sent (3 s and a frame).
    void waitForShare() { game->step(int(ShareFlow::kShareDelay * 60) + 2); }

    int pageLiked = 1;
};
