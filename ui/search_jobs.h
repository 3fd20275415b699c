// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "solve/solution_playback.h"

#include <atomic>
#include <memory>
#include <optional>
#include <stop_token>

struct ShortSolveOptions;
struct ShortTables;

// The per cent of the table build while no tables are being built.
inline constexpr int noTablePercent = -1;

// Whether the answer of "Kürzeste Lösung" is proven shortest; else no answer has fewer
// than lowerBound moves.
struct ShortestProof {
    bool proven = false;
    int lowerBound = 0;
};

// What a search hands back to the dialog.
struct SearchOutcome {
    SolutionPlayback playback;
    std::shared_ptr<const ShortTables> tables; // the short search's, kept for the next one
    bool failed = false;                       // the short search could not run: no answer
    bool stoppedBeforeTables = false;          // asked to stop while its tables were built: no answer
    std::optional<ShortestProof> proof;        // of a search for the shortest answer
};

// "Kurze Lösung" looks for a short answer; "Kürzeste Lösung" spends its time on proving
// its answer shortest.
enum class ShortSearchAim { shortAnswer, proof };

// Names a number of positions that the window's short search visits instead of searching
// for a second, so that its answer repeats exactly.
inline constexpr char shortSearchNodesVariable[] = "GLOBULON_SHORT_NODES";

// The proof's time, as globulon-solve --optimal has it.
inline constexpr double shortestSearchSeconds = 60;

// The short search's budget: a second (for a proof shortestSearchSeconds, on every core),
// or the positions named by shortSearchNodesVariable, on one thread.
ShortSolveOptions shortSearchOptions(ShortSearchAim aim = ShortSearchAim::shortAnswer);

// The two solve commands' searches, run off the window's thread; neither throws.
SearchOutcome runSolveSearch(const BallCells& cells);

// Loads or builds the tables first when there are none yet, storing the per cent of the
// build into tablePercent meanwhile; a proof likewise its flip counts, when it gets that
// far. A stop request ends the search with its best answer, or the table build (at its next
// step) with none; a build stopped stores nothing.
SearchOutcome runShortSearch(const BallCells& cells, std::shared_ptr<const ShortTables> tables,
                             std::atomic<int>& tablePercent, std::stop_token token,
                             ShortSearchAim aim = ShortSearchAim::shortAnswer);
