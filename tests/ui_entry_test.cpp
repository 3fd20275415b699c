// SPDX-License-Identifier: GPL-3.0-or-later
// Entry mode: the cell cursor, the colour buttons, the view slider, Reset and the test ball.
#include "model/ball_state.h"
#include "ui_dialog_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace platform;

// Works entry mode through its buttons, its slider and the hidden test ball command, and checks
// the cursor, the view offset, the model cells and the number of repaints. DialogDriver sends the
// input; cursorOf and ballView() give the outcome. Colours go to model cells, whose index is 8 *
// row + model column, while the cursor counts visible columns; the model column is (visible column
// - view offset) mod 8. A PaintCounter is built only after the setup, just before the action whose
// repaints count.
struct Cursor {
    int row;
    int column;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// Leaves the view offset out, so tests that turn the view check it separately.
Cursor cursorOf(const MainDialog& dialog)
{
    return {dialog.dialogState().cursorRow, dialog.dialogState().cursorColumn};
}

TEST(EntryTest, CursorWalksTheVisibleCellsWithoutWrapping)
{
    const struct {
        const char* name;
        // Clicks forward, then clicks back, from row 0, column 0. The cell reached is row n / 4,
        // column n % 4, with n held between 0 and 15: 20 forward stop at 15, and 2 back give 13,
        // which is row 3, column 1.
        int forward;
        int back;
        Cursor expected;
    } cases[] = {
        {"back at row 0 column 0 stays", 0, 1, {0, 0}},
        {"forward from row 0 column 3 goes to row 1", 4, 0, {1, 0}},
        {"back from row 2 column 0 goes to row 1 column 3", 8, 1, {1, 3}},
        {"fifteen steps reach row 3 column 3", 15, 0, {3, 3}},
        {"the sixteenth changes nothing", 16, 0, {3, 3}},
        {"and back from there", 20, 2, {3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        driver.clickTimes(stepForwardButtonId, c.forward);
        driver.clickTimes(stepBackButtonId, c.back);
        EXPECT_EQ(cursorOf(driver.dialog), c.expected);
        // The marker follows, and the arrow buttons repaint at the ends too.
        EXPECT_EQ(driver.cellPixel(c.expected.row, c.expected.column), 0xFF0000u);
        // Built after the setup clicks, so it counts the one click below; a second repaint for
        // that click would fail as well.
        PaintCounter paints(&driver.dialog);
        driver.click(stepForwardButtonId);
        EXPECT_EQ(paints.count(), 1);
    }
}

TEST(EntryTest, ColourGoesToTheModelCellUnderTheCursor)
{
    DialogDriver driver;
    driver.clickTimes(stepForwardButtonId, 9); // row 2, column 1
    driver.click(lightBlueButtonId);           // code 4
    BallCells expected;
    expected.fill(notEntered);
    // Row 2 starts at index 2 * 8 = 16, and column (1 - 4) mod 8 = 5 makes it 21.
    expected[21] = 4; // view offset 4: visible column 1 is model column 5
    EXPECT_EQ(driver.dialog.ballView().cells, expected);
    // On to the next cell, as after a digit key; the cell shows its colour.
    EXPECT_EQ(cursorOf(driver.dialog), (Cursor{2, 2}));
    EXPECT_EQ(driver.cellPixel(2, 1), 0x64B4FFu);
}

TEST(EntryTest, ViewOffsetsZeroAndEightShowTheModelColumns)
{
    // Home gives offset 0 and End gives 8, a full turn of the eight columns, so visible column 2
    // is model column 2 under both: (2 - 8) mod 8 = 2.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
        SCOPED_TRACE(key);
        DialogDriver driver;
        driver.key(viewSliderId, key);
        driver.clickTimes(stepForwardButtonId, 2);
        driver.click(redButtonId); // code 2
        EXPECT_EQ(driver.dialog.ballView().cells[2], 2);
    }
}

TEST(EntryTest, TurningTheViewPutsAnotherCellUnderTheCursor)
{
    DialogDriver driver;
    driver.click(yellowButtonId); // into model column 4
    // Painting moved the cursor on to column 1. Stepping back to column 0 leaves the turn of the
    // view as the only reason for another cell under it.
    driver.click(stepBackButtonId);
    // Offset 5 brings model column (0 - 5) mod 8 = 3 under the cursor and moves column 4 one place
    // to the right.
    driver.key(viewSliderId, Qt::Key_Right);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 5);
    EXPECT_EQ(driver.sliderValue(), 5);
    driver.click(purpleButtonId); // into model column 3
    EXPECT_EQ(driver.dialog.ballView().cells[4], 0);
    EXPECT_EQ(driver.dialog.ballView().cells[3], 3);
    // After the purple cell the cursor stands on visible column 1, where its marker would hide the
    // yellow; one more step uncovers it.
    driver.click(stepForwardButtonId);
    EXPECT_EQ(driver.cellPixel(0, 1), 0xFFFF00u); // model column 4 now shows right of the first cell
}

TEST(EntryTest, SliderActions)
{
    using Slider = QAbstractSlider;
    const struct {
        const char* name;
        int start;
        std::function<void(platform::Trackbar&)> act;
        int expected;
        // True even where the value stays put, as at 0 and 8. Qt emits valueChanged only for a new
        // value, so the repaint there cannot hang on that signal alone.
        bool repaints;
    } cases[] = {
        {"line up", 4, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderSingleStepSub); }, 3, true},
        {"line up at 0", 0, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderSingleStepSub); }, 0, true},
        {"line down", 4, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderSingleStepAdd); }, 5, true},
        {"line down at 8", 8, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderSingleStepAdd); }, 8, true},
        {"page up", 4, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderPageStepSub); }, 3, true},
        {"page up at 0", 0, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderPageStepSub); }, 0, true},
        {"page down", 4, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderPageStepAdd); }, 5, true},
        {"page down at 8", 8, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderPageStepAdd); }, 8, true},
        {"thumb released where it stands", 4,
         [](platform::Trackbar& s) {
             // Without tracking the value stays at 4 while the thumb is held at 7. Letting go
             // passes the position on, so the whole move makes one repaint.
             s.setTracking(false);
             s.setSliderDown(true);
             s.setSliderPosition(7);
             s.setSliderDown(false);
         },
         7, true},
        {"thumb dragged", 4,
         [](platform::Trackbar& s) {
             // The thumb is not let go here: the view has to follow during the drag, with no
             // release to pass the position on.
             s.setSliderDown(true);
             s.setSliderPosition(1);
         },
         1, true},
        {"top", 4, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderToMinimum); }, 0, true},
        {"bottom", 4, [](platform::Trackbar& s) { s.triggerAction(Slider::SliderToMaximum); }, 8, true},
        {"a key's release", 4, [](platform::Trackbar& s) { QTest::keyRelease(&s, Qt::Key_Left); }, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        driver.dragSliderTo(c.start);
        // Built once the slider stands at its start, or that drag could be counted too.
        PaintCounter paints(&driver.dialog);
        c.act(*platform::findControl<platform::Trackbar>(driver.dialog, viewSliderId));
        EXPECT_EQ(driver.dialog.ballView().viewOffset, c.expected);
        EXPECT_EQ(paints.count(), c.repaints ? 1 : 0);
    }
}

