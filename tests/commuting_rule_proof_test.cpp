// SPDX-License-Identifier: GPL-3.0-or-later
// The finite check in the comment of FastWalk::leftOutByCommuting: for every ball P, every
// last move at P and every case (a, b) of the rule, each child P·a·b·x by a move x refused
// after a but not after b is covered within two levels below it by nodes at most five
// levels below P that the walk finished before it. Below P by row turns each position is P
// with its rows shifted, and all P decides is which shift differences match a row pair in
// every column: none, or a coset of a subgroup of the eight shifts, per pair. Walking shift
// vectors for all 16 x 16 such pairs of sets therefore covers every ball. The children that
// a accepts repeat those of P·b·a, which only the guard makes sure P·b tried: with the guard
// dropped the walk must find children open, or the check would prove nothing.
#include "model/ball_op.h"
#include "solver/packed_ball.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

using ShiftSet = std::array<bool, columnCount>; // entry t: shift difference t matches the pair

constexpr int positionCount = 1 << 12; // four row shifts of three bits
constexpr int levels = 5;              // deepest node used, counted from P
constexpr std::uint8_t notFinished = 0xFF;
constexpr std::array<BallOp, 12> rowTurns{A_TLU, A_TLL, A_TRU, A_TRL, A_TL0, A_TL1,
                                          A_TL2, A_TL3, A_TR0, A_TR1, A_TR2, A_TR3};

int shiftOf(int position, int row)
{
    return position >> (3 * row) & 7;
}

// Shift differences at which one row of a pair equals the other: none, or all t with
// t = offset modulo a period dividing 8.
std::vector<ShiftSet> matchingSets()
{
    std::vector<ShiftSet> sets{ShiftSet{}};
    for (int period : {8, 4, 2, 1})
        for (int offset = 0; offset < period; ++offset) {
            ShiftSet set{};
            for (int t = offset; t < columnCount; t += period)
                set[t] = true;
            sets.push_back(set);
        }
    return sets;
}

// The position after op, with the shift of each row read off the solver's own move.
int turned(int position, BallOp op)
{
    constexpr std::uint32_t distinct = 0x76543210u;
    int result = 0;
    for (int row = 0; row < rowCount; ++row) {
        PackedBall ball;
        ball.rows[row] = distinct;
        int by = 0;
        while (rowShifted(distinct, by) != applied(ball, op).rows[row])
            ++by;
        result |= ((shiftOf(position, row) + by) & 7) << (3 * row);
    }
    return result;
}

// FastWalk::leftOutByCommuting for move b at node P·a, with or without its guard.
bool leftOut(BallOp a, BallOp b, BallOp lastAtP, bool allPairsAtPb, bool guarded)
{
    const auto isRowTurn = [](BallOp op) { return isMove(op) && !isFlip(op); };
    if (!isRowTurn(a) || !isRowTurn(b) || b >= a || isRefusedAfter(b, lastAtP))
        return false;
    return !(guarded && a > A_TRL && allPairsAtPb);
}

struct Tally {
    long checked = 0;
    long open = 0;
};

// Children of P·a·b the proof must cover: those refused after a, and those a accepts when
// P·b did not try a, so that no subtree of P·b·a repeats theirs.
struct Obligations {
    Tally difference;
    Tally shared;
};

// The walk by row turns below P, once per last move at P; the rule as written and without
// its guard differ only in the children they leave to be checked.
class Checker {
public:
    Checker()
    {
        for (int position = 0; position < positionCount; ++position)
            for (BallOp op : rowTurns)
                next_[position][op] = turned(position, op);
    }

    void run(const ShiftSet& upper, const ShiftSet& lower)
    {
        for (int position = 0; position < positionCount; ++position)
            allPairs_[position] = upper[(shiftOf(position, 0) - shiftOf(position, 1)) & 7]
                && lower[(shiftOf(position, 2) - shiftOf(position, 3)) & 7];
        for (lastAtP_ = firstMove; lastAtP_ <= A_NUL; ++lastAtP_) {
            for (auto& byLast : finished_)
                byLast.fill(notFinished);
            walk(0, lastAtP_, 0, 0, 0);
        }
    }

