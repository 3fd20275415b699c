// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/flip_count_file.h"

#include "shortsolver/pairing_table.h"
#include "shortsolver/short_tables.h"

#include <algorithm>

// Turns the flip-count table into a flat run of bytes and back, and loads it through the cache.
// Fresh and cached tables take the same path: a build is encoded and checked against the pinned
// checksum, then its bytes are decoded just as a file's would be. The sections carry no lengths,
// so writer and reader must agree on their order and sizes.
std::size_t flipCountPayloadSize()
{
    return 2 * pairingCount * sizeof(std::uint16_t) + flipCountProfiles * sizeof(std::uint64_t);
}

std::string flipCountPayload(const FlipCountTable& table)
{
    std::string bytes;
    bytes.reserve(flipCountPayloadSize());
    for (std::uint16_t profile : table.profiles)
        putNumber(bytes, profile, 2);
    // A table with a number of words other than flipCountProfiles gives a payload that
    // flipCountsFromPayload refuses by its size.
    for (std::uint64_t word : table.words)
        putNumber(bytes, word, 8);
    for (std::uint16_t moves : table.nearerMoves)
        putNumber(bytes, moves, 2);
    return bytes;
}

std::optional<FlipCountTable> flipCountsFromPayload(const std::string& payload)
{
    // The exact size keeps every offset read below inside the payload.
    if (payload.size() != flipCountPayloadSize())
        return std::nullopt;
    std::vector<std::uint16_t> profiles(pairingCount);
    // Pairing 3, for example, has its profile in bytes 6 and 7.
    for (std::size_t i = 0; i < pairingCount; ++i)
        profiles[i] = static_cast<std::uint16_t>(getNumber(payload, 2 * i, 2));
    // A profile beyond the words would be read past them.
    if (std::any_of(profiles.begin(), profiles.end(),
                    [](std::uint16_t profile) { return profile >= flipCountProfiles; }))
        return std::nullopt;
    std::vector<std::uint64_t> words(flipCountProfiles);
    const std::size_t wordsAt = 2 * std::size_t{pairingCount};
    for (std::size_t p = 0; p < flipCountProfiles; ++p)
        words[p] = getNumber(payload, wordsAt + 8 * p, 8);
    std::vector<std::uint16_t> nearerMoves(pairingCount);
    const std::size_t movesAt = wordsAt + 8 * flipCountProfiles;
    for (std::size_t i = 0; i < pairingCount; ++i)
        nearerMoves[i] = static_cast<std::uint16_t>(getNumber(payload, movesAt + 2 * i, 2));
    // The constructor works out the distances and merged entries from these three, so the payload
    // need not hold them.
    return FlipCountTable(std::move(profiles), std::move(words), std::move(nearerMoves));
}

LoadedFlipCounts loadFlipCounts(const std::filesystem::path& folder,
                                const std::function<void(int percent)>& buildPercent)
{
    CachedPayload cached = loadCachedPayload(
        folder, flipCountFileName, flipCountFormatVersion, flipCountPayloadSize(),
        [&] {
            const FlipCountTable built = buildFlipCountTable(buildPercent);
            std::string payload = flipCountPayload(built);
            // A table that differs from the one every build has made is wrong: neither
            // stored nor used.
            if (tableChecksum(payload) != flipCountChecksum)
                throw TablesNotAsPinned();
            return payload;
        },
        flipCountChecksum);
    LoadedFlipCounts loaded;
    // Copies just the origin part; the payload bytes stay behind in cached.
    static_cast<TableOrigin&>(loaded) = cached;
    std::optional<FlipCountTable> table = flipCountsFromPayload(cached.payload);
    if (!table)
        throw TablesNotAsPinned();
    loaded.table = std::move(*table);
    return loaded;
}
