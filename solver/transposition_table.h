// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/packed_ball.h"

#include <cstdint>
#include <vector>

// Remembers positions whose subtree the walk has finished: the exact cells and the
// move that led there (it decides which first moves are refused), with the number of
// levels walked below. A slot holds one entry; a newer one replaces it.
class TranspositionTable {
public:
    // 2^bits slots, allocated and zeroed here and only here.
    explicit TranspositionTable(int bits);

    // True when the subtree of (ball, lastOp) was finished with at least levels levels below.
    bool covers(const PackedBall& ball, BallOp lastOp, int levels) const;
    void store(const PackedBall& ball, BallOp lastOp, int levels);
    void clear();

private:
    struct Entry {
        PackedBall ball;
        std::uint8_t lastOp = 0;
        std::uint8_t levels = 0; // 0: empty
    };

    std::size_t slotOf(const PackedBall& ball, BallOp lastOp) const;

    std::vector<Entry> entries_;
    std::size_t mask_;
};
