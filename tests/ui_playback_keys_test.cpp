// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of playback reach the steps from whichever control has the focus, except the slider.
#include "platform/message_box.h"
#include "test_support.h"
#include "ui_dialog_driver.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// A message box here is a fault: nothing in playback asks the user anything.
class PlaybackKeysTest : public ::testing::Test {
protected:
    // Each test starts from a ball solved in five moves, so steps run from 0 to 5. A failed ASSERT
    // in here keeps gtest from running the test body at all.
    void SetUp() override
    {
        driver.enterBall(turnsOnly);
        driver.click(solveButtonId);
        ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
        ASSERT_EQ(driver.dialog.playbackGuide().stepCount(), 5);
    }
    // Walks one click at a time in either direction and rereads the step after each click. The
    // target must lie within 0 and stepCount(), because the loops end only when the step is
    // reached.
    void goToStep(int step)
    {
        while (step_() < step)
            driver.click(stepForwardButtonId);
        while (step_() > step)
            driver.click(stepBackButtonId);
        ASSERT_EQ(step_(), step);
    }
    // The focus change is processed before the key is sent, and anything the key queued is
    // processed before the caller reads the step.
    void press(int id, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* control = platform::findControl(driver.dialog, id);
        control->setFocus();
        QApplication::processEvents();
        QTest::keyClick(control, key, modifiers);
        QApplication::processEvents();
    }
    int step_() const { return driver.dialog.playbackGuide().currentStep(); }

    // Declared before the driver, so it is in place before the dialog is built and goes only after
    // the dialog has gone. It records the failure and answers IDOK, so no box waits for a user.
    ScopedMessageBoxPresenter noBoxes{[](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return IDOK;
    }};
    DialogDriver driver;
};

TEST_F(PlaybackKeysTest, StepKeysWorkWhereverTheFocusIs)
{
    const struct {
        Qt::Key key;
        int from;
        int to;
    } cases[] = {
        {Qt::Key_Right, 0, 1},    {Qt::Key_Right, 4, 5},    {Qt::Key_Right, 5, 5}, // no step past the end
        {Qt::Key_PageDown, 2, 3}, {Qt::Key_PageDown, 5, 5},                        //
        {Qt::Key_Left, 3, 2},     {Qt::Key_Left, 0, 0},                            // nor before the start
        {Qt::Key_PageUp, 1, 0},   {Qt::Key_PageUp, 5, 4},                          //
        {Qt::Key_Home, 4, 0},     {Qt::Key_Home, 0, 0},     {Qt::Key_End, 0, 5},   {Qt::Key_End, 5, 5},
    };
    // All cases share one dialog: a case starts wherever the one before it ended, and goToStep()
    // brings it to its own start.
    for (int id : {stepForwardButtonId, stepBackButtonId, resetButtonId, quitButtonId})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "control " << id << ", key " << QKeySequence(c.key).toString().toStdString()
                         << ", from step " << c.from);
            goToStep(c.from);
            press(id, c.key);
            EXPECT_EQ(step_(), c.to);
            EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
            // The states hold one entry more than there are moves, so index 5 is the ball after
            // the last move.
            EXPECT_EQ(driver.dialog.ballView().cells, driver.dialog.playbackGuide().playback().stepStates[c.to].cells);
        }
}

TEST_F(PlaybackKeysTest, KeysWithModifiersAreNotSteps)
{
    goToStep(2);
    // From step 2 each of these keys would move if the modifier were ignored: to 3, 1, 0 and 5.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End}) {
        press(stepForwardButtonId, key, Qt::ControlModifier);
        EXPECT_EQ(step_(), 2) << key;
    }
}

TEST_F(PlaybackKeysTest, SliderKeepsItsKeysWhileItHasTheFocus)
{
    // At the start no view is prescribed, so the slider is free to turn the view.
    ASSERT_TRUE(driver.enabled(viewSliderId));
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // The key of the round before has moved the slider, so it is put back to 4. That must be
        // neither end of its range, or Home or End would change nothing.
        platform::findControl<platform::Trackbar>(driver.dialog, viewSliderId)->setValue(4);
        driver.dragSliderTo(4);
        const int before = driver.sliderValue();
        ASSERT_EQ(before, 4);
        press(viewSliderId, key);
        EXPECT_EQ(step_(), 0);
        EXPECT_NE(driver.sliderValue(), before);
        EXPECT_EQ(driver.dialog.ballView().viewOffset, driver.sliderValue());
    }
}

} // namespace
