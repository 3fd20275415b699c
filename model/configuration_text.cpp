// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/configuration_text.h"

namespace {

// Reads a configuration from a stream one character at a time and writes one as text. Separators
// are skipped wherever they stand, and the first unacceptable character ends the reading with a
// fault. The writer puts slashes between the rows, which the reader skips.
bool isSeparator(int ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f' || ch == '/' || ch == ',';
}

} // namespace

ConfigReading readConfigurationText(std::istream& in, NotEnteredMark mark)
{
    ConfigReading reading;
    // Collected apart from reading.cells, which is filled only once all 32 codes have arrived.
    BallCells cells{};
    std::size_t position = 0;
    const auto fail = [&](ConfigFault fault, int ch) {
        reading.fault = fault;
        reading.position = position;
        reading.found = static_cast<unsigned char>(ch);
        return reading;
    };
    for (int ch = in.get(); ch != std::istream::traits_type::eof(); ch = in.get()) {
        // Counts from 1 and includes separators: in "01/29" the 9 is reported at position 5.
        ++position;
        // Separators count towards the limit too, so endless blank input also comes to a stop.
        if (position > maxConfigInput)
            return fail(ConfigFault::tooLong, ch);
        if (isSeparator(ch))
            continue;
        BallColor code = notEntered;
        // 8 is the internal code for an empty cell, but as a digit it is refused; empty cells are
        // entered by their mark.
        if (ch == '8' || ch == '9')
            return fail(ConfigFault::codeOutOfRange, ch);
        if (ch >= '0' && ch <= '7')
            code = ch - '0';
        else if (ch != notEnteredMark || mark == NotEnteredMark::refused)
            return fail(ConfigFault::badCharacter, ch);
        // Tested only for characters that are codes, so separators after the 32nd code do no harm.
        // It also keeps the index below within the array.
        if (reading.codeCount == cellCount)
            return fail(ConfigFault::tooManyCodes, ch);
        cells[reading.codeCount++] = code;
    }
    // At the end of the input no single character is at fault, so position and found keep their
    // defaults.
    if (reading.codeCount == 0)
        reading.fault = ConfigFault::noCodes;
    else if (reading.codeCount < cellCount)
        reading.fault = ConfigFault::tooFewCodes;
    else
        reading.cells = cells;
    return reading;
}

std::string configurationText(const BallCells& cells)
{
    std::string text;
    for (int row = 0; row < rowCount; ++row) {
        if (row > 0)
            text += '/';
        for (int column = 0; column < columnCount; ++column) {
            const BallColor code = cells[cellIndex(row, column)];
            // Every code outside 0 to 7 is written as the mark, not just notEntered.
            text += isTileColor(code) ? static_cast<char>('0' + code) : notEnteredMark;
        }
    }
    return text;
}
