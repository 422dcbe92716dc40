/*
 * Runs the statements of SqlStore over one PostgreSQL connection. open() connects and sets up the
 * schema before it builds the object, so a failure of either gives null and no half-ready store;
 * the destructor closes the connection. query() sends the values apart from the statement text,
 * copies the rows out as strings and marks the result as done or duplicate, leaving the outcome
 * untouched on other errors.
 */
#include "board/PostgresStore.h"

#include <libpq-fe.h>

#include <cstdio>

#include "board/Schema.h"

namespace {

// A unique index refused the write.
constexpr const char* kUniqueViolation = "23505";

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
    // PQexec runs the statements in order and returns the last result, here that of the unlock. If
    // one fails, the rest are skipped, the unlock among them; PQfinish below then ends the
    // session, which releases the lock.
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

SqlStore::Result PostgresStore::query(const std::string& text, const std::vector<Param>& params)
{
    std::vector<std::string> texts;
    for (const Param& p : params)
        texts.push_back(std::holds_alternative<int64_t>(p) ? std::to_string(std::get<int64_t>(p))
                                                           : std::get<std::string>(p));
    // These pointers lead into `texts`, so it must be complete before the first is taken: a later
    // push_back could move the strings.
    std::vector<const char*> values;
    for (const std::string& t : texts) values.push_back(t.c_str());
    Result result;
    PGresult* answer = nullptr;
    // The second try is for a lost connection only, after PQreset. An error on a live connection,
    // such as a refused write, would come again, so it leaves the loop at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PQclear(answer);
        answer = PQexecParams(db_, text.c_str(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(answer);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
            result.outcome = Result::Outcome::Done;
            for (int row = 0; row < PQntuples(answer); ++row) {
                std::vector<std::string>& columns = result.rows.emplace_back();
                for (int column = 0; column < PQnfields(answer); ++column)
                    columns.emplace_back(PQgetvalue(answer, row, column), size_t(PQgetlength(answer, row, column)));
            }
            PQclear(answer);
            return result;
        }
        if (PQstatus(db_) == CONNECTION_OK) break;
        PQreset(db_);
    }
    // The field is null when the error did not come from the server, as with a lost connection.
    const char* state = PQresultErrorField(answer, PG_DIAG_SQLSTATE);
    if (state && std::string(state) == kUniqueViolation) result.outcome = Result::Outcome::Duplicate;
    std::fprintf(stderr, "store: %s", PQerrorMessage(db_));
    PQclear(answer);
    return result;
}
