// SPDX-License-Identifier: GPL-3.0-or-later
// "Kurze Lösung" through the dialog: its playback replays from the entered ball to a
// solved last step, and the step line names the first move and ends with "Gelöst!".
// "Kürzeste Lösung" from the window menu and its key: the first step says whether the
// answer is proven shortest.
// Before Qt, whose "slots" keyword would clash with the tables' member.
#include "shortsolver/short_tables.h"

#include "model/notation.h"
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "shortsolver/packed_rows.h"
#include "test_support.h"
#include "ui/search_jobs.h"
#include "ui_dialog_driver.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <stop_token>
#include <thread>

namespace {

using namespace platform;

// Sixteen moves solve it, at the fewest: no proof in a moment.
const BallCells hardBall = cellsOf("51632027173372045152606464530417");

// Sets an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), previous_(qgetenv(name)), hadPrevious_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (hadPrevious_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray previous_;
    bool hadPrevious_;
};

// The tables come from the cache of the build tree that the short_tables fixture filled;
// the user's cache is never touched.
const ShortTables& sharedTables()
{
    static const LoadedTables loaded = loadShortTables(GLOBULON_TEST_CACHE_HOME "/globulon", [](int) {});
    return loaded.tables;
}

QString stepLineOf(DialogDriver& driver)
{
    return qobject_cast<StaticLabel*>(platform::findControl(driver.dialog, stepLineId))->text();
}

TEST(ShortSolveTest, PlaybackReplaysFromTheBallToSolved)
{
    const QString cacheHome = QStringLiteral(GLOBULON_TEST_CACHE_HOME);
    const LoadedTables built = loadShortTables(cacheHome.toStdString() + "/globulon", [](int) {});
    ASSERT_TRUE(built.problem.empty()) << built.problem;
    const ScopedVariable cache("XDG_CACHE_HOME", cacheHome.toLocal8Bit());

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

        const auto* stepLine = qobject_cast<StaticLabel*>(platform::findControl(driver.dialog, stepLineId));
        ASSERT_NE(stepLine, nullptr);
        EXPECT_TRUE(driver.visible(stepLineId));
        EXPECT_TRUE(stepLine->text().startsWith(QString("Zug 1 von %1: ").arg(steps)))
            << stepLine->text().toStdString();
        driver.key(stepForwardButtonId, Qt::Key_End);
        EXPECT_EQ(guide.currentStep(), steps);
        EXPECT_EQ(stepLine->text(), QString::fromUtf8("Gelöst!"));
    }
}

// F6 and the menu item run the proof search; the first step says what it proved, the
// later ones say nothing more. A budget of positions too small for a proof leaves the
// lower bound it reached.
TEST(ShortSolveTest, ShortestSolutionSaysWhetherItIsProven)
{
    const ScopedVariable cache("XDG_CACHE_HOME", QByteArray(GLOBULON_TEST_CACHE_HOME));
    ScopedMessageBoxPresenter noBoxes([](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return IDOK;
    });
    const int fewest = sharedTables().endGame.distance(packRows(testBall));
    ASSERT_GT(fewest, 0);
    {
        DialogDriver driver;
        driver.enterBall(testBall);
        driver.key(redButtonId, Qt::Key_F6);
        driver.waitForSearch();
        ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
        const PlaybackGuide& guide = driver.dialog.playbackGuide();
        EXPECT_EQ(guide.stepCount(), fewest);
        EXPECT_TRUE(
            stepLineOf(driver).startsWith(QString::fromUtf8("Kürzeste Lösung, bewiesen.\nZug 1 von %1: ").arg(fewest)))
            << stepLineOf(driver).toStdString();
        driver.click(stepForwardButtonId);
        EXPECT_TRUE(stepLineOf(driver).startsWith(QString("Zug 2 von %1: ").arg(fewest)));
        driver.key(stepForwardButtonId, Qt::Key_Home);
        EXPECT_TRUE(stepLineOf(driver).startsWith(QString::fromUtf8("Kürzeste Lösung, bewiesen.\n")));

        // In playback the command waits for the next ball; "Lösung berechnen!" says nothing of proofs.
        driver.key(stepForwardButtonId, Qt::Key_F6);
        EXPECT_FALSE(driver.dialog.searchRunning());
        driver.key(stepForwardButtonId, Qt::Key_F2);
        ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
        driver.click(solveButtonId);
        EXPECT_TRUE(stepLineOf(driver).startsWith(QString("Zug 1 von "))) << stepLineOf(driver).toStdString();
    }
    {
        const ScopedVariable nodes(shortSearchNodesVariable, "3000");
        DialogDriver driver;
        const auto items = driver.dialog.actions();
        const QAction* shortest = driver.dialog.menuCommands().shortestSolve;
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const QAction* item) {
            return item == shortest && item->text() == QString::fromUtf8("Kürzes&te Lösung\tF6");
        }));
        driver.enterBall(hardBall);
        driver.dialog.menuCommands().shortestSolve->trigger();
        driver.waitForSearch();
        ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
        const int steps = driver.dialog.playbackGuide().stepCount();
        EXPECT_GE(steps, 16);
        const QRegularExpression unproven(
            QString::fromUtf8("^Nicht bewiesen: mindestens (\\d+) Züge\\.\nZug 1 von %1: ").arg(steps));
        const QRegularExpressionMatch match = unproven.match(stepLineOf(driver));
        ASSERT_TRUE(match.hasMatch()) << stepLineOf(driver).toStdString();
        EXPECT_GE(match.captured(1).toInt(), 1);
        EXPECT_LE(match.captured(1).toInt(), 16);
    }
}

