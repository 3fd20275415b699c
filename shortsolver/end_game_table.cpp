// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/end_game_table.h"

#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace {

std::size_t slotOf(std::uint64_t key)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - endGameSlotBits));
}

// Inserts when absent; true when it was absent. A class that finds no free slot within
// endGameProbes means the table is too small for its classes: the build fails.
bool insert(std::vector<std::uint64_t>& table, std::uint64_t key, int distance)
{
    std::size_t slot = slotOf(key);
    for (int probe = 0; probe < endGameProbes; ++probe, slot = (slot + 1) & (endGameSlots - 1)) {
        const std::uint64_t entry = table[slot];
        if (entry == 0) {
            table[slot] = (key + 1) << 4 | static_cast<std::uint64_t>(distance);
            return true;
        }
        if ((entry >> 4) == key + 1)
            return false;
    }
    throw std::length_error("end game table full");
}

// Nibble n is 1 where nibbles n of a and b are equal, else 0.
std::uint32_t equalNibbles(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t x = a ^ b;
    return ~((x | ((x & 0x77777777u) + 0x77777777u)) >> 3) & 0x11111111u;
}

} // namespace

std::uint64_t positionClass(const PackedRows& p)
{
    std::array<std::uint8_t, 8> polarColors{};
    std::array<std::uint8_t, 8> equatorialColors{};
    const std::uint64_t polar = pairingIndex(p.rows[0], p.rows[3], polarColors);
    const std::uint64_t equatorial = pairingIndex(p.rows[1], p.rows[2], equatorialColors);
    std::array<int, 16> equatorialPairOfColor{};
    for (int k = 0; k < 8; ++k)
        equatorialPairOfColor[equatorialColors[k]] = k;
    std::array<int, 8> matching{};
    for (int k = 0; k < 8; ++k)
        matching[k] = equatorialPairOfColor[polarColors[k]];
    return (polar * pairingCount + equatorial) * matchingCount + static_cast<std::uint64_t>(rankOfMatching(matching));
}

std::uint64_t turnedClass(const PackedRows& p)
{
    // The polar pairing leads the class, and its first digit says how far the partner of the
    // tile in column 0 lies (row 0 to the right first, then row 3): only the turns whose
    // column 0 has the nearest partner compete.
    std::uint32_t near = 0;
    for (int k = 1; k < 8 && near == 0; ++k)
        near = equalNibbles(p.rows[0], std::rotr(p.rows[0], 4 * k));
    for (int k = 0; k < 8 && near == 0; ++k)
        near = equalNibbles(p.rows[0], std::rotr(p.rows[3], 4 * k));
    // Column s comes to column 0 by a turn of 8 - s.
    std::array<std::uint32_t, 8> polar{};
    std::uint32_t smallest = pairingCount;
    for (std::uint32_t m = near; m != 0; m &= m - 1) {
        const int turn = (8 - std::countr_zero(m) / 4) & 7;
        polar[turn] = pairingIndex(std::rotl(p.rows[0], 4 * turn), std::rotl(p.rows[3], 4 * turn));
        smallest = std::min(smallest, polar[turn]);
    }
    std::uint64_t best = ~std::uint64_t{0};
    for (std::uint32_t m = near; m != 0; m &= m - 1) {
        const int turn = (8 - std::countr_zero(m) / 4) & 7;
        if (polar[turn] != smallest)
            continue;
        PackedRows turned;
        for (int row = 0; row < rowCount; ++row)
            turned.rows[row] = std::rotl(p.rows[row], 4 * turn);
        best = std::min(best, positionClass(turned));
    }
    return best;
}

EndGameTable::EndGameTable(std::vector<std::uint64_t> slots) : table(std::move(slots)) {}

int EndGameTable::lookUp(std::uint64_t key) const
{
    std::size_t slot = slotOf(key);
    for (int probe = 0; probe < endGameProbes; ++probe, slot = (slot + 1) & (endGameSlots - 1)) {
        const std::uint64_t entry = table[slot];
        if (entry == 0)
            return -1;
        if ((entry >> 4) == key + 1)
            return static_cast<int>(entry & 15);
    }
    return -1;
}

