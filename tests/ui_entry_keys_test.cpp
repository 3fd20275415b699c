// SPDX-License-Identifier: GPL-3.0-or-later
// Entering a ball by keys and by clicks on the picture, and what those do in playback.
#include "model/ball_state.h"
#include "test_support.h"
#include "ui/cell_map.h"
#include "ui_dialog_driver.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends key presses and mouse clicks to the entry dialog and compares the cursor, the view and the
// model cells with fixed expectations. Each table case starts with a new DialogDriver, gets its
// input, then is read back through placeOf and mostly ballView().cells. Cells are indexed by model
// position while the cursor counts the four visible columns; the view offset ties the two
// together. Playback tests type a whole ball and then click the solve button, in that order,
// because keys and clicks act differently afterwards. The last test asks CellMap directly which
// cell a picture point belongs to.
struct Place {
    int row;
    int column;
    int view;
    friend bool operator==(const Place&, const Place&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& p)
    {
        return out << "row " << p.row << " column " << p.column << " view " << p.view;
    }
};

// Takes the view from the ball picture and not from the slider, so a test that cares about the
// slider as well checks sliderValue() separately.
Place placeOf(const DialogDriver& driver)
{
    const DialogState& state = driver.dialog.dialogState();
    return {state.cursorRow, state.cursorColumn, driver.dialog.ballView().viewOffset};
}

// Codes as a person types them, one key each.
void type(const std::string& codes)
{
    // Qt numbers Key_0 to Key_9 in sequence, so '5' becomes Key_0 + 5. The text must hold digits
    // only; another character would turn into some other key.
    for (char code : codes)
        press(static_cast<Qt::Key>(Qt::Key_0 + (code - '0')));
}

// The 32 codes in the order the keys enter them: the half in view at the start
// (columns 4 to 7 at view 4) row by row, then the other half.
std::string typingOrder(const BallCells& cells)
{
    // Adding a code to '0' gives the character that type() turns back into a key. The cells must
    // therefore all be entered, with codes 0 to 7: a digit 8 or 9 paints nothing, and the codes
    // after it would land one cell too early.
    std::string codes;
    // At view 4 visible column 0 shows model column (0 - 4) mod 8 = 4, hence 4 comes first. The
    // sixteenth code turns the view to 0, which shows columns 0 to 3.
    for (int firstColumn : {4, 0})
        for (int row = 0; row < rowCount; ++row)
            for (int column = firstColumn; column < firstColumn + 4; ++column)
                codes += static_cast<char>('0' + cells[cellIndex(row, column)]);
    return codes;
}

