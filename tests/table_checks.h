// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks of the short solver's tables against the moves themselves, shared by the quick
// test and the one that checks every entry.
#include "model/notation.h"
#include "shortsolver/end_game_table.h"
#include "shortsolver/pairing_cache.h"
#include "shortsolver/search_children.h"
#include "shortsolver/short_tables.h"

#include <array>
#include <bit>
#include <string>
#include <vector>

// Of every distance, the classes stored.
inline std::array<std::uint64_t, 16> levelCounts(const EndGameTable& endGame)
{
    std::array<std::uint64_t, 16> counts{};
    for (std::uint64_t entry : endGame.slots())
        if (entry != 0)
            ++counts[entry & 15];
    return counts;
}

inline const ShortTables& tables()
{
    static const LoadedTables loaded = loadShortTables(GLOBULON_TEST_TABLE_CACHE, {});
    return loaded.tables;
}

// Counts the entries that break a rule, and keeps the first few for the message.
class Faults {
public:
    void add(const std::string& what)
    {
        if (++count <= 5)
            first += what + "\n";
    }
    int count = 0;
    std::string first;
};

inline PackedRows turned(PackedRows position, int columns)
{
    for (std::uint32_t& row : position.rows)
        row = std::rotl(row, 4 * columns);
    return position;
}

// One stored class: its position must give it back, and its neighbours must obey the rules.
// The neighbours of a class are those of every whole turn of its position; allTurns takes
// them plainly, else the way the build does (one turn by four columns covers the others).
// farther, when given, collects the classes of the neighbours one move farther from solved.
inline void checkEndGameEntry(const EndGameTable& endGame, std::uint64_t entry, bool allTurns, Faults& faults,
                              std::vector<std::uint64_t>* farther = nullptr)
{
    const std::uint64_t key = (entry >> 4) - 1;
    const int d = static_cast<int>(entry & 15);
    const PackedRows position = positionOfClass(key);
    if (turnedClass(position) != key) {
        faults.add("class " + std::to_string(key) + " does not come back");
        return;
    }
    bool nearer = d == 0;
    const auto neighbour = [&](const PackedRows& child, const char* how) {
        const int n = endGame.distance(child);
        if ((n < 0 && d < endGame.depth()) || (n >= 0 && (n + 1 < d || n > d + 1)))
            faults.add("class " + std::to_string(key) + " at " + std::to_string(d) + ": " + how + " gives "
                       + std::to_string(n));
        nearer = nearer || n + 1 == d;
        if (farther && n == d + 1)
            farther->push_back(turnedClass(child));
    };
    for (int turn = 0; turn < (allTurns ? 8 : 1); ++turn)
        for (BallOp op = firstMove; op <= lastMove; ++op) {
            PackedRows child = turned(position, turn);
            child.apply(op);
            neighbour(child, opName(op).c_str());
        }
    if (!allTurns)
        for (int axis = 0; axis < 4; ++axis) {
            PackedRows child = turned(position, 4);
            child.flip(axis);
            neighbour(child, "a flip of the other half");
        }
    if (!nearer)
        faults.add("class " + std::to_string(key) + " at " + std::to_string(d) + ": no move leads nearer");
}

// The proof search's bound at a stored class, from the pairing distances as the search
// reads them: never above the exact distance, or it cuts off shortest answers.
inline void checkBoundAtEntry(std::uint64_t entry, PairingCache& pairing, Faults& faults)
{
    const std::uint64_t key = (entry >> 4) - 1;
    const int d = static_cast<int>(entry & 15);
    SearchChild child{positionOfClass(key), A_NUL, 0, -1, {}};
    estimateChildren(pairing, &child, 1, {}, true, -1);
    if (child.estimate.both > d)
        faults.add("class " + std::to_string(key) + " at " + std::to_string(d) + ": bound "
                   + std::to_string(child.estimate.both) + " (polar " + std::to_string(child.estimate.polar)
                   + ", equatorial " + std::to_string(child.estimate.equatorial) + ")");
}
