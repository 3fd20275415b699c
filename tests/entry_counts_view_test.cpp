// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry_counts_view.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <map>
#include <set>

namespace {

// Fixed layout values for the view under test; the expectations read texts and marks, not
// positions, so no expected value depends on them.
EntryCountsView::Columns fieldColumns()
{
    return {{0, 27, 55, 88}, 20};
}

// One view is shown all the cases in turn, so showCounts must also clear what the case before
// left: the marks on colours 0 and 2 have to be gone again in the case that follows.
TEST(EntryCountsViewTest, CountsMarksAndEmptyCells)
{
    using Mark = EntryCountsView::Mark;
    BallCells empty;
    empty.fill(notEntered);
    const BallCells solved = BallState().cells;
    BallCells threePolarRed = solved; // red into a polar cell of yellow
    // Colour 0 loses a polar cell to colour 2, so their first numbers become 1 and 3, while the
    // second numbers, counted in rows 1 and 2, stay at 2.
    threePolarRed[cellIndex(3, 0)] = 2;
    BallCells oneEmpty = solved;
    // Colour 0 is again down to one polar cell, but the one empty cell can still bring it to 2, so
    // no mark is expected.
    oneEmpty[cellIndex(3, 0)] = notEntered;
    BallCells allOne;
    allOne.fill(6);
    BallCells partly = empty;
    // Row 0 counts before the dot, rows 1 and 2 after it, hence 1·2; three entries leave 32 - 3 =
    // 29 cells empty.
    partly[cellIndex(0, 0)] = 4;
    partly[cellIndex(1, 0)] = 4;
    partly[cellIndex(2, 3)] = 4;

    const struct {
        const char* name;
        BallCells cells;
        std::map<BallColor, const char*> texts;           // colours not listed show 0·0
        std::map<BallColor, EntryCountsView::Mark> marks; // colours not listed are not marked
        const char* empty;
    } cases[] = {
        {"empty", empty, {}, {}, "leer: 32"},
        {"partly entered", partly, {{4, "1·2"}}, {}, "leer: 29"},
        {"complete and valid",
         solved,
         {{0, "2·2"}, {1, "2·2"}, {2, "2·2"}, {3, "2·2"}, {4, "2·2"}, {5, "2·2"}, {6, "2·2"}, {7, "2·2"}},
         {},
         "leer: 0"},
        // One wrong tile: the colour it has is over, the colour it should have under.
        {"one colour too many in the polar rows, one too few",
         threePolarRed,
         {{0, "1·2"}, {1, "2·2"}, {2, "3·2"}, {3, "2·2"}, {4, "2·2"}, {5, "2·2"}, {6, "2·2"}, {7, "2·2"}},
         {{2, Mark::tooMany}, {0, Mark::tooFew}},
         "leer: 0"},
        {"too few only once the empty cells cannot make it up",
         oneEmpty,
         {{0, "1·2"}, {1, "2·2"}, {2, "2·2"}, {3, "2·2"}, {4, "2·2"}, {5, "2·2"}, {6, "2·2"}, {7, "2·2"}},
         {},
         "leer: 1"},
        {"all cells one colour",
         allOne,
         {{6, "16·16"}},
         {{0, Mark::tooFew},
          {1, Mark::tooFew},
          {2, Mark::tooFew},
          {3, Mark::tooFew},
          {4, Mark::tooFew},
          {5, Mark::tooFew},
          {6, Mark::tooMany},
          {7, Mark::tooFew}},
         "leer: 0"},
    };
    QWidget parent;
    // Declared after its parent so that it is destroyed first; a QWidget deletes the children it
    // still has, which must not happen to one on the stack.
    EntryCountsView view(&parent, fieldColumns());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.showCounts(c.cells);
        for (BallColor color = 0; color < colorCount; ++color) {
            const auto text = c.texts.find(color);
            EXPECT_EQ(view.countText(color), QString(text == c.texts.end() ? "0·0" : text->second)) << color;
            const auto mark = c.marks.find(color);
            EXPECT_EQ(view.markOf(color), mark == c.marks.end() ? Mark::none : mark->second) << color;
            // Being listed is taken as being marked, so a case may list only tooMany or tooFew,
            // not Mark::none.
            EXPECT_EQ(view.isMarked(color), mark != c.marks.end()) << color;
        }
        EXPECT_EQ(view.emptyText(), QString(c.empty));
        EXPECT_TRUE(view.toolTip().contains(c.empty));
    }
}

} // namespace
