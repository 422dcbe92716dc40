// Sends each finished normal, raid and daily run to the online board in the background and says
// how it went ("BOARD ACCEPTED <score>", "BOARD REJECTED <reason>", "BOARD UNREACHABLE"). Runs
// not yet answered wait in "BoardOutbox.json" in the data folder and go again later, in this
// session or the next. The board's address comes from --board or "BoardSettings.json".
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"
#include "play/RunRecord.h"

class BoardSender {
public:
    static BoardSender& get();

    // url empty: the one of the settings file, if any. No address: runs stay local.
    void use(const std::string& url);
    bool active() const { return client_ != nullptr; }
    void everyFrame();
    // The session ends: waits a few seconds for the answers on their way.
    void ending();

    // The board of `mode` ("normal", "raid", "daily/YYYY-MM-DD"), best first; `done` gets the
    // entries, or null when the board could not be read.
    void fetchBoard(const std::string& mode, std::function<void(const nlohmann::json* entries)> done);

private:
    void queue(const FinishedRun& run);
    void sendAll();
    void answer(const std::string& key, int status, const std::string& body);
    void saveOutbox() const;

    std::unique_ptr<platform::HttpClient> client_;
    std::string name_ = "player";
    nlohmann::json outbox_ = nlohmann::json::array();
    std::vector<std::string> inFlight_;
    int64_t framesToRetry_ = 0;
};
