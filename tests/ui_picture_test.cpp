// SPDX-License-Identifier: GPL-3.0-or-later
// The ball picture: cells, cursor marker and arrows painted by fills from the seed points.
#include "model/ball_state.h"
#include "model/notation.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "solve/playback_guide.h"
#include "ui/ball_view.h"
#include "ui/dialog_state.h"
#include "ui/picture_colors.h"
#include "ui_dialog_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

constexpr QRgb white = 0xFFFFFF;
constexpr QRgb red = 0xFF0000;
constexpr QRgb yellow = 0xFFFF00;

struct Box {
    int left, top, right, bottom;
};

// Bounding boxes of the arrows in the picture; they do not overlap each other.
constexpr Box arrowBoxes[arrowCount] = {
    {59, 10, 113, 31},  {12, 85, 68, 97},     {12, 160, 68, 172},   {59, 226, 113, 247}, {312, 10, 366, 31},
    {357, 85, 413, 97}, {357, 160, 413, 172}, {312, 226, 366, 247}, {207, 34, 218, 223},
};

// A view, a state and the shipped picture, painted as the dialog paints them.
class PictureTest : public ::testing::Test {
protected:
    PictureTest() : original(loadBitmap(ballPictureBitmapId)), picture(original) {}

    void paint() { state.paintPicture(picture, view, guide.nextMove()); }

    void showMoves(const std::string& solution, int step)
    {
        state.mode = DialogMode::playback;
        guide = PlaybackGuide(playbackOfSolution(view.cells, solution), view.viewOffset);
        guide.goToStep(step);
        paint();
    }

    static QRgb pixelOf(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
    QRgb at(SeedPoint point) const { return pixelOf(picture, point.x, point.y); }
    QRgb cell(int row, int column) const { return at(BallView::cellSeeds[row * visibleColumnCount + column]); }

    std::set<int> redArrows() const
    {
        std::set<int> shown;
        for (int arrow = 0; arrow < arrowCount; ++arrow)
            if (at(BallView::arrowSeeds[arrow]) == red)
                shown.insert(arrow);
        return shown;
    }

    // Every pixel of the arrow in the shipped picture now has this colour.
    void expectWholeArrow(int arrow, QRgb color) const
    {
        const Box& box = arrowBoxes[arrow];
        int pixels = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                if (pixelOf(original, x, y) == hiddenArrowColor) {
                    ++pixels;
                    ASSERT_EQ(pixelOf(picture, x, y), color) << "arrow " << arrow << " at " << x << "," << y;
                }
        EXPECT_GT(pixels, 50) << "arrow " << arrow;
    }

    BallView view;
    DialogState state;
    PlaybackGuide guide;
    const QImage original;
    QImage picture;
};

TEST_F(PictureTest, AtStartSixteenWhiteCellsTheCursorAndNoArrow)
{
    ASSERT_EQ(original.width(), 426);
    ASSERT_EQ(original.height(), 258);
    paint();
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < visibleColumnCount; ++column)
            if (row || column) {
                EXPECT_EQ(cell(row, column), white) << row << "," << column;
            }
    // Red disc of radius 10 with a yellow ring, centred on the seed (140, 50).
    EXPECT_EQ(cell(0, 0), red);
    EXPECT_EQ(pixelOf(picture, 147, 50), red);
    EXPECT_EQ(pixelOf(picture, 150, 50), yellow);
    EXPECT_EQ(pixelOf(picture, 140, 40), yellow);
    EXPECT_EQ(pixelOf(picture, 140, 37), white); // above the ring, still in the cell
    EXPECT_TRUE(redArrows().empty());
    for (int arrow = 0; arrow < arrowCount; ++arrow)
        expectWholeArrow(arrow, hiddenArrowColor);
}

