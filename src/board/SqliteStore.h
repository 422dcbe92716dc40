// The store in one SQLite file: nothing to start, one machine (several processes may share it).
#pragma once

#include "board/SqlStore.h"

struct sqlite3;

class SqliteStore : public SqlStore {
public:
    static std::unique_ptr<SqliteStore> open(const std::string& file);
    ~SqliteStore() override;

private:
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    Result query(const std::string& text, const std::vector<Param>& params) override;
    // SQLite writes one at a time: a claim is never shared.
    std::string claimLock() const override { return ""; }

    sqlite3* db_;
};