    Obligations asWritten;
    Obligations withoutGuard;

private:
    BallOp branching(int position) const { return allPairs_[position] ? A_TV3 : lastMove; }

    // Children in the walk's order; a node counts as finished once its subtree is done.
    void walk(int position, BallOp last, int depth, BallOp a, BallOp b)
    {
        for (BallOp op : rowTurns) {
            if (op > branching(position) || isRefusedAfter(op, last))
                continue;
            const int child = next_[position][op];
            if (depth == 2)
                check(a, b, op, child);
            if (depth + 1 < levels)
                walk(child, op, depth + 1, depth == 0 ? op : a, depth == 1 ? op : b);
            std::uint8_t& least = finished_[child][op];
            least = std::min(least, static_cast<std::uint8_t>(depth + 1));
        }
    }

    // Child x of P·a·b (the walk accepted x after b).
    void check(BallOp a, BallOp b, BallOp x, int child)
    {
        const int pb = next_[0][b];
        const bool difference = isRefusedAfter(x, a);
        if (!difference && a <= branching(pb))
            return;
        for (bool guarded : {true, false}) {
            if (!leftOut(a, b, lastAtP_, allPairs_[pb], guarded))
                continue;
            Obligations& obligations = guarded ? asWritten : withoutGuard;
            Tally& tally = difference ? obligations.difference : obligations.shared;
            ++tally.checked;
            if (!covered(child, x, 3)) // x is three levels below P
                ++tally.open;
        }
    }

    // Node Z (last move y, depth d) is covered when an earlier finished node Z' of its
    // position, last move a row turn, depth d or less, exists (it repeats Z's slot and
    // flips), and each child that Z accepts and Z' refuses is covered in turn.
    bool covered(int position, BallOp y, int depth) const
    {
        const auto finishedBy = [&](BallOp last) { return finished_[position][last] <= depth; };
        if (std::none_of(rowTurns.begin(), rowTurns.end(), finishedBy))
            return false;
        for (BallOp c : rowTurns) {
            if (c > branching(position) || isRefusedAfter(c, y))
                continue;
            const bool repeated = std::any_of(rowTurns.begin(), rowTurns.end(), [&](BallOp last) {
                return finishedBy(last) && !isRefusedAfter(c, last);
            });
            if (!repeated && (depth == levels || !covered(next_[position][c], c, depth + 1)))
                return false;
        }
        return true;
    }

    std::vector<std::array<int, lastMove + 1>> next_ = decltype(next_)(positionCount);
    std::vector<std::array<std::uint8_t, A_NUL + 1>> finished_ = decltype(finished_)(positionCount);
    std::vector<bool> allPairs_ = std::vector<bool>(positionCount);
    BallOp lastAtP_ = A_NUL;
};

TEST(CommutingRuleProofTest, EveryChildLeftOutIsCovered)
{
    Checker checker;
    const std::vector<ShiftSet> sets = matchingSets();
    ASSERT_EQ(sets.size(), 16u);
    for (const ShiftSet& upper : sets)
        for (const ShiftSet& lower : sets)
            checker.run(upper, lower);

    const Obligations& rule = checker.asWritten;
    EXPECT_GT(rule.difference.checked, 0);
    EXPECT_EQ(rule.difference.open, 0) << "of " << rule.difference.checked;
    EXPECT_EQ(rule.shared.checked, 0);
    // Without its guard the rule also leaves out P·a·b where P·b tries only codes 1 to 8
    // and a is a single-row turn; the exact counts pin the checker.
    const Obligations& mutant = checker.withoutGuard;
    EXPECT_EQ(mutant.difference.open, 144) << "of " << mutant.difference.checked;
    EXPECT_EQ(mutant.shared.open, 5736) << "of " << mutant.shared.checked;
}

} // namespace
