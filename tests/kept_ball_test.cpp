// SPDX-License-Identifier: GPL-3.0-or-later
// The form of the file that keeps the entered ball between runs: written, read back, and
// every kind of file that is no ball of ours refused.
#include "ball_samples.h"
#include "ui/entry/kept_ball.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A ball with its solution (from the fixtures of the solver's tests).
const BallCells solvable = cellsOf("41234765512340765123407650123076");
// Five moves, each a token of five characters and a full stop. They solve the ball above, so a
// step from 0 to 5 is in range.
const std::string solution = "A_TLU.A_TL2.A_TL3.A_TV2.A_TR3.";

// The cursor and the start view differ from zero, so a value lost on the way to the file or back
// would show. step is how far the playback has come.
KeptBall ballWithSolution(int step)
{
    BallEntry entry(solvable);
    entry.moveTo({2, 3, 6});
    return {entry, KeptSolution{solution, step, 6}};
}

TEST(KeptBallTest, ReadsBackWhatItWrote)
{
    // An entry broken off early: two cells painted, the cursor moved elsewhere, no solution yet.
    BallEntry partly;
    partly.paint(3);
    partly.paint(7);
    partly.moveTo({1, 2, 5});
    BallEntry solved(BallState().cells);
    // The steps 0, 3 and 5 stand for the start, the middle and the end of the five moves; 5 is the
    // last one allowed.
    const KeptBall cases[] = {
        {BallEntry(), std::nullopt}, {partly, std::nullopt},           ballWithSolution(0), ballWithSolution(3),
        ballWithSolution(5),         {solved, KeptSolution{"", 0, 4}}, // a ball solved already: no moves
    };
    for (const KeptBall& kept : cases) {
        const std::string text = keptBallText(kept);
        SCOPED_TRACE(text);
        const KeptBallReading reading = readKeptBall(text);
        EXPECT_EQ(reading.fault, KeptBallFault::none);
        EXPECT_EQ(reading.ball, kept);
    }
}

TEST(KeptBallTest, TheFormIsShortAndReadable)
{
    // The 32 codes stand in four rows of eight with a slash between them. The exact text is held
    // here because files already written must stay readable: a change of form needs another number
    // in the first line.
    EXPECT_EQ(keptBallText(ballWithSolution(3)),
              "globulon-ball 1\n"
              "cells 41234765/51234076/51234076/50123076\n"
              "cursor 2 3 6\n"
              "solution A_TLU.A_TL2.A_TL3.A_TV2.A_TR3.\n"
              "step 3\n"
              "start-view 6\n"
              "end\n");
}

TEST(KeptBallTest, RefusesWhatIsNoBallOfOurs)
{
    // A good file is the base of most cases below, so each of them is refused for its one change
    // and not for some other flaw.
    const std::string good = keptBallText(ballWithSolution(3));
    // Changes the first place where from stands. It must occur in the good text: otherwise find
    // gives npos and replace throws std::out_of_range.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The first line decides between foreign, newer and damaged; a known first line with anything
    // wrong after it is damaged. The binary case gives its length, 10, since the literal holds
    // zero bytes. In "a solution of another ball" each token is a proper move, and just the last,
    // A_TR2 for A_TR3, no longer solves these cells.
    const struct {
        const char* name;
        std::string text;
        KeptBallFault fault;
    } cases[] = {
        {"empty", "", KeptBallFault::empty},
        {"blank lines only", "\n \n", KeptBallFault::empty},
        {"another program's file", "[General]\nstepList=true\n", KeptBallFault::foreign},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), KeptBallFault::foreign},
        {"a later version", replaced("globulon-ball 1", "globulon-ball 2"), KeptBallFault::newer},
        {"no version", replaced("globulon-ball 1", "globulon-ball"), KeptBallFault::damaged},
        {"cut after the first line", good.substr(0, good.find('\n') + 1), KeptBallFault::damaged},
        {"cut within the cells", good.substr(0, good.find("/5123")), KeptBallFault::damaged},
        {"cut before the end line", good.substr(0, good.find("end")), KeptBallFault::damaged},
        {"cut within the end line", good.substr(0, good.size() - 2), KeptBallFault::damaged},
        {"a 33rd code", replaced("50123076", "501230761"), KeptBallFault::damaged},
        {"a code 8", replaced("41234765", "81234765"), KeptBallFault::damaged},
        {"cursor outside", replaced("cursor 2 3 6", "cursor 4 3 6"), KeptBallFault::damaged},
        {"view outside", replaced("cursor 2 3 6", "cursor 2 3 9"), KeptBallFault::damaged},
        {"cursor line missing", replaced("cursor 2 3 6\n", ""), KeptBallFault::damaged},
        {"something after the values", replaced("step 3", "step 3 4"), KeptBallFault::damaged},
        {"step beyond the solution", replaced("step 3", "step 6"), KeptBallFault::damaged},
        {"step negative", replaced("step 3", "step -1"), KeptBallFault::damaged},
        {"a move that is none", replaced("A_TL2.", "A_XX2."), KeptBallFault::damaged},
        {"a solution cut short", replaced("A_TR3.", "A_TR"), KeptBallFault::damaged},
        {"a solution of another ball", replaced("A_TR3.", "A_TR2."), KeptBallFault::damaged},
        {"a solution for an unfinished ball", replaced("41234765", "-1234765"), KeptBallFault::damaged},
        {"an unknown line", replaced("end", "colour red\nend"), KeptBallFault::damaged},
        {"more after the end", good + "cells 41234765/51234076/51234076/50123076\n", KeptBallFault::damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KeptBallReading reading = readKeptBall(c.text);
        EXPECT_EQ(reading.fault, c.fault);
        // A refusal leaves the default: an empty entry without a solution, even where the cells
        // before the flaw could be read.
        EXPECT_EQ(reading.ball, KeptBall{}); // never half a ball
    }
}

TEST(KeptBallTest, ThePlaybackOfAKeptSolutionEndsSolved)
{
    // The kept step 2 does not shorten the playback: it still runs over all five moves from the
    // entered ball.
    const SolutionPlayback playback = keptPlayback(ballWithSolution(2));
    // A wrong count ends the test here, before front() and back() are called on the states.
    ASSERT_EQ(playback.stepCount, 5);
    EXPECT_EQ(playback.stepStates.front().cells, solvable);
    // Solved: every column one colour from top to bottom.
    const BallCells& last = playback.stepStates.back().cells;
    // Row 0 is the measure for the rows below it. Which colour a column has is left open.
    for (int row = 1; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            EXPECT_EQ(last[cellIndex(row, column)], last[cellIndex(0, column)]) << row << "," << column;
    // Without a kept solution there is nothing to play, not even a state for the entered cells.
    EXPECT_EQ(keptPlayback({BallEntry(solvable), std::nullopt}).stepStates.size(), 0u);
}

} // namespace
