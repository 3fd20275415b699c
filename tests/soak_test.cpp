// SPDX-License-Identifier: GPL-3.0-or-later
// Long use of the window: many rounds of entering a ball, solving it, playing the solution
// forwards and backwards, turning the slider and Reset, driven through the dialog's controls.
// The process's memory must settle after the first rounds; the sanitized run adds the leak check.
#include "address_sanitizer.h"
#include "platform/control_builder.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"
#include "test_support.h"
#include "ui/ball_view.h"
#include "ui/color_buttons.h"
#include "ui/main_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#ifdef GLOBULON_ASAN
// The sanitizer runtime's count of live heap bytes (declared here: not every compiler ships its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#ifndef GLOBULON_SOAK_ROUNDS
#define GLOBULON_SOAK_ROUNDS 200
#endif

namespace {

constexpr int rounds = GLOBULON_SOAK_ROUNDS;
// Caches of Qt and of the allocator fill during the first rounds; growth counts after them.
constexpr int warmUpRounds = rounds / 5;
// Bytes a round. Qt's caches grow by some 30 to 50 bytes a round until a timer trims them;
// a leaked image row, playback table or solver table is several times the heap limit.
constexpr double heapGrowthLimit = 128;
constexpr double residentGrowthLimit = 2048;

// Balls the solver finishes in milliseconds: turns only, a flip first (the slider locks at
// step 0), flips and turns, and one solved already (no steps at all).
struct Ball {
    const char* cells;
    int steps;
};
constexpr Ball balls[] = {
    {"12345670123456707012345670123456", 2}, {"07345621210734561073456221073456", 5},
    {"40123765540123760123765401237654", 5}, {"41234765512340765123407650123076", 5},
    {"67034512456123126703457067034512", 5}, {"01234567012345670123456701234567", 0},
};

// Bytes the program holds on the heap now.
std::size_t liveHeapBytes()
{
#ifdef GLOBULON_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Drives the dialog as a user does, through its controls.
class User {
public:
    explicit User(MainDialog& driven) : dialog(driven) {}

    // The solve command hands its result over through the event loop.
    void click(int id)
    {
        platform::findControl<QAbstractButton>(dialog, id)->click();
        while (dialog.searchRunning())
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    void key(int id, Qt::Key key) { QTest::keyClick(platform::findControl(dialog, id), key); }
    DialogState state() const { return dialog.dialogState(); }
    const PlaybackGuide& guide() const { return dialog.playbackGuide(); }

    // Paints all 32 cells with 32 clicks on the colour buttons, each moving on to the next
    // cell and after the 16th to the other half.
    void enterBall(const BallCells& cells)
    {
        for (int i = 0; i < cellCount; ++i)
            click(buttonFor(cells[static_cast<std::size_t>(dialog.ballEntry().cursorCell())]));
    }

    // One extra press at each end, as a user overshoots.
    void playForwardsAndBackwards()
    {
        for (int i = 0; i <= guide().stepCount(); ++i)
            click(stepForwardButtonId);
        for (int i = 0; i <= guide().stepCount(); ++i)
            click(stepBackButtonId);
    }

    // At the last step no view is prescribed, so the slider is free to turn end to end.
    void turnSlider()
    {
        for (int i = 0; i < guide().stepCount(); ++i)
            click(stepForwardButtonId);
        key(viewSliderId, Qt::Key_Home);
        for (int i = 0; i < 8; ++i)
            key(viewSliderId, Qt::Key_Right);
        key(viewSliderId, Qt::Key_PageUp);
        key(viewSliderId, Qt::Key_End);
    }

private:
    static int buttonFor(BallColor code)
    {
        for (int id = firstColorButtonId; id <= lastColorButtonId; ++id)
            if (colorOfButton(id) == code)
                return id;
        return 0;
    }

    MainDialog& dialog;
};

// The program's memory after each round from the end of the warm-up on.
struct MemorySamples {
    std::vector<double> heap;
    std::vector<double> resident;
};

void playRounds(User& user, MemorySamples& samples)
{
    for (int round = 1; round <= rounds; ++round) {
        const Ball& ball = balls[round % std::size(balls)];
        user.enterBall(cellsOf(ball.cells));
        user.click(solveButtonId);
        ASSERT_EQ(user.state().mode, DialogMode::playback) << "round " << round;
        ASSERT_EQ(user.guide().stepCount(), ball.steps) << "round " << round;
        user.playForwardsAndBackwards();
        ASSERT_EQ(user.guide().currentStep(), 0) << "round " << round;
        user.turnSlider();
        user.click(resetButtonId);
        ASSERT_EQ(user.state().mode, DialogMode::entry) << "round " << round;
        QApplication::processEvents();

        if (round >= warmUpRounds) {
            samples.heap.push_back(static_cast<double>(liveHeapBytes()));
            samples.resident.push_back(static_cast<double>(residentBytes()));
        }
    }
}

// Growth per round: the median of the slopes between all pairs of samples. A leak raises
// every pair's slope; a cache that grows once, in one step, raises only the pairs across it.
double growthPerRound(const std::vector<double>& samples)
{
    std::vector<double> slopes;
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (std::size_t j = i + 1; j < samples.size(); ++j)
            slopes.push_back((samples[j] - samples[i]) / static_cast<double>(j - i));
    if (slopes.empty())
        return 0;
    const auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
    std::nth_element(slopes.begin(), middle, slopes.end());
    return *middle;
}

TEST(SoakTest, RoundsOfEntrySolvePlaybackAndResetKeepMemorySteady)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "soak_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    // Modal, as the program runs it: the rounds play inside the dialog's own event loop. The
    // ball it keeps goes to a folder of this test.
    const QTemporaryDir keptBall;
    MainDialog dialog(keptBall.path());
    User user(dialog);
    // Reset asks before it empties the ball; the user says yes.
    platform::ScopedMessageBoxPresenter yes([](const platform::MessageBoxRequest&) { return platform::IDYES; });
    MemorySamples samples;
    QTimer::singleShot(0, &dialog, [&] {
        playRounds(user, samples);
        dialog.done(QDialog::Accepted);
    });
    dialog.exec();
    if (HasFatalFailure())
        return;

    const double heapGrowth = growthPerRound(samples.heap);
    const double residentGrowth = growthPerRound(samples.resident);
    std::printf("soak: %d rounds; after round %d: live heap %.0f bytes, resident %.0f bytes; growth per round "
                "after it: heap %.1f bytes, resident %.1f bytes\n",
                rounds, warmUpRounds, samples.heap.front(), samples.resident.front(), heapGrowth, residentGrowth);
    EXPECT_LE(heapGrowth, heapGrowthLimit);
#ifndef GLOBULON_ASAN
    // The sanitizer's quarantine holds freed memory back, so only its heap count is a measure.
    EXPECT_LE(residentGrowth, residentGrowthLimit);
#endif
}

} // namespace
