// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Move code. 1 to 16 are the moves, 17 is "no move yet", 0 an unreadable token.
using BallOp = std::int32_t;

inline constexpr BallOp A_TLU = 1; // rows 0 and 1 left
inline constexpr BallOp A_TLL = 2; // rows 2 and 3 left
inline constexpr BallOp A_TRU = 3; // rows 0 and 1 right
inline constexpr BallOp A_TRL = 4; // rows 2 and 3 right
inline constexpr BallOp A_TV0 = 5; // flips about axes 0 to 3
inline constexpr BallOp A_TV1 = 6;
inline constexpr BallOp A_TV2 = 7;
inline constexpr BallOp A_TV3 = 8;
inline constexpr BallOp A_TL0 = 9; // one row left, rows 0 to 3
inline constexpr BallOp A_TL1 = 10;
inline constexpr BallOp A_TL2 = 11;
inline constexpr BallOp A_TL3 = 12;
inline constexpr BallOp A_TR0 = 13; // one row right, rows 0 to 3
inline constexpr BallOp A_TR1 = 14;
inline constexpr BallOp A_TR2 = 15;
inline constexpr BallOp A_TR3 = 16;
inline constexpr BallOp A_NUL = 17;

inline constexpr BallOp firstMove = A_TLU;
inline constexpr BallOp lastMove = A_TR3;

constexpr bool isMove(BallOp op)
{
    return op >= firstMove && op <= lastMove;
}
constexpr bool isFlip(BallOp op)
{
    return op >= A_TV0 && op <= A_TV3;
}

// Bit (1 << lastOp) is set when op is refused right after lastOp.
// Each refused pair undoes itself, turns the whole ball, or equals one single-row turn.
inline constexpr std::uint32_t refusedAfterMask[lastMove + 1] = {
    0,
    (1u << A_TLL) | (1u << A_TRU) | (1u << A_TR0) | (1u << A_TR1), // A_TLU
    (1u << A_TLU) | (1u << A_TRL) | (1u << A_TR2) | (1u << A_TR3), // A_TLL
    (1u << A_TLU) | (1u << A_TRL) | (1u << A_TL0) | (1u << A_TL1), // A_TRU
    (1u << A_TLL) | (1u << A_TRU) | (1u << A_TL2) | (1u << A_TL3), // A_TRL
    1u << A_TV0,
    1u << A_TV1,
    1u << A_TV2,
    1u << A_TV3,
    (1u << A_TR0) | (1u << A_TRU), // A_TL0
    (1u << A_TR1) | (1u << A_TRU), // A_TL1
    (1u << A_TR2) | (1u << A_TRL), // A_TL2
    (1u << A_TR3) | (1u << A_TRL), // A_TL3
    (1u << A_TL0) | (1u << A_TLU), // A_TR0
    (1u << A_TL1) | (1u << A_TLU), // A_TR1
    (1u << A_TL2) | (1u << A_TLL), // A_TR2
    (1u << A_TL3) | (1u << A_TLL), // A_TR3
};

// True when move op (1 to 16) may not follow lastOp (any code).
constexpr bool isRefusedAfter(BallOp op, BallOp lastOp)
{
    return lastOp >= 0 && lastOp < 32 && (refusedAfterMask[op] >> lastOp & 1u) != 0;
}
