// The checkers: threads apart from the request threads that take runs from the store's queue,
// check each in a sandboxed child and settle it. The queue lives in the database, so workers of
// every server sharing it share the work; a run whose checker died is taken again after a lease.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "board/CheckSandbox.h"
#include "board/Store.h"

class CheckWorkers {
public:
    struct Options {
        int threads = 1;
        std::string content;
        SandboxLimits limits;
        int leaseSeconds = 60;
        int maxAttempts = 3;
    };

    CheckWorkers(Store& store, Options options);
    ~CheckWorkers();

    // A run was queued: wake a checker now rather than at its next look.
    void wake();
    // Waits until some run is settled here, or `milliseconds` pass.
    void waitForSettle(int milliseconds);
    void stop();

private:
    void work();

    Store& store_;
    Options options_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable settled_;
    std::vector<std::thread> threads_;
};
