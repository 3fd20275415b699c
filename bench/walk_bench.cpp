// One pass of the walk at several depth bounds, and whole solves of fixed balls.
#include "solve/solve_configuration.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

BallCells cellsOf(std::string_view digits)
{
    BallCells cells{};
    for (int i = 0; i < cellCount; ++i)
        cells[i] = digits[i] - '0';
    return cells;
}

// A scrambled start from the walk-count fixtures: no solved position within reach.
constexpr std::string_view scrambled = "61303674405746037325216157024521";

void BM_WalkPass(benchmark::State& state)
{
    const int limit = static_cast<int>(state.range(0));
    std::uint64_t moves = 0;
    for (auto _ : state) {
        std::array<BallState, Solver::stackSize> stack;
        stack[0].cells = cellsOf(scrambled);
        Solver solver(stack);
        solver.walkTree(1, limit);
        moves += solver.movesTried;
        benchmark::DoNotOptimize(solver.bestQuality);
    }
    state.counters["positions/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["positions"] = static_cast<double>(moves / state.iterations());
}
BENCHMARK(BM_WalkPass)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_Solve(benchmark::State& state, std::string_view config)
{
    for (auto _ : state) {
        const SolutionPlayback playback = solveConfiguration(cellsOf(config));
        benchmark::DoNotOptimize(playback.stepCount);
    }
}
BENCHMARK_CAPTURE(BM_Solve, short_scramble, std::string_view("40123765540123760123765401237654"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, ten_moves, std::string_view("26731054012021655347437667310542"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, random_ball, std::string_view("35401742066727353141504267621530"))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
