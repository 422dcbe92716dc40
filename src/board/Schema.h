// The board's one table, as both databases read it: only the id column is said in each one's
// words. A submission is a row; its state is the check queue; accepted rows are the boards.
#pragma once

#include <string>

inline std::string boardSchema(const std::string& idColumn)
{
    return "CREATE TABLE IF NOT EXISTS runs ("
           " id " +
           idColumn +
           ","
           " digest TEXT NOT NULL UNIQUE,"
           " start_digest TEXT NOT NULL,"
           " record TEXT NOT NULL,"
           " score BIGINT NOT NULL,"
           " mode TEXT NOT NULL,"
           " name TEXT NOT NULL,"
           " state TEXT NOT NULL,"
           " reason TEXT NOT NULL DEFAULT '',"
           " attempts INTEGER NOT NULL DEFAULT 0,"
           " claimed_at BIGINT NOT NULL DEFAULT 0,"
           " created_at BIGINT NOT NULL);"
           "CREATE INDEX IF NOT EXISTS runs_queue ON runs (state, id);"
           "CREATE INDEX IF NOT EXISTS runs_board ON runs (mode, state, score);"
           // One run (one start) is on the board once, however its record was varied.
           "CREATE UNIQUE INDEX IF NOT EXISTS runs_once ON runs (start_digest) WHERE state = 'accepted';";
}

// The statements both read the same way; $N numbers the parameters (SQLite reads them too).
namespace sql {
inline constexpr const char* kSubmit =
    "INSERT INTO runs (digest, record, score, mode, name, state, created_at, start_digest)"
    " VALUES ($1, $2, $3, $4, $5, 'queued', $6, $7)"
    " ON CONFLICT (digest) DO NOTHING";
inline constexpr const char* kIdOf = "SELECT id FROM runs WHERE digest = $1";
inline constexpr const char* kFind =
    "SELECT id, record, score, mode, name, state, reason, attempts FROM runs WHERE id = $1";
inline constexpr const char* kSettle = "UPDATE runs SET state = $2, reason = $3 WHERE id = $1 AND state = 'checking'";
inline constexpr const char* kBoard =
    "SELECT id, name, score FROM runs WHERE mode = $1 AND state = 'accepted' ORDER BY score DESC, id ASC LIMIT $2";
inline constexpr const char* kRank = "SELECT COUNT(*) FROM runs WHERE mode = $1 AND state = 'accepted' AND score > $2";
// The claim: the oldest waiting run, or one whose checker died; `lock` lets servers sharing a
// database pass each other's claims by (PostgreSQL's row locks; SQLite writes one at a time).
inline std::string claim(const std::string& lock)
{
    return "UPDATE runs SET state = 'checking', claimed_at = $1, attempts = attempts + 1 WHERE id = ("
           "SELECT id FROM runs WHERE state = 'queued' OR (state = 'checking' AND claimed_at < $2)"
           " ORDER BY id LIMIT 1" +
           lock + ") RETURNING id, record, score, mode, name, state, reason, attempts";
}
}  // namespace sql
