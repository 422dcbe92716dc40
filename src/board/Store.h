// Where the board keeps its runs: the submissions, their checks' queue and the boards, in one
// table that SQLite (one machine) and PostgreSQL (several servers sharing it) hold alike.
// Every method is safe to call from several threads; a failure is logged and reported.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct StoredRun {
    int64_t id = 0;
    std::string record;
    int64_t score = 0;
    std::string mode;
    std::string name;
    std::string state;  // "queued", "checking", "accepted", "rejected"
    std::string reason;
    int attempts = 0;  // claims so far
};

inline constexpr const char* kAlreadyOnBoard = "this run is on the board already";

struct BoardEntry {
    int64_t run = 0;
    std::string name;
    int64_t score = 0;
};

class Store {
public:
    virtual ~Store() = default;

    // "sqlite:FILE" or "postgresql://..."; null (logged) when it cannot be opened or set up.
    static std::unique_ptr<Store> open(const std::string& address);

    // Queues a run unless the same one (digest) is stored; either way the stored run's id.
    virtual std::optional<int64_t> submit(const std::string& digest, const std::string& startDigest,
                                          const StoredRun& run, int64_t now) = 0;
    virtual std::optional<StoredRun> find(int64_t id) = 0;
    // Takes the oldest queued run, or one whose checker went silent before `staleBefore`.
    virtual std::optional<StoredRun> claim(int64_t now, int64_t staleBefore) = 0;
    // Settles a claimed run; a run settled already stays as it was. A run whose start is on the
    // board already is refused instead of accepted.
    virtual bool settle(int64_t id, bool accepted, const std::string& reason) = 0;
    virtual std::vector<BoardEntry> board(const std::string& mode, int limit) = 0;
    // 1 + the accepted runs of the board that scored more.
    virtual int64_t rank(const std::string& mode, int64_t score) = 0;
};
