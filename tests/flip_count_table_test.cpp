// SPDX-License-Identifier: GPL-3.0-or-later
// The proof's flip counts built afresh into the tests' cache folder, where the proofs of the
// fixture flip_counts read them, and checked whole. The cases run in one process, in order:
// the later ones check the table the first built.
#include "ball_samples.h"
#include "build_reports.h"
#include "shortsolver/flip_count_file.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/short_tables.h"
#include "table_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

namespace {

namespace fs = std::filesystem;

std::optional<LoadedFlipCounts> loaded;

const FlipCountTable& counts()
{
    if (!loaded)
        loaded = loadFlipCounts(GLOBULON_TEST_TABLE_CACHE, {});
    return loaded->table;
}

// A file whose own checksum is right but whose table is not the pinned one (here: every
// pairing with the first profile, which would make proofs false) is not read but replaced by
// a build, which makes the pinned table (or fails), its per cent running evenly with the
// time, in steps small enough for a stop to act soon.
TEST(FlipCountTableTest, ABuildReplacesAForgedFileAndReportsEvenly)
{
    fs::remove(fs::path(GLOBULON_TEST_TABLE_CACHE) / flipCountFileName);
    loadCachedPayload(GLOBULON_TEST_TABLE_CACHE, flipCountFileName, flipCountFormatVersion, flipCountPayloadSize(),
                      [] { return std::string(flipCountPayloadSize(), '\0'); });
    std::vector<PercentReport> reports;
    loaded = loadFlipCounts(GLOBULON_TEST_TABLE_CACHE, [&](int percent) {
        reports.push_back({processorSeconds(), percent});
    });
    EXPECT_EQ(loaded->source, TableSource::built) << loaded->problem;
    EXPECT_TRUE(loaded->replaced);
    EXPECT_EQ(loaded->table.words.size(), flipCountProfiles);

    ASSERT_GT(reports.size(), 1000u);
    EXPECT_EQ(reports.back().percent, 100);
    const ReportSpread spread = spreadOf(reports, reports.front().seconds, reports.back().seconds);
    EXPECT_TRUE(spread.neverFalls);
    EXPECT_LT(spread.longestGap, 0.5) << "of " << reports.back().seconds - reports.front().seconds << " s";
    EXPECT_LE(spread.furthestOff, 15);
}

// Every entry as its neighbours demand, and nothing else: with exactly f flips, the fewest
// turns of a pairing are one more than the fewest of a turn away, or as many as with one flip
// fewer a flip away (none needed for the paired rows without flips). These equations have
// one solution, so the table is exact, entry by entry. And its fewest moves over all flip
// counts are the pairing distances, which a search of its own found.
TEST(FlipCountTableTest, EveryEntryIsExact)
{
    const FlipCountTable& table = counts();
    ASSERT_EQ(table.profiles.size(), std::size_t{pairingCount});
    const auto turns = [&](std::uint32_t index, int f) {
        return static_cast<int>(table.words[table.profiles[index]] >> (4 * f) & 15);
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
        if (table.distances[table.profiles[index]] != tables().pairingDistances[index])
            faults.add("pairing " + std::to_string(index) + ": distance "
                       + std::to_string(table.distances[table.profiles[index]]) + ", the pairing table's "
                       + std::to_string(tables().pairingDistances[index]));
    }
    EXPECT_EQ(faults.count, 0) << faults.first;
}

// The bound from both pairings, and a pairing's distance, taken lane by lane in one word,
// against the same taken one flip count after the other.
TEST(FlipCountTableTest, BoundsAsTheirDefinitionSays)
{
    const auto distance = [](std::uint64_t word) {
        int best = flipCountLimit;
        for (int f = 0; f < flipCountLimit; ++f)
            best = std::min(best, f + static_cast<int>(word >> (4 * f) & 15));
        return best;
    };
    const auto bound = [](std::uint64_t polar, std::uint64_t equatorial) {
        int best = flipCountLimit;
        for (int f = 0; f < flipCountLimit; ++f)
            best = std::min(best, f + static_cast<int>(std::max(polar >> (4 * f) & 15, equatorial >> (4 * f) & 15)));
        return best;
    };
    const std::vector<std::uint64_t>& words = counts().words;
    std::mt19937_64 random(11);
    std::vector<std::uint64_t> samples = words;
    for (int i = 0; i < 2000; ++i)
        samples.push_back(random()); // any nibbles, 15 and 0 among them
    samples.push_back(0);
    samples.push_back(~std::uint64_t{0});
    for (std::uint64_t word : samples)
        ASSERT_EQ(flipCountDistance(word), distance(word)) << std::hex << word;
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (std::size_t j = i % 7; j < samples.size(); j += 97)
            ASSERT_EQ(flipCountBound(samples[i], samples[j]), bound(samples[i], samples[j]))
                << std::hex << samples[i] << " " << samples[j];
    // Never below either pairing alone, and above both for some pairs.
    int above = 0;
    for (std::size_t i = 0; i < words.size(); i += 3)
        for (std::size_t j = 0; j < words.size(); j += 101) {
            const int both = flipCountBound(words[i], words[j]);
            ASSERT_GE(both, std::max(distance(words[i]), distance(words[j])));
            above += both > std::max(distance(words[i]), distance(words[j]));
        }
    EXPECT_GT(above, 0);
}

// The bound from both pairings never passes the exact distance of a position within the end
// game, and meets it for many of them (a fifth at 8 moves, more nearer): a bound one too high
// anywhere fails here.
TEST(FlipCountTableTest, NeverAboveTheEndGamesDistance)
{
    const FlipCountTable& table = counts();
    const auto word = [&](std::uint32_t upperRow, std::uint32_t lowerRow) {
        return table.words[table.profiles[pairingIndex(upperRow, lowerRow)]];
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

// A payload whose profiles point past its words is not taken.
TEST(FlipCountTableTest, APayloadWithAProfileBeyondTheWordsIsRefused)
{
    std::string payload = flipCountPayload(counts());
    ASSERT_TRUE(flipCountsFromPayload(payload));
    payload[2 * 12345] = static_cast<char>(0xFF);
    payload[2 * 12345 + 1] = static_cast<char>(0xFF);
    EXPECT_FALSE(flipCountsFromPayload(payload));
    EXPECT_FALSE(flipCountsFromPayload(payload.substr(1)));
}

} // namespace
