// SPDX-License-Identifier: GPL-3.0-or-later
// The short solver on 100 random valid configurations from a fixed seed, for each budget:
// the first answer, 0.1 s and 1 s, and with --optimal also the proof mode with 60 s (over
// --optimal-balls=N of them; the whole run takes up to 100 minutes; --optimal-seconds=S for
// another budget; --threads=N for the proof on N threads, 1 by default; --end-game=8 for
// the proof with the pairings' own bound instead of the flip counts' with --flip-counts=off);
// --balls=N takes the first N balls only, for quicker comparisons; --per-ball adds a line
// for each ball of each budget. Before that, the tables
// are built into a temporary cache folder and read back, and with --optimal the flip counts
// too. Times are processor times of this process (the
// machine may be shared), shared out over the threads while the proof runs on several;
// budgets count the same time. The wall-clock times are shown beside them.
#include "bench_support.h"
#include "shortsolver/flip_count_file.h"
#include "shortsolver/short_solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Times the building and reading back of the solver's tables, then solves the same seeded balls
// once for each budget and prints a table of lengths and times. Main takes out its own options,
// draws the balls and registers the benchmarks; their order matters, because the load steps fill
// the globals tables and flipCounts that solveAll reads, and each build step must run before its
// load step. Each solveAll run appends a BudgetRecord to records, and printSummary reads these
// after the library has finished.
constexpr std::uint64_t seed = 2026;
constexpr int randomCount = 100;

// The name is a bare pointer, so its text must live until the registered benchmark has run. With
// seconds at 0, solveAll records the time of the first answer instead of the whole solve.
struct Budget {
    const char* name;
    double seconds;
    bool proof;
    int threads = 1;
};

// The vectors run in parallel: index i in each belongs to balls[i]. Whoever needs an order sorts a
// copy, or the ball-by-ball listing would mix values of different balls.
struct BudgetRecord {
    std::string name;
    std::vector<int> lengths;
    std::vector<double> seconds;
    std::vector<double> wallSeconds;
    std::uint64_t nodes = 0;
    int proven = 0;
    std::vector<int> lowerBounds;
    std::vector<std::uint64_t> ballNodes;
};

// Empty until loadTables has run; main prints the summary only if it is set.
std::optional<LoadedTables> tables;
std::optional<LoadedFlipCounts> flipCounts;
double flipCountBuildSeconds = 0;
double flipCountLoadSeconds = 0;
std::vector<BallCells> balls;
std::vector<BudgetRecord> records;
double buildSeconds = 0;
double loadSeconds = 0;
std::uintmax_t fileBytes = 0;

// The process id keeps two runs at the same time from deleting or reading each other's files.
std::filesystem::path scratchFolder()
{
    return std::filesystem::temp_directory_path() / ("globulon-short-bench-" + std::to_string(getpid()));
}

void buildTables(benchmark::State& state)
{
    for (auto _ : state) {
        // With the folder gone there is no file to read back, so the call below has to build the
        // tables.
        std::filesystem::remove_all(scratchFolder());
        const double start = processorSeconds();
        const LoadedTables built = loadShortTables(scratchFolder(), {});
        buildSeconds = processorSeconds() - start;
        fileBytes = std::filesystem::file_size(built.file);
    }
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
}

void loadTables(benchmark::State& state)
{
    for (auto _ : state) {
        const double start = processorSeconds();
        // Assigned to the global, so the tables outlive this benchmark and serve all budgets.
        tables = loadShortTables(scratchFolder(), {});
        loadSeconds = processorSeconds() - start;
    }
    // 1 means the time above is that of reading the file; 0 means the tables came from elsewhere
    // and the figure is no read-back time.
    state.counters["from_cache"] = tables->source == TableSource::cache;
    std::filesystem::remove_all(scratchFolder());
}

long peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes: 2097152 becomes 2048 MB. It is the peak since the
    // process started, so it includes the building.
    return usage.ru_maxrss / 1024;
}

void buildFlipCounts(benchmark::State& state)
{
    for (auto _ : state) {
        std::filesystem::remove_all(scratchFolder());
        const double start = processorSeconds();
        // The result is dropped: this step wants the time and the file left in the folder, which
        // loadFlipCountsBack reads next.
        loadFlipCounts(scratchFolder(), {});
        flipCountBuildSeconds = processorSeconds() - start;
    }
}

