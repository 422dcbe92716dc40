#include "board/SqliteStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <variant>

#include "board/Schema.h"

namespace {

using Param = std::variant<int64_t, std::string>;

void bindAll(sqlite3_stmt* stmt, const std::vector<Param>& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string name = "$" + std::to_string(i + 1);
        const int index = sqlite3_bind_parameter_index(stmt, name.c_str());
        if (index == 0) continue;
        if (const int64_t* n = std::get_if<int64_t>(&params[i]))
            sqlite3_bind_int64(stmt, index, *n);
        else {
            const std::string& text = std::get<std::string>(params[i]);
            sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

std::string textAt(sqlite3_stmt* stmt, int column)
{
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(stmt, column))) : "";
}

StoredRun runAt(sqlite3_stmt* stmt)
{
    StoredRun run;
    run.id = sqlite3_column_int64(stmt, 0);
    run.record = textAt(stmt, 1);
    run.score = sqlite3_column_int64(stmt, 2);
    run.mode = textAt(stmt, 3);
    run.name = textAt(stmt, 4);
    run.state = textAt(stmt, 5);
    run.reason = textAt(stmt, 6);
    run.attempts = sqlite3_column_int(stmt, 7);
    return run;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "store: cannot open %s: %s\n", file.c_str(), db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    const std::string setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;" + boardSchema("INTEGER PRIMARY KEY AUTOINCREMENT");
    char* error = nullptr;
    if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "store: cannot set up %s: %s\n", file.c_str(), error ? error : "?");
        sqlite3_free(error);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(db));
}

SqliteStore::~SqliteStore()
{
    sqlite3_close(db_);
}

sqlite3_stmt* SqliteStore::prepare(const std::string& text)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "store: %s\n", sqlite3_errmsg(db_));
        return nullptr;
    }
    return stmt;
}

std::optional<int64_t> SqliteStore::submit(const std::string& digest, const std::string& startDigest,
                                           const StoredRun& run, int64_t now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Statement insert{prepare(sql::kSubmit)};
    if (!insert.stmt) return std::nullopt;
    bindAll(insert.stmt, {digest, run.record, run.score, run.mode, run.name, now, startDigest});
    if (sqlite3_step(insert.stmt) != SQLITE_DONE) {
        std::fprintf(stderr, "store: %s\n", sqlite3_errmsg(db_));
        return std::nullopt;
    }
    Statement id{prepare(sql::kIdOf)};
    if (!id.stmt) return std::nullopt;
    bindAll(id.stmt, {digest});
    if (sqlite3_step(id.stmt) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(id.stmt, 0);
}

std::optional<StoredRun> SqliteStore::find(int64_t id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Statement find{prepare(sql::kFind)};
    if (!find.stmt) return std::nullopt;
    bindAll(find.stmt, {id});
    if (sqlite3_step(find.stmt) != SQLITE_ROW) return std::nullopt;
    return runAt(find.stmt);
}

std::optional<StoredRun> SqliteStore::claim(int64_t now, int64_t staleBefore)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Statement claim{prepare(sql::claim(""))};
    if (!claim.stmt) return std::nullopt;
    bindAll(claim.stmt, {now, staleBefore});
    if (sqlite3_step(claim.stmt) != SQLITE_ROW) return std::nullopt;
    StoredRun run = runAt(claim.stmt);
    while (sqlite3_step(claim.stmt) == SQLITE_ROW) {
    }
    return run;
}

bool SqliteStore::settle(int64_t id, bool accepted, const std::string& reason)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto write = [&](const std::string& state, const std::string& why) {
        Statement settle{prepare(sql::kSettle)};
        if (!settle.stmt) return SQLITE_ERROR;
        bindAll(settle.stmt, {id, state, why});
        return sqlite3_step(settle.stmt);
    };
    int result = write(accepted ? "accepted" : "rejected", reason);
    if (accepted && (result & 0xFF) == SQLITE_CONSTRAINT) result = write("rejected", kAlreadyOnBoard);
    if (result != SQLITE_DONE) {
        std::fprintf(stderr, "store: %s\n", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::vector<BoardEntry> SqliteStore::board(const std::string& mode, int limit)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<BoardEntry> entries;
    Statement board{prepare(sql::kBoard)};
    if (!board.stmt) return entries;
    bindAll(board.stmt, {mode, int64_t(limit)});
    while (sqlite3_step(board.stmt) == SQLITE_ROW)
        entries.push_back(
            {sqlite3_column_int64(board.stmt, 0), textAt(board.stmt, 1), sqlite3_column_int64(board.stmt, 2)});
    return entries;
}

int64_t SqliteStore::rank(const std::string& mode, int64_t score)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Statement rank{prepare(sql::kRank)};
    if (!rank.stmt) return 0;
    bindAll(rank.stmt, {mode, score});
    if (sqlite3_step(rank.stmt) != SQLITE_ROW) return 0;
    return sqlite3_column_int64(rank.stmt, 0) + 1;
}
