// SPDX-License-Identifier: GPL-3.0-or-later
// The solve command and the playback of a solution, through the dialog's own entry points.
#include "message_box_recorder.h"
#include "model/ball_state.h"
#include "model/notation.h"
#include "platform/message_box.h"
#include "solve/solution_playback.h"
#include "test_support.h"
#include "ui/picture_colors.h"
#include "ui_dialog_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

// The controls that are all enabled in entry mode. Playback splits them: stepping and quitting
// stay enabled, the solve and colour buttons are disabled, and the slider depends on whether the
// next move prescribes a view.
constexpr int lockGroup[] = {
    stepBackButtonId,  stepForwardButtonId, solveButtonId,    quitButtonId,   viewSliderId,
    redButtonId,       orangeButtonId,      yellowButtonId,   purpleButtonId, lightGreenButtonId,
    darkGreenButtonId, lightBlueButtonId,   darkBlueButtonId,
};

// The picture shows the position's visible cells and the arrows of the move that follows.
void expectPictureOf(const DialogDriver& driver, const BallCells& cells, BallOp next)
{
    const BallView& view = driver.dialog.ballView();
    // Rows and columns here are those on the screen. modelColumn() turns a visible column into the
    // ball's own column for the current view, so a picture drawn for another view offset fails.
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < visibleColumnCount; ++column)
            EXPECT_EQ(driver.cellPixel(row, column),
                      toQRgb(displayColor(cells[cellIndex(row, view.modelColumn(column))])))
                << row << "," << column;
    std::set<int> arrows;
    // With no move to come, as after the last step, the set stays empty and the picture must show
    // no red arrow at all.
    if (isMove(next)) {
        arrows.insert(DialogState::firstArrow(next));
        // Some moves have one arrow only. The marker for a missing second arrow must stay out of
        // the set, or it would be expected in the picture.
        if (DialogState::secondArrow(next) != noSecondArrow)
            arrows.insert(DialogState::secondArrow(next));
    }
    EXPECT_EQ(driver.redArrows(), arrows);
}

// The state of a fresh dialog, checked both after a refused solve and after a reset. It uses
// EXPECT throughout, so one run reports every difference.
void expectEntryStart(const DialogDriver& driver)
{
    const DialogState& state = driver.dialog.dialogState();
    const PlaybackGuide& guide = driver.dialog.playbackGuide();
    EXPECT_EQ(state.mode, DialogMode::entry);
    EXPECT_FALSE(guide.hasSolution());
    EXPECT_EQ(guide.currentStep(), 0);
    EXPECT_EQ(guide.stepCount(), 0);
    EXPECT_EQ(guide.solutionText(), "");
    EXPECT_EQ(state.cursorRow, 0);
    EXPECT_EQ(state.cursorColumn, 0);
    BallCells empty;
    empty.fill(notEntered);
    EXPECT_EQ(driver.dialog.ballView().cells, empty);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 4);
    EXPECT_EQ(driver.sliderValue(), 4);
    for (int id : lockGroup)
        EXPECT_TRUE(driver.enabled(id)) << id;
    for (int id : {resetButtonId, busyLabelId, testBallButtonId})
        EXPECT_FALSE(driver.visible(id)) << id;
    // The recorded states must be gone too, not just the solution text and the step count.
    EXPECT_TRUE(guide.playback().stepStates.empty());
    EXPECT_TRUE(guide.playback().stepViewOffsets.empty());
}

TEST(SolveTest, InvalidBallGivesTheMessageBoxAndChangesNothing)
{
    DialogDriver driver;
    const QImage before = driver.dialog.picture();
    // Must exist before the click, so that it receives the box the solve command shows.
    const MessageBoxRecorder boxes;
    driver.click(solveButtonId);
    const std::vector<MessageBoxRequest>& shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QString("Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!"));
    EXPECT_EQ(shown[0].caption, QString("Nicht möglich"));
    EXPECT_EQ(shown[0].icon, MessageIcon::warning);
    EXPECT_EQ(shown[0].owner, &driver.dialog);
    expectEntryStart(driver);
    // repaint() draws at once, so the comparison sees a picture painted after the refused command
    // and not one left from before it.
    driver.dialog.repaint();
    EXPECT_EQ(driver.dialog.picture(), before);
}

