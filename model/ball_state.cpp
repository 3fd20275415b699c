// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ball_state.h"

#include <iostream>

// Keeps the ball as a flat array of 4 rows by 8 columns and changes it in place by row turns and
// half flips. performOp is the checked way in: it turns away invalid codes and redundant pairs,
// hands the move to the turn or flip functions and records it in lastOp, against which the next
// move is tested. The turn and flip functions can also be called directly, but then lastOp and
// accepted do not change.
void BallState::setSolved()
{
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            cells[cellIndex(row, column)] = column;
}

int BallState::quality() const
{
    int score = 0;
    for (int column = 0; column < columnCount; ++column) {
        if (cells[cellIndex(0, column)] == cells[cellIndex(1, column)])
            score += 10;
        if (cells[cellIndex(2, column)] == cells[cellIndex(3, column)])
            score += 10;
    }
    // 160 is sixteen pairs at 10 points each. Fifteen pairs score 150 even if seven columns are
    // already one-coloured; with all pairs matched and two columns still mixed the result is 166.
    if (score < 160)
        return score;
    for (int column = 0; column < columnCount; ++column) {
        const BallColor top = cells[cellIndex(0, column)];
        if (top == cells[cellIndex(1, column)] && top == cells[cellIndex(2, column)]
            && top == cells[cellIndex(3, column)])
            ++score;
    }
    return score;
}

// A row outside 0 to 3 is ignored rather than writing past the cells.
void BallState::turnRowLeft(std::uint8_t row)
{
    if (row >= rowCount)
        return;
    BallColor* r = &cells[cellIndex(row, 0)];
    const BallColor last = r[columnCount - 1];
    // Runs from the high end down so that each tile is read before it is overwritten; only the
    // wrapping one needs saving.
    for (int column = columnCount - 1; column > 0; --column)
        r[column] = r[column - 1];
    r[0] = last;
}

void BallState::turnRowRight(std::uint8_t row)
{
    if (row >= rowCount)
        return;
    BallColor* r = &cells[cellIndex(row, 0)];
    const BallColor first = r[0];
    for (int column = 0; column < columnCount - 1; ++column)
        r[column] = r[column + 1];
    r[columnCount - 1] = first;
}

// Cell (r, c) of the half takes the old cell (3 - r, (11 + 2k - c) mod 8).
void BallState::flipHalf(std::uint8_t axis)
{
    const int k = axis % 4;
    // Source and target columns lie in the same half, so the flip must read from a copy.
    const BallCells old = cells;
    for (int j = 0; j < 4; ++j) {
        const int column = (4 + k + j) % columnCount;
        // For k = 0, columns 4, 5, 6, 7 read from 7, 6, 5, 4; for k = 3, columns 7, 0, 1, 2 read
        // from 2, 1, 0, 7. The left operand is at least 4, so the remainder cannot be negative.
        const int source = (11 + 2 * k - column) % columnCount;
        for (int row = 0; row < rowCount; ++row)
            cells[cellIndex(row, column)] = old[cellIndex(rowCount - 1 - row, source)];
    }
}

void BallState::performOp(BallOp op)
{
    // This test has to come before isRefusedAfter, which indexes its table with op unchecked.
    // A_NUL (17) counts as invalid here.
    if (!isMove(op)) {
        std::cerr << "Falscher Aufruf von performOp(int op)\n" << std::flush;
        return;
    }
    // A_TRU right after A_TLU ends here, for example. Cells and lastOp stay as they were, and no
    // later move sets accepted back to true.
    if (isRefusedAfter(op, lastOp)) {
        accepted = false;
        return;
    }
    switch (op) {
    case A_TLU:
        turnRowLeft(0);
        turnRowLeft(1);
        break;
    case A_TLL:
        turnRowLeft(2);
        turnRowLeft(3);
        break;
    case A_TRU:
        turnRowRight(0);
        turnRowRight(1);
        break;
    case A_TRL:
        turnRowRight(2);
        turnRowRight(3);
        break;
    case A_TV0:
    case A_TV1:
    case A_TV2:
    case A_TV3: flipHalf(static_cast<std::uint8_t>(op - A_TV0)); break;
    case A_TL0:
    case A_TL1:
    case A_TL2:
    case A_TL3: turnRowLeft(static_cast<std::uint8_t>(op - A_TL0)); break;
    default: // A_TR0 to A_TR3
        turnRowRight(static_cast<std::uint8_t>(op - A_TR0));
        break;
    }
    lastOp = op;
}
