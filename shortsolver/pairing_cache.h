// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/pairing_table.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The pairing distances of rows seen lately. The search meets the same two rows again and
// again (a move of the other rows leaves them alone, and every deeper bound passes the same
// positions once more), and a hit saves both the rank and a random read of the big table.
class PairingCache {
public:
    explicit PairingCache(const std::vector<std::uint8_t>& distances)
        : distanceTable(distances.data()), slots(std::size_t{1} << slotBits, ~std::uint64_t{0})
    {
    }

    std::uint8_t distance(std::uint32_t upperRow, std::uint32_t lowerRow)
    {
        std::uint8_t d = 0;
        const std::uint64_t key = keyOf(upperRow, lowerRow);
        distances(&key, 1, &d);
        return d;
    }

    static std::uint64_t keyOf(std::uint32_t upperRow, std::uint32_t lowerRow)
    {
        return upperRow | static_cast<std::uint64_t>(lowerRow) << 32;
    }

    // The distances of several pairs of rows (keyOf) at once: their reads from memory
    // overlap instead of waiting one after the other.
    void distances(const std::uint64_t* keys, int count, std::uint8_t* out)
    {
        std::array<std::uint64_t*, maxBatch> slot;
        std::array<std::uint32_t, maxBatch> index;
        for (int i = 0; i < count; ++i) {
            slot[i] = &slots[(keys[i] * 0x9E3779B97F4A7C15ull) >> (64 - slotBits)];
            __builtin_prefetch(slot[i]);
        }
        std::uint32_t misses = 0;
        for (int i = 0; i < count; ++i) {
            // Colour codes below 8 leave the top bit of every nibble free: the distance is
            // kept in the top bits of the four highest nibbles. The empty slot matches no
            // valid rows.
            const std::uint64_t entry = *slot[i];
            if ((entry & codeBits) == keys[i]) {
                out[i] = static_cast<std::uint8_t>((entry >> 63 & 1) | (entry >> 58 & 2) | (entry >> 53 & 4)
                                                   | (entry >> 48 & 8));
                continue;
            }
            index[i] = pairingIndex(static_cast<std::uint32_t>(keys[i]), static_cast<std::uint32_t>(keys[i] >> 32));
            __builtin_prefetch(distanceTable + index[i]);
            misses |= 1u << i;
        }
        for (; misses != 0; misses &= misses - 1) {
            const int i = std::countr_zero(misses);
            const std::uint8_t d = distanceTable[index[i]];
            if (d < 16)
                *slot[i] = keys[i] | std::uint64_t{d & 1u} << 63 | std::uint64_t{d & 2u} << 58
                    | std::uint64_t{d & 4u} << 53 | std::uint64_t{d & 8u} << 48;
            out[i] = d;
        }
    }

    static constexpr int maxBatch = 32;

private:
    static constexpr int slotBits = 16;
    static constexpr std::uint64_t codeBits = 0x7777777777777777ull;

    const std::uint8_t* distanceTable;
    std::vector<std::uint64_t> slots;
};
