// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing entered is lost by accident: ending and Reset ask first while there is a ball.
#include "message_box_recorder.h"
#include "platform/message_box.h"
#include "test_support.h"
#include "ui_dialog_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace platform;

// One way to end the dialog, with the result code expected when it does end, whether at once or
// after a "yes".
struct EndAction {
    const char* name;
    std::function<void(DialogDriver&)> act;
    int result;
};

// Each action runs against each entry of states, so it must work from any of them, with or without
// a solution on show.
const EndAction endActions[] = {
    {"Beenden", [](DialogDriver& d) { d.click(quitButtonId); }, QDialog::Accepted},
    // Enter on "Beenden", the default button; after a solve the focus is on the next-step
    // button, where Enter steps instead.
    {"Enter",
     [](DialogDriver& d) {
         platform::findControl(d.dialog, quitButtonId)->setFocus();
         press(Qt::Key_Return);
     },
     QDialog::Accepted},
    {"Escape", [](DialogDriver&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, QDialog::Rejected},
    {"close box", [](DialogDriver& d) { d.dialog.close(); }, QDialog::Rejected},
};

// A starting situation and whether ending from it must bring up the question.
struct BallState_ {
    const char* name;
    std::function<void(DialogDriver&)> prepare;
    bool asks;
};

const BallState_ states[] = {
    {"nothing entered", [](DialogDriver&) {}, false},
    {"one cell entered", [](DialogDriver& d) { d.click(darkBlueButtonId); }, true},
    {"a solution shown",
     [](DialogDriver& d) {
         d.enterBall(testBall);
         d.click(solveButtonId);
     },
     true},
};

// With nothing entered each action runs once; in the other two states it runs with both answers.
// That makes 4 + 2 * 4 * 2 = 20 runs, each with a new dialog.
TEST(NothingLostTest, EndingAsksWhileThereIsABall)
{
    for (const BallState_& state : states)
        for (const EndAction& action : endActions)
            for (int answer : {IDNO, IDYES}) {
                SCOPED_TRACE(std::string(state.name) + ", " + action.name + (answer == IDYES ? ", Ja" : ", Nein"));
                DialogDriver driver;
                state.prepare(driver);
                // Cells and mode are copied before the action, so that after a "no" they can be
                // compared with what the dialog then holds.
                const BallCells before = driver.dialog.ballView().cells;
                const DialogMode mode = driver.dialog.dialogState().mode;
                // Installed after prepare has run, so the count below covers the action alone.
                const MessageBoxRecorder boxes(answer);
                const std::vector<MessageBoxRequest>& asked = boxes.shown();
                action.act(driver);
                if (!state.asks) {
                    EXPECT_TRUE(asked.empty());
                    EXPECT_FALSE(driver.dialog.isVisible());
                    EXPECT_EQ(driver.dialog.result(), action.result);
                    // Leaves only the loop over the answers; the next action follows.
                    break; // the answer plays no part
                }
                // Exactly one question, and a stop if there is none, since the lines below read
                // the first entry.
                ASSERT_EQ(asked.size(), 1u);
                // Kept in the file: the question says so (without a file, ui_kept_ball_test).
                EXPECT_EQ(asked[0].text,
                          QString("Der eingegebene Ball bleibt für den nächsten Start aufbewahrt. Globulon beenden?"));
                EXPECT_EQ(asked[0].caption, QString("Globulon beenden"));
                EXPECT_EQ(asked[0].buttons, MessageButtons::yesNo);
                EXPECT_EQ(asked[0].icon, MessageIcon::question);
                EXPECT_EQ(asked[0].owner, &driver.dialog);
                if (answer == IDYES) {
                    EXPECT_FALSE(driver.dialog.isVisible());
                    // A "yes" must not change the outcome: the result is the same as when the
                    // action ends the dialog unasked.
                    EXPECT_EQ(driver.dialog.result(), action.result);
                } else {
                    EXPECT_TRUE(driver.dialog.isVisible());
                    EXPECT_EQ(driver.dialog.ballView().cells, before);
                    EXPECT_EQ(driver.dialog.dialogState().mode, mode);
                }
            }
}

TEST(NothingLostTest, ResetAsksBeforeItEmptiesTheBall)
{
    DialogDriver driver;
    driver.enterBall(testBall);
    driver.click(solveButtonId);
    // Two steps in, so that a "no" can be seen to keep the position too, not just the mode.
    driver.clickTimes(stepForwardButtonId, 2);
    MessageBoxRecorder boxes(IDNO);
    // A reference to the recorder's own list, so it grows with each box: one entry after the first
    // Reset, two after the second.
    const std::vector<MessageBoxRequest>& asked = boxes.shown();

    driver.click(resetButtonId);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QString("Der eingegebene Ball geht verloren. Neu beginnen?"));
    EXPECT_EQ(asked[0].caption, QString("Neu beginnen"));
    EXPECT_EQ(asked[0].buttons, MessageButtons::yesNo);
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 2);
    EXPECT_TRUE(driver.visible(resetButtonId));

    // The same recorder goes on with the other answer, which is why it is not const here.
    boxes.answerWith(IDYES);
    driver.click(resetButtonId);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
    BallCells empty;
    empty.fill(notEntered);
    EXPECT_EQ(driver.dialog.ballView().cells, empty);

    // Empty again, Escape ends at once.
    press(Qt::Key_Escape);
    // Still the two questions from Reset: the emptied ball counts as nothing entered, so no third
    // one appears.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(driver.dialog.isVisible());
}

} // namespace
