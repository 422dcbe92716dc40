#include "board/PostgresStore.h"

#include <libpq-fe.h>

#include <cstdio>

#include "board/Schema.h"

struct PostgresStore::Rows {
    PGresult* result = nullptr;
    bool ok = false;
    ~Rows() { PQclear(result); }
    int count() const { return ok ? PQntuples(result) : 0; }
    std::string text(int row, int column) const { return PQgetvalue(result, row, column); }
    int64_t number(int row, int column) const { return std::stoll(text(row, column)); }
};

namespace {

StoredRun runAt(const auto& rows, int row)
{
    StoredRun run;
    run.id = rows.number(row, 0);
    run.record = rows.text(row, 1);
    run.score = rows.number(row, 2);
    run.mode = rows.text(row, 3);
    run.name = rows.text(row, 4);
    run.state = rows.text(row, 5);
    run.reason = rows.text(row, 6);
    run.attempts = int(rows.number(row, 7));
    return run;
}

}  // namespace

std::unique_ptr<PostgresStore> PostgresStore::open(const std::string& address)
{
    PGconn* db = PQconnectdb(address.c_str());
    if (PQstatus(db) != CONNECTION_OK) {
        std::fprintf(stderr, "store: cannot reach the database: %s", PQerrorMessage(db));
        PQfinish(db);
        return nullptr;
    }
    // Servers starting together must not both create the table.
    const std::string setup = "SELECT pg_advisory_lock(7277); " +
                              boardSchema("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY") +
                              " SELECT pg_advisory_unlock(7277);";
    PGresult* result = PQexec(db, setup.c_str());
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) std::fprintf(stderr, "store: cannot set up the database: %s", PQerrorMessage(db));
    PQclear(result);
    if (!ok) {
        PQfinish(db);
        return nullptr;
    }
    return std::unique_ptr<PostgresStore>(new PostgresStore(db));
}

PostgresStore::~PostgresStore()
{
    PQfinish(db_);
}

PostgresStore::Rows PostgresStore::run(const std::string& text, const std::vector<std::string>& params)
{
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    Rows rows;
    for (int attempt = 0; attempt < 2; ++attempt) {
        PQclear(rows.result);
        rows.result = PQexecParams(db_, text.c_str(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(rows.result);
        rows.ok = status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
        if (rows.ok) return rows;
        if (PQstatus(db_) == CONNECTION_OK) break;
        PQreset(db_);
    }
    std::fprintf(stderr, "store: %s", PQerrorMessage(db_));
    return rows;
}

std::optional<int64_t> PostgresStore::submit(const std::string& digest, const std::string& startDigest,
                                             const StoredRun& r, int64_t now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!run(sql::kSubmit,
             {digest, r.record, std::to_string(r.score), r.mode, r.name, std::to_string(now), startDigest})
             .ok)
        return std::nullopt;
    Rows id = run(sql::kIdOf, {digest});
    if (id.count() != 1) return std::nullopt;
    return id.number(0, 0);
}

std::optional<StoredRun> PostgresStore::find(int64_t id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Rows rows = run(sql::kFind, {std::to_string(id)});
    if (rows.count() != 1) return std::nullopt;
    return runAt(rows, 0);
}

std::optional<StoredRun> PostgresStore::claim(int64_t now, int64_t staleBefore)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Rows rows = run(sql::claim(" FOR UPDATE SKIP LOCKED"), {std::to_string(now), std::to_string(staleBefore)});
    if (rows.count() != 1) return std::nullopt;
    return runAt(rows, 0);
}

bool PostgresStore::settle(int64_t id, bool accepted, const std::string& reason)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (accepted && run(sql::kSettle, {std::to_string(id), "accepted", reason}).ok) return true;
    // Not accepted, or its start is on the board already (the unique index refused it).
    return run(sql::kSettle, {std::to_string(id), "rejected", accepted ? kAlreadyOnBoard : reason}).ok;
}

std::vector<BoardEntry> PostgresStore::board(const std::string& mode, int limit)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Rows rows = run(sql::kBoard, {mode, std::to_string(limit)});
    std::vector<BoardEntry> entries;
    for (int i = 0; i < rows.count(); ++i) entries.push_back({rows.number(i, 0), rows.text(i, 1), rows.number(i, 2)});
    return entries;
}

int64_t PostgresStore::rank(const std::string& mode, int64_t score)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Rows rows = run(sql::kRank, {mode, std::to_string(score)});
    return rows.count() == 1 ? rows.number(0, 0) + 1 : 0;
}
