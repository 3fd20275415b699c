// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"

#include <cstddef>
#include <istream>
#include <string>

// Longest input read before giving up: 32 codes with generous separators fit many times over.
inline constexpr std::size_t maxConfigInput = 64 * 1024;

// Stands for a cell not entered yet, where the reader allows it.
inline constexpr char notEnteredMark = '-';

enum class NotEnteredMark { refused, allowed };

enum class ConfigFault {
    none,
    tooLong,        // more than maxConfigInput bytes
    codeOutOfRange, // the digit 8 or 9
    badCharacter,   // anything else that is neither a code nor a separator
    tooManyCodes,   // a 33rd code
    noCodes,
    tooFewCodes,
};

struct ConfigReading {
    ConfigFault fault = ConfigFault::none;
    BallCells cells{};        // all 32 set only when there is no fault
    std::size_t position = 0; // 1-based byte at which a fault in the text was found
    unsigned char found = 0;  // the byte found there
    int codeCount = 0;        // codes read before the fault or the end

    bool ok() const { return fault == ConfigFault::none; }
};

// Reads the 32 codes in cell order (row 0 columns 0 to 7 first); blanks, "/" and ","
// between them are ignored. Stops at the first fault, so an endless or huge input is not
// read to its end.
ConfigReading readConfigurationText(std::istream& in, NotEnteredMark mark);

// The 32 cells as four rows of eight codes with "/" between the rows, "-" for a cell
// outside 0 to 7; readConfigurationText with the mark allowed reads it back unchanged.
std::string configurationText(const BallCells& cells);