TEST(SolveTest, ValidBallSwitchesToPlayback)
{
    DialogDriver driver;
    driver.enterBall(turnsOnly);
    driver.key(viewSliderId, Qt::Key_Right); // the user's view, kept for a first turn
    // Attached before the click, since the label is hidden again by the time the click returns;
    // the count is what remains to show that it was painted.
    PaintCounter busyPaints(platform::findControl(driver.dialog, busyLabelId));
    driver.click(solveButtonId);

    const DialogState& state = driver.dialog.dialogState();

    const PlaybackGuide& guide = driver.dialog.playbackGuide();
    EXPECT_EQ(state.mode, DialogMode::playback);
    EXPECT_TRUE(guide.hasSolution());
    EXPECT_EQ(guide.currentStep(), 0);
    EXPECT_EQ(guide.solutionText(), "A_TLU.A_TL0.A_TLL.A_TLL.A_TLL.");
    EXPECT_EQ(guide.stepCount(), 5);
    // Five moves give six states: state k is the ball before move k, counted from 0, and the last
    // is the ball after all of them. The view offsets are kept in the same order.
    EXPECT_EQ(guide.playback().stepStates.size(), 6u);
    EXPECT_EQ(guide.playback().stepViewOffsets.size(), 6u);
    EXPECT_GE(busyPaints.count(), 1); // painted before the search
    for (int id : {stepBackButtonId, stepForwardButtonId, viewSliderId, quitButtonId})
        EXPECT_TRUE(driver.enabled(id)) << id;
    for (int id : {solveButtonId, redButtonId, orangeButtonId, yellowButtonId, purpleButtonId, lightGreenButtonId,
                   darkGreenButtonId, lightBlueButtonId, darkBlueButtonId})
        EXPECT_FALSE(driver.enabled(id)) << id;
    EXPECT_TRUE(driver.visible(resetButtonId));
    EXPECT_FALSE(driver.visible(busyLabelId));
    // A_TLU prescribes no view, so the offset stays where the slider key put it and the slider
    // remains enabled.
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 1);
    EXPECT_EQ(driver.sliderValue(), 1);
    EXPECT_EQ(driver.dialog.ballView().cells, turnsOnly);
    expectPictureOf(driver, turnsOnly, A_TLU);
}

TEST(SolveTest, FirstFlipTurnsTheViewAndLocksTheSlider)
{
    DialogDriver driver;
    driver.enterBall(testBall);
    driver.click(solveButtonId);
    // The checks below hold only if the solution begins with this flip, so any other first move
    // ends the test here. The flip prescribes view 3, and the slider is locked to it.
    ASSERT_EQ(parseOp(driver.dialog.playbackGuide().solutionText(), 0), A_TV3);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 3);
    EXPECT_EQ(driver.sliderValue(), 3);
    EXPECT_FALSE(driver.enabled(viewSliderId));
    expectPictureOf(driver, testBall, A_TV3);
}

TEST(SolveTest, SolvedBallGivesZeroSteps)
{
    DialogDriver driver;
    BallState flipped; // a flip of the solved ball is solved too
    flipped.performOp(A_TV2);
    driver.enterBall(flipped.cells);
    driver.click(solveButtonId);
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    EXPECT_EQ(driver.dialog.playbackGuide().stepCount(), 0);
    // With zero steps the start is also the end, so both buttons leave the step at 0. No move
    // prescribes a view, which keeps the slider enabled.
    for (int id : {stepForwardButtonId, stepBackButtonId}) {
        driver.click(id);
        EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 0);
        EXPECT_TRUE(driver.enabled(viewSliderId));
        expectPictureOf(driver, flipped.cells, A_NUL);
    }
}

