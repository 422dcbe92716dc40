// The store's operations once for both databases: each is one or two statements of Schema.h,
// run through the database's own `query` under one lock (a store holds one connection).
#pragma once

#include <mutex>
#include <variant>

#include "board/Store.h"

class SqlStore : public Store {
public:
    std::optional<int64_t> submit(const std::string& digest, const std::string& startDigest, const StoredRun& run,
                                  int64_t now) final;
    std::optional<StoredRun> find(int64_t id) final;
    std::optional<StoredRun> claim(int64_t now, int64_t staleBefore) final;
    bool settle(int64_t id, bool accepted, const std::string& reason) final;
    std::vector<BoardEntry> board(const std::string& mode, int limit) final;
    int64_t rank(const std::string& mode, int64_t score) final;

    using Param = std::variant<int64_t, std::string>;

protected:
    struct Result {
        enum class Outcome { Done, Duplicate, Failed };
        Outcome outcome = Outcome::Failed;           // Duplicate: a unique index refused the write
        std::vector<std::vector<std::string>> rows;  // every column as text
    };
    // Runs one statement ($N parameters) to its end; a failure is logged.
    virtual Result query(const std::string& text, const std::vector<Param>& params) = 0;
    // What the claim's choice adds so that servers sharing the database pass each other's claims.
    virtual std::string claimLock() const = 0;

private:
    std::mutex mutex_;
};
