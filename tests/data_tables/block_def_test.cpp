/*
 * Checks the block pattern table, first with a few rows written out by hand and then with rules
 * that every row must meet. Both tests read the flat array through one helper that turns group,
 * step and column into an index.
 */
#include <gtest/gtest.h>

#include "data/BlockDef.h"

namespace {

// A group is 25 values, five steps of five columns. Group 4, step 2, column 1 is 100 + 10 + 1 =
// 111, which holds 4. The arguments are not range-checked.
int cell(int group, int step, int column)
{
    return __blockDef[group * 25 + step * 5 + column];
}

TEST(BlockDef, SpotRowsMatchTheTable)
{
    struct Case {
        int group, step;
        int row[5];
    };
    const Case cases[] = {
        {0, 0, {0, 0, -1, 0, 0}},
        {4, 2, {-1, 4, 5, -1, -1}},
        {10, 4, {6, -1, -1, -1, 5}},
        {29, 4, {6, 0, -1, 0, 6}},
    };
    for (const auto& c : cases)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(cell(c.group, c.step, col), c.row[col]) << c.group << "/" << c.step << "/" << col;
}

// Rush rows rely on every step of every group leaving at least one gap.
TEST(BlockDef, EveryRowHasAGapAndOnlyKnownValues)
{
    for (int g = 0; g < kPatternGroups; ++g)
        for (int s = 0; s < kPatternSteps; ++s) {
            int gaps = 0;
            for (int c = 0; c < kPatternColumns; ++c) {
                int v = cell(g, s, c);
                EXPECT_GE(v, -1);
                EXPECT_LE(v, 6);
                // The comparison adds 1 for each -1, the value that marks a gap.
                gaps += v == -1;
            }
            EXPECT_GT(gaps, 0) << "group " << g << " step " << s;
        }
}

}  // namespace
