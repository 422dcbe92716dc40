/*
 * Hands requests from the calling thread to one worker and back. They wait in pending_, are sent
 * one at a time by the worker, and end in answered_, where poll picks them up and runs their
 * callbacks. mutex_ guards both queues, inFlight_ and stopping_; the worker fills in a request
 * without the lock because it is in neither queue then.
 */
#include "platform/net/HttpClient.h"

#include <httplib.h>

#include <chrono>

namespace platform {
namespace {

constexpr int kConnectSeconds = 3;
constexpr int kReadSeconds = 20;

}  // namespace

HttpClient::HttpClient(std::string base)
{
    // splitBase may already have written origin_ when it fails, so it is cleared; an empty origin_
    // makes work() skip the network and leave status 0.
    if (!splitBase(base, origin_, prefix_)) origin_.clear();
    // Started last, because the worker reads origin_ and prefix_ without the lock.
    worker_ = std::thread([this] { work(); });
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for the request being sent; those still pending are dropped, and unpolled answers
    // never run.
    worker_.join();
}

void HttpClient::enqueue(std::shared_ptr<Request> request)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(request));
    }
    wake_.notify_all();
}

void HttpClient::work()
{
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            if (stopping_) return;
            request = pending_.front();
            pending_.pop_front();
            // Raised under the same lock as the pop, so drain and busy never see the request
            // uncounted.
            ++inFlight_;
        }
        if (!origin_.empty()) {
            httplib::Client client(origin_);
            client.set_connection_timeout(kConnectSeconds);
            client.set_read_timeout(kReadSeconds);
            client.set_write_timeout(kReadSeconds);
            const std::string path = prefix_ + request->path;
            httplib::Result result =
                request->post ? client.Post(path.c_str(), request->body, "application/json") : client.Get(path.c_str());
            if (result) {
                request->status = result->status;
                request->reply = result->body;
            }
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --inFlight_;
            answered_.push_back(std::move(request));
        }
        settled_.notify_all();
    }
}

void HttpClient::poll()
{
    std::deque<std::shared_ptr<Request>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapped out so the callbacks run unlocked and may post or get again.
        ready.swap(answered_);
    }
    for (const auto& request : ready)
        if (request->answer) request->answer(request->status, request->reply);
}

void HttpClient::drain(double seconds)
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        settled_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return pending_.empty() && inFlight_ == 0; });
    }
    poll();
}

bool HttpClient::busy() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !pending_.empty() || inFlight_ > 0 || !answered_.empty();
}

}  // namespace platform
