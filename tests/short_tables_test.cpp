// SPDX-License-Identifier: GPL-3.0-or-later
// The short solver's tables checked as a whole against the moves themselves. A table of
// distances to a goal is exact when the goal alone has distance 0, every entry at d > 0 has
// a neighbour at d - 1 and none nearer, and every neighbour of an entry below the table's
// depth is in the table. And every build makes the same tables, pinned by their checksum,
// reporting its progress evenly and stopping wherever it is asked to.
#include "shortsolver/end_game_table.h"
#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/short_tables.h"
#include "table_checks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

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
            checkEndGameEntry(slots[slot], true, faults);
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

double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// A build of its own, not the cache's: a change to the builder shows here at once. Its
// per cent must run evenly with the time, in steps small enough for a stop to act soon.
TEST(ShortTablesTest, EveryBuildMakesThePinnedTablesAndReportsEvenly)
{
    struct Report {
        double seconds;
        int percent;
    };
    std::vector<Report> reports;
    const double start = processorSeconds();
    const ShortTables built = buildShortTables([&](int percent) { reports.push_back({processorSeconds(), percent}); });
    const double total = processorSeconds() - start;
    const std::uint64_t checksum = tableChecksum(built.payload());
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(checksum));
    EXPECT_EQ(checksum, shortTablesChecksum) << "the build makes other tables, with checksum " << hex;

    ASSERT_GT(reports.size(), 400u);
    EXPECT_EQ(reports.back().percent, 100);
    double longestGap = reports.front().seconds - start;
    int furthestOff = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(reports[i].percent, reports[i - 1].percent);
            longestGap = std::max(longestGap, reports[i].seconds - reports[i - 1].seconds);
        }
        const int byTime = static_cast<int>(100 * (reports[i].seconds - start) / total);
        furthestOff = std::max(furthestOff, std::abs(reports[i].percent - byTime));
    }
    // A twentieth of the build (under half a second here, most of it for clearing the end
    // game's table, which no report can interrupt); a stop acts within it.
    EXPECT_LT(longestGap, total / 20) << "of " << total << " s";
    EXPECT_LE(furthestOff, 12);
}

struct Stopped {};

// Stopped halfway, the build leaves nothing in the cache folder.
TEST(ShortTablesTest, AStoppedBuildStoresNothing)
{
    const fs::path folder = fs::temp_directory_path() / ("globulon-stopped-build-" + std::to_string(getpid()));
    fs::remove_all(folder);
    int last = 0;
    EXPECT_THROW(loadShortTables(folder,
                                 [&last](int percent) {
                                     last = percent;
                                     if (percent >= 40)
                                         throw Stopped();
                                 }),
                 Stopped);
    EXPECT_LE(last, 41);
    EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder));
    fs::remove_all(folder);
}

// A file whose own checksum is right but whose tables are not the pinned ones (here: the
// end game emptied, which would make every proof a false one) is not read: the tables are
// built instead. The same file unchanged is read.
TEST(ShortTablesTest, AForgedFileIsNotTrusted)
{
    const fs::path folder = fs::temp_directory_path() / ("globulon-forged-tables-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string good = tables().payload();
    std::string forged = good;
    std::fill(forged.begin() + static_cast<std::ptrdiff_t>(pairingCount + matchingCount), forged.end(), '\0');
    for (const std::string* payload : {&good, static_cast<const std::string*>(&forged)}) {
        SCOPED_TRACE(payload == &good ? "good" : "forged");
        fs::remove_all(folder);
        // Written as the cache writes any payload, with its checksum in the header.
        loadCachedPayload(folder, shortTablesFileName, shortTablesFormatVersion, payload->size(),
                          [payload] { return *payload; });
        bool built = false;
        try {
            const LoadedTables loaded = loadShortTables(folder, [&built](int) {
                built = true;
                throw Stopped();
            });
            EXPECT_EQ(loaded.source, TableSource::cache);
        } catch (const Stopped&) {
        }
        EXPECT_EQ(built, payload == &forged);
    }
    fs::remove_all(folder);
}

} // namespace
