// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "solver/fatal_stop.h"
#include "solver/search_progress.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class TranspositionTable;

enum class WalkMethod {
    fast,      // leaves out subtrees that provably change nothing
    reference, // tries every move and writes every slot: the yardstick, hundreds of times slower
};

// Repeated depth-limited search over a caller's stack of positions.
// Slot 0 holds the start of the current pass; the reference walk keeps in slot d the
// position after d moves of the path being walked. The stack must hold at least
// depthLimit + 2 slots.
class Solver {
public:
    // The largest depth bound a pass may run with; the stack needs this + 2 slots.
    static constexpr int maxDepthLimit = 19;
    static constexpr int stackSize = maxDepthLimit + 2;

    explicit Solver(std::span<BallState> stack);
    ~Solver();

    // One pass: every sequence of up to limit + 1 moves from slot depth - 1, depth first,
    // recording the best position met and stopping at the first solved one.
    // Both methods leave the same moveNames, moveTexts, bestState, bestQuality and solved;
    // the fast one serves passes from the root (depth 1) over cells 0 to 15 and writes
    // no slot but the accepted flag of slot 0.
    void walkTree(int depth, int limit);

    // Chains passes into a solution; moveNames holds it afterwards, unless the search
    // gave up: then fatalStop says why and moveNames holds what was found so far.
    void solve(int startDepth, bool verbose);

    std::string moveNames;
    std::span<BallState> stateStack;
    int depthLimit = 0;
    int bestQuality = 0;
    BallState bestState;
    bool solved = false;
    std::string moveTexts;
    // Set when the search gives up; every later walkTree and solve returns at once.
    FatalStop fatalStop = FatalStop::none;

    // Moves tried by all passes so far: every performOp call of the reference walk; for
    // the fast walk the moves it judged, not those inside subtrees it left out.
    std::uint64_t movesTried = 0;
    // Optional observer; written at pass boundaries and near the root only.
    SearchProgress* progress = nullptr;
    WalkMethod walkMethod = WalkMethod::fast;

private:
    void walkFast(int limit);
    void walkPlain(int depth, int limit);
    void recordImprovement(int depth, int quality);
    void publishMoves() const;

    // Finished subtrees, kept from pass to pass of one solve while bestQuality has not
    // fallen below tableBest_ (it only falls when a caller sets it).
    std::unique_ptr<TranspositionTable> table_;
    int tableBest_ = 0;
};
