// SPDX-License-Identifier: GPL-3.0-or-later
// "Kurze Lösung" through the dialog: its playback replays from the entered ball to a
// solved last step, and the step line names the first move and ends with "Gelöst!".
// Before Qt, whose "slots" keyword would clash with the tables' member.
#include "shortsolver/short_tables.h"

#include "model/notation.h"
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "test_support.h"
#include "ui_dialog_driver.h"


#include <gtest/gtest.h>

namespace {

using namespace platform;

const BallCells testBall = cellsOf("67034512456123126703457067034512"); // five moves solve it

TEST(ShortSolveTest, PlaybackReplaysFromTheBallToSolved)
{
    // The tables come from the cache of the build tree that the short_tables fixture filled;
    // the user's cache is never touched.
    const QString cacheHome = QStringLiteral(GLOBULON_TEST_CACHE_HOME);
    const LoadedTables built = loadShortTables(cacheHome.toStdString() + "/globulon", [](int) {});
    ASSERT_TRUE(built.problem.empty()) << built.problem;
    const QByteArray previous = qgetenv("XDG_CACHE_HOME");
    const bool hadPrevious = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cacheHome.toLocal8Bit());

    ScopedMessageBoxPresenter noBoxes([](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return IDOK;
    });
    {
        DialogDriver driver;
        driver.enterBall(testBall);
        driver.click(shortSolveButtonId);
        const DialogState& state = driver.dialog.dialogState();
        const PlaybackGuide& guide = driver.dialog.playbackGuide();
        ASSERT_EQ(state.mode, DialogMode::playback);
        const int steps = guide.stepCount();
        ASSERT_GT(steps, 0);
        EXPECT_LE(steps, 5);
        const std::vector<BallState> states = guide.playback().stepStates;
        ASSERT_EQ(states.size(), static_cast<std::size_t>(steps + 1));
        EXPECT_EQ(states[0].cells, testBall);
        for (int k = 0; k < steps; ++k) {
            BallState next = states[k];
            next.performOp(parseOp(guide.solutionText(), k));
            EXPECT_EQ(next.cells, states[k + 1].cells) << k;
        }
        EXPECT_EQ(states.back().quality(), 168);

        const auto* stepLine = qobject_cast<StaticLabel*>(driver.dialog.item(stepLineId));
        ASSERT_NE(stepLine, nullptr);
        EXPECT_TRUE(driver.visible(stepLineId));
        EXPECT_TRUE(stepLine->text().startsWith(QString("Zug 1 von %1: ").arg(steps))) << stepLine->text().toStdString();
        driver.key(stepForwardButtonId, Qt::Key_End);
        EXPECT_EQ(guide.currentStep(), steps);
        EXPECT_EQ(stepLine->text(), QString::fromUtf8("Gelöst!"));
    }
    if (hadPrevious)
        qputenv("XDG_CACHE_HOME", previous);
    else
        qunsetenv("XDG_CACHE_HOME");
}

} // namespace
