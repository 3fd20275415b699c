// SPDX-License-Identifier: GPL-3.0-or-later
// The proof's deeper end game built afresh into the tests' cache folder, where the proofs of
// the fixture deep_end_game read it, and checked. The cases run in one process, in order:
// the second checks the table the first built.
#include "build_reports.h"
#include "shortsolver/deep_end_game.h"
#include "table_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

std::optional<LoadedEndGame> deep;

// A file whose own checksum is right but whose table is not the pinned one (here: empty,
// which would make every proof a false one) is not read but replaced by a build, which
// makes the pinned table (or fails), its per cent running evenly with the time, in steps
// small enough for a stop to act soon.
TEST(DeepEndGameTest, ABuildReplacesAForgedFileAndReportsEvenly)
{
    fs::remove(fs::path(GLOBULON_TEST_TABLE_CACHE) / deepEndGameFileName);
    loadCachedPayload(GLOBULON_TEST_TABLE_CACHE, deepEndGameFileName, deepEndGameFormatVersion,
                      deepEndGamePayloadSize(), [] { return std::string(deepEndGamePayloadSize(), '\0'); });
    std::vector<PercentReport> reports;
    deep = loadDeepEndGame(
        GLOBULON_TEST_TABLE_CACHE,
        [&](int percent) {
            reports.push_back({processorSeconds(), percent});
        },
        2);
    EXPECT_EQ(deep->source, TableSource::built) << deep->problem;
    EXPECT_TRUE(deep->replaced);
    EXPECT_EQ(deep->endGame.depth(), deepEndGameDepth);

    ASSERT_GT(reports.size(), 1000u);
    EXPECT_EQ(reports.back().percent, 100);
    // From the start of the build (a file that is not trusted is read first) to its end (the
    // file is written after it).
    const ReportSpread spread = spreadOf(reports, reports.front().seconds, reports.back().seconds);
    EXPECT_TRUE(spread.neverFalls);
    // Processor time of both threads: the wall-clock gap is about half of it.
    EXPECT_LT(spread.longestGap, 0.5) << "of " << reports.back().seconds - reports.front().seconds << " s";
    EXPECT_LE(spread.furthestOff, 12);
}

// Of every distance as many classes as every build finds, the levels short of the last the
// short search's own; and every 499th class with its neighbours.
TEST(DeepEndGameTest, HoldsEachLevelWholeAndIsExactOnASample)
{
    if (!deep)
        deep = loadDeepEndGame(GLOBULON_TEST_TABLE_CACHE, {}, 2);
    const EndGameTable& endGame = deep->endGame;
    const std::array<std::uint64_t, 16> counts = levelCounts(endGame);
    for (int d = 0; d < deepEndGameDepth; ++d) {
        EXPECT_EQ(counts[d], deepEndGameLevelSizes[d]) << "distance " << d;
        EXPECT_EQ(counts[d], d < endGameDepth ? endGameLevelSizes[d] : endGameLastLevelSize) << "distance " << d;
    }
    EXPECT_EQ(counts[deepEndGameDepth], deepEndGameLastLevelSize);
    EXPECT_EQ(endGame.distance(packRows(BallState().cells)), 0);

    const std::vector<std::uint64_t>& slots = endGame.slots();
    Faults faults;
    std::uint64_t checked = 0;
    for (std::size_t slot = 0; slot < slots.size(); slot += 499)
        if (slots[slot] != 0) {
            checkEndGameEntry(endGame, slots[slot], false, faults);
            ++checked;
        }
    EXPECT_GT(checked, 90000u);
    EXPECT_EQ(faults.count, 0) << faults.first;
}

} // namespace
