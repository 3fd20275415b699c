// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/pairing_table.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// A table's entries for rows seen lately, the table indexed by pairing (pairing_table.h).
// The search meets the same two rows again and again (a move of the other rows leaves them
// alone, and every deeper bound passes the same positions once more), and a hit saves both
// the rank and a random read of the big table. Entries of up to 16 bits, in 2^slotBits
// slots of 8 bytes.
template <typename Entry, int slotBits> class PairingCacheOf {
    static_assert(sizeof(Entry) <= 2);

public:
    explicit PairingCacheOf(const std::vector<Entry>& entries)
        : table(entries.data()), slots(std::size_t{1} << slotBits, ~std::uint64_t{0})
    {
    }

    Entry entry(std::uint32_t upperRow, std::uint32_t lowerRow)
    {
        Entry e = 0;
        const std::uint64_t key = keyOf(upperRow, lowerRow);
        entries(&key, 1, &e);
        return e;
    }

    static std::uint64_t keyOf(std::uint32_t upperRow, std::uint32_t lowerRow)
    {
        return upperRow | static_cast<std::uint64_t>(lowerRow) << 32;
    }

    // The entries of several pairs of rows (keyOf) at once: their reads from memory
    // overlap instead of waiting one after the other.
    void entries(const std::uint64_t* keys, int count, Entry* out)
    {
        std::array<std::uint64_t*, maxBatch> slot;
        std::array<std::uint32_t, maxBatch> index;
        for (int i = 0; i < count; ++i) {
            slot[i] = &slots[(keys[i] * 0x9E3779B97F4A7C15ull) >> (64 - slotBits)];
            __builtin_prefetch(slot[i]);
        }
        std::uint32_t misses = 0;
        for (int i = 0; i < count; ++i) {
            // Colour codes below 8 leave the top bit of every nibble free: the entry is kept
            // there. The empty slot matches no valid rows.
            const std::uint64_t cached = *slot[i];
            if ((cached & codeBits) == keys[i]) {
                out[i] = static_cast<Entry>(gathered(cached));
                continue;
            }
            index[i] = pairingIndex(static_cast<std::uint32_t>(keys[i]), static_cast<std::uint32_t>(keys[i] >> 32));
            __builtin_prefetch(table + index[i]);
            misses |= 1u << i;
        }
        for (; misses != 0; misses &= misses - 1) {
            const int i = std::countr_zero(misses);
            out[i] = table[index[i]];
            *slot[i] = keys[i] | spread(out[i]);
        }
    }

    static constexpr int maxBatch = 32;

private:
    static constexpr std::uint64_t codeBits = 0x7777777777777777ull;

    // Bit i of the entry as the top bit of nibble i, and back.
    static constexpr std::uint64_t spread(std::uint64_t e)
    {
        e = (e | e << 24) & 0x000000FF000000FFull;
        e = (e | e << 12) & 0x000F000F000F000Full;
        e = (e | e << 6) & 0x0303030303030303ull;
        e = (e | e << 3) & 0x1111111111111111ull;
        return e << 3;
    }
    static constexpr std::uint64_t gathered(std::uint64_t cached)
    {
        std::uint64_t e = cached >> 3 & 0x1111111111111111ull;
        e = (e | e >> 3) & 0x0303030303030303ull;
        e = (e | e >> 6) & 0x000F000F000F000Full;
        e = (e | e >> 12) & 0x000000FF000000FFull;
        return (e | e >> 24) & 0xFFFF;
    }
    static_assert(gathered(spread(0xFFFF)) == 0xFFFF && gathered(spread(0x8421)) == 0x8421);
    static_assert((spread(0xFFFF) & codeBits) == 0);

    const Entry* table;
    std::vector<std::uint64_t> slots;
};

// The pairing distances.
using PairingCache = PairingCacheOf<std::uint8_t, 16>;
