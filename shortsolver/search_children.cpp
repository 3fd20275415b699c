// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/search_children.h"

#include "shortsolver/flip_count_table.h"

#include <algorithm>
#include <array>

int searchChildren(const TurnRuns& runs, const PackedRows& position, int runClass, int lastFlip, SearchChild* children,
                   std::uint32_t skippedMoves)
{
    int count = 0;
    const auto add = [&](BallOp move, int childClass, int flip) {
        if (skippedMoves & 1u << move)
            return;
        // Field by field: a braced temporary copied whole stalls the processor here.
        SearchChild& child = children[count++];
        child.position = position;
        child.position.apply(move);
        child.move = move;
        child.runClass = static_cast<std::uint16_t>(childClass);
        child.flip = static_cast<std::int8_t>(flip);
    };
    const TurnRuns::Node& node = runs.node(runClass);
    for (int i = 0; i < node.childCount; ++i) {
        const int childClass = runs.children()[node.firstChild + i];
        add(runs.node(childClass).move, childClass, -1);
    }
    // A flip, a run, and the same flip again is a move sequence of its own; only the same
    // flip right after itself undoes it.
    for (int axis = 0; axis < 4; ++axis)
        if (runClass != 0 || axis != lastFlip)
            add(static_cast<BallOp>(A_TV0 + axis), 0, axis);
    return count;
}

namespace {

// The pairing move (its place in pairingMoves) that each move makes of the polar rows (0
// and 3), and of the equatorial rows (1 and 2, as 0 and 3); -1 where it leaves them alone.
struct PairingPlaces {
    std::int8_t polar;
    std::int8_t equatorial;
};
constexpr std::array<PairingPlaces, lastMove + 1> pairingPlaces{{
    {-1, -1}, // A_NUL
    {0, 0},   // A_TLU: rows 0 and 1 left
    {2, 2},   // A_TLL: rows 2 and 3 left
    {1, 1},   // A_TRU
    {3, 3},   // A_TRL
    {4, 4},   // A_TV0 to A_TV3
    {5, 5},
    {6, 6},
    {7, 7},
    {0, -1}, // A_TL0
    {-1, 0}, // A_TL1
    {-1, 2}, // A_TL2
    {2, -1}, // A_TL3
    {1, -1}, // A_TR0
    {-1, 1}, // A_TR1
    {-1, 3}, // A_TR2
    {3, -1}, // A_TR3
}};
static_assert(pairingMoves[0] == A_TL0 && pairingMoves[1] == A_TR0 && pairingMoves[2] == A_TL3
              && pairingMoves[3] == A_TR3 && pairingMoves[4] == A_TV0);

// The ball moves that make each set of pairing moves (bit k for the place k) of the polar
// rows, or of the equatorial rows.
constexpr std::array<std::uint32_t, 256> ballMovesMaking(bool polar)
{
    std::array<std::uint32_t, 256> moves{};
    for (std::uint32_t set = 0; set < 256; ++set)
        for (BallOp move = firstMove; move <= lastMove; ++move) {
            const int place = polar ? pairingPlaces[move].polar : pairingPlaces[move].equatorial;
            if (place >= 0 && (set >> place & 1) != 0)
                moves[set] |= 1u << move;
        }
    return moves;
}
constexpr std::array<std::uint32_t, 256> polarMovesMaking = ballMovesMaking(true);
constexpr std::array<std::uint32_t, 256> equatorialMovesMaking = ballMovesMaking(false);
constexpr std::uint32_t allMoves = ((1u << (lastMove + 1)) - 1) & ~((1u << firstMove) - 1);

// The moves after which a pairing at distance, with nearerMoves (FlipCountTable), can be at
// most rest - 1 moves from paired; making is the table of its rows.
std::uint32_t movesKeepingWithin(int distance, std::uint32_t nearerMoves, int rest,
                                 const std::array<std::uint32_t, 256>& making)
{
    if (distance > rest)
        return 0;
    if (distance == rest)
        return making[nearerMoves & 0xFF];
    if (distance == rest - 1)
        return (allMoves & ~making[0xFF]) | making[nearerMoves >> 8 & 0xFF];
    return allMoves;
}

} // namespace

std::uint32_t movesCutOff(SearchEstimate here, int rest, bool withFlipCounts)
{
    // Without the flip counts, every move that turns a pairing might lead nearer.
    const std::uint32_t polarNearer = withFlipCounts ? here.polarEntry >> 16 : 0xFFFF;
    const std::uint32_t equatorialNearer = withFlipCounts ? here.equatorialEntry >> 16 : 0xFFFF;
    return allMoves
        & ~(movesKeepingWithin(here.polar, polarNearer, rest, polarMovesMaking)
            & movesKeepingWithin(here.equatorial, equatorialNearer, rest, equatorialMovesMaking));
}

