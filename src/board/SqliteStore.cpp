/*
 * Opens an SQLite file, creates the table and indexes if they are missing, and runs the statements
 * that SqlStore hands to query. A query prepares its text, binds the parameters by name, steps to
 * the end while copying each row out as text, and sorts the last step code into Done, Duplicate or
 * Failed. The connection belongs to the store object from a successful open until its destructor
 * closes it.
 */
#include "board/SqliteStore.h"

#include <sqlite3.h>

#include <cstdio>

#include "board/Schema.h"

namespace {

void bindAll(sqlite3_stmt* stmt, const std::vector<SqlStore::Param>& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        // SQLite treats $1 as a name and numbers names by first appearance, so the index must be
        // looked up. In kSettle, $2 comes first and gets index 1, $3 gets 2 and $1 gets 3; binding
        // by position would put the id into the state.
        const std::string name = "$" + std::to_string(i + 1);
        const int index = sqlite3_bind_parameter_index(stmt, name.c_str());
        // Index 0 means the statement has no parameter of that name.
        if (index == 0) continue;
        if (const int64_t* n = std::get_if<int64_t>(&params[i]))
            sqlite3_bind_int64(stmt, index, *n);
        else {
            const std::string& text = std::get<std::string>(params[i]);
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the bound text does not depend
            // on how long params lives.
            sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

// Finalizes the statement on every way out of query; finalizing null, as after a failed prepare,
// does nothing.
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
        // A failed open can still hand back a handle, which has to be closed; closing null is
        // harmless.
        sqlite3_close(db);
        return nullptr;
    }
    // When another process holds the write lock, a statement waits up to 5000 milliseconds before
    // it fails as busy.
    sqlite3_busy_timeout(db, 5000);
    // This runs at every open, so it relies on the schema's IF NOT EXISTS. With WAL, readers can
    // go on while one connection writes.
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

SqlStore::Result SqliteStore::query(const std::string& text, const std::vector<Param>& params)
{
    Result result;
    Statement statement;
    if (sqlite3_prepare_v2(db_, text.c_str(), -1, &statement.stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "store: %s\n", sqlite3_errmsg(db_));
        // The outcome is still its default, Failed.
        return result;
    }
    bindAll(statement.stmt, params);
    // A claim's UPDATE hands out its row before it is finished, so stepping goes on until the code
    // is no longer SQLITE_ROW.
    int step;
    while ((step = sqlite3_step(statement.stmt)) == SQLITE_ROW) {
        std::vector<std::string>& row = result.rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.stmt); ++column) {
            // The text is fetched before its byte count, so the count is that of the text form.
            // The pointer holds only until the next step, hence the copy; NULL becomes an empty
            // string.
            const unsigned char* value = sqlite3_column_text(statement.stmt, column);
            row.emplace_back(value ? reinterpret_cast<const char*>(value) : "",
                             value ? size_t(sqlite3_column_bytes(statement.stmt, column)) : 0);
        }
    }
    // An extended result code keeps its basic code in the low byte: 2067, a unique index's
    // refusal, & 0xFF is 19, SQLITE_CONSTRAINT.
    if (step == SQLITE_DONE)
        result.outcome = Result::Outcome::Done;
    else if ((step & 0xFF) == SQLITE_CONSTRAINT)
        result.outcome = Result::Outcome::Duplicate;
    else
        std::fprintf(stderr, "store: %s\n", sqlite3_errmsg(db_));
    return result;
}
