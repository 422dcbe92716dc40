// The store in one SQLite file: nothing to start, one machine (several processes may share it).
#pragma once

#include <mutex>

#include "board/Store.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteStore : public Store {
public:
    static std::unique_ptr<SqliteStore> open(const std::string& file);
    ~SqliteStore() override;

    std::optional<int64_t> submit(const std::string& digest, const std::string& startDigest, const StoredRun& run,
                                  int64_t now) override;
    std::optional<StoredRun> find(int64_t id) override;
    std::optional<StoredRun> claim(int64_t now, int64_t staleBefore) override;
    bool settle(int64_t id, bool accepted, const std::string& reason) override;
    std::vector<BoardEntry> board(const std::string& mode, int limit) override;
    int64_t rank(const std::string& mode, int64_t score) override;

private:
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    sqlite3_stmt* prepare(const std::string& text);

    std::mutex mutex_;
    sqlite3* db_;
};
