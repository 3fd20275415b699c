// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_color.h"
#include "ui/entry/entry_cursor.h"

#include <Qt>

#include <optional>

// What a key does in entry mode: perhaps a colour (or notEntered, for an empty cell) into
// the cell under the cursor, then a move of the cursor.
struct EntryKeyAction {
    std::optional<BallColor> paint;
    EntryMove move = EntryMove::forward;

    friend bool operator==(const EntryKeyAction&, const EntryKeyAction&) = default;
};

// 0 to 7 (main row or keypad) paint their colour and go on as the codes are typed, Delete
// and "-" empty the cell and go on; the arrow keys move the cursor, Backspace one code
// back. Nothing for any other key, or with Ctrl, Alt or Meta held.
std::optional<EntryKeyAction> entryKeyAction(int key, Qt::KeyboardModifiers modifiers);
