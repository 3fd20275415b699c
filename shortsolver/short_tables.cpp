// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/short_tables.h"

#include "shortsolver/pair_matching_table.h"
#include "shortsolver/pairing_table.h"

namespace {

// Shares of the build's time, in per cent: the pairing table first, then the matching table
// and the clearing of the end game's slots (neither reports), then the end game's levels.
constexpr int pairingShare = 22;
constexpr int endGameFrom = 29;

} // namespace

std::string ShortTables::payload() const
{
    std::string bytes(pairingDistances.begin(), pairingDistances.end());
    bytes.append(matchingDistances.begin(), matchingDistances.end());
    endGame.appendBytes(bytes);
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
            percent(p * pairingShare / 100);
    });
    tables.matchingDistances = buildMatchingDistances(tables.runs);
    tables.endGame = buildEndGameTable(endGameShape, [&](int p) {
        if (percent)
            percent(endGameFrom + p * (99 - endGameFrom) / 100);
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
    tables.endGame = EndGameTable::fromBytes(endGameDepth, payload.data() + pairingCount + matchingCount, endGameSlots);
    return tables;
}

LoadedTables loadShortTables(const std::filesystem::path& folder, const std::function<void(int percent)>& buildPercent)
{
    CachedPayload cached = loadCachedPayload(
        folder, shortTablesFileName, shortTablesFormatVersion, shortTablesPayloadSize(),
        [&] {
            std::string payload = buildShortTables(buildPercent).payload();
            // Tables that differ from the ones every build has made are wrong: they are
            // neither stored nor used.
            if (tableChecksum(payload) != shortTablesChecksum)
                throw TablesNotAsPinned();
            return payload;
        },
        shortTablesChecksum);
    LoadedTables loaded;
    static_cast<TableOrigin&>(loaded) = cached;
    loaded.tables = std::move(*tablesFromPayload(cached.payload));
    return loaded;
}
