// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The proof's bound from both pairings together. A path to solved puts the polar and the
// equatorial pairs into columns with the same flips, and each of its turns turns polar
// rows, equatorial rows or both. So a path with f flips has at least as many turns as
// either pairing alone needs with exactly f flips, and the fewest moves are at least
//   min over f of f + max(polar turns with f flips, equatorial turns with f flips),
// which is never below the larger pairing distance, and for about one pair of pairings in
// five above it.
//
// A word per pairing index (pairing_table.h): nibble f holds the fewest turns of a path
// with exactly f flips that puts every pair into one column; 15 stands for 15 or more, and
// for no such path.
inline constexpr int flipCountLimit = 16;
// Words as every build finds them.
inline constexpr std::size_t flipCountProfiles = 5242;
inline constexpr std::uint64_t flipCountProgressInterval = std::uint64_t{1} << 16;

// The pairings share a few thousand words: each pairing holds the number of its word, its
// profile.
//
// And which pairing moves lead nearer: bit k of a pairing's nearer moves is set where
// pairingMoves[k] leads to a pairing one move nearer to paired, bit 8 + k where it leads to
// one no further. A position whose pairing distance takes all the moves left can only go
// on by the moves of the low byte; at one move less, by those of the high byte. So the proof
// makes only the children that can keep within its bound.
struct FlipCountTable {
    FlipCountTable() = default;
    // The distances and the search's entries taken from the rest.
    FlipCountTable(std::vector<std::uint16_t> profilesByPairing, std::vector<std::uint64_t> wordsByProfile,
                   std::vector<std::uint16_t> nearerMovesByPairing);

    std::uint64_t wordOf(std::uint32_t pairing) const { return words[profiles[pairing]]; }

    std::vector<std::uint16_t> profiles;    // by pairing index
    std::vector<std::uint64_t> words;       // by profile, in ascending order
    std::vector<std::uint16_t> nearerMoves; // by pairing index
    std::vector<std::uint8_t> distances;    // by profile: flipCountDistance of its word, for the search
    // By pairing index, for the search: the profile, and the nearer moves above it.
    std::vector<std::uint32_t> entries;
};

// percent is called with 0 to 100 every flipCountProgressInterval entries worked through,
// and may throw to end the build.
FlipCountTable buildFlipCountTable(const std::function<void(int percent)>& percent);

// The pairing distance from a word: min over f of f + turns.
int flipCountDistance(std::uint64_t word);
// The bound from the words of the polar and the equatorial pairing; paths of flipCountLimit
// flips or more are counted as that long.
int flipCountBound(std::uint64_t polar, std::uint64_t equatorial);
