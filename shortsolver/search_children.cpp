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

std::uint32_t movesCutOff(SearchEstimate here, int rest)
{
    constexpr std::uint32_t equatorialOnly = 1u << A_TL1 | 1u << A_TR1 | 1u << A_TL2 | 1u << A_TR2;
    constexpr std::uint32_t polarOnly = 1u << A_TL0 | 1u << A_TR0 | 1u << A_TL3 | 1u << A_TR3;
    return (here.polar >= rest ? equatorialOnly : 0) | (here.equatorial >= rest ? polarOnly : 0);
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
        const bool polarStays = move == A_TL1 || move == A_TR1 || move == A_TL2 || move == A_TR2;
        const bool equatorialStays = move == A_TL0 || move == A_TR0 || move == A_TL3 || move == A_TR3;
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

void estimateChildren(FlipProfileCache& profiles, const FlipCountTable& counts, SearchChild* children, int count,
                      SearchEstimate parent, int cutoff)
{
    std::array<std::uint16_t, maxSearchChildren> polar;
    std::array<std::uint16_t, maxSearchChildren> equatorial;
    pairingEntries(profiles, children, count, parent.polarProfile, parent.equatorialProfile, polar.data(),
                   equatorial.data());
    for (int i = 0; i < count; ++i) {
        SearchEstimate& e = children[i].estimate;
        e.polarProfile = polar[i];
        e.equatorialProfile = equatorial[i];
        e.polar = counts.distances[e.polarProfile];
        e.equatorial = counts.distances[e.equatorialProfile];
        // The bound from both is never below either distance: where one cuts the child off,
        // it is not needed.
        e.both = std::max(e.polar, e.equatorial);
        if (e.both <= cutoff)
            e.both = static_cast<std::uint8_t>(
                flipCountBound(counts.words[e.polarProfile], counts.words[e.equatorialProfile]));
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
