// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/pairing_table.h"

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

// A table's entries for rows seen lately, the table indexed by pairing (pairing_table.h).
// The search meets the same two rows again and again (a move of the other rows leaves them
// alone, and every deeper bound passes the same positions once more), and a hit saves both
// the rank and a random read of the big table. Entries of up to 16 bits share a slot of 8
// bytes with their rows, wider ones (up to 32 bits) take 16; 2^slotBits slots.
template <typename Entry, int slotBits> class PairingCacheOf {
    static_assert(sizeof(Entry) <= 4);
    static constexpr bool packed = sizeof(Entry) <= 2;
    struct Wide {
        std::uint64_t key;
        std::uint64_t entry;
    };
    using Slot = std::conditional_t<packed, std::uint64_t, Wide>;

public:
    explicit PairingCacheOf(const std::vector<Entry>& entries)
        : table(entries.data()), slots(std::size_t{1} << slotBits, empty())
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
        std::array<Slot*, maxBatch> slot;
        std::array<std::uint32_t, maxBatch> index;
        for (int i = 0; i < count; ++i) {
            slot[i] = &slots[(keys[i] * 0x9E3779B97F4A7C15ull) >> (64 - slotBits)];
            __builtin_prefetch(slot[i]);
        }
        std::uint32_t misses = 0;
        for (int i = 0; i < count; ++i) {
            if (holds(*slot[i], keys[i])) {
                out[i] = entryOf(*slot[i]);
                continue;
            }
            index[i] = pairingIndex(static_cast<std::uint32_t>(keys[i]), static_cast<std::uint32_t>(keys[i] >> 32));
            __builtin_prefetch(table + index[i]);
            misses |= 1u << i;
        }
        for (; misses != 0; misses &= misses - 1) {
            const int i = std::countr_zero(misses);
            out[i] = table[index[i]];
            *slot[i] = slotOf(keys[i], out[i]);
        }
    }

    static constexpr int maxBatch = 32;

private:
    static constexpr std::uint64_t codeBits = 0x7777777777777777ull;

    // The empty slot matches no valid rows.
    static constexpr Slot empty()
    {
        if constexpr (packed)
            return ~std::uint64_t{0};
        else
            return {~std::uint64_t{0}, 0};
    }
    static bool holds(const Slot& slot, std::uint64_t key)
    {
        if constexpr (packed)
            return (slot & codeBits) == key;
        else
            return slot.key == key;
    }
    static Entry entryOf(const Slot& slot)
    {
        if constexpr (packed)
            return static_cast<Entry>(gathered(slot));
        else
            return static_cast<Entry>(slot.entry);
    }
    static Slot slotOf(std::uint64_t key, Entry e)
    {
        if constexpr (packed)
            return key | spread(e);
        else
            return {key, e};
    }

    // Colour codes below 8 leave the top bit of every nibble free: a packed entry is kept
    // there, bit i of the entry as the top bit of nibble i.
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
    std::vector<Slot> slots;
};

// The pairing distances.
using PairingCache = PairingCacheOf<std::uint8_t, 16>;
