// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of the walk from a fixed scrambled start, reference and fast side by side.
#include "bench_support.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// A scrambled start from the walk-count fixtures: no solved position within reach.
constexpr std::string_view scrambled = "61303674405746037325216157024521";

struct PassRecord {
    double seconds = 0;
    std::uint64_t moves = 0;
    std::uint64_t passes = 0;
};

// (method, depth bound) -> totals, for the comparison after the run.
std::map<std::pair<int, int>, PassRecord> records;

void BM_WalkPass(benchmark::State& state, WalkMethod method)
{
    const int limit = static_cast<int>(state.range(0));
    PassRecord& record = records[{static_cast<int>(method), limit}];
    std::uint64_t moves = 0;
    for (auto _ : state) {
        std::array<BallState, Solver::stackSize> stack;
        stack[0].cells = cellsOf(scrambled);
        const double start = processorSeconds();
        Solver solver(stack);
        solver.walkMethod = method;
        solver.walkTree(1, limit);
        record.seconds += processorSeconds() - start;
        record.moves += solver.movesTried;
        ++record.passes;
        moves += solver.movesTried;
        benchmark::DoNotOptimize(solver.bestQuality);
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["moves"] = static_cast<double>(moves / state.iterations());
}
BENCHMARK_CAPTURE(BM_WalkPass, reference, WalkMethod::reference)
    ->ArgName("bound")
    ->DenseRange(4, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WalkPass, fast, WalkMethod::fast)
    ->ArgName("bound")
    ->DenseRange(4, 8)
    ->Unit(benchmark::kMillisecond);

// The reference's moves per second, the fast walk's own, and how many of the reference's
// moves the fast walk settles per second of processor time.
void printComparison()
{
    std::printf("\n%-6s %16s %16s %22s %10s\n", "bound", "reference mv/s", "fast mv/s", "reference mv per fast s",
                "speed-up");
    for (const auto& [key, fast] : records) {
        if (key.first != static_cast<int>(WalkMethod::fast))
            continue;
        const auto found = records.find({static_cast<int>(WalkMethod::reference), key.second});
        if (found == records.end() || fast.passes == 0 || found->second.passes == 0)
            continue;
        const PassRecord& reference = found->second;
        const double referencePass = reference.seconds / static_cast<double>(reference.passes);
        const double fastPass = fast.seconds / static_cast<double>(fast.passes);
        const double referenceMoves = static_cast<double>(reference.moves) / static_cast<double>(reference.passes);
        std::printf(
            "%-6d %16.3g %16.3g %22.3g %9.0fx\n", key.second, static_cast<double>(reference.moves) / reference.seconds,
            static_cast<double>(fast.moves) / fast.seconds, referenceMoves / fastPass, referencePass / fastPass);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison();
    return 0;
}
