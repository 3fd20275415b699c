// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/pairing_table.h"

#include "shortsolver/packed_rows.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int placeCount = 16;
constexpr std::array<std::uint32_t, 8> radices{15, 13, 11, 9, 7, 5, 3, 1};

// Bits set in a 16-bit mask, by halves; std::popcount becomes a library call on
// processors that the build does not assume to count bits.
constexpr std::uint32_t bitCount16(std::uint32_t x)
{
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return (x + (x >> 8)) & 0x1Fu;
}

} // namespace

PackedRows pairingRows(std::uint32_t index)
{
    std::array<std::uint32_t, 8> digits{};
    for (int k = 7; k >= 0; --k) {
        digits[k] = index % radices[k];
        index /= radices[k];
    }
    std::uint32_t remaining = 0xFFFFu;
    std::uint64_t places = 0;
    for (int k = 0; k < 8; ++k) {
        const int first = std::countr_zero(remaining);
        remaining &= remaining - 1;
        std::uint32_t rest = remaining;
        for (std::uint32_t skip = 0; skip < digits[k]; ++skip)
            rest &= rest - 1;
        const int second = std::countr_zero(rest);
        remaining &= ~(1u << second);
        places |= static_cast<std::uint64_t>(k) << (4 * first);
        places |= static_cast<std::uint64_t>(k) << (4 * second);
    }
    PackedRows rows;
    rows.rows[0] = static_cast<std::uint32_t>(places);
    rows.rows[3] = static_cast<std::uint32_t>(places >> 32);
    return rows;
}

std::uint32_t pairingIndex(std::uint32_t upperRow, std::uint32_t lowerRow)
{
    std::array<std::uint8_t, 8> pairColors;
    return pairingIndex(upperRow, lowerRow, pairColors);
}

std::uint32_t pairingIndex(std::uint32_t upperRow, std::uint32_t lowerRow, std::array<std::uint8_t, 8>& pairColors)
{
    const std::uint64_t places = upperRow | static_cast<std::uint64_t>(lowerRow) << 32;
    constexpr std::uint64_t ones = 0x1111111111111111ull;
    constexpr std::uint64_t lowBits = 0x7777777777777777ull;
    // The two places of each colour: the nibbles that equal it have their top bit set in z.
    std::array<std::int8_t, placeCount> partner{};
    std::uint32_t firsts = 0;
    for (std::uint64_t color = 0; color < 8; ++color) {
        const std::uint64_t y = places ^ (color * ones);
        std::uint64_t z = ~(((y & lowBits) + lowBits) | y) & ~lowBits;
        // Masked so that the compiler sees the place in range; valid rows keep it there.
        const int first = (std::countr_zero(z) >> 2) & 15;
        z &= z - 1;
        partner[first] = static_cast<std::int8_t>(std::countr_zero(z) >> 2);
        firsts |= 1u << first;
    }
    // The pairs in the order of their first places; a pair's digit counts the places between
    // its two that no earlier pair took. Only the second places of earlier pairs are taken
    // there, which keeps the chain from one pair to the next short.
    std::uint32_t takenSeconds = 0;
    std::uint32_t index = 0;
    for (int k = 0; k < 8; ++k) {
        const int first = std::countr_zero(firsts);
        firsts &= firsts - 1;
        pairColors[k] = static_cast<std::uint8_t>(places >> (4 * first) & 0xF);
        const int second = partner[first];
        const std::uint32_t between = (1u << second) - (2u << first);
        index = index * radices[k] + bitCount16(between & ~takenSeconds);
        takenSeconds |= 1u << second;
    }
    return index;
}

std::vector<std::uint8_t> buildPairingDistances(const std::function<void(int percent)>& percent)
{
    constexpr std::uint8_t unknown = 0xFF;
    std::vector<std::uint8_t> distances(pairingCount, unknown);
    const PackedRows paired = packRows(BallState().cells);
    distances[pairingIndex(paired.rows[0], paired.rows[3])] = 0;
    std::uint32_t found = 1;
    std::uint32_t expanded = 0;
    for (std::uint8_t depth = 0; found < pairingCount; ++depth) {
        std::uint32_t foundBefore = found;
        for (std::uint32_t index = 0; index < pairingCount; ++index) {
            // The entries expanded are the work; the passes over the others take little.
            if (index % pairingProgressInterval == 0 && percent)
                percent(static_cast<int>(std::min<std::uint64_t>(99, std::uint64_t{expanded} * 100 / pairingCount)));
            if (distances[index] != depth)
                continue;
            ++expanded;
            const PackedRows rows = pairingRows(index);
            for (BallOp op : pairingMoves) {
                PackedRows next = rows;
                next.apply(op);
                std::uint8_t& entry = distances[pairingIndex(next.rows[0], next.rows[3])];
                if (entry == unknown) {
                    entry = static_cast<std::uint8_t>(depth + 1);
                    ++found;
                }
            }
        }
        if (found == foundBefore)
            break;
    }
    if (percent)
        percent(100);
    return distances;
}
