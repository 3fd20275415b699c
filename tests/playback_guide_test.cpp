// SPDX-License-Identifier: GPL-3.0-or-later
// The playback guide: where the playback stands, which view it shows, and what each step
// asks of a person holding the ball.
#include "model/notation.h"
#include "solve/playback_guide.h"
#include "solve/solution_playback.h"
#include "solve/visible_columns.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// A_TLL.A_TV0.A_TL0.A_TL0.A_TL2.A_TL3.A_TR0.A_TV3.A_TL2.A_TR1. from the fixtures.
const BallCells mixedBall = cellsOf("26731054012021655347437667310542");
const std::string mixedSolution = "A_TLL.A_TV0.A_TL0.A_TL0.A_TL2.A_TL3.A_TR0.A_TV3.A_TL2.A_TR1.";

PlaybackGuide mixedGuide(int startView = initialViewOffset)
{
    return PlaybackGuide(playbackOfSolution(mixedBall, mixedSolution), startView);
}

TEST(WholeBallTurnTest, TheShorterWayWithTheTilesDirection)
{
    const struct {
        int from;
        int to;
        WholeBallTurn turn;
    } cases[] = {
        {4, 4, {}},
        {0, 8, {}}, // the same view
        {8, 0, {}},
        {4, 5, {1, ScreenDirection::right}}, // a growing offset moves the tiles right
        {4, 3, {1, ScreenDirection::left}},
        {4, 2, {2, ScreenDirection::left}},
        {0, 3, {3, ScreenDirection::right}},
        {7, 1, {2, ScreenDirection::right}}, // round past 8
        {1, 7, {2, ScreenDirection::left}},
        {3, 8, {3, ScreenDirection::left}}, // 8 is 0
        {8, 3, {3, ScreenDirection::right}},
        {4, 0, {4, ScreenDirection::left}}, // half way round: the way the slider moves
        {0, 4, {4, ScreenDirection::right}},
        {8, 4, {4, ScreenDirection::left}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeBallTurn(c.from, c.to), c.turn) << c.from << " to " << c.to;
}

// Every move's rows, direction and half, written out here rather than derived: turnRowLeft
// moves the visible tiles to the right.
TEST(DescribeMoveTest, RowsDirectionsAndHalves)
{
    using enum ScreenDirection;
    const struct {
        BallOp move;
        int firstRow;
        int lastRow;
        ScreenDirection direction;
    } turns[] = {
        {A_TLU, 0, 1, right}, {A_TLL, 2, 3, right}, {A_TRU, 0, 1, left},  {A_TRL, 2, 3, left},
        {A_TL0, 0, 0, right}, {A_TL1, 1, 1, right}, {A_TL2, 2, 2, right}, {A_TL3, 3, 3, right},
        {A_TR0, 0, 0, left},  {A_TR1, 1, 1, left},  {A_TR2, 2, 2, left},  {A_TR3, 3, 3, left},
    };
    for (const auto& c : turns) {
        const GuideStep step = describeMove(c.move, 4);
        EXPECT_FALSE(step.isFlip) << c.move;
        EXPECT_EQ(step.firstRow, c.firstRow) << c.move;
        EXPECT_EQ(step.lastRow, c.lastRow) << c.move;
        EXPECT_EQ(step.direction, c.direction) << c.move;
    }
    const struct {
        BallOp flip;
        PictureHalf half;
    } flips[] = {{A_TV0, PictureHalf::left},
                 {A_TV1, PictureHalf::left},
                 {A_TV2, PictureHalf::left},
                 {A_TV3, PictureHalf::right}};
    for (const auto& c : flips) {
        const GuideStep step = describeMove(c.flip, viewOffsetForMove(c.flip));
        EXPECT_TRUE(step.isFlip);
        EXPECT_EQ(step.half, c.half) << c.flip;
        EXPECT_EQ(step.firstRow, -1);
    }
    for (BallOp none : {0, A_NUL, 18}) {
        const GuideStep step = describeMove(none, 4);
        EXPECT_EQ(step.move, none);
        EXPECT_FALSE(step.isFlip);
        EXPECT_EQ(step.firstRow, -1);
    }
}

TEST(PlaybackGuideTest, ListFromTheStartTurnsTheBallBeforeEachFlipOnly)
{
    const PlaybackGuide guide = mixedGuide();
    ASSERT_EQ(guide.steps().size(), 10u);
    const struct {
        int view;
        WholeBallTurn turn;
    } expected[] = {
        {4, {}}, {2, {2, ScreenDirection::left}},  {2, {}}, {2, {}}, {2, {}}, {2, {}},
        {2, {}}, {3, {1, ScreenDirection::right}}, {3, {}}, {3, {}},
    };
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(guide.step(k).index, k);
        EXPECT_EQ(guide.step(k).move, parseOp(mixedSolution, k));
        EXPECT_EQ(guide.step(k).view, expected[k].view);
        EXPECT_EQ(guide.step(k).ballTurn, expected[k].turn);
    }
    EXPECT_EQ(guide.step(7).half, PictureHalf::right);
}

