// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/packed_rows.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Every position within a few moves of solved, by its class: the position with the colour
// names forgotten (polar pairing, equatorial pairing, and which polar pair goes with which
// equatorial pair), and turned as a whole to the turn with the smallest class, since turning
// the whole ball changes no distance. A position whose class is not stored needs more
// moves. Stored as an open-addressed hash table of (class + 1) * 16 + distance.
//
// What a build makes, given by its shape: how deep, how many slots, and the classes first
// reached at each distance as every build finds them (the build expands those short of the
// depth, and weighs its per cent by them).
struct EndGameShape {
    int depth = 0;
    int slotBits = 0;
    std::span<const std::uint64_t> levelSizes; // distances 0 to depth - 1
    std::uint64_t lastLevelSize = 0;           // at depth, stored only

    std::size_t slots() const { return std::size_t{1} << slotBits; }
};

// The short search's end game: 8 moves, 64 MB.
inline constexpr int endGameDepth = 8;
inline constexpr int endGameSlotBits = 23;
inline constexpr std::size_t endGameSlots = std::size_t{1} << endGameSlotBits;
inline constexpr std::array<std::uint64_t, endGameDepth> endGameLevelSizes{1, 10, 40, 170, 1000, 7638, 65133, 572476};
inline constexpr std::uint64_t endGameLastLevelSize = 5072671;
inline constexpr EndGameShape endGameShape{endGameDepth, endGameSlotBits, endGameLevelSizes, endGameLastLevelSize};

// No class lies further than this from its home slot; a build that needs more fails.
inline constexpr int endGameProbes = 1024;

// The build reaches each position of a level through this many moves (the sixteen, and a
// flip of the other half for each axis), and reports every endGameProgressInterval
// positions reached.
inline constexpr int endGameNeighbours = 20;
inline constexpr std::uint64_t endGameProgressInterval = std::uint64_t{1} << 16;

std::uint64_t positionClass(const PackedRows& position);
// The smallest class of the eight turns of the whole ball.
std::uint64_t turnedClass(const PackedRows& position);
// A position of the class (polar pair k in colour k).
PackedRows positionOfClass(std::uint64_t positionClass);

// The home slot of a class in a table of 2^(64 - shift) slots.
inline std::size_t endGameSlotOf(std::uint64_t positionClass, int shift)
{
    return static_cast<std::size_t>((positionClass * 0x9E3779B97F4A7C15ull) >> shift);
}

class EndGameTable {
public:
    EndGameTable() = default;
    // slots: a power of two of them.
    EndGameTable(int depth, std::vector<std::uint64_t> slots);

    // The fewest moves to solved, or -1 when more than depth() are needed.
    int distance(const PackedRows& position) const;

    // The same for a position's class (turnedClass), and a hint to fetch its slot from
    // memory before it is asked for.
    int distanceOfClass(std::uint64_t positionClass) const { return lookUp(positionClass); }
    void prefetch(std::uint64_t positionClass) const
    {
        __builtin_prefetch(&table[endGameSlotOf(positionClass, slotShift)]);
    }

    // A cheapest way to solved from a stored position; the moves follow the redundancy
    // rules after lastOp where the table offers such a way.
    std::vector<BallOp> finish(PackedRows position, BallOp lastOp) const;

    int depth() const { return tableDepth; }
    const std::vector<std::uint64_t>& slots() const { return table; }

    // The slots with the low byte first on every machine, so that a file and its checksum
    // are the same everywhere; and back.
    void appendBytes(std::string& bytes) const;
    static EndGameTable fromBytes(int depth, const char* bytes, std::size_t slotCount);
    // Slots read as they are stored.
    static EndGameTable fromLittleEndian(int depth, std::vector<std::uint64_t> slots);

private:
    int lookUp(std::uint64_t positionClass) const;

    std::vector<std::uint64_t> table;
    int tableDepth = 0;
    int slotShift = 64;
};

// A breadth-first search over classes from solved, to the shape's depth. percent is called
// with 0 to 100 every endGameProgressInterval positions reached, and may throw to end the
// build. threads share the work of finding the classes; the table is the same with any
// number of them. Throws std::length_error when the slots do not hold the classes.
EndGameTable buildEndGameTable(const EndGameShape& shape, const std::function<void(int percent)>& percent,
                               int threads = 1);
