// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/pairing_table.h"

#include <cstdint>
#include <vector>

// The pairing distances of rows seen lately. The search meets the same two rows again and
// again (a move of the other rows leaves them alone, and every deeper bound passes the same
// positions once more), and a hit saves both the rank and a random read of the big table.
class PairingCache {
public:
    explicit PairingCache(const std::vector<std::uint8_t>& distances)
        : distances(distances.data())
        , slots(std::size_t{1} << slotBits, ~std::uint64_t{0})
    {
    }

    std::uint8_t distance(std::uint32_t upperRow, std::uint32_t lowerRow)
    {
        const std::uint64_t key = upperRow | static_cast<std::uint64_t>(lowerRow) << 32;
        std::uint64_t& slot = slots[(key * 0x9E3779B97F4A7C15ull) >> (64 - slotBits)];
        // Colour codes below 8 leave the top bit of every nibble free: the distance is kept
        // in the top bits of the four highest nibbles. The empty slot matches no valid rows.
        if ((slot & codeBits) == key)
            return static_cast<std::uint8_t>((slot >> 63 & 1) | (slot >> 58 & 2) | (slot >> 53 & 4) | (slot >> 48 & 8));
        const std::uint8_t d = distances[pairingIndex(upperRow, lowerRow)];
        if (d < 16)
            slot = key | std::uint64_t{d & 1u} << 63 | std::uint64_t{d & 2u} << 58 | std::uint64_t{d & 4u} << 53
                 | std::uint64_t{d & 8u} << 48;
        return d;
    }

private:
    static constexpr int slotBits = 16;
    static constexpr std::uint64_t codeBits = 0x7777777777777777ull;

    const std::uint8_t* distances;
    std::vector<std::uint64_t> slots;
};
