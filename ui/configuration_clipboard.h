// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"

#include <QString>

#include <optional>

// A configuration taken from the clipboard: the cells, or what is wrong with the text.
struct PastedConfiguration {
    std::optional<BallCells> cells;
    QString error;
};

// Reads the command-line solver's form, with "-" for a cell not entered.
PastedConfiguration readPastedConfiguration(const QString& text);

// The cells in the form that readPastedConfiguration reads back.
QString copiedConfiguration(const BallCells& cells);
