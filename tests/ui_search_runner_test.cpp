// SPDX-License-Identifier: GPL-3.0-or-later
// A search off the window's thread: its result comes back on the window's thread, it can
// be stopped, and a runner destroyed mid-search neither waits forever nor delivers.
#include "ui/search_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace {

// Runs the event loop until the condition holds or 10 s have passed.
bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return condition();
}

// Counts up until it is asked to stop; the count is its "best answer so far".
int countUntilStopped(std::stop_token token, std::atomic<bool>& started)
{
    int count = 0;
    started = true;
    while (!token.stop_requested()) {
        ++count;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return count;
}

TEST(SearchRunnerTest, DeliversOnTheReceiversThreadFromItsEventLoop)
{
    QObject receiver;
    SearchRunner<int> runner(&receiver);
    std::optional<int> result;
    Qt::HANDLE deliveredOn = nullptr;
    Qt::HANDLE searchedOn = nullptr;
    ASSERT_TRUE(runner.start(
        [&](std::stop_token) {
            searchedOn = QThread::currentThreadId();
            return 42;
        },
        [&](int value) {
            result = value;
            deliveredOn = QThread::currentThreadId();
        }));
    EXPECT_TRUE(runner.running());
    EXPECT_FALSE(result); // only from the event loop
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, 42);
    EXPECT_EQ(deliveredOn, QThread::currentThreadId());
    EXPECT_NE(searchedOn, deliveredOn);
    EXPECT_FALSE(runner.running());

    // And the next search runs once the first has delivered.
    result.reset();
    ASSERT_TRUE(runner.start([](std::stop_token) { return 7; }, [&](int value) { result = value; }));
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, 7);
}

TEST(SearchRunnerTest, OneSearchAtATimeAndAStopKeepsItsAnswer)
{
    QObject receiver;
    SearchRunner<int> runner(&receiver);
    std::atomic<bool> started = false;
    std::optional<int> result;
    ASSERT_TRUE(runner.start([&](std::stop_token token) { return countUntilStopped(token, started); },
                             [&](int value) { result = value; }));
    EXPECT_FALSE(runner.start([](std::stop_token) { return -1; }, [&](int value) { result = value; }));
    ASSERT_TRUE(waitUntil([&] { return started.load(); }));
    runner.requestStop();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_GT(*result, 0);
}

TEST(SearchRunnerTest, DestroyedMidSearchStopsItAndDropsTheResult)
{
    QObject receiver;
    std::atomic<bool> started = false;
    bool delivered = false;
    {
        SearchRunner<int> runner(&receiver);
        ASSERT_TRUE(runner.start([&](std::stop_token token) { return countUntilStopped(token, started); },
                                 [&](int) { delivered = true; }));
        ASSERT_TRUE(waitUntil([&] { return started.load(); }));
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

} // namespace
