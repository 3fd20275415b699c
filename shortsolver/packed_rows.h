// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"

#include <array>
#include <cstdint>

// A position for the short search: each row as eight 4-bit colour codes, column c in
// bits 4c to 4c + 3. A row turn is then one rotation of a 32-bit word.
struct PackedRows {
    std::array<std::uint32_t, rowCount> rows{};

    friend bool operator==(const PackedRows&, const PackedRows&) = default;

    // Every column shows one colour exactly when the four rows are equal.
    bool solved() const { return rows[0] == rows[1] && rows[1] == rows[2] && rows[2] == rows[3]; }

    // Applies a move code 1 to 16 without the redundancy rules; other codes change nothing.
    void apply(BallOp op);
    void flip(int axis);
};

PackedRows packRows(const BallCells& cells);
BallCells unpackRows(const PackedRows& packed);
