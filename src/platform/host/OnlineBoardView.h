// The leaderboard panel's online side: when the game names an online board, the panel shows
// its normal, raid and day's boards (read in the background) instead of the local best scores.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

class OnlineBoardView {
public:
    explicit OnlineBoardView(const std::string& address) : client_(address) {}
    // Boards on their way are still logged, for a few seconds at most.
    ~OnlineBoardView() { client_.drain(kEndingWait); }
    OnlineBoardView(const OnlineBoardView&) = delete;
    OnlineBoardView& operator=(const OnlineBoardView&) = delete;

    // Asks for the boards again; `day` is today's "YYYY-MM-DD" (UTC). Each board is logged as
    // it arrives: "leaderboard online MODE RANK NAME SCORE".
    void refresh(const std::string& day);
    void poll() { client_.poll(); }
    std::vector<std::string> panelLines() const;

private:
    static constexpr double kEndingWait = 2;
    struct Board {
        bool answered = false;
        bool reached = false;
        std::vector<std::string> rows;
    };
    HttpClient client_;
    std::vector<std::pair<std::string, Board>> boards_;  // in panel order
};

}  // namespace platform
