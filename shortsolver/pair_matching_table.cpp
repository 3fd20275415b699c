// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/pair_matching_table.h"

#include <array>

namespace {

// Solves positions whose pairs already stand in columns. buildMatchingDistances searches outward
// from the solved matching: each rank becomes a sample position, the steps are applied to it and
// the result is ranked again. finishMatching then follows these distances down to 0 from a given
// position, so it needs the same TurnRuns that the distances were built with.
constexpr std::uint8_t unreachedPair = 0xFF;

} // namespace

// Digit i of the rank, from 0 to 7 - i, tells how many unused values to skip, in ascending order,
// before taking m[i]. Rank 1 has only digit 6 set, to 1, and gives 0, 1, 2, 3, 4, 5, 7, 6.
Matching matchingOfRank(int rank)
{
    std::array<int, 8> digits{};
    for (int i = 7; i >= 0; --i) {
        digits[i] = rank % (8 - i);
        rank /= 8 - i;
    }
    std::array<bool, 8> used{};
    Matching m{};
    for (int i = 0; i < 8; ++i) {
        int count = digits[i];
        for (int v = 0; v < 8; ++v) {
            if (used[v])
                continue;
            if (count-- == 0) {
                m[i] = v;
                used[v] = true;
                break;
            }
        }
    }
    return m;
}

PackedRows matchingPosition(const Matching& m)
{
    PackedRows p;
    for (int c = 0; c < 8; ++c) {
        p.rows[0] |= static_cast<std::uint32_t>(c) << (4 * c);
        p.rows[1] |= static_cast<std::uint32_t>(m[c]) << (4 * c);
    }
    p.rows[3] = p.rows[0];
    p.rows[2] = p.rows[1];
    return p;
}

// Each colour is replaced by the column where row 0 shows it, so positions that differ only in the
// naming of their colours share an index.
int matchingIndex(const PackedRows& position)
{
    std::array<int, 16> columnOfPolarColor{};
    for (int c = 0; c < 8; ++c)
        columnOfPolarColor[position.rows[0] >> (4 * c) & 0xF] = c;
    Matching m{};
    for (int c = 0; c < 8; ++c)
        m[c] = columnOfPolarColor[position.rows[1] >> (4 * c) & 0xF];
    return rankOfMatching(m);
}

std::vector<MatchingStep> matchingSteps(const TurnRuns& runs)
{
    std::vector<MatchingStep> steps;
    for (int axis = 0; axis < 4; ++axis)
        steps.push_back({{static_cast<BallOp>(A_TV0 + axis)}, 1});
    for (int amount = 1; amount < 8; ++amount) {
        const int runClass = TurnRuns::classOf({0, amount, amount, 0});
        steps.push_back({runs.classSequence(runClass), runs.node(runClass).cost});
    }
    return steps;
}

std::vector<std::uint8_t> buildMatchingDistances(const TurnRuns& runs)
{
    const std::vector<MatchingStep> steps = matchingSteps(runs);
    std::vector<std::uint8_t> distances(matchingCount, unreachedPair);
    // Steps cost 1 to a few moves: one bucket of positions per distance.
    std::vector<std::vector<int>> buckets(64);
    const int solved = rankOfMatching({0, 1, 2, 3, 4, 5, 6, 7});
    distances[solved] = 0;
    buckets[0].push_back(solved);
    for (std::size_t d = 0; d < buckets.size(); ++d) {
        for (std::size_t i = 0; i < buckets[d].size(); ++i) {
            const int rank = buckets[d][i];
            // A rank reached again by a cheaper way also stands in a nearer bucket; its older
            // entry is skipped here.
            if (distances[rank] != d)
                continue;
            const PackedRows from = matchingPosition(matchingOfRank(rank));
            for (const MatchingStep& step : steps) {
                PackedRows to = from;
                for (BallOp op : step.moves)
                    to.apply(op);
                const int next = matchingIndex(to);
                const std::size_t nd = d + step.cost;
                if (nd < buckets.size() && nd < distances[next]) {
                    distances[next] = static_cast<std::uint8_t>(nd);
                    buckets[nd].push_back(next);
                }
            }
        }
    }
    return distances;
}

std::vector<BallOp> finishMatching(PackedRows position, const TurnRuns& runs,
                                   const std::vector<std::uint8_t>& distances)
{
    const std::vector<MatchingStep> steps = matchingSteps(runs);
    std::vector<BallOp> moves;
    // d stays the distance of position: at 5, a step of cost 2 is taken only if it leads to a
    // matching at distance 3. An unreached matching gives no moves.
    for (int d = distances[matchingIndex(position)]; d > 0 && d != unreachedPair;) {
        bool stepped = false;
        for (const MatchingStep& step : steps) {
            PackedRows to = position;
            for (BallOp op : step.moves)
                to.apply(op);
            if (distances[matchingIndex(to)] + step.cost == d) {
                moves.insert(moves.end(), step.moves.begin(), step.moves.end());
                position = to;
                d -= step.cost;
                stepped = true;
                break;
            }
        }
        if (!stepped)
            break;
    }
    return moves;
}

// Digit i counts the later values smaller than m[i], the inverse of matchingOfRank. The identity
// gets 0, the full reversal 40319.
int rankOfMatching(const Matching& m)
{
    int rank = 0;
    for (int i = 0; i < 8; ++i) {
        int smaller = 0;
        for (int j = i + 1; j < 8; ++j)
            smaller += m[j] < m[i];
        rank = rank * (8 - i) + smaller;
    }
    return rank;
}
