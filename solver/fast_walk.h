// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/packed_ball.h"

#include <array>
#include <cstdint>

class Solver;
class TranspositionTable;

// One pass of the walk from slot 0 over packed positions, leaving out what provably
// changes nothing: after it, moveNames, moveTexts, bestState, bestQuality and solved
// are what the plain walk leaves. Slots 1 and up of the stack are not written.
//
// A slot can change what is observable only by being recorded (accepted, even quality
// above bestQuality + 1) or by stopping the walk (quality 168), and bestQuality never
// falls. Call a slot dead when it can do neither now; then it stays dead. The walk
// below a position may be left out whenever every slot in it is certain to be dead.
// Every rule below keeps this invariant: once the walk is done with a position (walked
// or left out), every slot of its subtree is dead.
class FastWalk {
public:
    // table may be null; it must be empty or hold only subtrees finished while
    // bestQuality was at most what it is now.
    FastWalk(Solver& solver, TranspositionTable* table, int limit);

    void run();

    // Moves whose slot this walk judged, one by one or as the group of one last level;
    // the moves inside subtrees left out are not counted.
    std::uint64_t movesTried() const { return moves_; }

private:
    // A position being expanded, with the one it came from.
    struct Node {
        PackedBall ball;
        int quality;
        BallOp lastOp;
        std::uint32_t refused; // bit op: op is refused after lastOp
        const Node* parent;
    };

    void expand(const Node& node, int depth);
    void expandLastLevel(const Node& node, int depth);
    bool leftOutByCommuting(const Node& node, BallOp op) const;
    void descend(const Node& child, int depth);
    bool tryChild(const PackedBall& child, int quality, BallOp op, int depth);
    void record(const PackedBall& ball, BallOp op, int depth, int quality);
    void publish() const;

    Solver& solver_;
    TranspositionTable* table_;
    int limit_;
    std::uint64_t moves_ = 0;
    // path_[d] is the move that produced slot d of the path being walked.
    std::array<BallOp, 32> path_{};
};