// "Anhalten" ends the proof search with the answer it has, not proven.
TEST(ShortSolveTest, StoppedProofShowsItsAnswerUnproven)
{
    const ScopedVariable cache("XDG_CACHE_HOME", QByteArray(GLOBULON_TEST_CACHE_HOME));
    ScopedMessageBoxPresenter noBoxes([](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return IDOK;
    });
    DialogDriver driver;
    driver.enterBall(hardBall);
    driver.key(redButtonId, Qt::Key_F6);
    ASSERT_TRUE(driver.dialog.searchRunning());
    EXPECT_TRUE(driver.visible(stopSearchButtonId));
    EXPECT_TRUE(driver.visible(busyLabelId));
    QTest::qWait(300);
    const auto* label = qobject_cast<StaticLabel*>(platform::findControl(driver.dialog, busyLabelId));
    EXPECT_TRUE(label->text().startsWith(QString::fromUtf8("Kürzeste Lösung 0:"))) << label->text().toStdString();
    // Two lines that fit the label, which reaches down to "Anhalten" meanwhile.
    EXPECT_TRUE(label->contentsRect().contains(
        QFontMetrics(label->font())
            .boundingRect(label->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, label->text())));
    EXPECT_LE(label->geometry().bottom(), platform::findControl(driver.dialog, stopSearchButtonId)->geometry().top());
    driver.click(stopSearchButtonId);
    ASSERT_FALSE(driver.dialog.searchRunning());
    ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    EXPECT_TRUE(stepLineOf(driver).startsWith(QString::fromUtf8("Nicht bewiesen: mindestens ")))
        << stepLineOf(driver).toStdString();
    EXPECT_FALSE(driver.visible(stopSearchButtonId));
}

// The proof reads its flip counts when it gets that far, or builds them into the cache the
// first time, with the busy label's per cent; "Anhalten" during that build ends the search
// with its answer, unproven, and stores nothing. Here the short tables are given and the
// cache is empty, so every per cent is the flip counts'.
TEST(ShortSolveTest, TheProofBuildsItsFlipCountsOnceAndStopsWithinThem)
{
    using namespace std::chrono_literals;
    const std::shared_ptr<const ShortTables> tables(std::shared_ptr<const ShortTables>(), &sharedTables());
    const ScopedVariable nodes(shortSearchNodesVariable, "2000000");
    for (const bool stopInTheBuild : {false, true}) {
        SCOPED_TRACE(stopInTheBuild);
        QTemporaryDir cacheHome;
        const ScopedVariable cache("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
        const QString file = cacheHome.path() + "/globulon/flip-counts.bin";
        std::atomic<int> percent = noTablePercent;
        std::stop_source stop;
        std::set<int> seen;
        std::jthread watcher([&](std::stop_token done) {
            while (!done.stop_requested()) {
                if (const int now = percent; now != noTablePercent) {
                    seen.insert(now);
                    if (stopInTheBuild && now >= 10)
                        stop.request_stop();
                }
                std::this_thread::sleep_for(100us);
            }
        });
        const SearchOutcome outcome = runShortSearch(hardBall, tables, percent, stop.get_token(),
                                                     ShortSearchAim::proof);
        watcher.request_stop();
        watcher.join();
        EXPECT_EQ(percent, noTablePercent);
        ASSERT_FALSE(outcome.failed);
        ASSERT_TRUE(outcome.proof);
        EXPECT_EQ(outcome.playback.stepStates.back().quality(), 168);
        ASSERT_FALSE(seen.empty()) << "the proof never built its flip counts";
        if (stopInTheBuild) {
            EXPECT_TRUE(stop.stop_requested());
            EXPECT_FALSE(outcome.proof->proven);
            EXPECT_GE(outcome.playback.stepCount, 16);
            EXPECT_LT(*seen.rbegin(), 100);
            EXPECT_FALSE(QFile::exists(file)) << "a stopped build stores nothing";
        } else {
            // The flip counts' bound proves it within the budget.
            EXPECT_TRUE(outcome.proof->proven);
            EXPECT_EQ(outcome.playback.stepCount, 16);
            EXPECT_EQ(*seen.rbegin(), 100);
            EXPECT_GE(seen.size(), 20u);
            EXPECT_TRUE(QFile::exists(file));
        }
    }
}

} // namespace
