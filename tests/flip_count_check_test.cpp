// SPDX-License-Identifier: GPL-3.0-or-later
// The proof's flip counts checked whole against the moves and against the other tables:
// the fixture flip_counts built them into the tests' cache folder.
#include "ball_samples.h"
#include "shortsolver/flip_count_file.h"
#include "shortsolver/pairing_table.h"
#include "table_checks.h"

#include <gtest/gtest.h>

namespace {

const FlipCountTable& counts()
{
    static const LoadedFlipCounts loaded = loadFlipCounts(GLOBULON_TEST_TABLE_CACHE, {});
    return loaded.table;
}

// Every entry as its neighbours demand, and nothing else: with exactly f flips, the fewest
// turns of a pairing are one more than the fewest of a turn away, or as many as with one flip
// fewer a flip away (none needed for the paired rows without flips). These equations have
// one solution, so the table is exact, entry by entry. And its fewest moves over all flip
// counts are the pairing distances, which a search of its own found; the nearer moves say
// which moves lead to a smaller and to no larger distance of that search.
TEST(FlipCountCheckTest, EveryEntryIsExact)
{
    const FlipCountTable& table = counts();
    ASSERT_EQ(table.profiles.size(), std::size_t{pairingCount});
    const auto turns = [&](std::uint32_t index, int f) {
        return static_cast<int>(table.wordOf(index) >> (4 * f) & 15);
    };
    const PackedRows paired = packRows(BallState().cells);
    const std::uint32_t pairedIndex = pairingIndex(paired.rows[0], paired.rows[3]);
    Faults faults;
    for (std::uint32_t index = 0; index < pairingCount; ++index) {
        std::array<std::uint32_t, pairingMoves.size()> next;
        const PackedRows rows = pairingRows(index);
        for (std::size_t m = 0; m < pairingMoves.size(); ++m) {
            PackedRows moved = rows;
            moved.apply(pairingMoves[m]);
            next[m] = pairingIndex(moved.rows[0], moved.rows[3]);
        }
        for (int f = 0; f < flipCountLimit; ++f) {
            int want = index == pairedIndex && f == 0 ? 0 : 15;
            for (int m = 0; m < pairingTurns; ++m)
                want = std::min(want, turns(next[static_cast<std::size_t>(m)], f) + 1);
            for (std::size_t m = pairingTurns; m < pairingMoves.size() && f > 0; ++m)
                want = std::min(want, turns(next[m], f - 1));
            if (turns(index, f) != want)
                faults.add("pairing " + std::to_string(index) + " with " + std::to_string(f) + " flips: "
                           + std::to_string(turns(index, f)) + " turns, its neighbours say " + std::to_string(want));
        }
        const int distance = tables().pairingDistances[index];
        if (table.distances[table.profiles[index]] != distance)
            faults.add("pairing " + std::to_string(index) + ": distance "
                       + std::to_string(table.distances[table.profiles[index]]) + ", the pairing table's "
                       + std::to_string(distance));
        std::uint32_t nearer = 0;
        for (std::size_t m = 0; m < pairingMoves.size(); ++m) {
            const int there = tables().pairingDistances[next[m]];
            nearer |= static_cast<std::uint32_t>(there < distance) << m;
            nearer |= static_cast<std::uint32_t>(there <= distance) << (8 + m);
        }
        if (table.nearerMoves[index] != nearer || table.entries[index] != (table.profiles[index] | nearer << 16))
            faults.add("pairing " + std::to_string(index) + ": nearer moves " + std::to_string(table.nearerMoves[index])
                       + ", its neighbours say " + std::to_string(nearer));
    }
    EXPECT_EQ(faults.count, 0) << faults.first;
}

// The bound from both pairings never passes the exact distance of a position within the end
// game, and meets it for many of them (a fifth at 8 moves, more nearer): a bound one too high
// anywhere fails here.
TEST(FlipCountCheckTest, NeverAboveTheEndGamesDistance)
{
    const FlipCountTable& table = counts();
    const auto word = [&](std::uint32_t upperRow, std::uint32_t lowerRow) {
        return table.wordOf(pairingIndex(upperRow, lowerRow));
    };
    std::array<std::uint64_t, 16> met{};
    std::array<std::uint64_t, 16> seen{};
    Faults faults;
    for (std::uint64_t entry : tables().endGame.slots()) {
        if (entry == 0)
            continue;
        const PackedRows position = positionOfClass((entry >> 4) - 1);
        const int distance = static_cast<int>(entry & 15);
        const int bound = flipCountBound(word(position.rows[0], position.rows[3]),
                                         word(position.rows[1], position.rows[2]));
        if (bound > distance)
            faults.add(digitsOf(unpackRows(position)) + ": bound " + std::to_string(bound) + ", distance "
                       + std::to_string(distance));
        ++seen[static_cast<std::size_t>(distance)];
        met[static_cast<std::size_t>(distance)] += bound == distance;
    }
    EXPECT_EQ(faults.count, 0) << faults.first;
    for (int d = 1; d <= endGameDepth; ++d)
        EXPECT_GT(met[static_cast<std::size_t>(d)] * 8, seen[static_cast<std::size_t>(d)])
            << "distance " << d << ": " << met[static_cast<std::size_t>(d)] << " of "
            << seen[static_cast<std::size_t>(d)];
}

} // namespace
