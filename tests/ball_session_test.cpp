// SPDX-License-Identifier: GPL-3.0-or-later
// The window's session without a window: what each user action does to the mode, the
// entered ball, the playback and the undo history.
#include "ball_samples.h"
#include "ui/entry/ball_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Five moves solve testBall: three flips, then two row turns.
const std::string testSolution = "A_TV3.A_TV0.A_TV2.A_TL1.A_TL1.";
constexpr int solveView = 5;

// testBall entered in one change (a paste), then solved from view 5.
BallSession solvedSession()
{
    BallSession session;
    session.replaceCells(testBall);
    session.startPlayback(playbackOfSolution(testBall, testSolution), solveView);
    return session;
}

KeptBall entered(const BallEntry& entry)
{
    return {entry, std::nullopt};
}

KeptBall playbackAt(int step)
{
    BallEntry entry;
    entry.replaceCells(testBall);
    return {entry, KeptSolution{testSolution, step, solveView}};
}

BallEntry clearedFirstCell()
{
    BallEntry entry(testBall);
    entry.clear();
    return entry;
}

TEST(BallSessionTest, EachActionFromAPlaybackAndItsUndo)
{
    BallEntry pasted;
    pasted.replaceCells(testBall);
    const struct {
        const char* name;
        std::function<void(BallSession&)> act;
        DialogMode mode;
        KeptBall shown;
    } cases[] = {
        {"the solve itself", [](BallSession&) {}, DialogMode::playback, playbackAt(0)},
        {"undo across the solve undoes the change before it", [](BallSession& s) { s.undo(); }, DialogMode::entry,
         entered(BallEntry())},
        {"undo, redo: the playback again at its start", [](BallSession& s) { s.undo(), s.redo(); },
         DialogMode::playback, playbackAt(0)},
        {"steps forward and back",
         [](BallSession& s) { s.stepForward(), s.stepForward(), s.stepForward(), s.stepBack(); }, DialogMode::playback,
         playbackAt(2)},
        {"Reset", [](BallSession& s) { s.goToStep(3), s.reset(); }, DialogMode::entry, entered(BallEntry())},
        {"Reset, undo: the playback at its step", [](BallSession& s) { s.goToStep(3), s.reset(), s.undo(); },
         DialogMode::playback, playbackAt(3)},
        {"Reset, undo, undo: the ball before the paste",
         [](BallSession& s) { s.goToStep(3), s.reset(), s.undo(), s.undo(); }, DialogMode::entry, entered(BallEntry())},
        {"Reset, undo, undo, redo, redo: empty again",
         [](BallSession& s) { s.goToStep(3), s.reset(), s.undo(), s.undo(), s.redo(), s.redo(); }, DialogMode::entry,
         entered(BallEntry())},
        {"edit ball: the entered cells, the cursor at its start", [](BallSession& s) { s.goToStep(4), s.editBall(); },
         DialogMode::entry, entered(BallEntry(testBall))},
        {"edit ball, undo: the playback at its step", [](BallSession& s) { s.goToStep(4), s.editBall(), s.undo(); },
         DialogMode::playback, playbackAt(4)},
        {"edit ball, paint, undo: the cell back",
         [](BallSession& s) { s.goToStep(4), s.editBall(), s.paint(0), s.undo(); }, DialogMode::entry,
         entered(BallEntry(testBall))},
        {"edit ball, paint, undo, undo: the playback",
         [](BallSession& s) { s.goToStep(4), s.editBall(), s.paint(0), s.undo(), s.undo(); }, DialogMode::playback,
         playbackAt(4)},
        {"edit ball, clear, undo, redo: the cell empty",
         [](BallSession& s) { s.editBall(), s.clear(), s.undo(), s.redo(); }, DialogMode::entry,
         entered(clearedFirstCell())},
        {"paint, clear, a paste and the cursor are refused in playback",
         [](BallSession& s) {
             s.goToStep(1), s.paint(3), s.clear(), s.replaceCells(turnsOnly), s.moveCursor({2, 2, 2});
         },
         DialogMode::playback, playbackAt(1)},
        {"steps are clamped", [](BallSession& s) { s.goToStep(99); }, DialogMode::playback, playbackAt(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BallSession session = solvedSession();
        c.act(session);
        EXPECT_EQ(session.mode(), c.mode);
        EXPECT_EQ(session.shownBall(), c.shown);
        // Entry shows no solution: the guide holds none.
        EXPECT_EQ(session.guide().hasSolution(), c.mode == DialogMode::playback);
    }
}

TEST(BallSessionTest, EntryChangesSayWhenTheCellsChanged)
{
    BallSession session;
    EXPECT_TRUE(session.isBlank());
    EXPECT_TRUE(session.paint(3));
    EXPECT_FALSE(session.isBlank());
    EXPECT_FALSE(session.replaceCells(session.entry().cells())); // the same cells again
    session.stepBack();
    EXPECT_EQ(session.entry().place(), (EntryPlace{0, 0, 4}));
    session.stepForward();
    session.moveCursor({3, 3, 2});
    EXPECT_EQ(session.shownBall().entry.place(), (EntryPlace{3, 3, 2}));
    // Moves alone are no change: one undo takes back the paint and puts the cursor on its cell.
    EXPECT_TRUE(session.undo());
    EXPECT_TRUE(session.isBlank());
    EXPECT_EQ(session.entry().place(), (EntryPlace{0, 0, 4}));
    EXPECT_FALSE(session.undo());
    EXPECT_TRUE(session.redo());
    EXPECT_FALSE(session.redo());
    // No playback: nothing to edit.
    EXPECT_FALSE(session.editBall());
    EXPECT_EQ(session.mode(), DialogMode::entry);
}

TEST(BallSessionTest, TheSliderTurnsTheEntryOrTheUnlockedPlayback)
{
    BallSession session;
    session.replaceCells(testBall);
    session.turnView(6);
    EXPECT_EQ(session.entry().view(), 6);
    EXPECT_EQ(session.view(), 6);

    session.startPlayback(playbackOfSolution(testBall, testSolution), session.entry().view());
    // Step 0's flip prescribes the view: the slider is refused.
    const int prescribed = viewOffsetForMove(A_TV3);
    EXPECT_EQ(session.view(), prescribed);
    session.turnView(1);
    EXPECT_EQ(session.view(), prescribed);
    // Step 3 turns a row: the view is the person's.
    session.goToStep(3);
    session.turnView(1);
    EXPECT_EQ(session.view(), 1);
    EXPECT_EQ(session.guide().view(), 1);
    // The entry keeps its own view for "Ball bearbeiten"'s undo and the kept file.
    EXPECT_EQ(session.entry().view(), 6);
    EXPECT_EQ(session.shownBall().solution->startView, 6);
}

TEST(BallSessionTest, ARestoredBallUndoesToEmpty)
{
    const struct {
        const char* name;
        KeptBall kept;
        DialogMode mode;
    } cases[] = {
        {"a ball", entered(clearedFirstCell()), DialogMode::entry},
        {"a playback at its step", playbackAt(4), DialogMode::playback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BallSession session;
        EXPECT_TRUE(session.restore(c.kept));
        EXPECT_EQ(session.mode(), c.mode);
        EXPECT_EQ(session.shownBall(), c.kept);
        EXPECT_TRUE(session.undo());
        EXPECT_EQ(session.shownBall(), KeptBall{});
        EXPECT_EQ(session.mode(), DialogMode::entry);
        EXPECT_TRUE(session.redo());
        EXPECT_EQ(session.shownBall(), c.kept);
    }
    // An empty ball, its cursor moved or not, is nothing to restore: no undo leads to it.
    BallEntry moved;
    moved.moveTo({2, 1, 7});
    BallSession session;
    EXPECT_FALSE(session.restore({moved, std::nullopt}));
    EXPECT_EQ(session.shownBall(), KeptBall{});
    EXPECT_FALSE(session.history().canUndo());
}

} // namespace
