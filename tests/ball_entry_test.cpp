// SPDX-License-Identifier: GPL-3.0-or-later
// The entered ball as a value, and its undo history, without any window.
#include "ball_samples.h"
#include "ui/entry/ball_entry.h"
#include "ui/entry/entry_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// notEntered is a value apart from the colour codes, since 0 is itself a colour: cells that were
// merely zeroed would count as painted.
BallCells emptyCells()
{
    BallCells cells;
    cells.fill(notEntered);
    return cells;
}

// Paints whatever colour belongs under the cursor, as a person copying a ball does.
void paintFrom(BallEntry& entry, const BallCells& ball, int times)
{
    // The cell is looked up afresh on each pass because paint() moves the cursor on. The ball must
    // hold a colour in each cell visited: a code that is no colour leaves the cursor where it is,
    // and the remaining passes would repeat on that cell.
    for (int i = 0; i < times; ++i)
        entry.paint(ball[static_cast<std::size_t>(entry.cursorCell())]);
}

TEST(BallEntryTest, StartsEmptyAtTheStartView)
{
    const BallEntry entry;
    EXPECT_EQ(entry.cells(), emptyCells());
    EXPECT_TRUE(entry.isEmpty());
    // The three numbers are the row, the visible column and the view. The visible column counts
    // from the left edge of the view, so column 0 under view 4 is model column 4.
    EXPECT_EQ(entry.place(), (EntryPlace{0, 0, 4}));
    EXPECT_EQ(entry.cursorCell(), cellIndex(0, 4)); // view 4 shows model columns 4 to 7
}

TEST(BallEntryTest, ThirtyTwoPaintsEnterAWholeBallHalfByHalf)
{
    BallEntry entry;
    // Sixteen paints fill the four visible columns of all four rows, which under view 4 are model
    // columns 4 to 7.
    paintFrom(entry, testBall, 16);
    // After the last visible cell the view turns to the other half, the cursor to its first cell.
    EXPECT_EQ(entry.place(), (EntryPlace{0, 0, 0}));
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            EXPECT_EQ(entry.cells()[cellIndex(row, column)],
                      column >= 4 ? testBall[cellIndex(row, column)] : notEntered);
    // The second sixteen fill model columns 0 to 3 under view 0; the last of them turns the view
    // back to 4, so the cursor ends where it began.
    paintFrom(entry, testBall, 16);
    EXPECT_EQ(entry.cells(), testBall);
    EXPECT_EQ(entry.place(), (EntryPlace{0, 0, 4}));
    EXPECT_FALSE(entry.isEmpty());
}