void loadFlipCountsBack(benchmark::State& state)
{
    for (auto _ : state) {
        const double start = processorSeconds();
        flipCounts = loadFlipCounts(scratchFolder(), {});
        flipCountLoadSeconds = processorSeconds() - start;
    }
    state.counters["from_cache"] = flipCounts->source == TableSource::cache;
    std::filesystem::remove_all(scratchFolder());
}

// Solves the first count balls one after another under one budget. It needs tables to be filled
// and count to be from 1 to balls.size(), which the clamps in main ensure.
void solveAll(benchmark::State& state, Budget budget, int count)
{
    BudgetRecord record{budget.name, {}, {}, {}, 0, 0, {}, {}};
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            ShortSolveOptions options;
            options.seconds = budget.seconds;
            options.aimForProof = budget.proof;
            options.processorTime = true;
            options.threads = budget.threads;
            // Hands out a pointer to the global's table rather than a copy. Without loaded flip
            // counts the option keeps its default. The lambda needs no capture, as flipCounts is
            // not a local variable.
            if (flipCounts)
                options.flipCounts = [] { return &flipCounts->table; };
            const auto wallStart = std::chrono::steady_clock::now();
            const ShortSolveResult result = solveShort(balls[i], tables->tables, options);
            record.wallSeconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
            record.lengths.push_back(result.length);
            // For "first answer" the time up to that answer counts; for 0.1 s, 1 s and the proof
            // it is the time of the whole solve.
            record.seconds.push_back(budget.seconds == 0 ? result.firstAnswerSeconds : result.seconds);
            record.nodes += result.nodes;
            record.proven += result.proven;
            record.lowerBounds.push_back(result.lowerBound);
            record.ballNodes.push_back(result.nodes);
        }
    }
    std::vector<int> sorted = record.lengths;
    std::sort(sorted.begin(), sorted.end());
    // For an even count this is the upper of the two middle values: with 100 balls index 50, the
    // 51st shortest.
    state.counters["median"] = sorted[sorted.size() / 2];
    state.counters["longest"] = sorted.back();
    state.counters["proven"] = record.proven;
    records.push_back(std::move(record));
}

