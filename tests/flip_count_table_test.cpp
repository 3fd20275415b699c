// SPDX-License-Identifier: GPL-3.0-or-later
// The proof's flip counts built afresh into the tests' cache folder, where the proofs of the
// fixture flip_counts read them (flip_count_check_test checks them whole). The cases run in
// one process, in order: the later ones use the table the first built.
#include "build_reports.h"
#include "shortsolver/flip_count_file.h"
#include "shortsolver/pairing_table.h"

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
    EXPECT_LE(spread.furthestOff, 15 + instrumentedSlack);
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