TEST(BallEntryTest, PaintClearAndMoveByTheCursor)
{
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture anything; each works
        // on the fresh entry it is handed.
        void (*act)(BallEntry&);
        EntryPlace place;
        // Pairs of model cell index and colour code, the index being row * 8 + model column.
        std::vector<std::pair<int, BallColor>> cells; // all others empty
    } cases[] = {
        {"a colour, then on", [](BallEntry& e) { e.paint(3); }, {0, 1, 4}, {{4, 3}}},
        {"no colour code, nothing",
         [](BallEntry& e) {
             // 8 and -1 lie just outside the colour codes 0 to 7. Neither may write a cell or move
             // the cursor on.
             e.paint(8);
             e.paint(-1);
         },
         {0, 0, 4},
         {}},
        {"clear empties and goes on",
         [](BallEntry& e) {
             // The paints fill cells 4 and 5 and leave the cursor in column 2. One move backward
             // returns it to cell 5, which clear() empties before going on to column 2 again, so
             // only cell 4 keeps its colour.
             e.paint(1);
             e.paint(2);
             e.move(EntryMove::backward);
             e.clear();
         },
         {0, 2, 4},
         {{4, 1}}},
        {"clear in the last visible cell turns the view",
         [](BallEntry& e) {
             // Row 3, column 3 under view 4 is cell 31. Painting it turns the view to 0, so
             // backOneCode has to cross back to view 4 for clear() to reach cell 31; had it stayed
             // in view 0, the 5 would still be there.
             e.moveTo({3, 3, 4});
             e.paint(5);
             e.move(EntryMove::backOneCode);
             e.clear();
         },
         {0, 0, 0},
         {}},
        {"the view under the cursor decides the cell",
         [](BallEntry& e) {
             // View 8 is a full turn on from view 0 and shows the same columns, so the paint lands
             // in cell 0. The place keeps the 8 and isn't reduced to 0.
             e.turnView(8);
             e.paint(6);
         },
         {0, 1, 8},
         {{0, 6}}},
        {"places and views outside are brought inside",
         [](BallEntry& e) {
             // Values are clamped to the nearest bound, not wrapped: column -2 becomes 0 and view
             // 12 becomes 8, where wrapping by eight would give view 4.
             e.moveTo({7, -2, 12});
         },
         {3, 0, 8},
         {}},
        {"new cells keep the cursor and the view; codes outside become empty",
         [](BallEntry& e) {
             e.moveTo({2, 1, 3});
             BallCells cells = emptyCells();
             cells[0] = 7;
             cells[1] = 42;
             e.replaceCells(cells);
         },
         {2, 1, 3},
         {{0, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BallEntry entry;
        c.act(entry);
        EXPECT_EQ(entry.place(), c.place);
        BallCells expected = emptyCells();
        for (const auto& [index, code] : c.cells)
            expected[static_cast<std::size_t>(index)] = code;
        EXPECT_EQ(entry.cells(), expected);
    }
}

// Each change through the history, as the window makes it, in entry.
struct Editing {
    BallEntry entry;
    EntryHistory history;

    // The change is made on a copy because the history needs the ball both before and after it.
    // The empty second member of each pair means that no solution is shown.
    template <typename Change> void change(Change&& what)
    {
        BallEntry changed = entry;
        what(changed);
        history.record({entry, std::nullopt}, {changed, std::nullopt});
        entry = changed;
    }
    // Returns the earlier ball without putting it into entry; the caller assigns it before the
    // next step, since each call hands the current entry to the history. Empty when there is
    // nothing to undo.
    std::optional<BallEntry> undo()
    {
        const std::optional<KeptBall> back = history.undo({entry, std::nullopt});
        return back ? std::optional(back->entry) : std::nullopt;
    }
    std::optional<BallEntry> redo()
    {
        const std::optional<KeptBall> forward = history.redo({entry, std::nullopt});
        return forward ? std::optional(forward->entry) : std::nullopt;
    }
};

TEST(EntryHistoryTest, UndoAndRedoReturnExactlyEachEarlierBall)
{
    Editing editing;
    std::vector<BallEntry> seen{editing.entry};
    // The repeated 5 goes into a different cell each time, so both paints are changes of their
    // own.
    for (BallColor color : {2, 5, 5, 0}) {
        editing.change([color](BallEntry& e) { e.paint(color); });
        seen.push_back(editing.entry);
    }
    editing.change([](BallEntry& e) { e.replaceCells(testBall); }); // a paste
    seen.push_back(editing.entry);
    editing.change([](BallEntry& e) { e.clear(); });
    seen.push_back(editing.entry);
    editing.change([](BallEntry& e) { e = BallEntry(); }); // Reset
    seen.push_back(editing.entry);

    // The newest ball in seen is the one on show, so the walk back starts one before it and ends
    // at the empty ball the test began with.
    for (auto earlier = seen.rbegin() + 1; earlier != seen.rend(); ++earlier) {
        const std::optional<BallEntry> back = editing.undo();
        ASSERT_TRUE(back);
        editing.entry = *back;
        EXPECT_EQ(editing.entry, *earlier); // the cursor back on the cell that changed, too
    }
    EXPECT_FALSE(editing.history.canUndo());
    EXPECT_FALSE(editing.undo());

    // After the undos the entry equals the first ball in seen, so the first redo must give the
    // second.
    for (auto later = seen.begin() + 1; later != seen.end(); ++later) {
        const std::optional<BallEntry> forward = editing.redo();
        ASSERT_TRUE(forward);
        editing.entry = *forward;
        EXPECT_EQ(editing.entry, *later);
    }
    EXPECT_FALSE(editing.history.canRedo());
}

TEST(EntryHistoryTest, ANewChangeEndsRedoAndMovesAloneAreNoChange)
{
    Editing editing;
    editing.change([](BallEntry& e) { e.paint(1); });
    editing.change([](BallEntry& e) { e.paint(2); });
    editing.entry = *editing.undo();
    EXPECT_TRUE(editing.history.canRedo());
    // The undo put the cursor back on cell 5, so the 7 goes where the 2 had been, and the undone 2
    // can no longer be redone.
    editing.change([](BallEntry& e) { e.paint(7); });
    EXPECT_FALSE(editing.history.canRedo());

    EntryHistory quiet;
    BallEntry entry;
    BallEntry moved = entry;
    moved.move(EntryMove::down);
    moved.turnView(2);
    // Only the cursor and the view differ between the two balls, the cells are alike, and record()
    // must add no step for that.
    quiet.record({entry, std::nullopt}, {moved, std::nullopt});
    EXPECT_FALSE(quiet.canUndo());
    BallEntry samePaint = moved;
    samePaint.paint(notEntered); // no colour: nothing painted
    quiet.record({moved, std::nullopt}, {samePaint, std::nullopt});
    EXPECT_FALSE(quiet.canUndo());
}

// Back from a playback to entry with the same cells ("Ball bearbeiten") is a change: undo
// returns to the solution at its step.
TEST(EntryHistoryTest, ASolutionShownOrGoneIsAChange)
{
    const BallEntry entered(cellsOf("41234765512340765123407650123076"));
    // The playback stands at step 3 and was started from view 4. Both kept balls hold the same
    // entry, so the solution alone makes them differ, and that must be enough for a step in the
    // history.
    const KeptBall playback{entered, KeptSolution{"A_TLU.A_TL2.A_TL3.A_TV2.A_TR3.", 3, 4}};
    const KeptBall editing{entered, std::nullopt};
    EntryHistory history;
    history.record(playback, editing);
    ASSERT_TRUE(history.canUndo());
    EXPECT_EQ(history.undo(editing), playback);
    EXPECT_EQ(history.redo(playback), editing);
}

// The 150 changes go well past the hundred promised, and each one must come back.
TEST(EntryHistoryTest, KeepsAtLeastAHundredSteps)
{
    Editing editing;
    std::vector<BallCells> seen{editing.entry.cells()};
    for (int i = 0; i < 150; ++i) {
        // A paint that leaves the cells alike is not recorded, so each must differ from what the
        // cursor's cell holds. After 32 paints the cursor is back on cell 4, which holds 0; for i
        // = 32 the colour would be 0 again, so 1 is painted instead. Without this, fewer than 150
        // steps would be kept and the undos below would run out.
        editing.change(
            [i](BallEntry& e) { e.paint(i % colorCount == e.cursorColor() ? (i + 1) % colorCount : i % colorCount); });
        seen.push_back(editing.entry.cells());
    }
    for (int i = 0; i < 150; ++i) {
        const std::optional<BallEntry> back = editing.undo();
        ASSERT_TRUE(back) << "step " << i;
        editing.entry = *back;
        // seen holds 151 balls, the empty one first. The first undo (i = 0) must give index 149,
        // the ball before the last paint, and the last (i = 149) index 0.
        ASSERT_EQ(editing.entry.cells(), seen[seen.size() - 2 - static_cast<std::size_t>(i)]) << "step " << i;
    }
}

} // namespace
