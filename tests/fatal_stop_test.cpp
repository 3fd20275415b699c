// The two fatal stops of the search, each in a child process.
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// One-shot allocation failure: the next operator new throws, as exhausted memory would.
namespace {
bool failNextAllocation = false;
}

void* operator new(std::size_t size)
{
    if (failNextAllocation) {
        failNextAllocation = false;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Stack = std::array<BallState, Solver::stackSize>;

void solveFromDepth21()
{
    Stack stack;
    stack[0].performOp(A_TL1);
    Solver solver(stack);
    solver.solve(21, false);
}

TEST(FatalStopDeathTest, DepthBoundEndsWithStatusOne)
{
    EXPECT_EXIT(
        {
            std::freopen("/dev/null", "r", stdin);
            solveFromDepth21();
        },
        testing::ExitedWithCode(1), "^Suchtiefe zu gross! Programm wird abgebrochen.\n$");
}

TEST(FatalStopDeathTest, ExceptionInTheWalkEndsWithStatusOne)
{
    EXPECT_EXIT(
        {
            std::freopen("/dev/null", "r", stdin);
            Stack stack;
            stack[0].performOp(A_TL1);
            Solver solver(stack);
            // The first improvement builds the move texts, which allocates.
            failNextAllocation = true;
            solver.walkTree(1, 0);
        },
        testing::ExitedWithCode(1), "^Schwerwiegender Fehler in Funktion walkTree\\(\\.\\.\\.\\)\\.\n$");
}

// On a terminal the stop waits for one key, in raw mode, and restores the terminal.
TEST(FatalStopTest, WaitsForAKeyOnATerminal)
{
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_NE(child, -1);
    if (child == 0) {
        solveFromDepth21();
        std::_Exit(99);
    }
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
