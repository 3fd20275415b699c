// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/end_game_table.h"

#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

std::uint64_t littleEndian(std::uint64_t value)
{
    if constexpr (std::endian::native == std::endian::big)
        return __builtin_bswap64(value);
    return value;
}

// The slots of a build. Inserts a class when absent, and says whether it was; a class that
// finds no free slot within endGameProbes means the table is too small for its classes: the
// build fails.
class SlotsUnderConstruction {
public:
    explicit SlotsUnderConstruction(std::vector<std::uint64_t>& slots)
        : table(slots), mask(slots.size() - 1), shift(64 - std::countr_zero(slots.size()))
    {
    }

    void prefetch(std::uint64_t key) const { __builtin_prefetch(&table[endGameSlotOf(key, shift)]); }

    bool insert(std::uint64_t key, int distance)
    {
        std::size_t slot = endGameSlotOf(key, shift);
        for (int probe = 0; probe < endGameProbes; ++probe, slot = (slot + 1) & mask) {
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

private:
    std::vector<std::uint64_t>& table;
    std::size_t mask;
    int shift;
};

struct Reached {
    std::uint64_t positionClass;
    PackedRows position;
};

// The neighbours of each position with their classes, in the order the build takes them:
// the sixteen moves, then for each axis a flip of the other half (a class stands for every
// whole turn of its position, and a flip after a whole turn by four columns turns over the
// other half: a class of its own).
void reachFrom(const PackedRows* positions, std::size_t count, Reached* out)
{
    for (std::size_t i = 0; i < count; ++i) {
        for (BallOp op = firstMove; op <= lastMove; ++op) {
            PackedRows child = positions[i];
            child.apply(op);
            *out++ = {turnedClass(child), child};
        }
        for (int axis = 0; axis < 4; ++axis) {
            PackedRows child = positions[i];
            for (std::uint32_t& row : child.rows)
                row = std::rotl(row, 16);
            child.flip(axis);
            *out++ = {turnedClass(child), child};
        }
    }
}

// Positions whose neighbours are found at once, shared out among the threads, before they
// are stored in order: a few hundredths of a second.
constexpr std::size_t positionsAtOnce = 8192;
// Memory is cleared in this many steps, with a report between them.
constexpr int clearingSteps = 32;

// Nibble n is 1 where nibbles n of a and b are equal, else 0.
std::uint32_t equalNibbles(std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t x = a ^ b;
    return ~((x | ((x & 0x77777777u) + 0x77777777u)) >> 3) & 0x11111111u;
}

} // namespace

namespace {

// The class, given the polar pairing of the position and the colours of its pairs.
std::uint64_t classWithPolar(const PackedRows& p, std::uint64_t polar, const std::array<std::uint8_t, 8>& polarColors)
{
    std::array<std::uint8_t, 8> equatorialColors{};
    const std::uint64_t equatorial = pairingIndex(p.rows[1], p.rows[2], equatorialColors);
    std::array<int, 16> equatorialPairOfColor{};
    for (int k = 0; k < 8; ++k)
        equatorialPairOfColor[equatorialColors[k]] = k;
    std::array<int, 8> matching{};
    for (int k = 0; k < 8; ++k)
        matching[k] = equatorialPairOfColor[polarColors[k]];
    return (polar * pairingCount + equatorial) * matchingCount + static_cast<std::uint64_t>(rankOfMatching(matching));
}

} // namespace

std::uint64_t positionClass(const PackedRows& p)
{
    std::array<std::uint8_t, 8> polarColors{};
    const std::uint64_t polar = pairingIndex(p.rows[0], p.rows[3], polarColors);
    return classWithPolar(p, polar, polarColors);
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
    std::array<std::array<std::uint8_t, 8>, 8> polarColors;
    std::uint32_t smallest = pairingCount;
    for (std::uint32_t m = near; m != 0; m &= m - 1) {
        const int turn = (8 - std::countr_zero(m) / 4) & 7;
        polar[turn] = pairingIndex(std::rotl(p.rows[0], 4 * turn), std::rotl(p.rows[3], 4 * turn), polarColors[turn]);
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
        best = std::min(best, classWithPolar(turned, polar[turn], polarColors[turn]));
    }
    return best;
}

EndGameTable::EndGameTable(int depth, std::vector<std::uint64_t> slots)
    : table(std::move(slots)), tableDepth(depth), slotShift(64 - std::countr_zero(table.size()))
{
}

int EndGameTable::lookUp(std::uint64_t key) const
{
    const std::size_t mask = table.size() - 1;
    std::size_t slot = endGameSlotOf(key, slotShift);
    for (int probe = 0; probe < endGameProbes; ++probe, slot = (slot + 1) & mask) {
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

void EndGameTable::appendBytes(std::string& bytes) const
{
    std::size_t at = bytes.size();
    bytes.resize(at + table.size() * sizeof(std::uint64_t));
    for (std::uint64_t slot : table) {
        const std::uint64_t stored = littleEndian(slot);
        std::memcpy(bytes.data() + at, &stored, sizeof stored);
        at += sizeof stored;
    }
}

EndGameTable EndGameTable::fromBytes(int depth, const char* bytes, std::size_t slotCount)
{
    std::vector<std::uint64_t> slots(slotCount);
    std::memcpy(slots.data(), bytes, slotCount * sizeof(std::uint64_t));
    for (std::uint64_t& slot : slots)
        slot = littleEndian(slot);
    return EndGameTable(depth, std::move(slots));
}

EndGameTable EndGameTable::fromLittleEndian(int depth, std::vector<std::uint64_t> slots)
{
    if constexpr (std::endian::native == std::endian::big)
        for (std::uint64_t& slot : slots)
            slot = littleEndian(slot);
    return EndGameTable(depth, std::move(slots));
}

EndGameTable buildEndGameTable(const EndGameShape& shape, const std::function<void(int percent)>& percent, int threads)
{
    threads = std::max(1, threads);
    std::uint64_t expected = 0;
    for (std::uint64_t size : shape.levelSizes)
        expected += size * endGameNeighbours;
    std::uint64_t reached = 0;
    if (percent)
        percent(0);
    std::vector<std::uint64_t> table;
    table.reserve(shape.slots());
    for (int step = 1; step <= clearingSteps; ++step) {
        table.resize(shape.slots() / clearingSteps * step);
        if (percent)
            percent(0);
    }
    SlotsUnderConstruction slots(table);
    std::vector<PackedRows> level{packRows(BallState().cells)};
    slots.insert(turnedClass(level[0]), 0);
    std::vector<Reached> found;
    for (int depth = 0; depth < shape.depth; ++depth) {
        std::vector<PackedRows> next;
        if (depth + 1 < shape.depth)
            next.reserve(shape.levelSizes[depth + 1]);
        for (std::size_t from = 0; from < level.size(); from += positionsAtOnce) {
            const std::size_t count = std::min(positionsAtOnce, level.size() - from);
            found.resize(count * endGameNeighbours);
            {
                const std::size_t share = (count + static_cast<std::size_t>(threads) - 1) / threads;
                std::vector<std::jthread> helpers;
                for (std::size_t start = share; start < count; start += share)
                    helpers.emplace_back([&, start] {
                        reachFrom(level.data() + from + start, std::min(share, count - start),
                                  found.data() + start * endGameNeighbours);
                    });
                reachFrom(level.data() + from, std::min(share, count), found.data());
            }
            // Stored in the order one thread finds them, so the slots are the same with any
            // number of threads.
            constexpr std::size_t ahead = 16;
            for (std::size_t i = 0; i < found.size(); ++i) {
                if (i + ahead < found.size())
                    slots.prefetch(found[i + ahead].positionClass);
                // The last level is only stored, never expanded.
                if (slots.insert(found[i].positionClass, depth + 1) && depth + 1 < shape.depth)
                    next.push_back(found[i].position);
                if (++reached % endGameProgressInterval == 0 && percent)
                    percent(static_cast<int>(std::min<std::uint64_t>(99, reached * 100 / expected)));
            }
        }
        level = std::move(next);
    }
    if (percent)
        percent(100);
    return EndGameTable(shape.depth, std::move(table));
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
