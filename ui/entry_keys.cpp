// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry_keys.h"

std::optional<EntryKeyAction> entryKeyAction(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (key >= Qt::Key_0 && key <= Qt::Key_7)
        return EntryKeyAction{key - Qt::Key_0, EntryMove::afterCode};
    // "-" stands for an empty cell, as in a pasted configuration.
    if (key == Qt::Key_Minus)
        return EntryKeyAction{notEntered, EntryMove::afterCode};
    // Shift with an arrow belongs to nobody here; digits may need it on some layouts.
    if (modifiers & Qt::ShiftModifier)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Right: return EntryKeyAction{std::nullopt, EntryMove::forward};
    case Qt::Key_Left: return EntryKeyAction{std::nullopt, EntryMove::backward};
    case Qt::Key_Up: return EntryKeyAction{std::nullopt, EntryMove::up};
    case Qt::Key_Down: return EntryKeyAction{std::nullopt, EntryMove::down};
    case Qt::Key_Backspace: return EntryKeyAction{std::nullopt, EntryMove::backOneCode};
    case Qt::Key_Delete: return EntryKeyAction{notEntered, EntryMove::afterCode};
    default: return std::nullopt;
    }
}
