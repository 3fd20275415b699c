// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/flip_count_table.h"
#include "shortsolver/table_cache.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The proof's flip counts, in a cache file of their own beside the short tables: only a
// proof reads or builds them.
inline constexpr char flipCountFileName[] = "flip-counts.bin";
inline constexpr std::uint32_t flipCountFormatVersion = 2;
// The checksum (tableChecksum) of the payload that every build makes; a file with another
// is not trusted, and a build that makes another fails (TablesNotAsPinned). A change to the
// builder must come with a new checksum here and a new format version.
inline constexpr std::uint64_t flipCountChecksum = 0x3a2ade04c2f1ba12ull;

std::size_t flipCountPayloadSize();
// As stored: the profile of each pairing (two bytes), then the word of each profile (eight),
// then the nearer moves of each pairing (two), low byte first.
std::string flipCountPayload(const FlipCountTable& table);
std::optional<FlipCountTable> flipCountsFromPayload(const std::string& payload);

struct LoadedFlipCounts : TableOrigin {
    FlipCountTable table;
};

// The flip counts from the cache file in folder, or built and stored there; an empty folder
// keeps them in memory. buildPercent may throw to end a build; nothing is stored then.
// Throws TablesNotAsPinned, and std::bad_alloc when memory runs out.
LoadedFlipCounts loadFlipCounts(const std::filesystem::path& folder,
                                const std::function<void(int percent)>& buildPercent);
