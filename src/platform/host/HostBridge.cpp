/*
 * Passes named calls straight to the shell and holds the callbacks coming back in a queue until
 * deliverQueued() runs them. Entry points are looked up at delivery, not when queued, so one
 * registered in between is still found, and the prefix in force at delivery applies.
 */
#include "platform/host/HostBridge.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

std::string argumentText(const std::vector<HostArg>& args)
{
    std::string text;
    for (const HostArg& arg : args) {
        text += ' ';
        if (const auto* s = std::get_if<std::string>(&arg))
            text += *s;
        else
            text += std::to_string(std::get<int64_t>(arg));
    }
    return text;
}

}  // namespace

void HostBridge::call(const std::string& method, const std::string& signature, std::vector<HostArg> args)
{
    log("HOST %s%s", method.c_str(), argumentText(args).c_str());
    if (!shell_ || !shell_->handle(method, signature, args))
        log("host: no method %s %s, skipped", method.c_str(), signature.c_str());
}

void HostBridge::registerEntry(const std::string& fullName, Entry entry)
{
    // Registering a name again replaces its entry.
    entries_[fullName] = std::move(entry);
}

void HostBridge::queueCallback(const std::string& shortName, const std::string& arg)
{
    queue_.emplace_back(shortName, arg);
}

void HostBridge::deliverQueued()
{
    // A callback that calls this again returns here, so callbacks never nest.
    if (delivering_) return;
    delivering_ = true;
    // Only what was queued before this frame; answers queued by these callbacks wait a frame.
    size_t due = queue_.size();
    // due is fixed at the start, but a callback may call clear(), so the queue is checked for
    // emptiness each time.
    for (size_t i = 0; i < due && !queue_.empty(); ++i) {
        auto [name, arg] = std::move(queue_.front());
        queue_.pop_front();
        auto entry = entries_.find(prefix_ + name);
        // Calling an empty std::function would throw, so it is treated like a missing entry.
        if (entry == entries_.end() || !entry->second) {
            log("host: callback %s has no entry point", name.c_str());
            continue;
        }
        Entry run = entry->second;  // the callback may register or clear entries
        run(arg);
    }
    delivering_ = false;
}

void HostBridge::clear()
{
    queue_.clear();
    entries_.clear();
    prefix_.clear();
    shell_.reset();
}

}  // namespace platform
