// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/deep_end_game.h"

#include "shortsolver/short_tables.h"

#include <algorithm>
#include <thread>

// Supplies the deep end-game table from its cache file, or builds it and tries to store it. The
// same pinned checksum goes to the cache read and is compared after a build, so both ways should
// yield the same slots. A file that cannot be used leads to a build.
std::size_t deepEndGamePayloadSize()
{
    return deepEndGameShape.slots() * sizeof(std::uint64_t);
}

std::string deepEndGamePayload(const EndGameTable& endGame)
{
    std::string bytes;
    endGame.appendBytes(bytes);
    return bytes;
}

LoadedEndGame loadDeepEndGame(const std::filesystem::path& folder, const std::function<void(int percent)>& buildPercent,
                              int threads)
{
    LoadedEndGame loaded;
    std::error_code ignored;
    if (!folder.empty())
        loaded.file = folder / deepEndGameFileName;
    if (!folder.empty() && std::filesystem::exists(loaded.file, ignored)) {
        // Read straight into the table: half a gigabyte once, not twice.
        std::vector<std::uint64_t> slots(deepEndGameShape.slots());
        // The bytes land in the slots in file order; fromLittleEndian then swaps them on
        // big-endian machines.
        if (readCachedPayload(loaded.file, deepEndGameFormatVersion, reinterpret_cast<char*>(slots.data()),
                              deepEndGamePayloadSize(), deepEndGameChecksum)) {
            loaded.endGame = EndGameTable::fromLittleEndian(deepEndGameDepth, std::move(slots));
            loaded.source = TableSource::cache;
            return loaded;
        }
    }
    loaded.replaced = !folder.empty() && std::filesystem::exists(loaded.file, ignored);
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With 8 cores, a request for 12 threads gives 8, and so does 0.
    threads = threads > 0 ? std::min(threads, cores) : cores;
    loaded.endGame = buildEndGameTable(deepEndGameShape, buildPercent, threads);
    const std::string payload = deepEndGamePayload(loaded.endGame);
    // A table that differs from the one every build has made is wrong: neither stored nor used.
    if (tableChecksum(payload) != deepEndGameChecksum)
        throw TablesNotAsPinned();
    if (folder.empty()) {
        loaded.source = TableSource::memory;
        return loaded;
    }
    // A failed write is not fatal: the finished table is still returned, with the problem beside
    // it.
    loaded.problem = writeCachedPayload(folder, deepEndGameFileName, payload, deepEndGameFormatVersion);
    loaded.source = loaded.problem.empty() ? TableSource::built : TableSource::memory;
    return loaded;
}
