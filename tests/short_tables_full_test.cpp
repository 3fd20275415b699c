// SPDX-License-Identifier: GPL-3.0-or-later
// The end game checked entry by entry: over half a minute, so in a test of its own that
// the sanitized run leaves out (short_tables_test checks a sample and the level sizes).
#include "table_checks.h"

#include <gtest/gtest.h>

namespace {

// Every class (about half a minute).
TEST(ShortTablesCheckTest, EndGameIsExactEntryByEntry)
{
    Faults faults;
    for (std::uint64_t entry : tables().endGame.slots())
        if (entry != 0)
            checkEndGameEntry(entry, false, faults);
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
