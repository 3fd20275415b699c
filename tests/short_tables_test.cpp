// SPDX-License-Identifier: GPL-3.0-or-later
// Every build makes the same tables, pinned by their checksum, reporting its progress evenly
// and stopping wherever it is asked to; a forged file is not trusted.
#include "build_reports.h"
#include "shortsolver/end_game_table.h"
#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/short_tables.h"
#include "table_checks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A build of its own, not the cache's: a change to the builder shows here at once. Its
// per cent must run evenly with the time, in steps small enough for a stop to act soon.
TEST(ShortTablesTest, EveryBuildMakesThePinnedTablesAndReportsEvenly)
{
    std::vector<PercentReport> reports;
    const double start = processorSeconds();
    const ShortTables built = buildShortTables([&](int percent) { reports.push_back({processorSeconds(), percent}); });
    const double total = processorSeconds() - start;
    const std::uint64_t checksum = tableChecksum(built.payload());
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(checksum));
    EXPECT_EQ(checksum, shortTablesChecksum) << "the build makes other tables, with checksum " << hex;

    ASSERT_GT(reports.size(), 400u);
    EXPECT_EQ(reports.back().percent, 100);
    const ReportSpread spread = spreadOf(reports, start, start + total);
    EXPECT_TRUE(spread.neverFalls);
    // A twentieth of the build (under half a second here, most of it for clearing the end
    // game's table, which no report can interrupt); a stop acts within it.
    EXPECT_LT(spread.longestGap, total / 20) << "of " << total << " s";
    EXPECT_LE(spread.furthestOff, 12 + instrumentedSlack);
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
