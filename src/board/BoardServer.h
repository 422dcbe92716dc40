// The board's HTTP interface (JSON): GET /v1/health, POST /v1/runs, GET /v1/runs/ID and
// GET /v1/boards/MODE. A POST waits, up to a bound, for its run's check by the workers; every
// request is logged on one line.
#pragma once

#include <memory>
#include <string>

#include "board/CheckWorkers.h"
#include "board/RateLimit.h"
#include "board/Store.h"

namespace httplib {
class Server;
}

class BoardServer {
public:
    struct Options {
        double waitSeconds = 15;   // how long a POST waits for its check
        double perMinute = 120;    // requests per address
        size_t maxBody = 1 << 20;  // bytes
        int boardSize = 100;
        std::string content;  // the content pack records must be of
    };

    BoardServer(Store& store, CheckWorkers& workers, Options options);
    ~BoardServer();

    // Blocks until stop(); false when the address cannot be bound.
    bool listen(const std::string& host, int port);
    void stop();

private:
    void routes();

    Store& store_;
    CheckWorkers& workers_;
    Options options_;
    RateLimit limit_;
    std::unique_ptr<httplib::Server> http_;
};
