// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/flip_count_file.h"

#include "shortsolver/pairing_table.h"
#include "shortsolver/short_tables.h"

#include <algorithm>

namespace {

void appendLittleEndian(std::string& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::uint64_t readLittleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)])} << (8 * i);
    return value;
}

} // namespace

std::size_t flipCountPayloadSize()
{
    return pairingCount * sizeof(std::uint16_t) + flipCountProfiles * sizeof(std::uint64_t);
}

std::string flipCountPayload(const FlipCountTable& table)
{
    std::string bytes;
    bytes.reserve(flipCountPayloadSize());
    for (std::uint16_t profile : table.profiles)
        appendLittleEndian(bytes, profile, 2);
    for (std::uint64_t word : table.words)
        appendLittleEndian(bytes, word, 8);
    return bytes;
}

std::optional<FlipCountTable> flipCountsFromPayload(const std::string& payload)
{
    if (payload.size() != flipCountPayloadSize())
        return std::nullopt;
    FlipCountTable table;
    table.profiles.resize(pairingCount);
    for (std::size_t i = 0; i < pairingCount; ++i)
        table.profiles[i] = static_cast<std::uint16_t>(readLittleEndian(payload, 2 * i, 2));
    const std::size_t wordsAt = 2 * std::size_t{pairingCount};
    for (std::size_t p = 0; p < flipCountProfiles; ++p) {
        table.words.push_back(readLittleEndian(payload, wordsAt + 8 * p, 8));
        table.distances.push_back(static_cast<std::uint8_t>(flipCountDistance(table.words.back())));
    }
    // A profile beyond the words would be read past them.
    if (std::any_of(table.profiles.begin(), table.profiles.end(),
                    [](std::uint16_t profile) { return profile >= flipCountProfiles; }))
        return std::nullopt;
    return table;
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
            if (built.words.size() != flipCountProfiles || tableChecksum(payload) != flipCountChecksum)
                throw TablesNotAsPinned();
            return payload;
        },
        flipCountChecksum);
    LoadedFlipCounts loaded;
    static_cast<TableOrigin&>(loaded) = cached;
    std::optional<FlipCountTable> table = flipCountsFromPayload(cached.payload);
    if (!table)
        throw TablesNotAsPinned();
    loaded.table = std::move(*table);
    return loaded;
}
