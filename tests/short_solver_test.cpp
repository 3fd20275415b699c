// SPDX-License-Identifier: GPL-3.0-or-later
// The short solver: its moves against the model's, its runs of turns, and its answers,
// each replayed through parseOp and performOp.
#include "ball_samples.h"
#include "model/notation.h"
#include "shortsolver/end_game_table.h"
#include "shortsolver/packed_rows.h"
#include "shortsolver/pairing_cache.h"
#include "shortsolver/pairing_table.h"
#include "shortsolver/short_solver.h"
#include "shortsolver/tidy_moves.h"
#include "shortsolver/turn_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <deque>
#include <thread>
#include <unordered_set>

namespace {

// Read from the cache folder that the short_tables fixture filled, once per test process.
const ShortTables& tables()
{
    static const LoadedTables loaded = loadShortTables(GLOBULON_TEST_TABLE_CACHE, {});
    return loaded.tables;
}

// Empty when the text replays to a solved ball without a refused move, else what went wrong.
std::string replayProblem(const BallCells& cells, const std::string& text)
{
    if (text.size() % entryLength != 0)
        return "length " + std::to_string(text.size());
    BallState ball;
    ball.cells = cells;
    for (std::size_t n = 0; n < text.size() / entryLength; ++n) {
        const BallOp op = parseOp(text, static_cast<int>(n));
        if (!isMove(op) || text[n * entryLength + tokenLength] != '.')
            return "entry " + std::to_string(n);
        ball.performOp(op);
    }
    if (!ball.accepted)
        return "a refused move";
    return ball.quality() == 168 ? "" : "quality " + std::to_string(ball.quality());
}

// A ball some random moves away from a solved one whose columns have shuffled colours.
BallState scrambled(std::mt19937_64& random, int moves)
{
    std::array<BallColor, 8> colors{0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(colors.begin(), colors.end(), random);
    BallState ball;
    for (int i = 0; i < cellCount; ++i)
        ball.cells[i] = colors[i % columnCount];
    while (moves > 0) {
        BallState next = ball;
        next.performOp(static_cast<BallOp>(firstMove + random() % 16));
        if (next.accepted) {
            ball = next;
            --moves;
        }
    }
    ball.lastOp = A_NUL;
    return ball;
}

// The true shortest length, by a breadth-first search over whole positions (and the last
// move, which decides what the rules refuse) from the ball itself; -1 beyond maxDepth.
int breadthFirstDistance(const BallCells& cells, int maxDepth)
{
    const auto key = [](const BallState& ball) {
        std::string k(ball.cells.begin(), ball.cells.end());
        k += static_cast<char>(ball.lastOp);
        return k;
    };
    BallState start;
    start.cells = cells;
    std::unordered_set<std::string> seen{key(start)};
    std::vector<BallState> level{start};
    for (int depth = 0; depth <= maxDepth; ++depth) {
        std::vector<BallState> next;
        for (const BallState& ball : level) {
            if (ball.quality() == 168)
                return depth;
            for (BallOp op = firstMove; op <= lastMove; ++op) {
                BallState child = ball;
                child.performOp(op);
                if (child.accepted && seen.insert(key(child)).second)
                    next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return -1;
}

TEST(ShortSolverTest, PackedMovesMatchTheModel)
{
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 20; ++trial) {
        const BallCells cells = randomValidCells(random);
        EXPECT_EQ(unpackRows(packRows(cells)), cells);
        for (BallOp op = firstMove; op <= lastMove; ++op) {
            BallState ball;
            ball.cells = cells;
            ball.performOp(op);
            PackedRows packed = packRows(cells);
            packed.apply(op);
            EXPECT_EQ(unpackRows(packed), ball.cells) << opName(op);
        }
    }
}

// Each class of turn vectors is reached at its cheapest cost, by a sequence the rules allow.
TEST(ShortSolverTest, TurnRunsAreCheapestAndAllowed)
{
    const TurnRuns runs;
    std::array<int, TurnRuns::classCount> cheapest;
    cheapest.fill(99);
    for (int v = 0; v < TurnRuns::vectorCount; ++v) {
        const TurnRuns::Amounts a{v & 7, v >> 3 & 7, v >> 6 & 7, v >> 9 & 7};
        int& c = cheapest[TurnRuns::classOf(a)];
        c = std::min(c, runs.vectorCost(a));
        const std::vector<BallOp> moves = runs.vectorSequence(a);
        EXPECT_EQ(static_cast<int>(moves.size()), runs.vectorCost(a));
        TurnRuns::Amounts sum{};
        BallState ball;
        ball.lastOp = A_TV0;
        for (BallOp op : moves) {
            ball.performOp(op);
            for (int row = 0; row < 4; ++row)
                sum[row] = (sum[row] + TurnRuns::amountsOfMove(op)[row] + 8) % 8;
        }
        EXPECT_TRUE(ball.accepted);
        EXPECT_EQ(sum, a);
    }
    for (int c = 0; c < TurnRuns::classCount; ++c) {
        const std::vector<BallOp> moves = runs.classSequence(c);
        EXPECT_EQ(static_cast<int>(moves.size()), cheapest[c]) << c;
        BallState ball;
        for (BallOp op : moves)
            ball.performOp(op);
        EXPECT_TRUE(ball.accepted) << c;
    }
}

TEST(ShortSolverTest, JoinedPathsAreTidied)
{
    const TurnRuns runs;
    // A flip undone, turns that cancel, and a whole turn of the ball at the end.
    const std::vector<BallOp> moves{A_TL0, A_TV1, A_TV1, A_TR0, A_TV2, A_TL1, A_TV0, A_TLU, A_TLL};
    EXPECT_EQ(tidyMoves(moves, runs), (std::vector<BallOp>{A_TV2, A_TL1, A_TV0}));
}

TEST(ShortSolverTest, SolvedBallGivesTheEmptySolution)
{
    const ShortSolveResult result = solveShort(BallState().cells, tables());
    EXPECT_EQ(result.solutionText, "");
    EXPECT_EQ(result.length, 0);
    EXPECT_TRUE(result.proven);
}

// The rank of a pairing the plain way: pair after pair by its first free place, each
// digit the number of free places below the partner.
std::uint32_t plainPairingIndex(std::uint32_t upperRow, std::uint32_t lowerRow)
{
    const std::uint64_t places = upperRow | static_cast<std::uint64_t>(lowerRow) << 32;
    std::vector<int> free;
    for (int place = 0; place < 16; ++place)
        free.push_back(place);
    std::uint32_t index = 0;
    for (std::uint32_t radix = 15; !free.empty(); radix -= 2) {
        const auto colorAt = [&](int place) { return places >> (4 * place) & 0xF; };
        const int first = free.front();
        free.erase(free.begin());
        const auto partner = std::find_if(free.begin(), free.end(),
                                          [&](int p) { return colorAt(p) == colorAt(first); });
        index = index * radix + static_cast<std::uint32_t>(partner - free.begin());
        free.erase(partner);
        if (radix == 1)
            break;
    }
    return index;
}

// Along random walks: the rank against the plain one, and the cache of distances against
// the table, on first sight and when met again.
TEST(ShortSolverTest, PairingRankAndCacheAgreeWithThePlainWay)
{
    std::mt19937_64 random(5);
    PairingCache cache(tables().pairingDistances);
    for (int walk = 0; walk < 20; ++walk) {
        PackedRows position = packRows(randomValidCells(random));
        for (int step = 0; step < 200; ++step) {
            position.apply(static_cast<BallOp>(firstMove + random() % (lastMove - firstMove + 1)));
            for (const auto& [upper, lower] :
                 {std::pair{position.rows[0], position.rows[3]}, std::pair{position.rows[1], position.rows[2]}}) {
                const std::uint32_t index = pairingIndex(upper, lower);
                ASSERT_EQ(index, plainPairingIndex(upper, lower));
                ASSERT_EQ(cache.entry(upper, lower), tables().pairingDistances[index]);
                ASSERT_EQ(cache.entry(upper, lower), tables().pairingDistances[index]);
            }
        }
    }
}

// The end game's key picks the turns of the whole ball to compare by a shortcut: it must
// still be the smallest class of all eight, the same from every turn. Positions near solved
// have many equal turns, random ones few.
TEST(ShortSolverTest, TurnedClassIsTheSmallestOfAllTurns)
{
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        const PackedRows position = packRows(trial % 3 == 0 ? randomValidCells(random)
                                                            : scrambled(random, trial % 7).cells);
        std::uint64_t smallest = ~std::uint64_t{0};
        for (int turn = 0; turn < 8; ++turn) {
            PackedRows turned = position;
            for (std::uint32_t& row : turned.rows)
                row = std::rotl(row, 4 * turn);
            smallest = std::min(smallest, positionClass(turned));
        }
        for (int turn = 0; turn < 8; ++turn) {
            PackedRows turned = position;
            for (std::uint32_t& row : turned.rows)
                row = std::rotl(row, 4 * turn);
            ASSERT_EQ(turnedClass(turned), smallest) << "trial " << trial << " turn " << turn;
        }
    }
}

// The colours renamed in order of first sight: one form for all renamings of a position.
PackedRows renamedColors(const PackedRows& position)
{
    std::array<int, 16> name;
    name.fill(-1);
    int next = 0;
    PackedRows renamed;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const int color = position.rows[row] >> (4 * column) & 0xF;
            if (name[color] < 0)
                name[color] = next++;
            renamed.rows[row] |= static_cast<std::uint32_t>(name[color]) << (4 * column);
        }
    }
    return renamed;
}

// Every position a few moves from solved, by a breadth-first search of its own over
// positions with the colours renamed: the end game must know each one, at its distance.
// A whole turn of the ball is no symmetry of the moves (a flip after it turns over the
// other half), so a table that stands a class for all its turns can miss some.
TEST(ShortSolverTest, EndGameKnowsEveryPositionNearSolved)
{
    const auto key = [](const PackedRows& p) {
        return std::string(reinterpret_cast<const char*>(p.rows.data()), sizeof p.rows);
    };
    std::vector<PackedRows> level{renamedColors(packRows(BallState().cells))};
    std::unordered_set<std::string> seen{key(level[0])};
    for (int depth = 0; depth <= 5; ++depth) {
        std::vector<PackedRows> next;
        for (const PackedRows& position : level) {
            ASSERT_EQ(tables().endGame.distance(position), depth);
            for (BallOp op = firstMove; op <= lastMove; ++op) {
                PackedRows child = position;
                child.apply(op);
                child = renamedColors(child);
                if (seen.insert(key(child)).second)
                    next.push_back(child);
            }
        }
        level = std::move(next);
    }
}

TEST(ShortSolverTest, RandomBallsUnderANodeBudget)
{
    std::mt19937_64 random(11);
    for (int trial = 0; trial < 12; ++trial) {
        const BallCells cells = randomValidCells(random);
        ShortSolveOptions options;
        options.seconds = 1000;
        options.nodeLimit = 3000;
        const ShortSolveResult result = solveShort(cells, tables(), options);
        SCOPED_TRACE(digitsOf(cells));
        EXPECT_EQ(replayProblem(cells, result.solutionText), "");
        EXPECT_EQ(result.length * entryLength, static_cast<int>(result.solutionText.size()));
        EXPECT_LE(result.lowerBound, result.length);
        EXPECT_GE(result.lowerBound, 8); // no random ball here is that close to solved
        if (trial < 3) {                 // a node budget makes runs repeat exactly
            EXPECT_EQ(solveShort(cells, tables(), options).solutionText, result.solutionText);
        }
    }
}

TEST(ShortSolverTest, OptimalMatchesBreadthFirstSearch)
{
    std::mt19937_64 random(5);
    for (int moves : {1, 2, 3, 3, 4, 4, 5}) {
        const BallState ball = scrambled(random, moves);
        const int distance = breadthFirstDistance(ball.cells, moves);
        ASSERT_GE(distance, 0);
        ShortSolveOptions options;
        options.seconds = 1000;
        options.aimForProof = true;
        const ShortSolveResult result = solveShort(ball.cells, tables(), options);
        SCOPED_TRACE(digitsOf(ball.cells));
        EXPECT_EQ(replayProblem(ball.cells, result.solutionText), "");
        EXPECT_EQ(result.length, distance);
        EXPECT_TRUE(result.proven);
        EXPECT_EQ(result.lowerBound, distance);
    }
}

TEST(ShortSolverTest, StopFromAnotherThreadKeepsTheBestAnswer)
{
    std::mt19937_64 random(3);
    const BallCells cells = randomValidCells(random);
    std::atomic<bool> stop{false};
    std::atomic<int> reports{0};
    int lastBest = 1000;
    bool bestGrew = false;
    ShortSolveOptions options;
    options.seconds = 3600;
    options.aimForProof = true;
    options.stop = &stop;
    options.progress = [&](const ShortSolveProgress& progress) {
        ++reports;
        bestGrew = bestGrew || progress.bestLength > lastBest;
        lastBest = progress.bestLength;
    };
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop = true;
    });
    const auto started = std::chrono::steady_clock::now();
    const ShortSolveResult result = solveShort(cells, tables(), options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    stopper.join();
    EXPECT_LT(seconds, 30); // an hour's budget, ended after a fifth of a second
    EXPECT_EQ(replayProblem(cells, result.solutionText), "");
    EXPECT_FALSE(result.proven);
    EXPECT_GT(reports, 0);
    EXPECT_FALSE(bestGrew);
    EXPECT_EQ(lastBest, result.length);
}

} // namespace
