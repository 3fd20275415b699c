// SPDX-License-Identifier: GPL-3.0-or-later
// The short solver's tables checked as a whole against the moves themselves. A table of
// distances to a goal is exact when the goal alone has distance 0, every entry at d > 0 has
// a neighbour at d - 1 and none nearer, and every neighbour of an entry below the table's
// depth is in the table. The sanitized run leaves these out: they repeat the plain run's
// arithmetic on the files the plain run built.
#include "shortsolver/end_game_table.h"
#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/short_tables.h"
#include "table_checks.h"

#include <gtest/gtest.h>

namespace {

// The pairing of rows 0 and 3 (polar) and of rows 1 and 2 (equatorial) under all sixteen
// moves: one table serves both.
void checkPairingEntry(std::uint32_t index, bool equatorial, Faults& faults)
{
    const std::vector<std::uint8_t>& distances = tables().pairingDistances;
    const PackedRows rows = pairingRows(index);
    PackedRows position;
    const int upper = equatorial ? 1 : 0;
    const int lower = equatorial ? 2 : 3;
    const std::uint32_t other = 0x76543210u; // any pairs will do for the rows left alone
    position.rows[upper] = rows.rows[0];
    position.rows[lower] = rows.rows[3];
    position.rows[equatorial ? 0 : 1] = other;
    position.rows[equatorial ? 3 : 2] = other;
    const int d = distances[index];
    bool nearer = d == 0;
    for (BallOp op = firstMove; op <= lastMove; ++op) {
        PackedRows next = position;
        next.apply(op);
        const int n = distances[pairingIndex(next.rows[upper], next.rows[lower])];
        if (n + 1 < d || n > d + 1)
            faults.add("pairing " + std::to_string(index) + " at " + std::to_string(d) + ": " + opName(op) + " gives "
                       + std::to_string(n));
        nearer = nearer || n + 1 == d;
    }
    if (!nearer)
        faults.add("pairing " + std::to_string(index) + " at " + std::to_string(d) + ": no move leads nearer");
}

TEST(ShortTablesCheckTest, PairingDistancesAreExact)
{
    const std::vector<std::uint8_t>& distances = tables().pairingDistances;
    ASSERT_EQ(distances.size(), pairingCount);
    EXPECT_EQ(std::count(distances.begin(), distances.end(), 0), 1);
    EXPECT_EQ(distances[pairingIndex(0x76543210u, 0x76543210u)], 0);
    Faults faults;
    for (std::uint32_t index = 0; index < pairingCount; ++index) {
        checkPairingEntry(index, false, faults);
        if (index % 16 == 0)
            checkPairingEntry(index, true, faults);
    }
    EXPECT_EQ(faults.count, 0) << faults.first;
}

// The steps that keep the pairs in columns, from each matching towards solved.
TEST(ShortTablesCheckTest, MatchingDistancesAreExact)
{
    const std::vector<std::uint8_t>& distances = tables().matchingDistances;
    ASSERT_EQ(distances.size(), static_cast<std::size_t>(matchingCount));
    const std::vector<MatchingStep> steps = matchingSteps(tables().runs);
    Faults faults;
    for (int rank = 0; rank < matchingCount; ++rank) {
        const PackedRows position = matchingPosition(matchingOfRank(rank));
        ASSERT_EQ(matchingIndex(position), rank);
        int best = position.solved() ? 0 : 255;
        for (const MatchingStep& step : steps) {
            PackedRows next = position;
            for (BallOp op : step.moves)
                next.apply(op);
            best = std::min(best, distances[matchingIndex(next)] + step.cost);
        }
        if (distances[rank] != best)
            faults.add("matching " + std::to_string(rank) + " at " + std::to_string(distances[rank]) + ", steps give "
                       + std::to_string(best));
    }
    EXPECT_EQ(faults.count, 0) << faults.first;
}

// Of every distance as many classes as every build finds (the table is pinned, so these
// only say in a readable way what a checksum says at once).
TEST(ShortTablesCheckTest, EndGameHoldsEachLevelWhole)
{
    std::array<std::uint64_t, endGameDepth + 1> counts{};
    for (std::uint64_t entry : tables().endGame.slots())
        if (entry != 0)
            ++counts.at(entry & 15);
    for (int d = 0; d < endGameDepth; ++d)
        EXPECT_EQ(counts[d], endGameLevelSizes[d]) << "distance " << d;
    EXPECT_EQ(counts[endGameDepth], endGameLastLevelSize);
    EXPECT_EQ(tables().endGame.distance(packRows(BallState().cells)), 0);
}

// Every 97th slot with all eight turns: a few seconds.
TEST(ShortTablesCheckTest, EndGameIsExactOnASample)
{
    const std::vector<std::uint64_t>& slots = tables().endGame.slots();
    Faults faults;
    std::uint64_t checked = 0;
    for (std::size_t slot = 0; slot < slots.size(); slot += 97)
        if (slots[slot] != 0) {
            checkEndGameEntry(tables().endGame, slots[slot], true, faults);
            ++checked;
        }
    EXPECT_GT(checked, 40000u);
    EXPECT_EQ(faults.count, 0) << faults.first;
}

// The search's bound, where the end game knows the exact distance: every 13th slot.
TEST(ShortTablesCheckTest, BoundNeverPassesTheEndGameDistance)
{
    const std::vector<std::uint64_t>& slots = tables().endGame.slots();
    PairingCache pairing(tables().pairingDistances);
    Faults faults;
    for (std::size_t slot = 0; slot < slots.size(); slot += 13)
        if (slots[slot] != 0)
            checkBoundAtEntry(slots[slot], pairing, faults);
    EXPECT_EQ(faults.count, 0) << faults.first;
}

} // namespace
