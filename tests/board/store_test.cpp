#include <gtest/gtest.h>

#include "board/Store.h"
#include "harness/ScratchDir.h"

namespace {

StoredRun runOf(int64_t score, const std::string& mode = "normal")
{
    StoredRun run;
    run.record = "# record " + std::to_string(score);
    run.score = score;
    run.mode = mode;
    run.name = "ada";
    return run;
}

// The SQLite store through the operations both databases share: a queue, checks that settle
// once, one place on the board for one start, and the board's order and ranks.
TEST(StoreTest, RunsQueueSettleOnceAndRankOnTheirBoard)
{
    const ScratchDir dir("store");
    std::unique_ptr<Store> store = Store::open("sqlite:" + dir.file("board.db"));
    ASSERT_TRUE(store);

    const std::optional<int64_t> first = store->submit("d1", "s1", runOf(500), 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(store->submit("d1", "s1", runOf(500), 101), first) << "the same run twice is one";
    const std::optional<int64_t> varied = store->submit("d2", "s1", runOf(500), 102);
    const std::optional<int64_t> other = store->submit("d3", "s3", runOf(900), 103);
    const std::optional<int64_t> raid = store->submit("d4", "s4", runOf(700, "raid"), 104);
    ASSERT_TRUE(varied && other && raid);

    std::optional<StoredRun> claimed = store->claim(200, 0);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->id, *first) << "the oldest first";
    EXPECT_EQ(claimed->state, "checking");
    EXPECT_EQ(claimed->attempts, 1);
    EXPECT_EQ(claimed->record, "# record 500");
    EXPECT_TRUE(store->settle(*first, true, ""));
    EXPECT_TRUE(store->settle(*first, false, "late")) << "a settled run stays as it was";
    EXPECT_EQ(store->find(*first)->state, "accepted");

    // The varied record of the same start is refused, however its check went.
    ASSERT_EQ(store->claim(201, 0)->id, *varied);
    EXPECT_TRUE(store->settle(*varied, true, ""));
    EXPECT_EQ(store->find(*varied)->state, "rejected");
    EXPECT_EQ(store->find(*varied)->reason, kAlreadyOnBoard);

    // A checker gone silent: its run is taken again once its claim is stale.
    ASSERT_EQ(store->claim(202, 0)->id, *other);
    ASSERT_EQ(store->claim(203, 0)->id, *raid);
    EXPECT_FALSE(store->claim(204, 0));
    std::optional<StoredRun> again = store->claim(300, 250);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, *other);
    EXPECT_EQ(again->attempts, 2);
    EXPECT_TRUE(store->settle(*other, true, ""));
    EXPECT_TRUE(store->settle(*raid, false, "the score differs"));
    EXPECT_EQ(store->find(*raid)->reason, "the score differs");

    const std::vector<BoardEntry> normal = store->board("normal", 10);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0].run, *other);
    EXPECT_EQ(normal[0].score, 900);
    EXPECT_EQ(normal[1].name, "ada");
    EXPECT_EQ(store->board("normal", 1).size(), 1u);
    EXPECT_TRUE(store->board("raid", 10).empty());
    EXPECT_EQ(store->rank("normal", 1000), 1);
    EXPECT_EQ(store->rank("normal", 600), 2);
    EXPECT_EQ(store->rank("normal", 100), 3);
    EXPECT_FALSE(store->find(9999));
}

}  // namespace
