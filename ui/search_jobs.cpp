// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search_jobs.h"

#include "shortsolver/flip_count_file.h"
#include "shortsolver/short_solver.h"
#include "shortsolver/table_cache.h"
#include "solve/solve_configuration.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// The short search's time after its first answer.
constexpr double shortSearchSeconds = 1.0;

// Thrown from the build's progress callback to end a table build that was asked to stop.
struct TableBuildStopped {};

} // namespace

ShortSolveOptions shortSearchOptions(ShortSearchAim aim)
{
    ShortSolveOptions options;
    options.seconds = shortSearchSeconds;
    if (aim == ShortSearchAim::proof) {
        options.aimForProof = true;
        options.seconds = shortestSearchSeconds;
        options.threads = 0;
    }
    // A budget of positions instead of time makes the answer the same on every machine:
    // for tests and for reports of a fault. Anything but a positive number is ignored.
    if (const char* text = std::getenv(shortSearchNodesVariable)) {
        char* end = nullptr;
        const unsigned long long nodes = std::strtoull(text, &end, 10);
        if (*text >= '1' && *text <= '9' && *end == '\0' && nodes < (1ull << 40)) {
            options.nodeLimit = nodes;
            options.seconds = 1e9;
            options.threads = 1; // threads share a budget of positions unevenly
        }
    }
    return options;
}

SearchOutcome runSolveSearch(const BallCells& cells)
{
    SearchOutcome outcome;
    try {
        outcome.playback = solveConfiguration(cells);
    } catch (...) { // memory ran out outside the walk, in the replay
        outcome.playback = {};
        outcome.playback.fatalStop = FatalStop::walkFailed;
    }
    return outcome;
}

SearchOutcome runShortSearch(const BallCells& cells, std::shared_ptr<const ShortTables> tables,
                             std::atomic<int>& tablePercent, std::stop_token token, ShortSearchAim aim)
{
    SearchOutcome outcome;
    // The per cent of a build of the tables or of the flip counts; a stop ends the build.
    const auto buildPercent = [&tablePercent, &token](int percent) {
        if (token.stop_requested())
            throw TableBuildStopped{};
        tablePercent = percent;
    };
    try {
        if (!tables) {
            LoadedTables loaded = loadShortTables(defaultTableCacheFolder(), buildPercent);
            tablePercent = noTablePercent;
            tables = std::make_shared<const ShortTables>(std::move(loaded.tables));
        }
        std::atomic<bool> stop = token.stop_requested();
        const std::stop_callback stopping(token, [&stop] { stop = true; });
        ShortSolveOptions options = shortSearchOptions(aim);
        options.stop = &stop;
        // The proof's stronger bound, read or built (once, like the tables) when the proof
        // gets that far. Without it the proof still holds, on the pairings' own bound: a
        // build that was stopped or failed costs time, never the answer.
        std::optional<LoadedFlipCounts> flipCounts;
        if (aim == ShortSearchAim::proof)
            options.flipCounts = [&]() -> const FlipCountTable* {
                try {
                    flipCounts = loadFlipCounts(defaultTableCacheFolder(), buildPercent);
                } catch (...) {
                    flipCounts.reset();
                }
                tablePercent = noTablePercent;
                return flipCounts ? &flipCounts->table : nullptr;
            };
        const ShortSolveResult result = solveShort(cells, *tables, options);
        outcome.playback = playbackOfSolution(cells, result.solutionText);
        if (aim == ShortSearchAim::proof)
            outcome.proof = ShortestProof{result.proven, result.lowerBound};
        outcome.tables = std::move(tables);
    } catch (const TableBuildStopped&) {
        tablePercent = noTablePercent;
        outcome = {};
        outcome.stoppedBeforeTables = true;
    } catch (...) {
        tablePercent = noTablePercent;
        outcome = {};
        outcome.failed = true;
    }
    return outcome;
}
