// SPDX-License-Identifier: GPL-3.0-or-later
// The moves a proof leaves out unseen, against the pairing distances of the children they
// would have made: with the flip counts' nearer moves, exactly the moves whose child has a
// pairing too far for the moves left; without them, some of those and no others.
#include "ball_samples.h"
#include "shortsolver/flip_count_file.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/search_children.h"
#include "table_checks.h"

#include <gtest/gtest.h>

namespace {

const FlipCountTable& counts()
{
    static const LoadedFlipCounts loaded = loadFlipCounts(GLOBULON_TEST_TABLE_CACHE, {});
    return loaded.table;
}

int distance(std::uint32_t upperRow, std::uint32_t lowerRow)
{
    return tables().pairingDistances[pairingIndex(upperRow, lowerRow)];
}

// Far balls, and balls a few moves from solved, where distances are small and rest is tight.
PackedRows samplePosition(std::mt19937_64& random, int n)
{
    if (n % 2 == 0)
        return packRows(randomValidCells(random));
    BallState ball;
    for (int i = 0; i < cellCount; ++i)
        ball.cells[i] = static_cast<BallColor>(i % columnCount);
    PackedRows position = packRows(ball.cells);
    for (int i = static_cast<int>(random() % 12); i > 0; --i)
        position.apply(static_cast<BallOp>(firstMove + random() % 16));
    return position;
}

TEST(SearchChildrenTest, TheMovesCutOffAreThoseWhoseChildCannotKeepWithinTheRest)
{
    const FlipCountTable& table = counts();
    std::mt19937_64 random(5);
    int cutWith = 0;
    int cutWithout = 0;
    for (int n = 0; n < 4000; ++n) {
        const PackedRows position = samplePosition(random, n);
        SearchEstimate here;
        here.polarEntry = table.entries[pairingIndex(position.rows[0], position.rows[3])];
        here.equatorialEntry = table.entries[pairingIndex(position.rows[1], position.rows[2])];
        here.polar = table.distances[here.polarEntry & 0xFFFF];
        here.equatorial = table.distances[here.equatorialEntry & 0xFFFF];
        const int nearest = std::max(here.polar, here.equatorial);
        for (int rest = std::max(1, nearest); rest <= nearest + 2; ++rest) {
            const std::uint32_t with = movesCutOff(here, rest, true);
            const std::uint32_t without = movesCutOff(here, rest, false);
            for (BallOp move = firstMove; move <= lastMove; ++move) {
                PackedRows child = position;
                child.apply(move);
                const bool tooFar = distance(child.rows[0], child.rows[3]) > rest - 1
                    || distance(child.rows[1], child.rows[2]) > rest - 1;
                const bool cut = (with >> move & 1) != 0;
                const bool cutAnyway = (without >> move & 1) != 0;
                ASSERT_EQ(cut, tooFar) << digitsOf(unpackRows(position)) << ", move " << move << ", rest " << rest;
                ASSERT_TRUE(!cutAnyway || tooFar) << digitsOf(unpackRows(position)) << ", move " << move;
                cutWith += cut;
                cutWithout += cutAnyway;
            }
        }
    }
    // The nearer moves are what cut most of them.
    EXPECT_GT(cutWith, 2 * cutWithout);
}

} // namespace
