// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortsolver/flip_count_table.h"

#include "model/ball_state.h"
#include "shortsolver/packed_rows.h"
#include "shortsolver/pairing_table.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

constexpr std::uint8_t never = 15;

// Shares of the build's time in per cent, as measured: the moves on the indices first, then
// an equal share for each number of flips.
constexpr int movesShare = 45;

// Reports every flipCountProgressInterval entries of a pass; the pass is worth share per cent
// from its first entry to its last.
class BuildProgress {
public:
    explicit BuildProgress(const std::function<void(int percent)>& callback) : percent(callback) {}

    void at(std::uint32_t index, int from, int share) const
    {
        if (percent && index % flipCountProgressInterval == 0)
            percent(from + static_cast<int>(std::uint64_t{index} * static_cast<std::uint64_t>(share) / pairingCount));
    }

private:
    const std::function<void(int percent)>& percent;
};

} // namespace

FlipCountTable buildFlipCountTable(const std::function<void(int percent)>& percent)
{
    const BuildProgress progress(percent);
    // The moves on pairing indices, once: every later pass only looks them up.
    std::vector<std::array<std::uint32_t, pairingMoves.size()>> next(pairingCount);
    for (std::uint32_t s = 0; s < pairingCount; ++s) {
        progress.at(s, 0, movesShare);
        const PackedRows rows = pairingRows(s);
        for (std::size_t m = 0; m < pairingMoves.size(); ++m) {
            PackedRows moved = rows;
            moved.apply(pairingMoves[m]);
            next[s][m] = pairingIndex(moved.rows[0], moved.rows[3]);
        }
    }
    std::vector<std::uint64_t> words(pairingCount, 0);
    // Turns with f flips, then with one flip more.
    std::vector<std::uint8_t> turns(pairingCount, never);
    std::vector<std::uint8_t> flipped(pairingCount);
    const PackedRows paired = packRows(BallState().cells);
    turns[pairingIndex(paired.rows[0], paired.rows[3])] = 0;
    constexpr int layerShare = (99 - movesShare) / flipCountLimit;
    for (int f = 0; f < flipCountLimit; ++f) {
        const int from = movesShare + f * layerShare;
        if (f > 0) {
            std::fill(flipped.begin(), flipped.end(), never);
            for (std::uint32_t s = 0; s < pairingCount; ++s) {
                progress.at(s, from, layerShare / 3);
                if (turns[s] != never)
                    for (std::size_t m = pairingTurns; m < pairingMoves.size(); ++m) {
                        std::uint8_t& entry = flipped[next[s][m]];
                        entry = std::min(entry, turns[s]);
                    }
            }
            turns.swap(flipped);
        }
        // Each turn costs one: the entries of t turns pass t + 1 on, fewest first, up to the
        // most turns of any entry.
        std::uint8_t highest = 0;
        for (std::uint8_t t : turns)
            if (t != never)
                highest = std::max(highest, t);
        for (std::uint8_t t = 0; t <= highest && t + 1 < never; ++t)
            for (std::uint32_t s = 0; s < pairingCount; ++s) {
                progress.at(s, from + layerShare / 3 + t * (layerShare - layerShare / 3) / (never - 1),
                            (layerShare - layerShare / 3) / (never - 1));
                if (turns[s] == t)
                    for (int m = 0; m < pairingTurns; ++m) {
                        std::uint8_t& entry = turns[next[s][m]];
                        if (entry > t + 1) {
                            entry = static_cast<std::uint8_t>(t + 1);
                            highest = std::max<std::uint8_t>(highest, entry);
                        }
                    }
            }
        for (std::uint32_t s = 0; s < pairingCount; ++s)
            words[s] |= std::uint64_t{turns[s]} << (4 * f);
    }

    // The distinct words in their order, a pairing's profile the number of its word: found
    // through hashes, which report as they go, where a sort of all words would stand still
    // for a tenth of the build.
    const int finishFrom = movesShare + flipCountLimit * layerShare;
    constexpr int finishShare = (99 - movesShare) - flipCountLimit * layerShare;
    std::unordered_map<std::uint64_t, std::uint16_t> numbers;
    for (std::uint32_t s = 0; s < pairingCount; ++s) {
        progress.at(s, finishFrom, finishShare / 3);
        numbers.emplace(words[s], 0);
    }
    std::vector<std::uint64_t> distinct;
    for (const auto& entry : numbers)
        distinct.push_back(entry.first);
    std::sort(distinct.begin(), distinct.end());
    for (std::size_t p = 0; p < distinct.size(); ++p)
        numbers[distinct[p]] = static_cast<std::uint16_t>(p);
    std::vector<std::uint16_t> profiles(words.size());
    for (std::uint32_t s = 0; s < pairingCount; ++s) {
        progress.at(s, finishFrom + finishShare / 3, finishShare / 3);
        profiles[s] = numbers.at(words[s]);
    }
    std::vector<std::uint8_t> distances;
    for (std::uint64_t word : distinct)
        distances.push_back(static_cast<std::uint8_t>(flipCountDistance(word)));
    std::vector<std::uint16_t> nearerMoves(pairingCount);
    for (std::uint32_t s = 0; s < pairingCount; ++s) {
        progress.at(s, finishFrom + 2 * (finishShare / 3), finishShare - 2 * (finishShare / 3));
        const int distance = distances[profiles[s]];
        std::uint16_t moves = 0;
        for (std::size_t m = 0; m < pairingMoves.size(); ++m) {
            const int there = distances[profiles[next[s][m]]];
            moves |= static_cast<std::uint16_t>((there < distance) << m | (there <= distance) << (8 + m));
        }
        nearerMoves[s] = moves;
    }
    if (percent)
        percent(100);
    return FlipCountTable(std::move(profiles), std::move(distinct), std::move(nearerMoves));
}