TEST(EntryTest, OtherControlsScrollNothing)
{
    DialogDriver driver;
    // Home would take the slider to 0; sent to a button, it must leave the starting offset 4
    // alone.
    for (int id : {quitButtonId, redButtonId, stepForwardButtonId})
        driver.key(id, Qt::Key_Home);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 4);
}

TEST(EntryTest, TestBallCommandSetsItsPositionAndNothingElse)
{
    DialogDriver driver;
    // Cursor and view are moved off their starting places first, to row 1, column 1 and offset 3,
    // so a command that reset either would be noticed.
    driver.clickTimes(stepForwardButtonId, 5);
    driver.key(viewSliderId, Qt::Key_Left);
    driver.click(testBallButtonId); // hidden, but its command runs

    // The expected cells come from the model: four moves on a new BallState, each applied to the
    // result of the one before, so their order counts.
    BallState expected;
    for (BallOp move : {A_TL1, A_TL1, A_TV2, A_TV3})
        expected.performOp(move);
    EXPECT_EQ(driver.dialog.ballView().cells, expected.cells);
    EXPECT_EQ(cursorOf(driver.dialog), (Cursor{1, 1}));
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 3);
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
    EXPECT_FALSE(driver.dialog.playbackGuide().hasSolution());
    EXPECT_TRUE(platform::findControl(driver.dialog, testBallButtonId)->isHidden());
}

} // namespace
