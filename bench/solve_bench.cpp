// SPDX-License-Identifier: GPL-3.0-or-later
// Whole solves with the fast walk: 100 random valid configurations from a fixed seed and
// the heaviest known ball, each solved once, with the moves tried per solve; better pruning
// lowers them. What a faster walk must keep, the solution texts of the 100 balls, is
// compared by FastWalkCompareTest.BenchmarkBallsKeepTheirSolutions.
#include "bench_support.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Registers one benchmark for each of 100 seeded balls and three fixed ones, solves each once with
// a fresh Solver and prints times and moves at the end. registerSolves must run before the library
// starts; solveOnce then appends to records, which printSummary reads last. Seed, count and
// drawing order equal those of short_bench.cpp, so random ball i is the same ball in both.
constexpr std::uint64_t seed = 2026;
constexpr int randomCount = 100;
// The last fixture of solutions.tsv: about 2.5e10 moves for the reference walk.
constexpr std::string_view heaviest = "31074567341256723450167006234521";

// random separates the seeded balls, which enter the median and percentile, from the fixed ones,
// which get a line of their own.
struct SolveRecord {
    std::string name;
    bool random = false;
    double seconds = 0;
    std::uint64_t moves = 0;
    std::size_t steps = 0;
};

std::vector<SolveRecord> records;

void solveOnce(benchmark::State& state, BallCells cells, std::string name, bool random)
{
    SolveRecord record{std::move(name), random};
    for (auto _ : state) {
        // A new stack for each solve, with the start position in element 0; filling it stays
        // outside the measured time, while building the Solver counts.
        std::array<BallState, Solver::stackSize> stack;
        stack[0].cells = cells;
        const double start = processorSeconds();
        Solver solver(stack);
        solver.solve(5, false);
        record.seconds = processorSeconds() - start;
        record.moves = solver.movesTried;
        // Each move takes six characters in moveNames, so 60 characters are 10 steps.
        record.steps = solver.moveNames.size() / 6;
    }
    state.counters["moves"] = static_cast<double>(record.moves);
    state.counters["steps"] = static_cast<double>(record.steps);
    records.push_back(record);
}

void registerSolves()
{
    std::mt19937_64 random(seed);
    for (int i = 0; i < randomCount; ++i) {
        const BallCells cells = randomValidCells(random);
        std::string digits;
        // Turns code 3 into '3', which puts the ball's 32 digits into the benchmark name, so a
        // slow one can be solved again by itself.
        for (BallColor code : cells)
            digits += static_cast<char>('0' + code);
        const std::string name = "BM_Solve/random" + std::to_string(i) + "/" + digits;
        // One iteration, because solveOnce adds a record per call and repeated trial calls would
        // count a ball twice in the median.
        benchmark::RegisterBenchmark(name.c_str(), solveOnce, cells, name, true)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    // Fixtures of solutions.tsv: a short scramble, a ten-move solution, and the heaviest.
    const std::pair<const char*, std::string_view> fixed[] = {
        {"short_scramble", "40123765540123760123765401237654"},
        {"ten_moves", "26731054012021655347437667310542"},
        {"heaviest", heaviest},
    };
    for (const auto& [label, digits] : fixed) {
        const std::string name = "BM_Solve/" + std::string(label) + "/" + std::string(digits);
        benchmark::RegisterBenchmark(name.c_str(), solveOnce, cellsOf(digits), name, false)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

void printSummary()
{
    std::printf("\nProcessor time per solve and moves tried:\n");
    std::vector<double> times;
    std::uint64_t randomMoves = 0;
    const SolveRecord* slowest = nullptr;
    for (const SolveRecord& record : records) {
        if (!record.random) {
            std::printf("%s: %.3f s, %llu moves tried\n", record.name.c_str(), record.seconds,
                        static_cast<unsigned long long>(record.moves));
            continue;
        }
        times.push_back(record.seconds);
        randomMoves += record.moves;
        // The pointer stays valid because records no longer grows once the benchmarks are over.
        if (!slowest || record.seconds > slowest->seconds)
            slowest = &record;
    }
    // A filter may leave only fixed balls; the indexing below needs at least one time.
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    std::printf("%zu random valid configurations (seed %llu), processor time per solve:\n", times.size(),
                static_cast<unsigned long long>(seed));
    // With 100 times the median is index 50 and the 90th percentile index 100 * 9 / 10 = 90, both
    // counted from 0 in the sorted list.
    std::printf("  median %.3f s, 90th percentile %.3f s, slowest %.3f s (%s)\n", times[times.size() / 2],
                times[times.size() * 9 / 10], times.back(), slowest->name.c_str());
    std::printf("  %llu moves tried in all\n", static_cast<unsigned long long>(randomMoves));
}

} // namespace

int main(int argc, char** argv)
{
    registerSolves();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
