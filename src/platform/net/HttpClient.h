// JSON over HTTP for the game, off its thread: requests go to one worker thread in order and
// their answers come back on the caller's thread when it polls, so a slow or absent server never
// holds up a frame. Status 0 means the server was not reached.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class HttpClient {
public:
    using Answer = std::function<void(int status, const std::string& body)>;

    // base: "http://host:port" with an optional path prefix ("http://host/skyvault").
    explicit HttpClient(std::string base);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Only http and https addresses with a host are used; others answer 0 at once.
    static bool isUsableBase(const std::string& base);

    void post(const std::string& path, const std::string& json, Answer answer);
    void get(const std::string& path, Answer answer);
    // Runs the answers that have arrived, on this thread.
    void poll();
    // Waits up to `seconds` for every request to be answered, then runs the answers.
    void drain(double seconds);
    bool busy() const;

private:
    struct Request {
        bool post = false;
        std::string path;
        std::string body;
        Answer answer;
        int status = 0;
        std::string reply;
    };
    // "http://host:port/prefix" -> origin "http://host:port" and prefix "/prefix".
    static bool splitBase(const std::string& base, std::string& origin, std::string& prefix);
    void enqueue(std::shared_ptr<Request> request);
    void work();

    std::string origin_;
    std::string prefix_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::deque<std::shared_ptr<Request>> pending_;
    std::deque<std::shared_ptr<Request>> answered_;
    int inFlight_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
