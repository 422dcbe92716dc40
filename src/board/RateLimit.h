// Requests per address: a bucket of `perMinute` requests that refills evenly, so a burst is
// allowed and a flood is refused (429). Per server process.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

class RateLimit {
public:
    explicit RateLimit(double perMinute) : perMinute_(perMinute) {}
    bool allow(const std::string& address,
               std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

private:
    struct Bucket {
        double tokens = 0;
        std::chrono::steady_clock::time_point last;
    };
    double perMinute_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
};
