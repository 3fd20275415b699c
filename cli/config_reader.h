// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "model/configuration_text.h"

#include <istream>
#include <string>

struct ConfigReadResult {
    bool ok = false;
    BallCells cells{};
    std::string error; // in the user's language, says what is wrong and where
};

// Reads the 32 colour codes 0 to 7 in cell order; blanks, "/" and "," between them are
// ignored. Stops at the first fault, so an endless or huge input is not read to its end.
// source names the input in messages ("Argument", "Standardeingabe" or their translations).
ConfigReadResult readConfiguration(std::istream& in, const std::string& source);
