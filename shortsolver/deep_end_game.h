// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shortsolver/end_game_table.h"
#include "shortsolver/table_cache.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// The proof search's deeper end game (deepEndGameShape), in a cache file of its own beside
// the short tables: only a proof reads or builds it.
inline constexpr char deepEndGameFileName[] = "deep-end-game.bin";
inline constexpr std::uint32_t deepEndGameFormatVersion = 1;
// The checksum (tableChecksum) of the payload that every build makes; a file with another
// is not trusted, and a build that makes another fails (TablesNotAsPinned). A change to the
// builder must come with a new checksum here and a new format version.
inline constexpr std::uint64_t deepEndGameChecksum = 0x51d0b4320cfe5f6aull;

std::size_t deepEndGamePayloadSize();
// The payload as stored: the slots, low byte first.
std::string deepEndGamePayload(const EndGameTable& endGame);

struct LoadedEndGame : TableOrigin {
    EndGameTable endGame;
};

// The deep end game from the cache file in folder, or built on threads (0: one per core;
// no more than the cores) and stored there;
// an empty folder keeps it in memory. buildPercent may throw to end a build; nothing is
// stored then. Throws TablesNotAsPinned, and std::bad_alloc when memory runs out.
LoadedEndGame loadDeepEndGame(const std::filesystem::path& folder, const std::function<void(int percent)>& buildPercent,
                              int threads);