void printSummary(bool perBall)
{
    if (flipCounts)
        std::printf("\nFlip counts: built in %.2f s, read back in %.3f s (processor time)\n", flipCountBuildSeconds,
                    flipCountLoadSeconds);
    std::printf("\nTables: built in %.2f s, read back in %.3f s (processor time), file %.1f MB; "
                "peak resident size of this process %ld MB\n",
                buildSeconds, loadSeconds, static_cast<double>(fileBytes) / 1e6, peakResidentMegabytes());
    std::printf("%zu random valid configurations (seed %llu), processor time:\n", balls.size(),
                static_cast<unsigned long long>(seed));
    std::printf("%-18s %5s %6s %7s %6s  %-30s %9s %9s %9s %12s %7s  %s\n", "budget", "balls", "median", "longest",
                "mean", "lengths (count)", "med. s", "max s", "wall med.", "nodes/ball", "proven", "lower bounds");
    for (const BudgetRecord& r : records) {
        std::vector<int> sorted = r.lengths;
        std::sort(sorted.begin(), sorted.end());
        std::vector<double> times = r.seconds;
        std::sort(times.begin(), times.end());
        std::vector<double> wall = r.wallSeconds;
        std::sort(wall.begin(), wall.end());
        double sum = 0;
        std::string histogram;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            sum += sorted[i];
            // Writes an entry only at the last of a run of equal lengths; lower_bound finds the
            // first. For 20 21 21 23, i = 2 ends the run that starts at index 1, so 2 + 1 - 1
            // gives "21:2", and the whole text is "20:1 21:2 23:1 ".
            if (i + 1 == sorted.size() || sorted[i + 1] != sorted[i]) {
                const auto first = std::lower_bound(sorted.begin(), sorted.end(), sorted[i]);
                histogram += std::to_string(sorted[i]) + ":" + std::to_string(sorted.begin() + i + 1 - first) + " ";
            }
        }
        std::string lower;
        for (int b : r.lowerBounds)
            lower += std::to_string(b) + " ";
        // The bounds stay in ball order and are shown for up to 10 balls; with more the column
        // would become too long, and --per-ball still lists them.
        if (r.lowerBounds.size() > 10)
            lower = "";
        // The share of proven balls is a whole-number division, so it is cut, not rounded: 37 of
        // 40 gives 3700 / 40 = 92 %.
        std::printf("%-18s %5zu %6d %7d %6.2f  %-30s %9.3f %9.3f %9.3f %12.0f %6d%%  %s\n", r.name.c_str(),
                    sorted.size(), sorted[sorted.size() / 2], sorted.back(), sum / static_cast<double>(sorted.size()),
                    histogram.c_str(), times[times.size() / 2], times.back(), wall[wall.size() / 2],
                    static_cast<double>(r.nodes) / static_cast<double>(sorted.size()),
                    static_cast<int>(100 * r.proven / sorted.size()), lower.c_str());
    }
    if (!perBall)
        return;
    for (const BudgetRecord& r : records) {
        std::printf("\n%s, ball by ball (length, lower bound, seconds, nodes):\n", r.name.c_str());
        for (std::size_t i = 0; i < r.lengths.size(); ++i)
            std::printf("%3zu %3d %3d %9.3f %12llu\n", i, r.lengths[i], r.lowerBounds[i], r.seconds[i],
                        static_cast<unsigned long long>(r.ballNodes[i]));
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool optimal = false;
    int optimalBalls = randomCount;
    double optimalSeconds = 60;
    int ballCount = randomCount;
    int threads = 1;
    bool useFlipCounts = true;
    bool perBall = false;
    // Collects what this program does not know itself, for the benchmark library. The program name
    // stays in front, since the library expects it at index 0.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--optimal") == 0)
            optimal = true;
        else if (std::strncmp(argv[i], "--optimal-balls=", 16) == 0)
            optimalBalls = std::clamp(std::atoi(argv[i] + 16), 1, randomCount);
        else if (std::strncmp(argv[i], "--optimal-seconds=", 18) == 0)
            optimalSeconds = std::clamp(std::atof(argv[i] + 18), 0.1, 3600.0);
        else if (std::strncmp(argv[i], "--threads=", 10) == 0)
            threads = std::clamp(std::atoi(argv[i] + 10), 1, 256);
        else if (std::strncmp(argv[i], "--flip-counts=", 14) == 0)
            useFlipCounts = std::strcmp(argv[i] + 14, "off") != 0;
        else if (std::strcmp(argv[i], "--per-ball") == 0)
            perBall = true;
        else if (std::strncmp(argv[i], "--balls=", 8) == 0)
            ballCount = std::clamp(std::atoi(argv[i] + 8), 1, randomCount);
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());

    std::mt19937_64 random(seed);
    for (int i = 0; i < randomCount; ++i)
        balls.push_back(randomValidCells(random));
    // Cuts the list from the end, so ball i is the same ball whatever --balls says, and results of
    // short and full runs can be compared ball by ball.
    balls.resize(ballCount);

    // Registered ahead of the solves because the library runs benchmarks in the order of
    // registration. This pair also comes before the pair for the tables; each pair clears the
    // shared folder at its start and end.
    if (optimal && useFlipCounts) {
        benchmark::RegisterBenchmark("BM_FlipCounts/build", buildFlipCounts)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_FlipCounts/load", loadFlipCountsBack)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ShortTables/build", buildTables)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ShortTables/load", loadTables)->Iterations(1)->Unit(benchmark::kMillisecond);
    // One iteration each: solveAll adds a record per call, and without a fixed count the library
    // may call it several times to find one.
    const Budget budgets[] = {{"first answer", 0, false}, {"0.1 s", 0.1, false}, {"1 s", 1, false}};
    for (const Budget& budget : budgets)
        benchmark::RegisterBenchmark(("BM_Short/" + std::string(budget.name)).c_str(), solveAll, budget, ballCount)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    // Budget keeps a pointer to this buffer, so it must stay in main's scope until the benchmarks
    // have run. With the defaults it reads "optimal 60 s 1T".
    char optimalName[48];
    std::snprintf(optimalName, sizeof optimalName, "optimal %g s %dT%s", optimalSeconds, threads,
                  useFlipCounts ? "" : " no FC");
    // The smaller of the two counts is taken because balls has been cut to ballCount and solveAll
    // indexes it without a check.
    if (optimal)
        benchmark::RegisterBenchmark((std::string("BM_Short/") + optimalName).c_str(), solveAll,
                                     Budget{optimalName, optimalSeconds, true, threads},
                                     std::min(optimalBalls, ballCount))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);

    // Initialize removes the flags it knows from rest and lowers restCount; what remains is
    // unknown to both sides and ends the run with status 1.
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A --benchmark_filter may have left out the load step; then there are no table figures to
    // print.
    if (tables)
        printSummary(perBall);
    return 0;
}
