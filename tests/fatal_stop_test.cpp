// SPDX-License-Identifier: GPL-3.0-or-later
// The two fatal stops of the search: the solver stops and says why, and
// globulon-solve's report writes the line, waits for a key on a terminal and gives status 1.
#include "cli/fatal_report.h"
#include "failing_allocation.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Stack = std::array<BallState, Solver::stackSize>;

FatalStop solveFromDepth21()
{
    Stack stack;
    stack[0].performOp(A_TL1);
    Solver solver(stack);
    solver.solve(21, false);
    return solver.fatalStop;
}

TEST(FatalStopTest, DepthBoundStopsTheSearchWithoutAWord)
{
    testing::internal::CaptureStderr();
    Stack stack;
    stack[0].performOp(A_TL1);
    Solver solver(stack);
    solver.solve(21, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(solver.fatalStop, FatalStop::depthTooLarge);
    EXPECT_FALSE(solver.solved);
    EXPECT_EQ(solver.moveNames, "");
    EXPECT_EQ(solver.movesTried, 0u) << "the check comes before the first pass";
}

// Both ways into the walk: the fast one from the root, the plain one below it.
TEST(FatalStopTest, ExceptionInTheWalkStopsTheSearch)
{
    for (const WalkMethod method : {WalkMethod::fast, WalkMethod::reference}) {
        SCOPED_TRACE(method == WalkMethod::fast ? "fast" : "reference");
        Stack stack;
        stack[0].performOp(A_TL1);
        Solver solver(stack);
        solver.walkMethod = method;
        // The first improvement builds the move texts, which allocates.
        failNextAllocation();
        solver.solve(5, false);
        failNextAllocation(false);
        EXPECT_EQ(solver.fatalStop, FatalStop::walkFailed);
        EXPECT_FALSE(solver.solved);
        // A stopped solver stays stopped.
        const std::uint64_t moves = solver.movesTried;
        solver.walkTree(1, 2);
        EXPECT_EQ(solver.movesTried, moves);
    }
}

TEST(FatalStopTest, MessagesAreTheGermanLines)
{
    EXPECT_STREQ(fatalStopMessage(FatalStop::depthTooLarge), "Suchtiefe zu gross! Programm wird abgebrochen.");
    EXPECT_STREQ(fatalStopMessage(FatalStop::walkFailed), "Schwerwiegender Fehler in Funktion walkTree(...).");
    EXPECT_STREQ(fatalStopMessage(FatalStop::none), "");
}

TEST(FatalStopDeathTest, ReportWritesTheLineAndEndsWithStatusOne)
{
    EXPECT_EXIT(
        {
            std::freopen("/dev/null", "r", stdin);
            std::exit(reportFatalStop(solveFromDepth21()));
        },
        testing::ExitedWithCode(1), "^Suchtiefe zu gross! Programm wird abgebrochen.\n$");
}

// On a terminal the report waits for one key, in raw mode, and restores the terminal.
TEST(FatalStopTest, ReportWaitsForAKeyOnATerminal)
{
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_NE(child, -1);
    if (child == 0)
        std::_Exit(reportFatalStop(solveFromDepth21()));
    std::string seen;
    const std::string prompt = "Drücken Sie eine beliebige Taste . . .";
    char buffer[256];
    while (seen.find(prompt) == std::string::npos) {
        const ssize_t got = read(master, buffer, sizeof buffer);
        ASSERT_GT(got, 0) << "output so far: " << seen;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    EXPECT_NE(seen.find("Suchtiefe zu gross! Programm wird abgebrochen."), std::string::npos);
    termios during{};
    ASSERT_EQ(tcgetattr(master, &during), 0);
    EXPECT_EQ(during.c_lflag & ICANON, 0u);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child did not wait for a key";

    ASSERT_EQ(write(master, "x", 1), 1);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    termios after{};
    ASSERT_EQ(tcgetattr(master, &after), 0);
    EXPECT_NE(after.c_lflag & ICANON, 0u);
    close(master);
}

} // namespace
