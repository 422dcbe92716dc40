// The store in PostgreSQL, for a board that outgrows one machine: any number of servers share
// the runs, the boards and the check queue (a claim skips the rows another server holds).
#pragma once

#include <mutex>

#include "board/Store.h"

struct pg_conn;

class PostgresStore : public Store {
public:
    static std::unique_ptr<PostgresStore> open(const std::string& address);
    ~PostgresStore() override;

    std::optional<int64_t> submit(const std::string& digest, const std::string& startDigest, const StoredRun& run,
                                  int64_t now) override;
    std::optional<StoredRun> find(int64_t id) override;
    std::optional<StoredRun> claim(int64_t now, int64_t staleBefore) override;
    bool settle(int64_t id, bool accepted, const std::string& reason) override;
    std::vector<BoardEntry> board(const std::string& mode, int limit) override;
    int64_t rank(const std::string& mode, int64_t score) override;

private:
    struct Rows;
    explicit PostgresStore(pg_conn* db) : db_(db) {}
    // Runs one statement; a lost connection is made again once.
    Rows run(const std::string& text, const std::vector<std::string>& params);

    std::mutex mutex_;
    pg_conn* db_;
};