TEST_F(PictureTest, VisibleColumnsFollowTheViewOffset)
{
    state.mode = DialogMode::playback; // cells only: no move follows
    BallState solved;                  // column c holds colour c
    view.cells = solved.cells;
    const struct {
        int offset;
        int columns[4];
    } cases[] = {{0, {0, 1, 2, 3}}, {4, {4, 5, 6, 7}}, {5, {3, 4, 5, 6}}, {8, {0, 1, 2, 3}}, {1, {7, 0, 1, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        view.viewOffset = c.offset;
        paint();
        for (int row = 0; row < rowCount; ++row)
            for (int column = 0; column < visibleColumnCount; ++column)
                EXPECT_EQ(cell(row, column), toQRgb(displayColor(c.columns[column]))) << row << "," << column;
    }
}

TEST_F(PictureTest, MoveArrowsAreRedAndTheOthersHidden)
{
    const struct {
        BallOp move;
        std::set<int> arrows;
    } cases[] = {
        {A_TLU, {4, 5}}, {A_TRL, {3, 2}}, {A_TV2, {8}}, {A_TR1, {1}},
        {A_TLL, {7, 6}}, {A_TRU, {0, 1}}, {A_TL3, {7}}, {A_TV0, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(opName(c.move));
        showMoves(opName(c.move) + ".", 0);
        EXPECT_EQ(redArrows(), c.arrows);
        for (int arrow = 0; arrow < arrowCount; ++arrow)
            expectWholeArrow(arrow, c.arrows.count(arrow) ? red : hiddenArrowColor);
    }
}

TEST_F(PictureTest, SteppingFromTwoArrowsToOneLeavesOnlyTheNewOneRed)
{
    showMoves("A_TLU.A_TL1.", 0);
    EXPECT_EQ(redArrows(), (std::set<int>{4, 5}));
    guide.stepForward();
    paint();
    EXPECT_EQ(redArrows(), std::set<int>{5});
    expectWholeArrow(4, hiddenArrowColor);
    expectWholeArrow(5, red);
}

TEST_F(PictureTest, NoArrowsAtTheEndOrForUnreadableMoves)
{
    const struct {
        const char* name;
        std::string solution;
        int step;
    } cases[] = {
        {"last step", "A_TLU.A_TL1.", 2},
        {"solution of length 0", "", 0},
        {"unreadable token", "A_XXX.", 0},
        {"A_NUL", "A_NUL.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showMoves("A_TLU.", 0); // something red to hide again
        showMoves(c.solution, c.step);
        EXPECT_TRUE(redArrows().empty());
        EXPECT_EQ(at(BallView::arrowSeeds[4]), hiddenArrowColor);
    }
}

TEST_F(PictureTest, NoCursorInPlayback)
{
    showMoves("A_TLU.", 0);
    EXPECT_EQ(cell(0, 0), white);
}

TEST_F(PictureTest, RepaintLeavesNoTraceOfEarlierPaints)
{
    // The same state painted over a history equals it painted on a fresh picture.
    paint();
    state.cursorColumn = 2;
    view.cells[cellIndex(0, 4)] = 2;
    paint();
    state.cursorColumn = 1;
    view.cells[cellIndex(0, 4)] = 5;
    paint();

    QImage fresh = original;
    state.paintPicture(fresh, view);
    EXPECT_EQ(picture, fresh);
    EXPECT_EQ(cell(0, 2), white); // where the cursor stood
    EXPECT_EQ(cell(0, 1), red);
}

TEST_F(PictureTest, CodesOutsideTheColoursPaintWhite)
{
    state.mode = DialogMode::playback;
    view.viewOffset = 0;
    view.cells.fill(2);
    paint();
    ASSERT_EQ(cell(1, 1), red);
    view.cells[cellIndex(1, 0)] = 8;
    view.cells[cellIndex(1, 1)] = -1;
    view.cells[cellIndex(1, 2)] = 99;
    paint();
    EXPECT_EQ(cell(1, 0), white);
    EXPECT_EQ(cell(1, 1), white);
    EXPECT_EQ(cell(1, 2), white);
    EXPECT_EQ(cell(1, 3), red);
}

// The row of the picture an arrow stands at: the row of cells nearest to its seed.
int rowOfArrow(const SeedPoint& arrow)
{
    int nearest = 0;
    for (int row = 1; row < rowCount; ++row)
        if (std::abs(BallView::cellSeeds[row * visibleColumnCount].y - arrow.y)
            < std::abs(BallView::cellSeeds[nearest * visibleColumnCount].y - arrow.y))
            nearest = row;
    return nearest;
}

// The arrows a move should light, from what the move does to a ball and where the arrows
// stand in the picture: for each row it turns, the arrow at that row on the side its tiles
// travel to on the screen (visible columns grow with model columns); for a flip, the arrow
// between the columns of cells.
std::set<int> arrowsFromTheMovesEffect(BallOp move)
{
    BallState ball;
    for (int i = 0; i < cellCount; ++i)
        ball.cells[i] = i; // every tile told apart
    const BallCells before = ball.cells;
    ball.performOp(move);

    const int left = BallView::cellSeeds[0].x;
    const int right = BallView::cellSeeds[visibleColumnCount - 1].x;
    std::set<int> arrows;
    for (int row = 0; row < rowCount; ++row) {
        bool toRight = true;
        bool toLeft = true;
        bool changed = false;
        for (int column = 0; column < columnCount; ++column) {
            const BallColor now = ball.cells[cellIndex(row, column)];
            changed |= now != before[cellIndex(row, column)];
            toRight &= now == before[cellIndex(row, (column + columnCount - 1) % columnCount)];
            toLeft &= now == before[cellIndex(row, (column + 1) % columnCount)];
        }
        if (!changed)
            continue;
        for (int arrow = 0; arrow < arrowCount; ++arrow) {
            const SeedPoint seed = BallView::arrowSeeds[arrow];
            const bool between = seed.x > left && seed.x < right;
            if (!toRight && !toLeft ? between
                                    : !between && rowOfArrow(seed) == row && (toRight ? seed.x > right : seed.x < left))
                arrows.insert(arrow);
        }
    }
    return arrows;
}

TEST(MoveArrowTest, EachMoveLightsTheArrowsOfWhatItTurns)
{
    for (BallOp move = A_TLU; move <= A_TR3; ++move) {
        SCOPED_TRACE(opName(move));
        std::set<int> lit{DialogState::firstArrow(move)};
        if (DialogState::secondArrow(move) != noSecondArrow)
            lit.insert(DialogState::secondArrow(move));
        const std::set<int> expected = arrowsFromTheMovesEffect(move);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(lit, expected);
    }
    for (BallOp code : {0, A_NUL, -1, 18, 99}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(DialogState::firstArrow(code), noFirstArrow);
        EXPECT_EQ(DialogState::secondArrow(code), noSecondArrow);
    }
}

TEST(DialogPictureTest, TheDialogShowsThePictureAtStart)
{
    DialogDriver driver;
    EXPECT_EQ(driver.cellPixel(0, 0), red);
    EXPECT_EQ(driver.cellPixel(3, 3), white);
    EXPECT_TRUE(driver.redArrows().empty());
}

} // namespace