namespace {

// The cache's entries of each child's polar and equatorial pairing, fetched together: a move
// that leaves the polar (or equatorial) rows alone keeps the parent's entry, unasked.
template <typename Entry, int slotBits>
void pairingEntries(PairingCacheOf<Entry, slotBits>& cache, const SearchChild* children, int count, Entry parentPolar,
                    Entry parentEquatorial, Entry* polar, Entry* equatorial)
{
    // Left uninitialized: every entry read is written first.
    std::array<std::uint64_t, PairingCacheOf<Entry, slotBits>::maxBatch> keys;
    std::array<Entry, PairingCacheOf<Entry, slotBits>::maxBatch> found;
    std::array<std::int8_t, maxSearchChildren> polarAt;
    std::array<std::int8_t, maxSearchChildren> equatorialAt;
    int keyCount = 0;
    for (int i = 0; i < count; ++i) {
        const BallOp move = children[i].move;
        const PackedRows& p = children[i].position;
        // The start (A_NUL) has no parent entry to keep.
        const bool polarStays = move != A_NUL && pairingPlaces[move].polar < 0;
        const bool equatorialStays = move != A_NUL && pairingPlaces[move].equatorial < 0;
        polarAt[i] = static_cast<std::int8_t>(polarStays ? -1 : keyCount);
        if (!polarStays)
            keys[keyCount++] = PairingCacheOf<Entry, slotBits>::keyOf(p.rows[0], p.rows[3]);
        equatorialAt[i] = static_cast<std::int8_t>(equatorialStays ? -1 : keyCount);
        if (!equatorialStays)
            keys[keyCount++] = PairingCacheOf<Entry, slotBits>::keyOf(p.rows[1], p.rows[2]);
    }
    cache.entries(keys.data(), keyCount, found.data());
    for (int i = 0; i < count; ++i) {
        polar[i] = polarAt[i] < 0 ? parentPolar : found[polarAt[i]];
        equatorial[i] = equatorialAt[i] < 0 ? parentEquatorial : found[equatorialAt[i]];
    }
}

} // namespace

void estimateChildren(PairingCache& pairing, SearchChild* children, int count, SearchEstimate parent, bool forProof,
                      int guideSlack)
{
    std::array<std::uint8_t, maxSearchChildren> polar;
    std::array<std::uint8_t, maxSearchChildren> equatorial;
    pairingEntries(pairing, children, count, parent.polar, parent.equatorial, polar.data(), equatorial.data());
    for (int i = 0; i < count; ++i) {
        SearchEstimate& e = children[i].estimate;
        e.polar = polar[i];
        e.equatorial = equatorial[i];
        e.both = std::max(e.polar, e.equatorial);
        if (e.both == 0 && forProof && !children[i].position.solved())
            e.both = 1;
        e.guide = guideSlack < 0
            ? e.both
            : static_cast<std::uint8_t>(std::max<int>(e.both, (e.polar + e.equatorial + guideSlack) / 2));
    }
}

void estimateChildren(FlipEntryCache& cache, const FlipCountTable& counts, SearchChild* children, int count,
                      SearchEstimate parent, int cutoff)
{
    std::array<std::uint32_t, maxSearchChildren> polar;
    std::array<std::uint32_t, maxSearchChildren> equatorial;
    pairingEntries(cache, children, count, parent.polarEntry, parent.equatorialEntry, polar.data(), equatorial.data());
    for (int i = 0; i < count; ++i) {
        SearchEstimate& e = children[i].estimate;
        e.polarEntry = polar[i];
        e.equatorialEntry = equatorial[i];
        const std::uint16_t polarProfile = static_cast<std::uint16_t>(e.polarEntry);
        const std::uint16_t equatorialProfile = static_cast<std::uint16_t>(e.equatorialEntry);
        e.polar = counts.distances[polarProfile];
        e.equatorial = counts.distances[equatorialProfile];
        // The bound from both is never below either distance: where one cuts the child off,
        // it is not needed.
        e.both = std::max(e.polar, e.equatorial);
        if (e.both <= cutoff)
            e.both = static_cast<std::uint8_t>(
                flipCountBound(counts.words[polarProfile], counts.words[equatorialProfile]));
        if (e.both == 0 && !children[i].position.solved())
            e.both = 1;
        e.guide = e.both;
    }
}

int keepChildrenWithin(SearchChild* children, int count, int depth, int limit)
{
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const SearchChild child = children[i];
        if (depth + 1 + child.estimate.guide > limit)
            continue;
        int at = kept++;
        while (at > 0 && children[at - 1].estimate.order() > child.estimate.order()) {
            children[at] = children[at - 1];
            --at;
        }
        children[at] = child;
    }
    return kept;
}
