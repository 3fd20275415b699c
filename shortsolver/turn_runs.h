// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_op.h"

#include <array>
#include <cstdint>
#include <vector>

// All row turns commute, so between two flips only the amount each row is turned counts:
// a vector of four numbers mod 8 (turning left counts +1). Turning the whole ball changes
// nothing that matters for "solved", and a flip after it is another flip of the same cost,
// so the search needs one vector per class of vectors that differ by a whole turn (512).
//
// TurnRuns holds a cheapest move sequence for each class, as a tree: every sequence is
// its parent's sequence and one more move, so the search walks it move by move. Every
// sequence obeys the redundancy rules, also at its start after any flip.
// It also holds a cheapest allowed sequence for each exact vector, for joining answers.
class TurnRuns {
public:
    static constexpr int classCount = 512;
    static constexpr int vectorCount = 4096;
    using Amounts = std::array<int, 4>;

    TurnRuns();

    struct Node {
        BallOp move = A_NUL; // the move from the parent; A_NUL at the root (class 0)
        std::uint16_t parent = 0;
        std::uint8_t cost = 0;
        std::uint16_t firstChild = 0; // into children()
        std::uint16_t childCount = 0;
    };

    const Node& node(int classIndex) const { return nodes[classIndex]; }
    const std::vector<std::uint16_t>& children() const { return childList; }

    static int classOf(const Amounts& amounts);
    static int vectorOf(const Amounts& amounts);
    static Amounts amountsOfMove(BallOp turn);

    // The moves of the tree path of a class, in play order.
    std::vector<BallOp> classSequence(int classIndex) const;
    // A cheapest sequence of turns for the exact vector that the rules allow.
    std::vector<BallOp> vectorSequence(const Amounts& amounts) const;
    int vectorCost(const Amounts& amounts) const;

private:
    std::array<Node, classCount> nodes{};
    std::vector<std::uint16_t> childList;
    // Per exact vector and last move (0 none, 1 to 16), the cost and the state before.
    std::vector<std::uint8_t> exactCost;
    std::vector<std::uint32_t> exactBefore;
    std::vector<std::uint8_t> exactBestLast;
};

inline constexpr std::array<BallOp, 12> turnMoves{A_TLU, A_TLL, A_TRU, A_TRL, A_TL0, A_TL1,
                                                  A_TL2, A_TL3, A_TR0, A_TR1, A_TR2, A_TR3};
