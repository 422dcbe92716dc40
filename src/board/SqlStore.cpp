/*
 * Each operation runs one or two of the shared statements through the database's own query while
 * holding the one mutex, so two statements of the same call are not split by another thread using
 * the same connection. Rows come back as text and are read by column position, so the column lists
 * in Schema.h and the indexes used here must change together. The callers get an empty optional
 * when the one expected row is not there.
 */
#include "board/SqlStore.h"

#include "board/Schema.h"

namespace {

using Row = std::vector<std::string>;

int64_t numberAt(const Row& row, size_t column)
{
    return column < row.size() ? std::stoll(row[column]) : 0;
}

// The columns of sql::kFind and of the claim's RETURNING.
StoredRun runAt(const Row& row)
{
    StoredRun run;
    // A row shorter than the eight selected columns gives a default run with id 0 instead of
    // reading past its end.
    if (row.size() < 8) return run;
    run.id = numberAt(row, 0);
    run.record = row[1];
    run.score = numberAt(row, 2);
    run.mode = row[3];
    run.name = row[4];
    run.state = row[5];
    run.reason = row[6];
    run.attempts = int(numberAt(row, 7));
    return run;
}

}  // namespace

std::optional<int64_t> SqlStore::submit(const std::string& digest, const std::string& startDigest, const StoredRun& run,
                                        int64_t now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The values follow the $N numbers of kSubmit, not its column order: the start digest comes
    // last because it is $7.
    if (query(sql::kSubmit, {digest, run.record, run.score, run.mode, run.name, now, startDigest}).outcome !=
        Result::Outcome::Done)
        return std::nullopt;
    // A digest already stored makes the insert do nothing and still end as Done, so the id is
    // looked up by digest instead of taken from the insert.
    const Result id = query(sql::kIdOf, {digest});
    if (id.rows.size() != 1) return std::nullopt;
    return numberAt(id.rows[0], 0);
}

std::optional<StoredRun> SqlStore::find(int64_t id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Result found = query(sql::kFind, {id});
    if (found.rows.size() != 1) return std::nullopt;
    return runAt(found.rows[0]);
}

std::optional<StoredRun> SqlStore::claim(int64_t now, int64_t staleBefore)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Result claimed = query(sql::claim(claimLock()), {now, staleBefore});
    if (claimed.rows.size() != 1) return std::nullopt;
    return runAt(claimed.rows[0]);
}

bool SqlStore::settle(int64_t id, bool accepted, const std::string& reason)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The statement matches the row only while its state is 'checking', so a late verdict on a
    // settled run changes nothing.
    Result::Outcome outcome =
        query(sql::kSettle, {id, std::string(accepted ? "accepted" : "rejected"), reason}).outcome;
    // Its start is on the board already: the unique index refused it.
    if (accepted && outcome == Result::Outcome::Duplicate)
        outcome = query(sql::kSettle, {id, "rejected", kAlreadyOnBoard}).outcome;
    return outcome == Result::Outcome::Done;
}

std::vector<BoardEntry> SqlStore::board(const std::string& mode, int limit)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<BoardEntry> entries;
    for (const Row& row : query(sql::kBoard, {mode, int64_t(limit)}).rows)
        if (row.size() == 3) entries.push_back({numberAt(row, 0), row[1], numberAt(row, 2)});
    return entries;
}

int64_t SqlStore::rank(const std::string& mode, int64_t score)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Result above = query(sql::kRank, {mode, score});
    // Only higher scores count, so equal scores share a rank: with 900, 700 and 700 on the board,
    // 700 gives 1 + 1 = 2. A failed count gives 0, which is no rank.
    return above.rows.size() == 1 ? numberAt(above.rows[0], 0) + 1 : 0;
}