TEST(PlaybackTest, StepsThroughTheWholeSolutionWithTheViewRule)
{
    DialogDriver driver;
    driver.enterBall(testBall);
    driver.click(solveButtonId);
    const PlaybackGuide& guide = driver.dialog.playbackGuide();
    // Copies, while the guide is a reference: the expected values stay fixed as the clicks change
    // the guide.
    const std::vector<BallState> states = guide.playback().stepStates;
    const std::vector<int> views = guide.playback().stepViewOffsets;
    const int steps = guide.stepCount();
    ASSERT_EQ(steps, 5);

    // Forward to the end and one more, then back to the start and one more.
    int expectedView = views[0];
    // For five steps the path is 1 2 3 4 5 5 4 3 2 1 0 0. The repeated 5 and 0 are the clicks
    // beyond either end, which must change nothing.
    std::vector<int> path;
    for (int k = 1; k <= steps + 1; ++k)
        path.push_back(std::min(k, steps));
    for (int k = steps - 1; k >= -1; --k)
        path.push_back(std::max(k, 0));
    int previous = 0;
    for (int step : path) {
        SCOPED_TRACE(step);
        // A repeated step does not tell its direction by itself: at the end it means one more
        // click forward, at the start one more click back.
        driver.click(step > previous || (step == steps && previous == steps) ? stepForwardButtonId : stepBackButtonId);
        previous = step;
        ASSERT_EQ(guide.currentStep(), step);
        // The last step has no next move and so prescribes nothing. Wherever nothing is
        // prescribed, expectedView keeps its value from the step visited before, whichever way the
        // path runs.
        const bool prescribed = step < steps && views[step] != noViewOffset;
        if (prescribed)
            expectedView = views[step];
        EXPECT_EQ(driver.dialog.ballView().viewOffset, expectedView);
        EXPECT_EQ(driver.enabled(viewSliderId), !prescribed);
        if (prescribed) {
            EXPECT_EQ(driver.sliderValue(), expectedView);
        }
        expectPictureOf(driver, states[step].cells, parseOp(guide.solutionText(), step));
        for (int id : {solveButtonId, redButtonId, darkBlueButtonId})
            EXPECT_FALSE(driver.enabled(id)) << id;
    }
    // The loop compares the dialog only with its own recorded states; this asks the last state
    // itself.
    EXPECT_EQ(states.back().quality(), 168);
}

TEST(PlaybackTest, SliderTurnsTheViewWhileNoViewIsPrescribed)
{
    DialogDriver driver;
    driver.enterBall(turnsOnly);
    driver.click(solveButtonId);
    driver.click(stepForwardButtonId);
    // Home takes the slider to 0, and the next step must keep that view because its move, a turn,
    // prescribes none.
    driver.key(viewSliderId, Qt::Key_Home);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 0);
    driver.click(stepForwardButtonId);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 0);
    // Two steps forward leave the third move as the next one, A_TLL, shown on state 2.
    expectPictureOf(driver, driver.dialog.playbackGuide().playback().stepStates[2].cells, A_TLL);
}

TEST(PlaybackTest, ResetRestoresTheStartOfEntryMode)
{
    DialogDriver driver;
    driver.enterBall(testBall);
    driver.click(solveButtonId);
    // The reset comes in the middle of playback, with steps already taken, so the step count and
    // the view have something to go back from.
    driver.clickTimes(stepForwardButtonId, 2);
    const MessageBoxRecorder yes(IDYES);
    driver.click(resetButtonId);
    expectEntryStart(driver);
    // Both cells are empty after the reset; the red one is where the cursor stands, at row 0 and
    // column 0.
    EXPECT_EQ(driver.cellPixel(0, 0), 0xFF0000u);
    EXPECT_EQ(driver.cellPixel(0, 1), 0xFFFFFFu);
    EXPECT_TRUE(driver.redArrows().empty());

    // And a new ball can be entered and solved again.
    driver.enterBall(turnsOnly);
    // A second solve in the same dialog shows that nothing of the first solution is left in its
    // way.
    driver.click(solveButtonId);
    EXPECT_EQ(driver.dialog.playbackGuide().stepCount(), 5);
}

TEST(PlaybackTest, EscapeEndsTheDialogInPlayback)
{
    DialogDriver driver;
    driver.enterBall(turnsOnly);
    driver.click(solveButtonId);
    const MessageBoxRecorder yes(IDYES);
    // The key goes to the dialog itself, not to one of its controls, and the recorder answers yes
    // to a box that asks. The dialog must then close as rejected.
    QTest::keyClick(&driver.dialog, Qt::Key_Escape);
    EXPECT_FALSE(driver.dialog.isVisible());
    EXPECT_EQ(driver.dialog.result(), QDialog::Rejected);
}

} // namespace
