// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/packed_rows.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Every position within endGameDepth moves of solved, by its class: the position with the
// colour names forgotten (polar pairing, equatorial pairing, and which polar pair goes with
// which equatorial pair), and turned as a whole to the turn with the smallest class, since
// turning the whole ball changes no distance. A position whose class is not stored needs
// more moves. Stored as an open-addressed hash table of (class + 1) * 16 + distance.
inline constexpr int endGameDepth = 8;
inline constexpr int endGameSlotBits = 23;
inline constexpr std::size_t endGameSlots = std::size_t{1} << endGameSlotBits;
// No class lies further than this from its home slot; a build that needs more fails.
inline constexpr int endGameProbes = 1024;

// The build reaches each position of a level through this many moves (the sixteen, and a
// flip of the other half for each axis), and reports every endGameProgressInterval
// positions reached.
inline constexpr int endGameNeighbours = 20;
inline constexpr std::uint64_t endGameProgressInterval = std::uint64_t{1} << 16;
// The classes first reached at each distance 0 to endGameDepth - 1, as every build finds
// them: the build expands these, and weighs its per cent by them.
inline constexpr std::array<std::uint64_t, endGameDepth> endGameLevelSizes{1, 10, 40, 170, 1000, 7638, 65133, 572476};
// And at endGameDepth, stored only.
inline constexpr std::uint64_t endGameLastLevelSize = 5072671;

std::uint64_t positionClass(const PackedRows& position);
// The smallest class of the eight turns of the whole ball.
std::uint64_t turnedClass(const PackedRows& position);
// A position of the class (polar pair k in colour k).
PackedRows positionOfClass(std::uint64_t positionClass);

class EndGameTable {
public:
    EndGameTable() = default;
    explicit EndGameTable(std::vector<std::uint64_t> slots);

    // The fewest moves to solved, or -1 when more than endGameDepth are needed.
    int distance(const PackedRows& position) const;

    // A cheapest way to solved from a stored position; the moves follow the redundancy
    // rules after lastOp where the table offers such a way.
    std::vector<BallOp> finish(PackedRows position, BallOp lastOp) const;

    const std::vector<std::uint64_t>& slots() const { return table; }

private:
    int lookUp(std::uint64_t positionClass) const;

    std::vector<std::uint64_t> table;
};

// A breadth-first search over classes from solved. percent is called with 0 to 100 every
// endGameProgressInterval positions reached, and may throw to end the build.
EndGameTable buildEndGameTable(const std::function<void(int percent)>& percent);
