// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/entry/kept_ball.h"

#include "model/configuration_check.h"
#include "model/configuration_text.h"
#include "model/notation.h"

#include <sstream>

namespace {

// Writes a ball with its cursor, view and any shown solution as a few text lines, and reads them
// back. Writer and reader share the order of the lines, so a change to one needs the same change
// in the other. The reader judges the header first, then takes line after line and gives up at the
// first that does not fit. A solution is accepted only after its moves have been replayed on the
// cells just read.
constexpr std::string_view magic = "globulon-ball";

// Compares each cell of the lower rows with the cell of row 0 in the same column: solved means
// every column has one colour, whichever it is.
bool isSolved(const BallCells& cells)
{
    for (int row = 1; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            if (cells[static_cast<std::size_t>(cellIndex(row, column))] != cells[static_cast<std::size_t>(column)])
                return false;
    return true;
}

// "key value..." with nothing after the values.
template <typename... Values> bool readLine(std::istream& in, std::string_view key, Values&... values)
{
    std::string line;
    if (!std::getline(in, line))
        return false;
    std::istringstream fields(line);
    std::string word;
    if (!(fields >> word) || word != key)
        return false;
    // The fold extracts the values in the order of the arguments; one that is missing or no number
    // fails the whole line.
    if (!(fields >> ... >> values))
        return false;
    return !(fields >> word);
}

bool inRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

// The checks run from cheap to costly and each prepares the next: whole entries only, a valid
// ball, every entry a move, and only then the replay. Empty text passes the loop untouched, so the
// cells themselves must be solved.
bool solves(const BallCells& cells, const std::string& solutionText)
{
    if (solutionText.size() % entryLength != 0 || !checkConfiguration(cells))
        return false;
    const int moves = static_cast<int>(solutionText.size() / entryLength);
    for (int n = 0; n < moves; ++n)
        if (!isMove(parseOp(solutionText, n)))
            return false;
    const SolutionPlayback playback = playbackOfSolution(cells, solutionText);
    return isSolved(playback.stepStates.back().cells);
}

} // namespace

std::string keptBallText(const KeptBall& ball)
{
    std::ostringstream out;
    const EntryPlace& place = ball.entry.place();
    out << magic << ' ' << keptBallVersion << '\n'
        << "cells " << configurationText(ball.entry.cells()) << '\n'
        << "cursor " << place.row << ' ' << place.column << ' ' << place.viewOffset << '\n';
    if (ball.solution) {
        // A solution of no moves (a solved ball) still needs its line: "solution" alone.
        out << "solution " << ball.solution->solutionText << '\n'
            << "step " << ball.solution->step << '\n'
            << "start-view " << ball.solution->startView << '\n';
    }
    out << "end\n";
    return out.str();
}

KeptBallReading readKeptBall(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {KeptBallFault::empty, {}};
    std::istringstream in{std::string(text)};
    std::string first;
    std::getline(in, first);
    std::istringstream head(first);
    std::string word;
    int version = 0;
    if (!(head >> word) || word != magic)
        return {KeptBallFault::foreign, {}};
    // Past the right first word, a missing number or 0 counts as damage. With `keptBallVersion` 1,
    // a 2 is reported as newer before its other lines are looked at, since their form may differ.
    if (!(head >> version) || version < 1)
        return {KeptBallFault::damaged, {}};
    if (version > keptBallVersion)
        return {KeptBallFault::newer, {}};

    KeptBallReading damaged{KeptBallFault::damaged, {}};
    std::string line;
    if (!std::getline(in, line) || line.rfind("cells ", 0) != 0)
        return damaged;
    std::istringstream codes(line.substr(6));
    const ConfigReading cells = readConfigurationText(codes, NotEnteredMark::allowed);
    if (!cells.ok())
        return damaged;
    // All three numbers are checked before `moveTo`, so the entry is never given a place outside
    // the picture or the slider's range.
    EntryPlace place;
    if (!readLine(in, "cursor", place.row, place.column, place.viewOffset) || !inRange(place.row, 0, 3)
        || !inRange(place.column, 0, 3) || !inRange(place.viewOffset, BallEntry::firstView, BallEntry::lastView))
        return damaged;
    KeptBall ball{BallEntry(cells.cells), std::nullopt};
    ball.entry.moveTo(place);

    if (!std::getline(in, line))
        return damaged;
    if (line == "solution" || line.rfind("solution ", 0) == 0) {
        KeptSolution solution;
        // Cutting 8 characters removes the word alone; the blank after it is skipped by the
        // extraction, and a bare "solution" leaves an empty rest.
        std::istringstream moves(line.substr(8));
        moves >> solution.solutionText; // none for a ball solved already
        if (moves >> word || !solves(ball.entry.cells(), solution.solutionText))
            return damaged;
        // Step 0 is the ball before the first move and `stepCount` the one after the last, so two
        // moves allow steps 0, 1 and 2.
        const int stepCount = static_cast<int>(solution.solutionText.size()) / entryLength;
        if (!readLine(in, "step", solution.step) || !inRange(solution.step, 0, stepCount)
            || !readLine(in, "start-view", solution.startView)
            || !inRange(solution.startView, BallEntry::firstView, BallEntry::lastView))
            return damaged;
        ball.solution = solution;
        if (!std::getline(in, line))
            return damaged;
    }
    // The last line shows that nothing was cut off; nothing may follow it.
    if (line != "end")
        return damaged;
    while (std::getline(in, line))
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            return damaged;
    return {KeptBallFault::none, ball};
}

// Without a solution the result is an empty playback, so callers must not expect a first state in
// it.
SolutionPlayback keptPlayback(const KeptBall& ball)
{
    if (!ball.solution)
        return {};
    return playbackOfSolution(ball.entry.cells(), ball.solution->solutionText);
}
