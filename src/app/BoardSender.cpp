/*
 * Hands finished runs to an online board over HTTP and keeps the unanswered ones in a JSON outbox
 * on disk. use() has to come first: it creates the client, loads the outbox and registers for
 * finished runs; without a client, sending and polling do nothing. A run then goes from queue()
 * into the outbox and through sendAll() to answer(), which removes it or leaves it for a retry.
 * everyFrame() has to keep running, since it polls the client and counts down to that retry.
 */
#include "app/BoardSender.h"

#include <algorithm>

#include "common/HostCalls.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"

namespace {

constexpr const char* kOutboxFile = "BoardOutbox.json";
constexpr const char* kSettingsFile = "BoardSettings.json";
constexpr int64_t kRetryFrames = 60 * 60;  // a minute between tries while the board is away
constexpr double kEndingWait = 5;

// A missing file gives null and malformed text a discarded value, neither of which throws, so
// callers check for an object or array before reading.
nlohmann::json readJson(const std::string& file)
{
    std::optional<std::string> text = platform::readFile(platform::writablePath() + file);
    if (!text) return nullptr;
    return nlohmann::json::parse(*text, nullptr, false);
}

// Identifies a run by content, without the player's name. Identical runs share a key, so one send
// and one answer cover them all.
std::string keyOf(const nlohmann::json& run)
{
    return run.value("mode", "") + ":" + std::to_string(run.value("score", 0)) + ":" +
           std::to_string(std::hash<std::string>{}(run.value("record", "")));
}

}  // namespace

BoardSender& BoardSender::get()
{
    // Never destroyed: a send still on its way at exit must not hold the program (the run waits
    // in the outbox for the next session).
    static BoardSender* sender = new BoardSender();
    return *sender;
}

void BoardSender::use(const std::string& url)
{
    // Dropped before any early return, so an empty or unusable address leaves the board off. Keys
    // left in inFlight_ would make sendAll() skip their runs.
    client_.reset();
    inFlight_.clear();
    std::string address = url;
    const nlohmann::json settings = readJson(kSettingsFile);
    if (settings.is_object()) {
        if (address.empty() && settings.value("url", nlohmann::json()).is_string())
            address = settings["url"].get<std::string>();
        if (settings.value("name", nlohmann::json()).is_string()) name_ = settings["name"].get<std::string>();
    }
    if (address.empty()) {
        RunRecord::setListener(nullptr);
        return;
    }
    if (!platform::HttpClient::isUsableBase(address)) {
        platform::log("board: %s is no http(s) address; runs stay local", address.c_str());
        RunRecord::setListener(nullptr);
        return;
    }
    client_ = std::make_unique<platform::HttpClient>(address);
    HostCalls::SetOnlineBoard(address);
    const nlohmann::json saved = readJson(kOutboxFile);
    outbox_ = saved.is_array() ? saved : nlohmann::json::array();
    // Registered after the outbox is loaded, since loading replaces its whole content.
    RunRecord::setListener([this](const FinishedRun& run) { queue(run); });
    sendAll();
}

void BoardSender::queue(const FinishedRun& run)
{
    outbox_.push_back({{"record", run.record}, {"score", run.score}, {"mode", run.mode}, {"name", name_}});
    // Written before the send, so the run outlasts a program that stops before the answer.
    saveOutbox();
    sendAll();
}

void BoardSender::sendAll()
{
    if (!client_) return;
    framesToRetry_ = kRetryFrames;
    for (const nlohmann::json& run : outbox_) {
        const std::string key = keyOf(run);
        if (std::find(inFlight_.begin(), inFlight_.end(), key) != inFlight_.end()) continue;
        inFlight_.push_back(key);
        client_->post("/v1/runs", run.dump(),
                      [this, key](int status, const std::string& body) { answer(key, status, body); });
    }
}

void BoardSender::answer(const std::string& key, int status, const std::string& body)
{
    // Freed whatever the status, or a run that stays in the outbox could not be sent again.
    inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), key), inFlight_.end());
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    auto settle = [&] {
        auto& runs = outbox_;
        runs.erase(std::remove_if(runs.begin(), runs.end(), [&](const nlohmann::json& r) { return keyOf(r) == key; }),
                   runs.end());
        saveOutbox();
    };
    // 201 settles the run, and so does a refusal such as 400; 429 and 503 keep it.
    if (status == 201 && reply.is_object()) {
        platform::log("BOARD ACCEPTED %d", reply.value("score", 0));
        settle();
    } else if (status >= 400 && status < 500 && status != 429) {
        const std::string reason = reply.is_object() && reply.value("reason", nlohmann::json()).is_string()
                                       ? reply["reason"].get<std::string>()
                                       : body;
        platform::log("BOARD REJECTED %s", reason.c_str());
        settle();
    } else if (status == 0 || status >= 500) {
        platform::log("BOARD UNREACHABLE");
    }
    // Anything else (the check is still queued, or too many sends): the run waits for the next try.
}

void BoardSender::everyFrame()
{
    if (!client_) return;
    client_->poll();
    // The countdown stands still while the outbox is empty.
    if (!outbox_.empty() && --framesToRetry_ <= 0) sendAll();
}

void BoardSender::ending()
{
    if (client_ && client_->busy()) client_->drain(kEndingWait);
}

// The entries belong to the parsed reply and last only during the call to done; null means no
// board or no usable answer.
void BoardSender::fetchBoard(const std::string& mode, std::function<void(const nlohmann::json* entries)> done)
{
    if (!client_) {
        done(nullptr);
        return;
    }
    client_->get("/v1/boards/" + mode, [done](int status, const std::string& body) {
        const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
        // The is_object() test must come first, because value() throws on anything else.
        if (status == 200 && reply.is_object() && reply.value("entries", nlohmann::json()).is_array())
            done(&reply["entries"]);
        else
            done(nullptr);
    });
}

void BoardSender::saveOutbox() const
{
    if (!platform::writeFileAtomic(platform::writablePath() + kOutboxFile, outbox_.dump()))
        platform::log("board: cannot keep the unsent runs");
}