FlipCountTable::FlipCountTable(std::vector<std::uint16_t> profilesByPairing, std::vector<std::uint64_t> wordsByProfile,
                               std::vector<std::uint16_t> nearerMovesByPairing)
    : profiles(std::move(profilesByPairing)), words(std::move(wordsByProfile)),
      nearerMoves(std::move(nearerMovesByPairing))
{
    for (std::uint64_t word : words)
        distances.push_back(static_cast<std::uint8_t>(flipCountDistance(word)));
    entries.resize(std::min(profiles.size(), nearerMoves.size()));
    for (std::size_t s = 0; s < entries.size(); ++s)
        entries[s] = profiles[s] | std::uint32_t{nearerMoves[s]} << 16;
}

namespace {

// The words in byte lanes, eight nibbles each: the even flip counts and the odd ones.
constexpr std::uint64_t lowNibbles = 0x0F0F0F0F0F0F0F0Full;
constexpr std::uint64_t highBits = 0x8080808080808080ull;
constexpr std::uint64_t evenFlips = 0x0E0C0A0806040200ull;
constexpr std::uint64_t oddFlips = 0x0F0D0B0907050301ull;

// Lanes below 128: where x >= y, 0xFF.
constexpr std::uint64_t atLeast(std::uint64_t x, std::uint64_t y)
{
    return ((((x | highBits) - y) & highBits) >> 7) * 0xFF;
}
constexpr std::uint64_t laneMax(std::uint64_t x, std::uint64_t y)
{
    return y ^ ((x ^ y) & atLeast(x, y));
}
constexpr std::uint64_t laneMin(std::uint64_t x, std::uint64_t y)
{
    return x ^ ((x ^ y) & atLeast(x, y));
}
constexpr int smallestLane(std::uint64_t x)
{
    x = laneMin(x, x >> 32);
    x = laneMin(x, x >> 16);
    x = laneMin(x, x >> 8);
    return static_cast<int>(x & 0xFF);
}

} // namespace

int flipCountDistance(std::uint64_t word)
{
    return std::min(flipCountLimit,
                    smallestLane(laneMin((word & lowNibbles) + evenFlips, (word >> 4 & lowNibbles) + oddFlips)));
}

int flipCountBound(std::uint64_t polar, std::uint64_t equatorial)
{
    const std::uint64_t even = laneMax(polar & lowNibbles, equatorial & lowNibbles) + evenFlips;
    const std::uint64_t odd = laneMax(polar >> 4 & lowNibbles, equatorial >> 4 & lowNibbles) + oddFlips;
    return std::min(flipCountLimit, smallestLane(laneMin(even, odd)));
}
