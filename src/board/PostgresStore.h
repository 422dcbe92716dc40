// The store in PostgreSQL, for a board that outgrows one machine: any number of servers share
// the runs, the boards and the check queue (a claim skips the rows another server holds).
#pragma once

#include "board/SqlStore.h"

struct pg_conn;

class PostgresStore : public SqlStore {
public:
    static std::unique_ptr<PostgresStore> open(const std::string& address);
    ~PostgresStore() override;

private:
    explicit PostgresStore(pg_conn* db) : db_(db) {}
    // A lost connection is made again once.
    Result query(const std::string& text, const std::vector<Param>& params) override;
    std::string claimLock() const override { return " FOR UPDATE SKIP LOCKED"; }

    pg_conn* db_;
};
