/*
 * Decides whether an address may make one more request, from a token bucket per address, under a
 * lock because the request threads share the map.
 */
#include "board/RateLimit.h"

bool RateLimit::allow(const std::string& address, std::chrono::steady_clock::time_point now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Forget full buckets now and then, so many addresses do not pile up.
    if (buckets_.size() > 100000) {
        // A minute refills any bucket, so dropping one idle for longer changes no answer: a new
        // one starts full.
        for (auto it = buckets_.begin(); it != buckets_.end();)
            it = std::chrono::duration<double>(now - it->second.last).count() > 60 ? buckets_.erase(it) : std::next(it);
    }
    auto [it, fresh] = buckets_.try_emplace(address);
    Bucket& b = it->second;
    if (fresh) {
        b.tokens = perMinute_;
    } else {
        // At 120 a minute, half a second gives back one token: 0.4 becomes 1.4, the request passes
        // and 0.4 stays.
        const double minutes = std::chrono::duration<double>(now - b.last).count() / 60;
        b.tokens = std::min(perMinute_, b.tokens + minutes * perMinute_);
    }
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}
