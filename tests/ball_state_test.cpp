// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ball_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks a ball of four rows and eight columns: its quality number, the primitives that turn a row
// or flip a half, and performOp, which also refuses redundant moves. solvedWith builds positions
// by playing a list of moves on a solved ball. The effect of a move is compared with a second
// account of it in movedByDefinition, on a ball whose cells carry their own index so that a
// misplaced tile shows. Refusals are held as a table of move pairs; lastOp and accepted are the
// state that carries them from one move to the next.
BallState solvedWith(std::initializer_list<BallOp> ops)
{
    BallState state;
    for (BallOp op : ops)
        state.performOp(op);
    return state;
}

// The cell a tile of the solved ball ends on tells where the move sent it.
TEST(BallStateTest, DefaultIsSolvedAndAcceptsMoves)
{
    const BallState state;
    EXPECT_EQ(state.quality(), 168);
    EXPECT_EQ(state.lastOp, A_NUL);
    EXPECT_TRUE(state.accepted);
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            EXPECT_EQ(state.cells[cellIndex(row, column)], column);
}

TEST(BallStateTest, SetSolvedKeepsLastOpAndAccepted)
{
    BallState state;
    // The cells, lastOp and accepted all get values that a fresh ball does not have, so a
    // setSolved that reset more than the cells would fail here.
    state.cells.fill(3);
    state.lastOp = 5;
    state.accepted = false;
    state.setSolved();
    EXPECT_EQ(state.cells, BallState().cells);
    EXPECT_EQ(state.lastOp, 5);
    EXPECT_FALSE(state.accepted);
}

