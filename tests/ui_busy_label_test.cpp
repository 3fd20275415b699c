// SPDX-License-Identifier: GPL-3.0-or-later
// The busy label while the short search builds its tables for the first time.
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "test_support.h"
#include "ui_dialog_driver.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QDir>

#include <atomic>
#include <chrono>
#include <set>
#include <stop_token>
#include <thread>
#include <vector>

namespace {

using namespace platform;

// Points the table cache at an empty folder while it lives, so that the tables are built.
class EmptyTableCache {
public:
    EmptyTableCache() : previous_(qgetenv("XDG_CACHE_HOME")), hadPrevious_(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", folder_.path().toLocal8Bit());
    }
    QString path() const { return folder_.path(); }
    ~EmptyTableCache()
    {
        if (hadPrevious_)
            qputenv("XDG_CACHE_HOME", previous_);
        else
            qunsetenv("XDG_CACHE_HOME");
    }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
    bool hadPrevious_;
};

// Watches the label until it has shown two steps of the build, then stops the build with
// "Anhalten": the window goes back to the entered ball, with nothing locked, and no box.
TEST(BusyLabelTest, ShowsHowFarTheTableBuildHasComeAndStopsIt)
{
    const EmptyTableCache cache;
    ScopedMessageBoxPresenter noBoxes([](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return IDOK;
    });
    DialogDriver driver;
    driver.enterBall(testBall);
    const auto* label = qobject_cast<StaticLabel*>(platform::findControl(driver.dialog, busyLabelId));
    ASSERT_NE(label, nullptr);

    platform::findControl<QAbstractButton>(driver.dialog, shortSolveButtonId)->click();
    ASSERT_TRUE(driver.dialog.searchRunning());
    const QRegularExpression percentText(QString::fromUtf8("^Tabellen vorbereiten \\(einmalig\\) (\\d+) %$"));
    std::vector<int> percents;
    QElapsedTimer timer;
    timer.start();
    while (driver.dialog.searchRunning() && percents.size() < 2 && timer.elapsed() < 8000) {
        EXPECT_TRUE(driver.visible(busyLabelId));
        EXPECT_FALSE(driver.visible(shortSolveButtonId));
        if (const QRegularExpressionMatch match = percentText.match(label->text()); match.hasMatch()) {
            const int percent = match.captured(1).toInt();
            // Two lines that fit the label, which reaches down to "Anhalten" meanwhile.
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(label->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap,
                                                   label->text());
            EXPECT_TRUE(label->contentsRect().contains(needed)) << label->text().toStdString();
            EXPECT_LE(label->geometry().bottom(),
                      platform::findControl(driver.dialog, stopSearchButtonId)->geometry().top());
            if (percents.empty() || percents.back() != percent)
                percents.push_back(percent);
        } else {
            EXPECT_TRUE(label->text().startsWith(QString::fromUtf8("Kurze Lösung "))) << label->text().toStdString();
        }
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    ASSERT_FALSE(percents.empty()) << "the label never showed the table build";
    for (std::size_t i = 1; i < percents.size(); ++i)
        EXPECT_LT(percents[i - 1], percents[i]) << "per cent went back";
    EXPECT_GE(percents.front(), 0);
    EXPECT_LE(percents.back(), 100);
    EXPECT_FALSE(driver.enabled(solveButtonId)); // still locked while it builds

    ASSERT_TRUE(driver.visible(stopSearchButtonId));
    platform::findControl<QAbstractButton>(driver.dialog, stopSearchButtonId)->click();
    timer.restart();
    while (driver.dialog.searchRunning() && timer.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    ASSERT_FALSE(driver.dialog.searchRunning()) << "the build did not stop";
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
    EXPECT_EQ(driver.dialog.ballView().cells, testBall);
    EXPECT_FALSE(driver.visible(busyLabelId));
    EXPECT_FALSE(driver.visible(stopSearchButtonId));
    EXPECT_TRUE(driver.visible(shortSolveButtonId));
    for (int id : {solveButtonId, shortSolveButtonId, resetButtonId, quitButtonId})
        EXPECT_TRUE(driver.enabled(id)) << id;
}

// A stop acts at the build's next report of progress, wherever the build stands: in the
// pairing table, at the start of the end game, in its last level (from about 24 %).
// Counted in reports rather than in seconds: once the stop is asked for, the per cent may
// change once more (a report under way), then the build ends without storing anything.
TEST(BusyLabelTest, TheTableBuildStopsAtItsNextReportWhereverItStands)
{
    using namespace std::chrono_literals;
    for (int stopAt : {1, 15, 30}) {
        SCOPED_TRACE(stopAt);
        const EmptyTableCache cache;
        std::atomic<int> percent = noTablePercent;
        std::stop_source stop;
        std::set<int> afterStop; // per cents seen once the stop was asked for
        std::jthread watcher([&](std::stop_token done) {
            while (!done.stop_requested()) {
                const int now = percent;
                if (stop.stop_requested() && now != noTablePercent)
                    afterStop.insert(now);
                else if (now >= stopAt)
                    stop.request_stop();
                std::this_thread::sleep_for(100us);
            }
        });
        const SearchOutcome outcome = runShortSearch(testBall, nullptr, percent, stop.get_token());
        watcher.request_stop();
        watcher.join();
        EXPECT_TRUE(stop.stop_requested());
        EXPECT_TRUE(outcome.stoppedBeforeTables);
        EXPECT_FALSE(outcome.tables);
        EXPECT_EQ(percent, noTablePercent);
        EXPECT_LE(afterStop.size(), 2u) << "from " << *afterStop.begin() << " to " << *afterStop.rbegin() << " %";
        EXPECT_TRUE(QDir(cache.path() + "/globulon").isEmpty(QDir::Files | QDir::Hidden))
            << "a stopped build stores nothing";
    }
}

} // namespace
