#pragma once

#include "model/ball_state.h"
#include "solver/search_progress.h"

#include <cstdint>
#include <span>
#include <string>

// Repeated depth-limited search over a caller's stack of positions.
// Slot 0 holds the start of the current pass, slot d the position after d moves
// of the path being walked. The stack must hold at least depthLimit + 2 slots.
class Solver {
public:
    // The largest depth bound a pass may run with; the stack needs this + 2 slots.
    static constexpr int maxDepthLimit = 19;
    static constexpr int stackSize = maxDepthLimit + 2;

    explicit Solver(std::span<BallState> stack);

    // One pass: every sequence of up to limit + 1 moves from slot depth - 1, depth first,
    // recording the best position met and stopping at the first solved one.
    void walkTree(int depth, int limit);

    // Chains passes into a solution; moveNames holds it afterwards.
    void solve(int startDepth, bool verbose);

    std::string moveNames;
    std::span<BallState> stateStack;
    int depthLimit = 0;
    int bestQuality = 0;
    BallState bestState;
    bool solved = false;
    std::string moveTexts;

    // performOp calls made by all passes so far.
    std::uint64_t movesTried = 0;
    // Optional observer; written at pass boundaries and near the root only.
    SearchProgress* progress = nullptr;

private:
    void recordImprovement(int depth, int quality);
    void publishMoves() const;
};