TEST(PlaybackGuideTest, ViewRuleForwardBackAndHome)
{
    PlaybackGuide guide = mixedGuide(5);
    EXPECT_EQ(guide.currentStep(), 0);
    EXPECT_EQ(guide.view(), 5);
    EXPECT_FALSE(guide.viewLocked());
    EXPECT_EQ(guide.cells(), mixedBall);
    EXPECT_EQ(guide.nextMove(), A_TLL);

    guide.stepForward(); // to the first flip: its view, locked
    EXPECT_EQ(guide.view(), 2);
    EXPECT_TRUE(guide.viewLocked());
    EXPECT_FALSE(guide.turnView(6));
    EXPECT_EQ(guide.view(), 2);
    EXPECT_EQ(guide.step(1).ballTurn, (WholeBallTurn{3, ScreenDirection::left}));

    guide.stepForward(); // a turn keeps the flip's view, and the slider is free
    EXPECT_EQ(guide.view(), 2);
    EXPECT_FALSE(guide.viewLocked());

    guide.stepBack();
    guide.stepBack(); // back at step 0 from elsewhere: the view the playback started with
    EXPECT_EQ(guide.currentStep(), 0);
    EXPECT_EQ(guide.view(), 5);
    EXPECT_TRUE(guide.turnView(7));
    guide.stepBack(); // at step 0 already: the view stays where the person turned it
    EXPECT_EQ(guide.view(), 7);
    guide.goToFirst(); // Home always brings back the start
    EXPECT_EQ(guide.view(), 5);

    guide.goToLast();
    EXPECT_TRUE(guide.atEnd());
    EXPECT_EQ(guide.nextMove(), A_NUL);
    EXPECT_EQ(guide.view(), 3);
    EXPECT_EQ(guide.cells(), guide.playback().stepStates.back().cells);
    guide.stepForward();
    EXPECT_EQ(guide.currentStep(), 10);
    guide.goToStep(99);
    EXPECT_EQ(guide.currentStep(), 10);
    guide.goToStep(-3);
    EXPECT_EQ(guide.currentStep(), 0);
}

// A view the person turns to changes the whole-ball turn before the next flip, and the words
// of later steps follow it; the steps already passed keep theirs.
TEST(PlaybackGuideTest, TurningTheViewRewordsTheNextFlip)
{
    PlaybackGuide guide = mixedGuide();
    guide.goToStep(2);
    ASSERT_EQ(guide.view(), 2);
    EXPECT_TRUE(guide.turnView(6));
    EXPECT_EQ(guide.step(1).ballTurn, (WholeBallTurn{2, ScreenDirection::left}));
    EXPECT_EQ(guide.step(7).viewBefore, 6);
    EXPECT_EQ(guide.step(7).ballTurn, (WholeBallTurn{3, ScreenDirection::left}));
    guide.goToStep(7);
    EXPECT_EQ(guide.view(), 3);
    guide.goToStep(5); // an earlier step shows the view it was shown with
    EXPECT_EQ(guide.view(), 6);

    // Going back from a flip keeps its view on the turn before it: no turn is left to make.
    guide.goToStep(8);
    guide.stepBack();
    guide.stepBack();
    EXPECT_EQ(guide.view(), 3);
    EXPECT_FALSE(guide.step(7).ballTurn.any());
}

TEST(PlaybackGuideTest, SolvedBallAndNoSolution)
{
    const PlaybackGuide none;
    EXPECT_FALSE(none.hasSolution());
    EXPECT_EQ(none.stepCount(), 0);
    EXPECT_TRUE(none.atEnd());
    EXPECT_EQ(none.view(), initialViewOffset);
    EXPECT_EQ(none.nextMove(), A_NUL);
    EXPECT_TRUE(none.steps().empty());

    BallState solved;
    PlaybackGuide zero(playbackOfSolution(solved.cells, ""), 6);
    EXPECT_TRUE(zero.hasSolution());
    EXPECT_TRUE(zero.steps().empty());
    EXPECT_EQ(zero.cells(), solved.cells);
    zero.stepForward();
    zero.stepBack();
    EXPECT_EQ(zero.currentStep(), 0);
    EXPECT_EQ(zero.view(), 6);
    EXPECT_TRUE(zero.turnView(1));
}

// A first move that is a flip: the view turns before step 0 is shown, and the list says so.
TEST(PlaybackGuideTest, FirstFlipTurnsFromTheStartView)
{
    const BallCells ball = cellsOf("24653401435345120607126765712370"); // A_TV2 first
    const PlaybackGuide guide(playbackOfSolution(ball, "A_TV2.A_TLU.A_TLU.A_TL1.A_TL3.A_TLU.A_TLU.A_TV2.A_TLL.A_TLL."),
                              4);
    EXPECT_EQ(guide.view(), 0);
    EXPECT_TRUE(guide.viewLocked());
    EXPECT_EQ(guide.step(0).viewBefore, 4);
    EXPECT_EQ(guide.step(0).ballTurn, (WholeBallTurn{4, ScreenDirection::left}));
    EXPECT_FALSE(guide.step(7).ballTurn.any()); // the second A_TV2 finds its view already there
}

} // namespace