// Each case starts at row 0, column 0, view 4, where the first visible cell has model index 4.
// Four Downs stop at row 3 and one Up then gives row 2. In the Backspace case 1 and 2 go into
// cells 4 and 5 and the cursor reaches column 2; Backspace takes it to column 1, and both colours
// stay.
TEST(EntryKeysTest, KeysPaintAndMoveTheCursor)
{
    const struct {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        Place place;
        std::vector<std::pair<int, BallColor>> cells; // model index, code; all others empty
    } cases[] = {
        {"a digit paints and goes on", {{Qt::Key_3, Qt::NoModifier}}, {0, 1, 4}, {{4, 3}}},
        {"the keypad too", {{Qt::Key_7, Qt::KeypadModifier}}, {0, 1, 4}, {{4, 7}}},
        {"8 and 9 are no codes", {{Qt::Key_8, Qt::NoModifier}, {Qt::Key_9, Qt::NoModifier}}, {0, 0, 4}, {}},
        {"not with Ctrl", {{Qt::Key_2, Qt::ControlModifier}}, {0, 0, 4}, {}},
        {"Right and Left as the arrow buttons",
         {{Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}},
         {0, 1, 4},
         {}},
        {"Left stops at the first cell", {{Qt::Key_Left, Qt::NoModifier}}, {0, 0, 4}, {}},
        {"Down and Up one row, no wrap",
         {{Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Up, Qt::NoModifier}},
         {2, 0, 4},
         {}},
        {"Up stops at row 0", {{Qt::Key_Up, Qt::NoModifier}}, {0, 0, 4}, {}},
        {"Backspace one cell back, keeping the colour",
         {{Qt::Key_1, Qt::NoModifier}, {Qt::Key_2, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}},
         {0, 1, 4},
         {{4, 1}, {5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        for (const auto& [key, modifiers] : c.keys)
            press(key, modifiers);
        EXPECT_EQ(placeOf(driver), c.place);
        BallCells expected;
        // Filling everything with notEntered first makes the comparison cover the whole ball, so a
        // key that also painted some other cell fails the case.
        expected.fill(notEntered);
        for (const auto& [index, code] : c.cells)
            expected[index] = code;
        EXPECT_EQ(driver.dialog.ballView().cells, expected);
        // The picture shows the cursor where it is.
        EXPECT_EQ(driver.cellPixel(c.place.row, c.place.column), 0xFF0000u);
    }
}

// Sixteen codes fill the four visible rows, so the last one takes the cursor from row 3, column 3
// to row 0, column 0 and the view from 4 to 0. Backspace has to take back both. The slider is
// checked too, as it must follow a turn made by keys.
TEST(EntryKeysTest, SixteenCodesTurnToTheOtherHalfAndBackspaceReturns)
{
    DialogDriver driver;
    type("0123456701234567");
    EXPECT_EQ(placeOf(driver), (Place{0, 0, 0}));
    EXPECT_EQ(driver.sliderValue(), 0);
    press(Qt::Key_Backspace);
    EXPECT_EQ(placeOf(driver), (Place{3, 3, 4}));
    EXPECT_EQ(driver.sliderValue(), 4);
}

// After the second sixteen codes the view goes from 0 back to 4 and the cursor to its first cell,
// so a further code would go to the cell painted first.
TEST(EntryKeysTest, ThirtyTwoKeysEnterAWholeBall)
{
    DialogDriver driver;
    type(typingOrder(testBall));
    EXPECT_EQ(driver.dialog.ballView().cells, testBall);
    EXPECT_EQ(placeOf(driver), (Place{0, 0, 4}));
    EXPECT_EQ(driver.sliderValue(), 4);
}

// Wherever the focus is, the keys enter; only the slider keeps its own keys.
TEST(EntryKeysTest, KeysReachTheDialogWhereverTheFocusIs)
{
    for (int id : {quitButtonId, redButtonId, darkBlueButtonId, stepBackButtonId, stepForwardButtonId, solveButtonId,
                   viewSliderId}) {
        SCOPED_TRACE(id);
        DialogDriver driver;
        platform::findControl(driver.dialog, id)->setFocus();
        // The focus has to be there before any key is sent, or the case would say nothing about
        // this control.
        ASSERT_EQ(QApplication::focusWidget(), platform::findControl(driver.dialog, id));
        // The 5 paints and moves to column 1. With a button focused, Down then gives row 1 and
        // Right column 2; with the slider focused, the same two keys raise the view from 4 to 6
        // and the cursor stays.
        press(Qt::Key_5);
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        EXPECT_EQ(driver.dialog.ballView().cells[4], 5);
        if (id == viewSliderId) {
            EXPECT_EQ(placeOf(driver), (Place{0, 1, 6})); // Down and Right turned the slider
        } else {
            EXPECT_EQ(placeOf(driver), (Place{1, 2, 4}));
        }
        EXPECT_EQ(QApplication::focusWidget(), platform::findControl(driver.dialog, id)); // the arrows moved no focus
    }
}

// In playback the keys that enter a ball change nothing, wherever the focus is; Up and Down
// step back and forward through the solution, as in the step list.
TEST(EntryKeysTest, PlaybackModeTakesNoEntryKeys)
{
    DialogDriver driver;
    type(typingOrder(testBall));
    driver.click(solveButtonId);
    ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    // Down is pressed twice below, and step 2 is reached only if the solution has at least two
    // steps.
    ASSERT_GE(driver.dialog.playbackGuide().stepCount(), 2);
    // The entry and the picture are read separately: in playback the picture shows the guide's
    // ball, while the entry must stay as typed through all the stepping.
    const BallCells entered = driver.dialog.ballEntry().cells();
    const BallCells cells = driver.dialog.ballView().cells;
    const Place place = placeOf(driver);
    for (int id : {quitButtonId, stepForwardButtonId}) {
        SCOPED_TRACE(id);
        platform::findControl(driver.dialog, id)->setFocus();
        for (Qt::Key key : {Qt::Key_0, Qt::Key_7, Qt::Key_Delete, Qt::Key_Minus, Qt::Key_Backspace})
            press(key);
        EXPECT_EQ(driver.dialog.ballView().cells, cells);
        EXPECT_EQ(driver.dialog.ballEntry().cells(), entered);
        EXPECT_EQ(placeOf(driver), place);
        EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 0);
        EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);

        press(Qt::Key_Down);
        press(Qt::Key_Down);
        EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 2);
        press(Qt::Key_Up);
        EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 1);
        // Returns to step 0, so the next control starts from the same state as the first.
        press(Qt::Key_Up);
        EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 0);
        EXPECT_EQ(driver.dialog.ballEntry().cells(), entered);
        EXPECT_EQ(QApplication::focusWidget(), platform::findControl(driver.dialog, id)); // the keys moved no focus
    }
}

