// SPDX-License-Identifier: GPL-3.0-or-later
// The end game checked entry by entry: in a test of its own that the sanitized run leaves
// out (short_tables_test checks a sample and the level sizes).
#include "table_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every class. Those short of the last level are checked with all their neighbours. One of
// the last level needs a neighbour a level nearer, which the check of that level collects,
// and none nearer still: every move's undoing is among the sixteen, so such a neighbour
// would have a neighbour two levels farther, which its own check finds. That is a fifth of
// the lookups of checking the last level's neighbours one by one.
TEST(ShortTablesCheckTest, EndGameIsExactEntryByEntry)
{
    Faults faults;
    std::vector<std::uint64_t> reachedLast;
    std::vector<std::uint64_t> lastLevel;
    for (std::uint64_t entry : tables().endGame.slots()) {
        if (entry == 0)
            continue;
        const int d = static_cast<int>(entry & 15);
        if (d < endGameDepth) {
            checkEndGameEntry(tables().endGame, entry, false, faults, d == endGameDepth - 1 ? &reachedLast : nullptr);
            continue;
        }
        const std::uint64_t key = (entry >> 4) - 1;
        if (turnedClass(positionOfClass(key)) != key)
            faults.add("class " + std::to_string(key) + " does not come back");
        lastLevel.push_back(key);
    }
    std::sort(reachedLast.begin(), reachedLast.end());
    std::sort(lastLevel.begin(), lastLevel.end());
    std::vector<std::uint64_t> unreached;
    std::set_difference(lastLevel.begin(), lastLevel.end(), reachedLast.begin(), reachedLast.end(),
                        std::back_inserter(unreached));
    for (std::uint64_t key : unreached)
        faults.add("class " + std::to_string(key) + " at " + std::to_string(endGameDepth) + ": no move leads nearer");
    EXPECT_EQ(lastLevel.size(), endGameLastLevelSize);
    EXPECT_EQ(faults.count, 0) << faults.first;
}

// And the search's bound at every class.
TEST(ShortTablesCheckTest, BoundNeverPassesTheEndGameDistanceAnywhere)
{
    PairingCache pairing(tables().pairingDistances);
    Faults faults;
    for (std::uint64_t entry : tables().endGame.slots())
        if (entry != 0)
            checkBoundAtEntry(entry, pairing, faults);
    EXPECT_EQ(faults.count, 0) << faults.first;
}

} // namespace
