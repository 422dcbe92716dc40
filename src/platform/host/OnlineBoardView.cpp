/*
 * Requests three online score boards and turns whatever has arrived so far into panel text.
 * refresh() empties the stored boards and sends one request for each; each reply fills in its own
 * board, whose flags let panelLines() run before, between or after the replies.
 */
#include "platform/host/OnlineBoardView.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr size_t kRowsPerBoard = 3;

}  // namespace

void OnlineBoardView::refresh(const std::string& day)
{
    boards_.clear();
    for (const std::string& mode : {std::string("normal"), std::string("raid"), "daily/" + day})
        boards_.emplace_back(mode, Board{});
    // All slots exist before the first request, so a callback can find its board by index.
    for (size_t i = 0; i < boards_.size(); ++i) {
        const std::string mode = boards_[i].first;
        client_.get("/v1/boards/" + mode, [this, i, mode](int status, const std::string& body) {
            if (i >= boards_.size() || boards_[i].first != mode) return;  // asked again since
            Board& board = boards_[i].second;
            board.answered = true;
            const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
            // A body that is not JSON parses to a discarded value instead of throwing; is_object()
            // comes first because value() throws on anything but an object.
            if (status != 200 || !reply.is_object() || !reply.value("entries", nlohmann::json()).is_array()) {
                log("leaderboard online %s unreachable", mode.c_str());
                return;
            }
            board.reached = true;
            int rank = 0;
            for (const nlohmann::json& entry : reply["entries"]) {
                const std::string name = entry.value("name", "");
                const long long score = entry.value("score", 0LL);
                log("leaderboard online %s %d %s %lld", mode.c_str(), ++rank, name.c_str(), score);
                // Five entries log ranks 1 to 5 but leave only 1 to 3 for the panel.
                if (board.rows.size() < kRowsPerBoard)
                    board.rows.push_back(std::to_string(rank) + ". " + name + "   " + std::to_string(score));
            }
        });
    }
}

std::vector<std::string> OnlineBoardView::panelLines() const
{
    std::vector<std::string> lines{"ONLINE BOARD"};
    for (const auto& [mode, board] : boards_) {
        lines.push_back(mode.rfind("daily/", 0) == 0 ? "TODAY" : mode == "raid" ? "BOSS RAID" : "NORMAL");
        if (!board.answered)
            lines.push_back("...");
        else if (!board.reached)
            lines.push_back("board unreachable");
        else if (board.rows.empty())
            lines.push_back("no scores yet");
        // Rows are filled only once reached is set, so scores never appear under a placeholder
        // line.
        for (const std::string& row : board.rows) lines.push_back(row);
    }
    return lines;
}

}  // namespace platform
