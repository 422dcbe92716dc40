/*
 * Runs the threads that check queued runs. Each loops in work(): claim a run from the store,
 * replay it in a child, settle it, and nap when nothing is queued. The store holds the queue and
 * the verdicts while the condition variables only shorten waits, so a missed signal costs time and
 * loses no run.
 */
#include "board/CheckWorkers.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kIdleLookMs = 250;  // how often an idle checker looks for runs of other servers

}  // namespace

CheckWorkers::CheckWorkers(Store& store, Options options) : store_(store), options_(std::move(options))
{
    for (int i = 0; i < options_.threads; ++i) threads_.emplace_back([this] { work(); });
}

CheckWorkers::~CheckWorkers()
{
    stop();
}

// May be called again, as the destructor does: the thread list is then empty. A check under way is
// finished first, since join() waits for it.
void CheckWorkers::stop()
{
    stopping_ = true;
    queued_.notify_all();
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

void CheckWorkers::wake()
{
    queued_.notify_one();
}

void CheckWorkers::waitForSettle(int milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex_);
    settled_.wait_for(lock, std::chrono::milliseconds(milliseconds));
}

void CheckWorkers::work()
{
    while (!stopping_) {
        const int64_t now = std::time(nullptr);
        std::optional<StoredRun> run = store_.claim(now, now - options_.leaseSeconds);
        if (!run) {
            std::unique_lock<std::mutex> lock(mutex_);
            queued_.wait_for(lock, std::chrono::milliseconds(kIdleLookMs));
            continue;
        }
        RunVerdict verdict;
        // A run that keeps bringing down its checker must not circle for ever: with maxAttempts 3,
        // an attempts count of 4 rejects it without a check.
        if (run->attempts > options_.maxAttempts)
            verdict.reason = "the run could not be checked";
        else
            verdict = checkInSandbox(run->record, int(run->score), run->mode, options_.content, options_.limits);
        store_.settle(run->id, verdict.accepted, verdict.reason);
        std::printf("check run %lld: %s%s%s\n", static_cast<long long>(run->id),
                    verdict.accepted ? "accepted" : "rejected", verdict.reason.empty() ? "" : ": ",
                    verdict.reason.c_str());
        std::fflush(stdout);
        settled_.notify_all();
    }
}
