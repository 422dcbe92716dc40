/*
 * Turns HTTP requests into store calls and JSON answers. routes() installs the handlers from the
 * constructor, so they are in place before listen() can run. A posted run is parsed, looked over
 * without a replay and stored; then a checker is woken and the handler reads the store until the
 * run is settled or the wait runs out. The verdict travels through the store and not between
 * threads, so a run checked by another server on the same store is answered the same way.
 */
#include "board/BoardServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "board/RunCheck.h"
#include "board/Submission.h"
#include "play/RunRecord.h"

namespace {

using nlohmann::json;

constexpr size_t kRequestThreads = 64;

void reply(httplib::Response& res, int status, const json& body)
{
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& reason)
{
    reply(res, status, {{"accepted", false}, {"reason", reason}});
}

}  // namespace

BoardServer::BoardServer(Store& store, CheckWorkers& workers, Options options)
    : store_(store),
      workers_(workers),
      options_(options),
      limit_(options.perMinute),
      http_(std::make_unique<httplib::Server>())
{
    routes();
}

// Defined here because the unique_ptr needs the complete httplib::Server to delete it, and the
// header only declares that class.
BoardServer::~BoardServer() = default;

void BoardServer::routes()
{
    httplib::Server& http = *http_;
    http.set_payload_max_length(options_.maxBody);
    // A POST holds its thread while it waits for its check; GETs must still find one.
    http.new_task_queue = [] { return new httplib::ThreadPool(kRequestThreads); };
    http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::printf("%s %s %s %d %zu\n", req.remote_addr.c_str(), req.method.c_str(), req.path.c_str(), res.status,
                    req.body.size());
        std::fflush(stdout);
    });
    // Runs before a route is chosen, so unknown paths and OPTIONS requests use up the address's
    // allowance too. Handled ends the request with the 429 already written; Unhandled lets routing
    // go on.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (limit_.allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        refuse(res, 429, "too many requests from this address; try again in a minute");
        return httplib::Server::HandlerResponse::Handled;
    });
    // httplib answers some errors itself (too large, no route); they get a reason too.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib calls this for error statuses set by the routes as well. A body that is not
        // empty already holds their own reason, such as a 422 from refuse(), and must stay.
        if (!res.body.empty()) return;
        refuse(res, res.status,
               res.status == 413   ? "the body is larger than the board takes"
               : res.status == 404 ? "no such resource"
                                   : "the request could not be read");
    });

    // The browser build sends runs from its page's origin.
    http.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
    // Browsers send OPTIONS ahead of a cross-origin POST of JSON; without these headers they would
    // not send the run itself.
    http.Options(R"(/v1/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Methods", "GET, POST");
        res.set_header("Access-Control-Allow-Headers", "Content-Type");
    });

    http.Get("/v1/health", [](const httplib::Request&, httplib::Response& res) {
        reply(res, 200, {{"ok", true}, {"version", RunRecord::version()}});
    });

    http.Post("/v1/runs", [this](const httplib::Request& req, httplib::Response& res) {
        std::string reason;
        std::optional<Submission> s = Submission::parse(req.body, reason);
        if (!s) return refuse(res, 400, reason);
        if (std::string problem = recordProblem(s->record, s->mode, options_.content); !problem.empty())
            return refuse(res, 422, problem);
        StoredRun run;
        run.record = s->record;
        run.score = s->score;
        run.mode = s->mode;
        run.name = s->name;
        std::optional<int64_t> id = store_.submit(s->digest(), s->startDigest(), run, std::time(nullptr));
        if (!id) return refuse(res, 503, "the board cannot store runs now");
        workers_.wake();

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.waitSeconds);
        for (;;) {
            // The store is read before the deadline is tested, so a run that is already settled is
            // answered at once, and even a waitSeconds of 0 gets one look.
            std::optional<StoredRun> stored = store_.find(*id);
            if (!stored) return refuse(res, 503, "the board cannot read runs now");
            if (stored->state == "accepted")
                return reply(res, 201,
                             {{"accepted", true},
                              {"run", *id},
                              {"score", stored->score},
                              {"rank", store_.rank(stored->mode, stored->score)}});
            if (stored->state == "rejected")
                return reply(res, 422, {{"accepted", false}, {"run", *id}, {"reason", stored->reason}});
            if (std::chrono::steady_clock::now() >= deadline) break;
            // The signal may be for another run, and a verdict written by another server gives
            // none here. Hence the short wait of 100 ms and a new read of the store either way.
            workers_.waitForSettle(100);
        }
        // `accepted` is null and not false: the run is undecided, as GET /v1/runs/ID also shows
        // it.
        reply(res, 202,
              {{"accepted", nullptr}, {"run", *id}, {"reason", "the check is still queued; send it again later"}});
    });

    // Eighteen digits at most keep std::stoll from overflowing: 999999999999999999 is below the
    // 64-bit limit of about 9.22e18. A longer number matches no route and gets a 404.
    http.Get(R"(/v1/runs/(\d{1,18}))", [this](const httplib::Request& req, httplib::Response& res) {
        std::optional<StoredRun> run = store_.find(std::stoll(req.matches[1].str()));
        if (!run) return refuse(res, 404, "no such run");
        json state = run->state == "accepted" ? json(true) : run->state == "rejected" ? json(false) : json(nullptr);
        reply(res, 200,
              {{"run", run->id},
               {"record", run->record},
               {"score", run->score},
               {"mode", run->mode},
               {"name", run->name},
               {"accepted", state},
               {"reason", run->reason}});
    });

    // The pattern lets a mode contain a slash, as the daily modes do; isBoardMode() turns down the
    // rest before the store is asked.
    http.Get(R"(/v1/boards/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string mode = req.matches[1].str();
        if (!isBoardMode(mode)) return refuse(res, 404, "no such board");
        json entries = json::array();
        for (const BoardEntry& e : store_.board(mode, options_.boardSize))
            entries.push_back({{"run", e.run}, {"name", e.name}, {"score", e.score}});
        reply(res, 200, {{"entries", entries}});
    });
}

bool BoardServer::listen(const std::string& host, int port)
{
    return http_->listen(host.c_str(), port);
}

void BoardServer::stop()
{
    http_->stop();
}
