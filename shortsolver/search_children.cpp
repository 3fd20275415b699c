// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/search_children.h"

#include "shortsolver/flip_count_table.h"

#include <algorithm>
#include <array>

int searchChildren(const TurnRuns& runs, const PackedRows& position, int runClass, int lastFlip, SearchChild* children)
{
    int count = 0;
    const auto add = [&](BallOp move, int childClass, int flip) {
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

void estimateChildren(PairingCache& pairing, SearchChild* children, int count, SearchEstimate parent, bool forProof,
                      int guideSlack)
{
    if (count <= 0)
        return;
    // Left uninitialized: every entry read is written first.
    std::array<std::uint64_t, PairingCache::maxBatch> keys;
    std::array<std::uint8_t, PairingCache::maxBatch> found;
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
            keys[keyCount++] = PairingCache::keyOf(p.rows[0], p.rows[3]);
        equatorialAt[i] = static_cast<std::int8_t>(equatorialStays ? -1 : keyCount);
        if (!equatorialStays)
            keys[keyCount++] = PairingCache::keyOf(p.rows[1], p.rows[2]);
    }
    pairing.entries(keys.data(), keyCount, found.data());
    for (int i = 0; i < count; ++i) {
        SearchEstimate& e = children[i].estimate;
        e.polar = polarAt[i] < 0 ? parent.polar : found[polarAt[i]];
        e.equatorial = equatorialAt[i] < 0 ? parent.equatorial : found[equatorialAt[i]];
        e.both = std::max(e.polar, e.equatorial);
        if (e.both == 0 && forProof && !children[i].position.solved())
            e.both = 1;
        e.guide = guideSlack < 0
            ? e.both
            : static_cast<std::uint8_t>(std::max<int>(e.both, (e.polar + e.equatorial + guideSlack) / 2));
    }
}

void estimateChildren(FlipProfileCache& profiles, const FlipCountTable& counts, SearchChild* children, int count,
                      SearchEstimate parent)
{
    if (count <= 0)
        return;
    std::array<std::uint64_t, FlipProfileCache::maxBatch> keys;
    std::array<std::uint16_t, FlipProfileCache::maxBatch> found;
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
            keys[keyCount++] = FlipProfileCache::keyOf(p.rows[0], p.rows[3]);
        equatorialAt[i] = static_cast<std::int8_t>(equatorialStays ? -1 : keyCount);
        if (!equatorialStays)
            keys[keyCount++] = FlipProfileCache::keyOf(p.rows[1], p.rows[2]);
    }
    profiles.entries(keys.data(), keyCount, found.data());
    for (int i = 0; i < count; ++i) {
        SearchEstimate& e = children[i].estimate;
        e.polarProfile = polarAt[i] < 0 ? parent.polarProfile : found[polarAt[i]];
        e.equatorialProfile = equatorialAt[i] < 0 ? parent.equatorialProfile : found[equatorialAt[i]];
        e.polar = counts.distances[e.polarProfile];
        e.equatorial = counts.distances[e.equatorialProfile];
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
