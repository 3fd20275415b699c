// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/end_game_table.h"
#include "shortsolver/table_cache.h"
#include "shortsolver/turn_runs.h"

#include <filesystem>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The tables of the short search. The distance tables take a while to build and are kept
// in a cache file; the turn runs are made in a moment each time.
struct ShortTables {
    std::vector<std::uint8_t> pairingDistances;
    std::vector<std::uint8_t> matchingDistances;
    EndGameTable endGame;
    TurnRuns runs;

    // The distance tables one after the other, as stored in the cache file.
    std::string payload() const;
};

// percent is called now and then with 0 to 100.
ShortTables buildShortTables(const std::function<void(int percent)>& percent);

// Tables from a stored payload; nothing when its size is not that of the tables.
std::optional<ShortTables> tablesFromPayload(const std::string& payload);

std::size_t shortTablesPayloadSize();

inline constexpr char shortTablesFileName[] = "short-tables.bin";
inline constexpr std::uint32_t shortTablesFormatVersion = 5;
// The checksum (tableChecksum) of the payload that every build makes. A file with other
// tables is not trusted, and a build that makes others fails: a change to the builder must
// come with a new checksum here and a new format version.
inline constexpr std::uint64_t shortTablesChecksum = 0xb983cf6aaebb4040ull;

// Thrown by a build whose tables do not have shortTablesChecksum.
struct TablesNotAsPinned : std::runtime_error {
    TablesNotAsPinned() : std::runtime_error("the built tables differ from the pinned ones") {}
};

struct LoadedTables : TableOrigin {
    ShortTables tables;
};

// The tables from the cache file in folder (see defaultTableCacheFolder), or built and
// stored there; an empty folder keeps them in memory. buildPercent may throw to end a
// build; nothing is stored then. Throws TablesNotAsPinned, and std::bad_alloc when memory
// runs out.
LoadedTables loadShortTables(const std::filesystem::path& folder, const std::function<void(int percent)>& buildPercent);
