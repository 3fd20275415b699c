// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/short_tables.h"

#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"

#include <cstring>

std::string ShortTables::payload() const
{
    std::string bytes(pairingDistances.begin(), pairingDistances.end());
    bytes.append(matchingDistances.begin(), matchingDistances.end());
    const std::vector<std::uint64_t>& slots = endGame.slots();
    const std::size_t at = bytes.size();
    bytes.resize(at + slots.size() * sizeof(std::uint64_t));
    std::memcpy(bytes.data() + at, slots.data(), slots.size() * sizeof(std::uint64_t));
    return bytes;
}

std::size_t shortTablesPayloadSize()
{
    return pairingCount + matchingCount + endGameSlots * sizeof(std::uint64_t);
}

ShortTables buildShortTables(const std::function<void(int percent)>& percent)
{
    ShortTables tables;
    tables.pairingDistances = buildPairingDistances([&](int p) {
        if (percent)
            percent(p * 30 / 100);
    });
    tables.matchingDistances = buildMatchingDistances(tables.runs);
    tables.endGame = buildEndGameTable([&](int p) {
        if (percent)
            percent(30 + p * 69 / 100);
    });
    if (percent)
        percent(100);
    return tables;
}

std::optional<ShortTables> tablesFromPayload(const std::string& payload)
{
    if (payload.size() != shortTablesPayloadSize())
        return std::nullopt;
    ShortTables tables;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload.data());
    tables.pairingDistances.assign(bytes, bytes + pairingCount);
    tables.matchingDistances.assign(bytes + pairingCount, bytes + pairingCount + matchingCount);
    std::vector<std::uint64_t> slots(endGameSlots);
    std::memcpy(slots.data(), bytes + pairingCount + matchingCount, endGameSlots * sizeof(std::uint64_t));
    tables.endGame = EndGameTable(std::move(slots));
    return tables;
}

LoadedTables loadShortTables(const std::filesystem::path& folder,
                             const std::function<void(int percent)>& buildPercent)
{
    CachedPayload cached = loadCachedPayload(folder, shortTablesFileName, shortTablesFormatVersion,
                                             shortTablesPayloadSize(),
                                             [&] { return buildShortTables(buildPercent).payload(); });
    LoadedTables loaded{std::move(*tablesFromPayload(cached.payload)), cached.source, cached.file,
                        cached.problem};
    return loaded;
}
