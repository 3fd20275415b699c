// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/packed_rows.h"
#include "shortsolver/turn_runs.h"

#include <array>
#include <cstdint>
#include <vector>

// Once every polar and every equatorial pair stands in one column, what is left is which
// equatorial pair stands with which polar pair: one of 8! matchings. Flips and turning the
// equatorial rows against the polar rows keep the pairs in columns.
inline constexpr int matchingCount = 40320;
// Which equatorial pair stands with polar pair i.
using Matching = std::array<int, 8>;

inline bool pairsInColumns(const PackedRows& p)
{
    return p.rows[0] == p.rows[3] && p.rows[1] == p.rows[2];
}

// Of a position whose pairs stand in columns.
int matchingIndex(const PackedRows& position);

// The steps that keep the pairs in columns: the four flips, and the turns of rows 1 and 2
// against rows 0 and 3 by one to seven columns.
struct MatchingStep {
    std::vector<BallOp> moves;
    int cost = 0;
};
std::vector<MatchingStep> matchingSteps(const TurnRuns& runs);

// The fewest moves to solved with those steps alone, for every matching.
std::vector<std::uint8_t> buildMatchingDistances(const TurnRuns& runs);

// The steps from a position whose pairs stand in columns to solved, by the distances.
std::vector<BallOp> finishMatching(PackedRows position, const TurnRuns& runs,
                                   const std::vector<std::uint8_t>& distances);

// The rank of a matching among all 8! of them, and back.
int rankOfMatching(const Matching& matching);
Matching matchingOfRank(int rank);

// The position with the pairs in columns in which the polar pair of column c has colour c
// and the equatorial pair of column c the colour m[c].
PackedRows matchingPosition(const Matching& m);
