// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/transposition_table.h"

// Each position and last move hash to a single slot, which store overwrites unconditionally. Since
// covers compares the whole key, a collision costs a miss, never a false hit. The power-of-two
// size lets a mask pick the slot.
TranspositionTable::TranspositionTable(int bits) : entries_(std::size_t{1} << bits), mask_((std::size_t{1} << bits) - 1)
{
}

std::size_t TranspositionTable::slotOf(const PackedBall& ball, BallOp lastOp) const
{
    const std::uint64_t upper = ball.rows[0] | std::uint64_t{ball.rows[1]} << 32;
    const std::uint64_t lower = ball.rows[2] | std::uint64_t{ball.rows[3]} << 32;
    std::uint64_t h = upper * 0x9E3779B97F4A7C15ull
        ^ (lower + static_cast<std::uint64_t>(lastOp)) * 0xC2B2AE3D27D4EB4Full;
    // Multiplication carries only upward, so high bits are folded down before the mask keeps the
    // low ones.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h) & mask_;
}

bool TranspositionTable::covers(const PackedBall& ball, BallOp lastOp, int levels) const
{
    const Entry& entry = entries_[slotOf(ball, lastOp)];
    // An entry stored with 6 levels answers a request for 5 but not for 7.
    return entry.levels >= levels && entry.lastOp == lastOp && entry.ball == ball;
}

void TranspositionTable::store(const PackedBall& ball, BallOp lastOp, int levels)
{
    Entry& entry = entries_[slotOf(ball, lastOp)];
    entry.ball = ball;
    entry.lastOp = static_cast<std::uint8_t>(lastOp);
    entry.levels = static_cast<std::uint8_t>(levels);
}

void TranspositionTable::clear()
{
    // Overwrites in place, so the vector keeps its allocation.
    for (Entry& entry : entries_)
        entry = Entry{};
}
