// The browser's HttpClient: the page's fetch, whose answers arrive on the page's one thread and
// wait for poll() like the desktop worker's. A client lives as long as the page (the board sender
// and the host's board view keep theirs for good), so no answer comes after it.
#include <emscripten/fetch.h>

#include <cstring>

#include "platform/net/HttpClient.h"

namespace platform {
namespace {

constexpr unsigned kTimeoutMs = 20000;

struct Flight {
    HttpClient* client;
    std::shared_ptr<void> request;  // keeps the body alive while the browser sends it
    std::function<void(int, std::string)> done;
};

void finished(emscripten_fetch_t* fetch)
{
    auto* flight = static_cast<Flight*>(fetch->userData);
    const int status = fetch->status;
    std::string body(fetch->data ? fetch->data : "", size_t(fetch->numBytes));
    emscripten_fetch_close(fetch);
    flight->done(status, std::move(body));
    delete flight;
}

}  // namespace

HttpClient::HttpClient(std::string base)
{
    if (!splitBase(base, origin_, prefix_)) origin_.clear();
}

HttpClient::~HttpClient()
{
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
}

void HttpClient::enqueue(std::shared_ptr<Request> request)
{
    pending_.push_back(std::move(request));
    work();
}

void HttpClient::work()
{
    while (!pending_.empty()) {
        std::shared_ptr<Request> request = pending_.front();
        pending_.pop_front();
        if (origin_.empty()) {
            answered_.push_back(request);
            continue;
        }
        ++inFlight_;
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, request->post ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = kTimeoutMs;
        static const char* const kHeaders[] = {"Content-Type", "application/json", nullptr};
        attr.requestHeaders = kHeaders;
        if (request->post) {
            attr.requestData = request->body.data();
            attr.requestDataSize = request->body.size();
        }
        attr.userData = new Flight{this, request, [this, request](int status, std::string body) {
                                       --inFlight_;
                                       if (stopping_) return;
                                       request->status = status;
                                       request->reply = std::move(body);
                                       answered_.push_back(request);
                                   }};
        attr.onsuccess = finished;
        attr.onerror = finished;
        emscripten_fetch(&attr, (origin_ + prefix_ + request->path).c_str());
    }
}

void HttpClient::poll()
{
    std::deque<std::shared_ptr<Request>> ready;
    ready.swap(answered_);
    for (const auto& request : ready)
        if (request->answer) request->answer(request->status, request->reply);
}

void HttpClient::drain(double)
{
    // The page cannot wait: what has arrived is run, the rest stays in the outbox.
    poll();
}

bool HttpClient::busy() const
{
    return !pending_.empty() || inFlight_ > 0 || !answered_.empty();
}

}  // namespace platform
