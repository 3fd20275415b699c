// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/flip_count_table.h"
#include "shortsolver/packed_rows.h"
#include "shortsolver/pairing_cache.h"
#include "shortsolver/turn_runs.h"

#include <cstdint>

// Distances of the polar and of the equatorial pairing, the bound from both, and the bound
// the search goes by (the same when proof is the aim).
struct SearchEstimate {
    std::uint8_t polar = 0;
    std::uint8_t equatorial = 0;
    std::uint8_t both = 0;
    std::uint8_t guide = 0;
    // With the flip counts (proofs only): the entries of both pairings (FlipCountTable::entries).
    std::uint32_t polarEntry = 0;
    std::uint32_t equatorialEntry = 0;

    // Children are tried by guide, then by the sum of both distances.
    int order() const { return guide * 32 + polar + equatorial; }
};

struct SearchChild {
    PackedRows position;
    BallOp move;
    std::uint16_t runClass;
    std::int8_t flip;
    SearchEstimate estimate;
};

inline constexpr int maxSearchChildren = 16;

// The children of a position reached by a run of class runClass (0 right after a flip or at
// the start) whose last flip had axis lastFlip (-1 for none): the next move of every longer
// run in the tree of runs, and every flip but the same flip again right after itself.
// Leaves out the moves in skippedMoves (a bit per move code); estimates are left to the
// caller. Returns the count.
int searchChildren(const TurnRuns& runs, const PackedRows& position, int runClass, int lastFlip, SearchChild* children,
                   std::uint32_t skippedMoves = 0);

// The moves whose children a proof cuts off unseen, at a position with rest moves left: a
// move that leaves the polar (or equatorial) rows alone keeps their distance, which does
// not fit into one move fewer where it takes all rest moves already. With the flip counts'
// entries, also the moves that do not lead nearer where they must (FlipCountTable).
std::uint32_t movesCutOff(SearchEstimate here, int rest, bool withFlipCounts);

// Fills in the estimates of the children, from the pairing distances; a move that leaves
// the polar (or equatorial) rows alone leaves their distance as the parent's. guideSlack
// below 0 makes the guide the bound itself (for proofs), else the guess
// max(both, (polar + equatorial + guideSlack) / 2). A child whose pairs are all in columns
// but that is not solved gets a bound of at least 1 when forProof.
void estimateChildren(PairingCache& pairing, SearchChild* children, int count, SearchEstimate parent, bool forProof,
                      int guideSlack);

// The same for a proof from the flip counts of both pairings (flip_count_table.h): a bound
// from both together, taken only for children whose pairing distances are at most cutoff
// (the rest, which those distances cut off already, keep the larger of them).
// The proof's stronger bound leaves fewer positions that share rows: more slots pay there.
using FlipEntryCache = PairingCacheOf<std::uint32_t, 18>;
void estimateChildren(FlipEntryCache& cache, const FlipCountTable& counts, SearchChild* children, int count,
                      SearchEstimate parent, int cutoff);

// Keeps the children with depth + 1 + guide <= limit, ordered by estimate (equal estimates
// keep their order). Returns the count kept.
int keepChildrenWithin(SearchChild* children, int count, int depth, int limit);
