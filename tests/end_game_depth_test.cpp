// SPDX-License-Identifier: GPL-3.0-or-later
// The end game's builder takes its depth from a shape: built shallower, its levels must be
// the very sets of the short search's end game, distance for distance.
#include "shortsolver/end_game_table.h"
#include "table_checks.h"

#include <gtest/gtest.h>

namespace {

EndGameShape shallower(int depth)
{
    return {depth, depth < 7 ? 18 : 21, std::span(endGameLevelSizes).first(static_cast<std::size_t>(depth)),
            endGameLevelSizes[static_cast<std::size_t>(depth)]};
}

TEST(EndGameDepthTest, ShallowerBuildsHoldThePresentLevels)
{
    for (int depth = 1; depth < endGameDepth; ++depth) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        const EndGameTable built = buildEndGameTable(shallower(depth), {}, 1 + depth % 3);
        EXPECT_EQ(built.depth(), depth);
        const std::array<std::uint64_t, 16> counts = levelCounts(built);
        for (int d = 0; d <= depth; ++d)
            EXPECT_EQ(counts[d], endGameLevelSizes[d]) << "distance " << d;
        for (int d = depth + 1; d < 16; ++d)
            EXPECT_EQ(counts[d], 0u) << "distance " << d;
        // As many of each distance, and each one in the present end game at that distance:
        // the same sets.
        Faults faults;
        for (std::uint64_t entry : built.slots()) {
            if (entry == 0)
                continue;
            const std::uint64_t key = (entry >> 4) - 1;
            const int present = tables().endGame.distance(positionOfClass(key));
            if (present != static_cast<int>(entry & 15))
                faults.add("class " + std::to_string(key) + " at " + std::to_string(entry & 15) + ", present "
                           + std::to_string(present));
        }
        EXPECT_EQ(faults.count, 0) << faults.first;
        // Beyond its depth it knows nothing.
        PackedRows far = packRows(BallState().cells);
        for (BallOp op : {A_TL0, A_TV0, A_TL1, A_TV1, A_TL2, A_TV2, A_TL3, A_TV3})
            far.apply(op);
        const int distance = tables().endGame.distance(far);
        ASSERT_GT(distance, 0);
        EXPECT_EQ(built.distance(far), distance <= depth ? distance : -1);
    }
}

// The threads share the finding of classes; the slots come out the same.
TEST(EndGameDepthTest, ThreadsMakeTheSameSlots)
{
    const std::vector<std::uint64_t> one = buildEndGameTable(shallower(7), {}, 1).slots();
    EXPECT_EQ(buildEndGameTable(shallower(7), {}, 3).slots(), one);
}

// A shape whose slots cannot hold its classes fails loudly instead of losing some.
TEST(EndGameDepthTest, TooFewSlotsFail)
{
    EndGameShape cramped = shallower(5);
    cramped.slotBits = 12;
    EXPECT_THROW(buildEndGameTable(cramped, {}, 1), std::length_error);
}

} // namespace