int EndGameTable::distance(const PackedRows& position) const
{
    return lookUp(turnedClass(position));
}

std::vector<BallOp> EndGameTable::finish(PackedRows position, BallOp lastOp) const
{
    std::vector<BallOp> moves;
    for (int d = distance(position); d > 0;) {
        BallOp chosen = 0;
        PackedRows next;
        for (BallOp op = firstMove; op <= lastMove; ++op) {
            PackedRows child = position;
            child.apply(op);
            if (distance(child) != d - 1)
                continue;
            if (chosen == 0 || !isRefusedAfter(op, lastOp)) {
                chosen = op;
                next = child;
                if (!isRefusedAfter(op, lastOp))
                    break;
            }
        }
        if (chosen == 0)
            break;
        moves.push_back(chosen);
        position = next;
        lastOp = chosen;
        --d;
    }
    return moves;
}

EndGameTable buildEndGameTable(const std::function<void(int percent)>& percent)
{
    std::uint64_t expected = 0;
    for (std::uint64_t size : endGameLevelSizes)
        expected += size * endGameNeighbours;
    std::uint64_t reached = 0;
    // Cleared in one go: a fifth of a second without a report.
    std::vector<std::uint64_t> table(endGameSlots, 0);
    if (percent)
        percent(0);
    std::vector<PackedRows> level{packRows(BallState().cells)};
    insert(table, turnedClass(level[0]), 0);
    for (int depth = 0; depth < endGameDepth; ++depth) {
        std::vector<PackedRows> next;
        for (const PackedRows& position : level) {
            const auto reach = [&](const PackedRows& child) {
                // The last level is only stored, never expanded.
                if (insert(table, turnedClass(child), depth + 1) && depth + 1 < endGameDepth)
                    next.push_back(child);
                if (++reached % endGameProgressInterval == 0 && percent)
                    percent(static_cast<int>(std::min<std::uint64_t>(99, reached * 100 / expected)));
            };
            for (BallOp op = firstMove; op <= lastMove; ++op) {
                PackedRows child = position;
                child.apply(op);
                reach(child);
            }
            // A class stands for every whole turn of its position, and a flip after a whole
            // turn by four columns turns over the other half: a class of its own.
            for (int axis = 0; axis < 4; ++axis) {
                PackedRows child = position;
                for (std::uint32_t& row : child.rows)
                    row = std::rotl(row, 16);
                child.flip(axis);
                reach(child);
            }
        }
        level = std::move(next);
    }
    if (percent)
        percent(100);
    return EndGameTable(std::move(table));
}

PackedRows positionOfClass(std::uint64_t positionClass)
{
    const int matchingRank = static_cast<int>(positionClass % matchingCount);
    positionClass /= matchingCount;
    const std::uint32_t equatorial = static_cast<std::uint32_t>(positionClass % pairingCount);
    const std::uint32_t polar = static_cast<std::uint32_t>(positionClass / pairingCount);
    // Polar pair k has colour k; equatorial pair matching[k] goes with it, so it gets colour k too.
    const Matching matching = matchingOfRank(matchingRank);
    std::array<std::uint32_t, 8> colorOfEquatorialPair{};
    for (int k = 0; k < 8; ++k)
        colorOfEquatorialPair[matching[k]] = static_cast<std::uint32_t>(k);
    const PackedRows polarRows = pairingRows(polar);
    const PackedRows equatorialRows = pairingRows(equatorial);
    PackedRows position;
    position.rows[0] = polarRows.rows[0];
    position.rows[3] = polarRows.rows[3];
    for (int column = 0; column < columnCount; ++column) {
        position.rows[1] |= colorOfEquatorialPair[equatorialRows.rows[0] >> (4 * column) & 0xF] << (4 * column);
        position.rows[2] |= colorOfEquatorialPair[equatorialRows.rows[3] >> (4 * column) & 0xF] << (4 * column);
    }
    return position;
}