TEST(BallStateTest, QualityCases)
{
    struct Case {
        const char* name;
        std::initializer_list<BallOp> ops;
        int quality;
    };
    // The value does not depend on the column where the rows start. In the fourth case A_TLU turns
    // rows 0 and 1, A_TL2 and A_TL3 the other two, so the four rows end one column further
    // together and the result stays 168.
    const Case cases[] = {
        {"solved", {}, 168},
        {"row 0 turned", {A_TL0}, 80},
        {"rows 2 and 3 turned", {A_TLL}, 160},
        {"whole ball turned", {A_TLU, A_TL2, A_TL3}, 168},
        {"row 1 turned twice", {A_TL1, A_TL1}, 80},
        {"rows 1 and 2 turned", {A_TL1, A_TL2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(solvedWith(c.ops).quality(), c.quality);
    }
    // A ball with no colour entered has four equal rows too and reaches 168, so quality alone does
    // not tell that a ball has been filled in.
    BallState empty;
    empty.cells.fill(notEntered);
    EXPECT_EQ(empty.quality(), 168);
}

TEST(BallStateTest, RowTurnsMoveTilesOneColumn)
{
    BallState state;
    state.turnRowLeft(2);
    for (int column = 0; column < columnCount; ++column) {
        // (column + 7) % 8 is column - 1 without going below zero: cell 0 of the row now holds
        // tile 7 and cell 1 holds tile 0.
        EXPECT_EQ(state.cells[cellIndex(2, column)], (column + 7) % 8);
        EXPECT_EQ(state.cells[cellIndex(1, column)], column);
    }
    state.turnRowRight(2);
    EXPECT_EQ(state.cells, BallState().cells);
    state.turnRowRight(0);
    EXPECT_EQ(state.cells[cellIndex(0, 7)], 0);
    EXPECT_EQ(state.cells[cellIndex(0, 0)], 1);
    // The row primitives leave lastOp and accepted alone; that bookkeeping belongs to performOp.
    EXPECT_EQ(state.lastOp, A_NUL);
    EXPECT_TRUE(state.accepted);
}

TEST(BallStateTest, FlipMapsEveryAxis)
{
    // Give every cell its own code so the mapping is visible.
    BallState numbered;
    for (int i = 0; i < cellCount; ++i)
        numbered.cells[i] = i;
    for (int axis = 0; axis < 8; ++axis) {
        SCOPED_TRACE("axis " + std::to_string(axis));
        // Axes 4 to 7 must act as 0 to 3 do, so the expectation uses the remainder.
        const int k = axis % 4;
        BallState state = numbered;
        state.flipHalf(static_cast<std::uint8_t>(axis));
        for (int row = 0; row < rowCount; ++row) {
            for (int column = 0; column < columnCount; ++column) {
                // True for the four columns from 4 + k on, wrapping past 7; the 16 keeps the left
                // side of % positive. For k = 3 these are columns 7, 0, 1 and 2: column 0 gives 9
                // % 8 = 1.
                const bool turned = (column - 4 - k + 16) % 8 < 4;
                // A flipped cell takes its tile from the opposite row and the mirrored column of
                // the same half. For k = 0, cell (0, 4) gets the old cell (3, 7).
                const int expected = turned ? cellIndex(3 - row, (11 + 2 * k - column) % 8) : cellIndex(row, column);
                EXPECT_EQ(state.cells[cellIndex(row, column)], expected);
            }
        }
        // A second flip about the same axis must restore the start. flipHalf can be repeated like
        // this because it does not apply the refusal rule of performOp.
        state.flipHalf(static_cast<std::uint8_t>(axis));
        EXPECT_EQ(state.cells, numbered.cells);
    }
}

TEST(BallStateTest, FlipOfSolvedBallReversesTheHalf)
{
    // The rows of a solved ball are equal, so the exchange of rows cannot be seen here, just the
    // reversed columns: column 4 shows 7 and column 7 shows 4. The rows still agree, which keeps
    // the quality at 168.
    const BallState state = solvedWith({A_TV0});
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(state.cells[cellIndex(row, column)], column);
        for (int column = 4; column < 8; ++column)
            EXPECT_EQ(state.cells[cellIndex(row, column)], 11 - column);
    }
    EXPECT_EQ(state.quality(), 168);
}

// The cells after a move, from the definitions rather than the primitives: a turn left
// moves every tile of its rows one column up (column 7 to 0), a turn right one down; a flip
// about axis k gives cell (r, c) of columns 4 + k to 7 + k the old cell (3 - r, (11 + 2k - c) mod 8).
BallCells movedByDefinition(BallOp op, const BallCells& before)
{
    BallCells after = before;
    // Reads from before and writes to after, so no tile is overwritten before it has been moved.
    // Adding columnCount keeps the index positive for by = -1: column 0 goes to (0 - 1 + 8) % 8 =
    // 7.
    const auto turn = [&](int row, int by) {
        for (int c = 0; c < columnCount; ++c)
            after[cellIndex(row, (c + by + columnCount) % columnCount)] = before[cellIndex(row, c)];
    };
    if (op >= A_TV0 && op <= A_TV3) {
        // Needs A_TV0 to A_TV3 to be consecutive codes in the order of their axes.
        const int k = op - A_TV0;
        for (int j = 0; j < 4; ++j) {
            const int c = (4 + k + j) % columnCount;
            for (int r = 0; r < rowCount; ++r)
                after[cellIndex(r, c)] = before[cellIndex(3 - r, (11 + 2 * k - c) % columnCount)];
        }
        return after;
    }
    struct Turn {
        BallOp op;
        int firstRow;
        int lastRow;
        int by;
    };
    constexpr Turn turns[] = {
        {A_TLU, 0, 1, 1}, {A_TLL, 2, 3, 1}, {A_TRU, 0, 1, -1}, {A_TRL, 2, 3, -1}, {A_TL0, 0, 0, 1},  {A_TL1, 1, 1, 1},
        {A_TL2, 2, 2, 1}, {A_TL3, 3, 3, 1}, {A_TR0, 0, 0, -1}, {A_TR1, 1, 1, -1}, {A_TR2, 2, 2, -1}, {A_TR3, 3, 3, -1},
    };
    // A code that is not in the table would leave the cells as they were; the test below catches
    // that, since it also expects a change after each move.
    for (const Turn& t : turns)
        if (t.op == op)
            for (int row = t.firstRow; row <= t.lastRow; ++row)
                turn(row, t.by);
    return after;
}

TEST(BallStateTest, EachMoveHasItsEffect)
{
    BallState numbered;
    for (int i = 0; i < cellCount; ++i)
        numbered.cells[i] = i;
    for (BallOp op = firstMove; op <= lastMove; ++op) {
        SCOPED_TRACE(op);
        BallState moved = numbered;
        moved.performOp(op);
        EXPECT_EQ(moved.cells, movedByDefinition(op, numbered.cells));
        EXPECT_NE(moved.cells, numbered.cells);
        EXPECT_EQ(moved.lastOp, op);
        EXPECT_TRUE(moved.accepted);
    }
}

BallOp inverseOf(BallOp op)
{
    // Flips must be sorted out first: the range tests after this one hold for turns alone. The
    // offsets rest on the order of the codes, so A_TLU + 2 is A_TRU and A_TL0 + 4 is A_TR0.
    if (isFlip(op))
        return op;
    if (op <= A_TRL)
        return op <= A_TLL ? op + 2 : op - 2;
    return op <= A_TL3 ? op + 4 : op - 4;
}

TEST(BallStateTest, InversesRestoreThePosition)
{
    for (BallOp op = firstMove; op <= lastMove; ++op) {
        SCOPED_TRACE(op);
        BallState state = solvedWith({A_TL1, A_TV2, A_TL3});
        const BallCells before = state.cells;
        // The start position ends with A_TL3, after which A_TR3 would be refused; without this
        // reset that case would test the rule and not the move.
        state.lastOp = A_NUL;
        state.performOp(op);
        state.lastOp = A_NUL; // flips refuse themselves; undo through a fresh lastOp
        state.performOp(inverseOf(op));
        EXPECT_EQ(state.cells, before);
    }
}

TEST(BallStateTest, RedundancyRulesAsListed)
{
    // Each entry gives a move and the last moves after which it is refused. Such pairs undo each
    // other, turn the whole ball, or equal one single move: A_TR0 then A_TLU leaves row 0 in place
    // and turns row 1, just as A_TL1 does.
    const std::pair<BallOp, std::vector<BallOp>> refused[] = {
        {A_TLU, {A_TLL, A_TRU, A_TR0, A_TR1}},
        {A_TLL, {A_TLU, A_TRL, A_TR2, A_TR3}},
        {A_TRU, {A_TLU, A_TRL, A_TL0, A_TL1}},
        {A_TRL, {A_TLL, A_TRU, A_TL2, A_TL3}},
        {A_TV0, {A_TV0}},
        {A_TV1, {A_TV1}},
        {A_TV2, {A_TV2}},
        {A_TV3, {A_TV3}},
        {A_TL0, {A_TR0, A_TRU}},
        {A_TL1, {A_TR1, A_TRU}},
        {A_TL2, {A_TR2, A_TRL}},
        {A_TL3, {A_TR3, A_TRL}},
        {A_TR0, {A_TL0, A_TLU}},
        {A_TR1, {A_TL1, A_TLU}},
        {A_TR2, {A_TL2, A_TLL}},
        {A_TR3, {A_TL3, A_TLL}},
    };
    for (const auto& [op, after] : refused) {
        // Runs on to A_NUL, the state with no move before, after which no move may be refused.
        for (BallOp last = firstMove; last <= A_NUL; ++last) {
            SCOPED_TRACE(std::to_string(op) + " after " + std::to_string(last));
            const bool listed = std::find(after.begin(), after.end(), last) != after.end();
            BallState state;
            state.lastOp = last;
            state.performOp(op);
            EXPECT_EQ(!state.accepted, listed);
            EXPECT_EQ(state.lastOp, listed ? last : op);
            // Each move changes a solved ball, so unchanged cells are the mark of a refusal.
            EXPECT_EQ(state.cells == BallState().cells, listed);
            // Symmetry: X after Y refused exactly when Y after X is.
            if (last <= lastMove) {
                EXPECT_EQ(isRefusedAfter(op, last), isRefusedAfter(last, op));
            }
        }
    }
}

TEST(BallStateTest, RefusalKeepsCellsAndSticks)
{
    BallState state = solvedWith({A_TV0});
    const BallCells afterOne = state.cells;
    state.performOp(A_TV0);
    EXPECT_FALSE(state.accepted);
    EXPECT_EQ(state.cells, afterOne);
    EXPECT_EQ(state.lastOp, A_TV0);
    state.performOp(A_TV0); // still judged against the first flip
    EXPECT_FALSE(state.accepted);
    state.performOp(A_TL2);
    EXPECT_EQ(state.lastOp, A_TL2);
    // accepted is not set back by a later valid move, so after a whole sequence it tells whether
    // any move in it was refused.
    EXPECT_FALSE(state.accepted);
    EXPECT_NE(state.cells, afterOne);
}

TEST(BallStateTest, SequencesFromTheRules)
{
    EXPECT_TRUE(solvedWith({A_TV0, A_TV1}).accepted);
    EXPECT_TRUE(solvedWith({A_TL1, A_TL0}).accepted);
    EXPECT_TRUE(solvedWith({A_TRL, A_TL0}).accepted);
    EXPECT_TRUE(solvedWith({A_TRL, A_TL1}).accepted);
    EXPECT_FALSE(solvedWith({A_TRL, A_TL2}).accepted);
    EXPECT_FALSE(solvedWith({A_TLL, A_TR3}).accepted);

    const BallState twice = solvedWith({A_TLU, A_TLU});
    EXPECT_TRUE(twice.accepted);
    EXPECT_EQ(twice.cells[cellIndex(0, 2)], 0);
    EXPECT_EQ(twice.cells[cellIndex(1, 2)], 0);

    BallState eight;
    // The flip comes first so that the eight turns have to restore a ball whose columns are no
    // longer in rising order.
    eight.performOp(A_TV1);
    const BallCells start = eight.cells;
    for (int i = 0; i < 8; ++i)
        eight.performOp(A_TL2);
    EXPECT_EQ(eight.cells, start);
    EXPECT_TRUE(eight.accepted);

    // Four turns left are half way round, but the rule looks at the last move alone, so a turn
    // right is still refused.
    BallState back = solvedWith({A_TLU, A_TLU, A_TLU, A_TLU});
    EXPECT_TRUE(back.accepted);
    back.performOp(A_TRU);
    EXPECT_FALSE(back.accepted);
}

TEST(BallStateTest, InvalidCodesWriteTheMessageAndChangeNothing)
{
    for (BallOp op : {0, 17, 18, -1}) {
        SCOPED_TRACE(op);
        BallState state = solvedWith({A_TL3});
        // Starts from false so that an invalid code which set the flag back to true would be
        // noticed.
        state.accepted = false;
        const BallState before = state;
        testing::internal::CaptureStderr();
        state.performOp(op);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Falscher Aufruf von performOp(int op)\n");
        EXPECT_EQ(state.cells, before.cells);
        EXPECT_EQ(state.lastOp, before.lastOp);
        EXPECT_FALSE(state.accepted);
    }
}

} // namespace