// The point counts from the picture's top left corner; pictureOrigin shifts it into the dialog's
// coordinates, which mouseClick needs because the dialog itself receives the click.
void clickPicture(DialogDriver& driver, QPoint point)
{
    QTest::mouseClick(&driver.dialog, Qt::LeftButton, Qt::NoModifier, MainDialog::pictureOrigin + point);
}

TEST(CellClickTest, AClickOnACellPutsTheCursorThere)
{
    // The visible cells are numbered row by row: cell 6 is row 6 / 4 = 1, column 6 % 4 = 2.
    for (int cell = 0; cell < 16; ++cell) {
        SCOPED_TRACE(cell);
        DialogDriver driver;
        const SeedPoint seed = BallView::cellSeeds[cell];
        // Off the seed, near the cell's edge: the whole cell counts.
        clickPicture(driver, QPoint(seed.x + 8, seed.y + 6));
        EXPECT_EQ(placeOf(driver), (Place{cell / 4, cell % 4, 4}));
        EXPECT_EQ(driver.cellPixel(cell / 4, cell % 4), 0xFF0000u);
    }
}

TEST(CellClickTest, ClicksElsewhereChangeNothing)
{
    const struct {
        const char* name;
        QPoint point;
    } cases[] = {
        {"the black field", {30, 40}},
        {"the gap between the halves", {212, 60}},
        {"an arrow", {BallView::arrowSeeds[5].x, BallView::arrowSeeds[5].y}},
        {"the equator line", {180, 128}},
        {"the frame", {2, 100}},
        {"beside the picture", {430, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        // Five steps lead to row 1, column 1, so a click that put the cursor back on the first
        // cell would show.
        driver.clickTimes(stepForwardButtonId, 5);
        clickPicture(driver, c.point);
        EXPECT_EQ(placeOf(driver), (Place{1, 1, 4}));
    }
}

TEST(CellClickTest, NoCursorInPlayback)
{
    DialogDriver driver;
    type(typingOrder(testBall));
    driver.click(solveButtonId);
    // Read after solving, so the comparison covers the click alone. Seed 5 lies in row 1, column
    // 1, while typing 32 codes leaves the cursor at row 0, column 0.
    const Place place = placeOf(driver);
    clickPicture(driver, QPoint(BallView::cellSeeds[5].x, BallView::cellSeeds[5].y));
    EXPECT_EQ(placeOf(driver), place);
}

TEST(CellMapTest, EachCellSeedLiesInItsOwnCell)
{
    DialogDriver driver;
    const CellMap map(driver.dialog.picture());
    for (int cell = 0; cell < 16; ++cell)
        EXPECT_EQ(map.cellAt({BallView::cellSeeds[cell].x, BallView::cellSeeds[cell].y}), cell);
    for (const SeedPoint& arrow : BallView::arrowSeeds)
        EXPECT_EQ(map.cellAt({arrow.x, arrow.y}), std::nullopt);
    // Points left and right of the picture must give nullopt too, not the nearest cell.
    EXPECT_EQ(map.cellAt({-1, 50}), std::nullopt);
    EXPECT_EQ(map.cellAt({426, 50}), std::nullopt);
}

} // namespace
