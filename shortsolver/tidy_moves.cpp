// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/tidy_moves.h"

namespace {

// Shortens a list of moves in two passes. The first splits it into flips and runs of turns, each
// run summed up as the amount every row is turned; the second writes the runs out again with the
// sequences of TurnRuns. The pieces work as a stack, so when two equal flips cancel, the turns
// before and after them join in one run.
struct Piece {
    BallOp flip = A_NUL; // A_NUL for a run of turns
    TurnRuns::Amounts amounts{};
};

bool isEmptyRun(const Piece& piece)
{
    return piece.flip == A_NUL && piece.amounts == TurnRuns::Amounts{};
}

} // namespace

std::vector<BallOp> tidyMoves(const std::vector<BallOp>& moves, const TurnRuns& runs)
{
    std::vector<Piece> pieces;
    for (BallOp op : moves) {
        if (isFlip(op)) {
            // Turns that cancel must go first, so that the flips around them meet: a flip, A_TL0,
            // A_TR0 and the same flip leave nothing.
            if (!pieces.empty() && isEmptyRun(pieces.back()))
                pieces.pop_back();
            if (!pieces.empty() && pieces.back().flip == op)
                pieces.pop_back();
            else
                pieces.push_back({op, {}});
            continue;
        }
        if (pieces.empty() || pieces.back().flip != A_NUL)
            pieces.push_back({});
        const TurnRuns::Amounts delta = TurnRuns::amountsOfMove(op);
        // The 8 keeps the sum from going negative: 0 turned by -1 gives 7.
        for (int row = 0; row < 4; ++row)
            pieces.back().amounts[row] = (pieces.back().amounts[row] + delta[row] + 8) % 8;
    }
    std::vector<BallOp> tidy;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.flip != A_NUL) {
            tidy.push_back(piece.flip);
            continue;
        }
        // {1, 1, 1, 1} costs no moves as the last run, but before a flip it must be turned
        // exactly.
        const std::vector<BallOp> run = i + 1 == pieces.size() ? runs.classSequence(TurnRuns::classOf(piece.amounts))
                                                               : runs.vectorSequence(piece.amounts);
        tidy.insert(tidy.end(), run.begin(), run.end());
    }
    return tidy;
}
