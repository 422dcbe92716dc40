// Calls from the game to the host shell by method name and signature, and callbacks from the
// host to entry points the game registers. Callbacks are queued and delivered at frame start.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using HostArg = std::variant<std::string, int64_t>;

// The shell on the other side: desktop, headless or a test double.
class HostShell {
public:
    virtual ~HostShell() = default;
    // False when the shell has no such method (the call is then skipped).
    virtual bool handle(const std::string& method, const std::string& signature, const std::vector<HostArg>& args) = 0;
};

class HostBridge {
public:
    using Entry = std::function<void(const std::string& arg)>;

    // Entry points are registered under this prefix plus the callback name (none by default).
    void setEntryPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    const std::string& entryPrefix() const { return prefix_; }

    // Logs "HOST <Method> <args>" (args space-separated), then hands the call to the shell.
    void call(const std::string& method, const std::string& signature, std::vector<HostArg> args = {});
    void setShell(std::unique_ptr<HostShell> shell) { shell_ = std::move(shell); }
    HostShell* shell() const { return shell_.get(); }

    void registerEntry(const std::string& fullName, Entry entry);
    // Called by the shell; the callback runs at the next deliverQueued(), never before.
    void queueCallback(const std::string& shortName, const std::string& arg = "");
    // Runs the callbacks queued before this call, in arrival order; later ones wait a frame.
    void deliverQueued();
    size_t queuedCount() const { return queue_.size(); }
    const std::deque<std::pair<std::string, std::string>>& queued() const { return queue_; }

    // Drops the queue, the entry points, the prefix and the shell.
    void clear();

private:
    std::unique_ptr<HostShell> shell_;
    std::string prefix_;
    std::map<std::string, Entry> entries_;
    std::deque<std::pair<std::string, std::string>> queue_;
    bool delivering_ = false;
};

}  // namespace platform
